/*
 * Exercises singletons that find their own instance: data and settings objects loaded from
 * packaged assets, and components copied from a template on first access. The classes declared
 * first differ in what is packaged for them, so together they cover the ways a lookup succeeds,
 * falls back or fails. The final two tests leave singletons aside and use one object with fields
 * of several kinds, first to evaluate conditions on a named field and then to check what a copy
 * carries over.
 */
#include <gtest/gtest.h>

#include "core/attributes/ExposeIfAttribute.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/Timer.h"
#include "core/scenes/SceneReference.h"
#include "core/singletons/AutoSingletonPrefab.h"
#include "core/singletons/ProjectSettingsObject.h"
#include "core/singletons/ScriptableObjectSingleton.h"
#include "core/values/FloatModifier.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/ObjectQueries.h"
#include "support/CoreAssetTest.h"

class SoundDefaults : public ScriptableObjectSingleton<SoundDefaults> {
  CO_OBJECT(SoundDefaults, ScriptableObjectSingleton<SoundDefaults>)
 public:
  // Differs on purpose from the 0.5 expected of the loaded asset, so an object holding only its
  // defaults would fail the test.
  float volume = 1;
  void Fields(FieldVisitor& v) override { v.Field("volume", volume); }
};
CO_REGISTER(SoundDefaults, ScriptableObjectSingleton<SoundDefaults>) {}

class MixDefaults : public ScriptableObjectSingleton<MixDefaults> {
  CO_OBJECT(MixDefaults, ScriptableObjectSingleton<MixDefaults>)
 public:
  float volume = 1;
  void Fields(FieldVisitor& v) override { v.Field("volume", volume); }
};
CO_REGISTER(MixDefaults, ScriptableObjectSingleton<MixDefaults>) {}

// Stands for the type with nothing to load: each access gives null and an error in the log.
class MissingDefaults : public ScriptableObjectSingleton<MissingDefaults> {
  CO_OBJECT(MissingDefaults, ScriptableObjectSingleton<MissingDefaults>)
};
CO_REGISTER(MissingDefaults, ScriptableObjectSingleton<MissingDefaults>) {}

class GameplaySettings : public ProjectSettingsObject<GameplaySettings> {
  CO_OBJECT(GameplaySettings, ProjectSettingsObject<GameplaySettings>)
 public:
  // The asset holds 3, so reading 3 back shows that its fields were applied over this default.
  int speed = 0;
  void Fields(FieldVisitor& v) override { v.Field("speed", speed); }
};
CO_REGISTER(GameplaySettings, ProjectSettingsObject<GameplaySettings>) {}

class AudioSettings : public ProjectSettingsObject<AudioSettings> {
  CO_OBJECT(AudioSettings, ProjectSettingsObject<AudioSettings>)
};
CO_REGISTER(AudioSettings, ProjectSettingsObject<AudioSettings>) {}

class SoundManager : public AutoSingletonPrefab<SoundManager> {
  CO_OBJECT(SoundManager, AutoSingletonPrefab<SoundManager>)
};
CO_REGISTER(SoundManager, AutoSingletonPrefab<SoundManager>) {}

class CarriedManager : public AutoSingletonPrefab<CarriedManager> {
  CO_OBJECT(CarriedManager, AutoSingletonPrefab<CarriedManager>)
};
CO_REGISTER(CarriedManager, AutoSingletonPrefab<CarriedManager>) {}

// Has a template under its name, but one that lacks this component, unlike LonelyManager, which
// has no template to copy.
class EmptyManager : public AutoSingletonPrefab<EmptyManager> {
  CO_OBJECT(EmptyManager, AutoSingletonPrefab<EmptyManager>)
};
CO_REGISTER(EmptyManager, AutoSingletonPrefab<EmptyManager>) {}

class LonelyManager : public AutoSingletonPrefab<LonelyManager> {
  CO_OBJECT(LonelyManager, AutoSingletonPrefab<LonelyManager>)
};
CO_REGISTER(LonelyManager, AutoSingletonPrefab<LonelyManager>) {}

enum class Mode { Off, On };
CO_ENUM_NAMES(Mode, {Mode::Off, "Off"}, {Mode::On, "On"});

// The fields start with values the conditions can match, and the copy test changes some of them so
// that a copy with mere defaults is noticed.
class Switches : public ScriptableObject {
  CO_OBJECT(Switches, ScriptableObject)
 public:
  bool flag = true;
  int count = 1;
  Mode mode = Mode::On;
  std::string label = "x";
  SceneReference next{"Roof"};
  Timer timer{2.0f};
  FloatModifier modifier;
  // The strings given here are the names the conditions ask for. A renamed field would count as
  // unknown, and a condition on an unknown field passes.
  void Fields(FieldVisitor& v) override {
    v.Field("modifier", modifier);
    v.Field("flag", flag);
    v.Field("count", count);
    v.Field("mode", mode);
    v.Field("label", label);
    v.Field("next", next);
    v.Field("timer", timer);
  }
};
CO_REGISTER(Switches, ScriptableObject) {}

namespace {
using AssetSingletonsTest = CoreAssetTest;

TEST_F(AssetSingletonsTest, DataSingletonLoadsByTypeNameThenByType) {
  LogCapture log;
  // The asset exists, yet this is still false: asking for HasInstance does not load it, only
  // Instance does.
  EXPECT_FALSE(SoundDefaults::HasInstance());
  SoundDefaults* d = SoundDefaults::Instance();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->volume, 0.5f);
  EXPECT_EQ(SoundDefaults::Instance(), d);
  MixDefaults* m = MixDefaults::Instance();  // packaged under other names: the first by path wins
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->name(), "MixA");
  // Falling back from the type name to a search by type is a normal path, so it leaves no message.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AssetSingletonsTest, MissingDataSingletonLogsOnEveryAccess) {
  LogCapture log;
  EXPECT_EQ(MissingDefaults::Instance(), nullptr);
  EXPECT_EQ(MissingDefaults::Instance(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error,
                      "Could not load ScriptableObjectSingleton: MissingDefaults - Make sure it exists in a Resources "
                      "directory."),
            2);
  // A failed access leaves no instance behind, which is why the second call above reports the
  // error again.
  EXPECT_FALSE(MissingDefaults::HasInstance());
}

TEST_F(AssetSingletonsTest, SettingsAssetPathFollowsTheClassName) {
  LogCapture log;
  // The category is the class name without its ending Settings, and the path puts that word back
  // after a space: GameplaySettings gives Gameplay, then Gameplay Settings.asset.
  EXPECT_EQ(GameplaySettings::CATEGORY_NAME(), "Gameplay");
  EXPECT_EQ(GameplaySettings::ASSET_PATH(), "Assets/Resources/Gameplay Settings.asset");
  ASSERT_NE(GameplaySettings::Instance(), nullptr);
  EXPECT_EQ(GameplaySettings::Instance()->speed, 3);
  EXPECT_TRUE(log.Lines().empty());
  // The path is derived in the same way, but no asset lies there, so the error can name both the
  // class and the place searched.
  EXPECT_EQ(AudioSettings::Instance(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error,
                      "Settings asset for AudioSettings not found at: Assets/Resources/Audio Settings.asset"),
            1);
}

TEST_F(AssetSingletonsTest, PrefabSingletonCopiesItsTemplateUnderTheTypeName) {
  LogCapture log;
  EXPECT_FALSE(SoundManager::HasInstance());
  SoundManager* m = SoundManager::Instance();
  ASSERT_NE(m, nullptr);
  // The template is called Sound Manager, with a space; the copy takes the type name instead and
  // keeps no clone suffix.
  EXPECT_EQ(m->gameObject()->name(), "SoundManager");
  // The child shows that the template's whole object was copied, not just a bare object given the
  // component.
  EXPECT_EQ(m->transform()->childCount(), 1);
  EXPECT_EQ(m->gameObject()->scene(), SceneManager::GetActiveScene());
  EXPECT_EQ(SoundManager::Instance(), m);
  EXPECT_TRUE(log.Lines().empty());

  // A second copy logs and removes its own object at the end of the frame.
  Ref<SoundManager> extra(GameObject::Create("extra")->AddComponent<SoundManager>());
  EXPECT_EQ(log.Count(LogLevel::Info, "Destroying additional SingletonBehaviour: SoundManager"), 1);
  FrameLoop::RunFrame(0.1f);
  EXPECT_FALSE(extra);
  // The first instance keeps its place; it is the newcomer that goes.
  EXPECT_EQ(SoundManager::Instance(), m);

  // Loads the template itself, which must still count as a packaged asset after a copy of it has
  // gone into the scene.
  GameObject* packaged = Resources::Load<GameObject>("Sound Manager");
  ASSERT_NE(packaged, nullptr);
  EXPECT_TRUE(GameObjectExtensions::IsPrefabAsset(packaged));
  EXPECT_FALSE(GameObjectExtensions::IsPrefabAsset(m->gameObject()));

  CarriedManager* c = CarriedManager::Instance();  // no template by name: any template carrying it
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->gameObject()->name(), "CarriedManager");
}

TEST_F(AssetSingletonsTest, PrefabSingletonFailuresAreLoggedAndRetried) {
  LogCapture log;
  // A failure is not remembered as an answer, so two accesses make two errors.
  EXPECT_EQ(LonelyManager::Instance(), nullptr);
  EXPECT_EQ(LonelyManager::Instance(), nullptr);
  EXPECT_EQ(
      log.Count(LogLevel::Error,
                "Could not load AutoSingletonPrefab: LonelyManager - Make sure it exists in the Resources directory."),
      2);
  // The template is copied before its component is looked for, so this failure comes after an
  // object has been made. That object still has its clone name, as the renaming to the type name
  // has not taken place.
  EXPECT_EQ(EmptyManager::Instance(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error,
                      "Could not load AutoSingletonPrefab: EmptyManager - Prefab does not have the component."),
            1);
  EXPECT_NE(GameObject::Find("Empty Manager(Clone)"), nullptr);  // the copy stays
}

TEST_F(AssetSingletonsTest, ExposeIfComparesKindAndValue) {
  auto* s = ScriptableObject::CreateInstance<Switches>();
  // Without a value to compare, the condition asks whether the field is true, so it turns false
  // once flag is cleared below.
  EXPECT_TRUE(ExposeIfAttribute("flag").EvaluateCondition(*s));
  EXPECT_TRUE(ExposeIfAttribute("nothing").EvaluateCondition(*s));
  // Kind and value must both match. The number 1 fits the integer count, while true and the enum
  // value 1 do not, although all three could be converted to the same number.
  EXPECT_TRUE(ExposeIfAttribute("count", 1LL).EvaluateCondition(*s));
  EXPECT_FALSE(ExposeIfAttribute("count", true).EvaluateCondition(*s));
  EXPECT_FALSE(ExposeIfAttribute("count", ExposeIfAttribute::EnumValue{1}).EvaluateCondition(*s));
  // The reverse case: On has the number 1, but only an enum value matches it, not a plain integer.
  EXPECT_TRUE(ExposeIfAttribute("mode", ExposeIfAttribute::EnumValue{1}).EvaluateCondition(*s));
  EXPECT_FALSE(ExposeIfAttribute("mode", 1LL).EvaluateCondition(*s));
  EXPECT_TRUE(ExposeIfAttribute("label", std::string("x")).EvaluateCondition(*s));
  // A scene reference is not a bool, so it fails the comparison even though it names a scene.
  EXPECT_FALSE(ExposeIfAttribute("next", true).EvaluateCondition(*s));
  s->flag = false;
  EXPECT_FALSE(ExposeIfAttribute("flag").EvaluateCondition(*s));
}

TEST_F(AssetSingletonsTest, SceneReferencesTimersAndModifiersCopyWithTheirOwner) {
  auto* s = ScriptableObject::CreateInstance<Switches>();
  s->next = SceneReference("Lobby");
  // Uses up half a second of two, so the copy must show 1.5 remaining with its duration still 2:
  // progress is copied, not restarted.
  s->timer.Update(0.5f);
  s->modifier = FloatModifier(FloatModifier::OperationType::Divide, FloatModifier::OperandType::Percentage, 20);
  // From here the operand comes from the range, so the 20 given above is absent from the label,
  // which shows 3% to 4%.
  s->modifier.SetVariation(FloatModifier::VariationType::IntRange);
  s->modifier.intRange() = IntRange(3, 4);
  auto* copy = Instantiate(s);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->next.SceneName(), "Lobby");
  EXPECT_EQ(copy->timer.TimeRemaining(), 1.5f);
  EXPECT_EQ(copy->timer.Duration(), 2.0f);
  EXPECT_EQ(copy->modifier.GetLongLabel(), "Divide by (3% - 4%)");
}
}  // namespace
