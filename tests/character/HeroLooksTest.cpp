// Hero looks on a bodiless hero with one renderer per dressed slot: lending and giving back,
// the cloak and the tie, empty items, and ids outside the catalogue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/SwitchHeroControl.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "progression/DataManager.h"
#include "progression/PartHeroItem.h"
#include "progression/PartItemManager.h"
#include "support/AuthoredFields.h"
#include "support/DriverTest.h"
#include "support/EngineTest.h"
#include "support/SwitchHeroControlAccess.h"

namespace {
// Builds a hero from bare slots under one root, gives it a catalogue of looks and checks which
// look it wears, which one the saved preference names and what each slot's mesh, material and
// visibility become. A look's id is its position in the catalogue, so the order of AddLook calls
// decides what an id means. Looks and the "currentHero" preference have to be in place before
// BuildHero, because the frame it runs already puts a look on. The last fixture repeats the main
// checks on the loaded hero template and its two look assets.
class HeroLooksTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Clears the saved id so that each test starts from look 0 unless it writes the preference
    // itself.
    PlayerPrefs::DeleteKey("currentHero");
    catalogue = GameObject::Create("Game")->AddComponent<PartItemManager>();
  }
  void TearDown() override {
    // The preference is written by SetHero as well as by the tests, so it is dropped here to keep
    // it out of later tests.
    PlayerPrefs::DeleteKey("currentHero");
    EngineTest::TearDown();
  }

  // A look whose every item is empty; its Ignore-tagged renderers take `materialDefault`.
  PartHeroItem* AddLook(const std::string& name) {
    auto* look = ScriptableObject::CreateInstance<PartHeroItem>();
    look->SetName(name);
    look->materialDefault = Material::Create();
    look->materialDefault->SetName(name + "Default");
    // The id of this look is the list size before the call: the first one added is 0, the second
    // 1.
    catalogue->listPartHeroItem.emplace_back(look);
    return look;
  }

  // Makes one dressed slot as a child of `root`, which must already exist. Each slot gets a mesh
  // and a material of its own, so a pointer comparison shows whether a look has replaced either of
  // them.
  PartInfo Slot(const std::string& name, const std::string& tag = "Untagged", bool active = true) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(root->transform());
    o->SetTag(tag);
    o->SetActive(active);
    auto* filter = o->AddComponent<MeshFilter>();
    filter->SetSharedMesh(std::make_shared<Mesh>());
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(Material::Create());
    return {Ref<MeshFilter>(filter), Ref<MeshRenderer>(r)};
  }

  // The hero, built inactive so its first frame comes with the first Frames call.
  void BuildHero(bool reward = false) {
    root = GameObject::Create("Hero");
    // Kept inactive while the reward flag and the parts are filled in, so the component does not
    // run its first frame with empty slots.
    root->SetActive(false);
    hero = root->AddComponent<SwitchHeroControl>();
    Author(*hero, "reward", reward);
    PartHero& p = SwitchHeroControlAccess::Parts(hero);
    p.head = Slot("Head");
    p.leftHand = Slot("LeftHand");
    p.rightHand = Slot("RightHand");
    p.leftLeg = Slot("LeftLeg");
    p.rightLeg = Slot("RightLeg");
    p.body1 = Slot("Body1");
    p.body2 = Slot("Body2");
    p.body3 = Slot("Body3");
    // The cloak starts hidden and the tie below starts shown; where no look is put on, these are
    // the states the tests still find.
    p.cloak = Slot("Cloak", "Ignore", false);
    GameObject* tie = GameObject::Create("Tie");
    tie->transform()->SetParent(root->transform());
    p.Tie = Ref<GameObject>(tie);
    root->SetActive(true);
    FrameLoop::RunFrame(1.0f / 60.0f);
  }

  // Reads the slot's own active flag, so the result does not depend on whether the hero above it
  // is active.
  bool CloakShown() const { return SwitchHeroControlAccess::Parts(hero).cloak.meshFilter->gameObject()->activeSelf(); }
  bool TieShown() const { return SwitchHeroControlAccess::Parts(hero).Tie->activeSelf(); }
  std::string Wearing() const {
    const PartHeroItem* look = SwitchHeroControlAccess::Wearing(hero);
    return look ? look->name() : "none";
  }

  PartItemManager* catalogue = nullptr;
  GameObject* root = nullptr;
  SwitchHeroControl* hero = nullptr;
};

// A trial changes what is worn but not the saved id, so ReturnHero has something to go back to. A
// look taken with the trial flag off is saved, and ReturnHero then leaves it on.
TEST_F(HeroLooksTest, ALentLookIsGivenBackAndAKeptOneStays) {
  AddLook("Tie");
  AddLook("Cloak");
  BuildHero();
  EXPECT_EQ(Wearing(), "Tie");

  hero->SetHero(1, true, false);  // lent after a reward
  EXPECT_EQ(Wearing(), "Cloak");
  EXPECT_TRUE(SwitchHeroControlAccess::IsTrial(hero));
  EXPECT_EQ(DataManager::CurrentHero(), 0);
  hero->ReturnHero();  // the run is won
  EXPECT_EQ(Wearing(), "Tie");
  EXPECT_FALSE(SwitchHeroControlAccess::IsTrial(hero));
  EXPECT_TRUE(TieShown());
  EXPECT_FALSE(CloakShown());

  hero->SetHero(1, false, false);  // taken for good at the game-over offer
  EXPECT_EQ(DataManager::CurrentHero(), 1);
  hero->ReturnHero();
  EXPECT_EQ(Wearing(), "Cloak");
  EXPECT_TRUE(CloakShown());
}

// With id 0 saved and the reward flag set, the hero comes up in look 1 while the saved id stays 0.
// It does not count as a trial either.
TEST_F(HeroLooksTest, TheFirstFrameWearsTheSavedLookOrTheRewardUnsaved) {
  struct Case {
    int saved;
    bool reward;
    const char* wearing;
  };
  for (const Case& c : {Case{1, false, "Cloak"}, Case{0, true, "Cloak"}, Case{0, false, "Tie"}}) {
    SCOPED_TRACE(std::string(c.wearing) + (c.reward ? " reward" : ""));
    Engine::ResetForTests();
    // The reset comes between cases, so each one needs a new catalogue, filled again in the same
    // order to keep Tie at 0 and Cloak at 1.
    catalogue = GameObject::Create("Game")->AddComponent<PartItemManager>();
    AddLook("Tie");
    AddLook("Cloak");
    PlayerPrefs::SetInt("currentHero", c.saved);
    BuildHero(c.reward);
    EXPECT_EQ(Wearing(), c.wearing);
    EXPECT_FALSE(SwitchHeroControlAccess::IsTrial(hero));
    EXPECT_EQ(DataManager::CurrentHero(), c.saved);
  }
}

TEST_F(HeroLooksTest, TheCloakShowsForLookOneAndTheTieForLookZero) {
  AddLook("Tie");
  AddLook("Cloak");
  AddLook("Third");
  BuildHero();
  struct Case {
    int id;
    bool cloak, tie;
  };
  // Look 1 comes first and last, so the cloak is also seen coming back after looks that hide it.
  // Look 2 shows neither piece, which proves the tie is not simply the opposite of the cloak.
  for (const Case& c : {Case{1, true, false}, Case{0, false, true}, Case{2, false, false}, Case{1, true, false}}) {
    SCOPED_TRACE(c.id);
    hero->SetHero(c.id, false, false);
    EXPECT_EQ(CloakShown(), c.cloak);
    EXPECT_EQ(TieShown(), c.tie);
  }
}

TEST_F(HeroLooksTest, ItemsSwapWhatTheyHaveAndEmptyOnesKeepThePart) {
  AddLook("Tie");
  PartHeroItem* look = AddLook("Cloak");
  auto hair = std::make_shared<Mesh>();
  auto waistcoat = Material::Create(ShaderKind::Lit, Color(0.3f, 0.2f, 0.4f, 1.0f));
  // Look 1 fills only the head's mesh and body2's material, so each of these parts has one half
  // that must change and one that must stay, and the left hand has nothing to change.
  look->head.mesh = hair;
  look->body2.material = waistcoat;
  BuildHero();
  const PartHero& p = SwitchHeroControlAccess::Parts(hero);
  // Taken after the first frame, when the empty look 0 is already on, so any later difference
  // comes from look 1. `p` refers to the hero's live parts and shows the new values after SetHero.
  const auto headMaterial = p.head.meshRenderer->sharedMaterial();
  const auto bodyMesh = p.body2.meshFilter->sharedMesh();
  const auto handMesh = p.leftHand.meshFilter->sharedMesh();
  const auto handMaterial = p.leftHand.meshRenderer->sharedMaterial();

  hero->SetHero(1, false, false);
  EXPECT_EQ(p.head.meshFilter->sharedMesh(), hair);
  EXPECT_EQ(p.head.meshRenderer->sharedMaterial(), headMaterial);
  EXPECT_EQ(p.body2.meshFilter->sharedMesh(), bodyMesh);
  // The part's own copy: flashing it leaves the look's material alone.
  ASSERT_TRUE(p.body2.meshRenderer->sharedMaterial());
  EXPECT_NE(p.body2.meshRenderer->sharedMaterial(), waistcoat);
  EXPECT_EQ(p.body2.meshRenderer->sharedMaterial()->color(), waistcoat->color());
  EXPECT_EQ(p.leftHand.meshFilter->sharedMesh(), handMesh);
  EXPECT_EQ(p.leftHand.meshRenderer->sharedMaterial(), handMaterial);
  // The cloak (tagged "Ignore") takes the look's default material, the untagged parts do not.
  EXPECT_EQ(p.cloak.meshRenderer->sharedMaterial(), look->materialDefault);
  EXPECT_NE(p.rightLeg.meshRenderer->sharedMaterial(), look->materialDefault);
}

TEST_F(HeroLooksTest, AnIdOutsideTheCatalogueWearsLookZeroAndIsNeverSaved) {
  AddLook("Tie");
  AddLook("Cloak");
  PlayerPrefs::SetInt("currentHero", 7);  // an edited or outdated preference
  // Opened before the hero is built, so a message from its first frame is counted too.
  LogCapture log;
  BuildHero();
  EXPECT_EQ(Wearing(), "Tie");
  EXPECT_EQ(DataManager::CurrentHero(), 0);
  EXPECT_TRUE(TieShown());

  struct Case {
    int id;
    bool trial;
  };
  // Covers an id below the range, the first one past a list of two, and one far beyond it.
  for (const Case& c : {Case{-1, false}, Case{2, true}, Case{1000, false}}) {
    SCOPED_TRACE(c.id);
    // Puts on and saves look 1 before each bad id, so falling back to look 0 is a visible change
    // and the cloak has to go away again.
    hero->SetHero(1, false, false);
    hero->SetHero(c.id, c.trial, true);
    EXPECT_EQ(Wearing(), "Tie");
    // The trial with id 2 leaves the 1 saved just before; for -1 and 1000, which are not trials,
    // the current hero reads 0.
    EXPECT_EQ(DataManager::CurrentHero(), c.trial ? 1 : 0);
    EXPECT_FALSE(CloakShown());
  }
  hero->SetHeroReward(9);
  EXPECT_EQ(Wearing(), "Tie");
  // Five bad ids were used (7, -1, 2, 1000 and 9), yet the message appears once in total.
  EXPECT_EQ(log.Count("hero looks: no look"), 1);
}

// With no looks there is not even a look 0 to fall back on: the saved 1 survives a SetHero(0) that
// would otherwise replace it, and the cloak and tie keep the states they were built with.
TEST_F(HeroLooksTest, AnEmptyCatalogueChangesAndSavesNothing) {
  PlayerPrefs::SetInt("currentHero", 1);
  LogCapture log;
  BuildHero();
  hero->SetHero(0, false, false);
  hero->SetHeroReward(1);
  EXPECT_EQ(Wearing(), "none");
  EXPECT_EQ(DataManager::CurrentHero(), 1);
  EXPECT_FALSE(CloakShown());
  EXPECT_TRUE(TieShown());
  EXPECT_EQ(log.Count("hero looks: no look"), 1);
}

// The game's hero and its two looks: the cloak look swaps the hair, hands, boots and waistcoat.
class HeroLooksTemplateTest : public DriverTest {};

TEST_F(HeroLooksTemplateTest, TheHeroWearsTheSavedLookOfTheScenesCatalogue) {
  for (int saved : {0, 1}) {
    SCOPED_TRACE(saved);
    Reset(0.008f);
    PlayerPrefs::SetInt("currentHero", saved);
    auto* looks = GameObject::Create("Game")->AddComponent<PartItemManager>();
    // Tie has to be added before Cloak, since the saved ids 0 and 1 pick them by position.
    for (const char* path : {"HeroLooks/Tie", "HeroLooks/Cloak"})
      looks->listPartHeroItem.emplace_back(Resources::Load<PartHeroItem>(path));
    CharacterMovement* hero = Spawn("Hero");
    ASSERT_TRUE(hero);
    Frames(2);
    const SwitchHeroControl* control = hero->GetComponent<SwitchHeroControl>();
    ASSERT_TRUE(control);
    const PartHero& p = SwitchHeroControlAccess::Parts(control);
    // These references are dereferenced below, so a template without one of them stops the test
    // here.
    ASSERT_TRUE(p.cloak.meshFilter && p.Tie && p.head.meshFilter && p.body1.meshFilter);
    EXPECT_EQ(p.cloak.meshFilter->gameObject()->activeSelf(), saved == 1);
    EXPECT_EQ(p.Tie->activeSelf(), saved == 0);
    Mesh* hair = Resources::Load<Mesh>("Meshes/Characters/LookSilverHair");
    ASSERT_TRUE(hair);
    // Comparing the match with `saved == 1` checks both directions: look 1 must bring the silver
    // hair, and look 0 must not have it.
    EXPECT_EQ(p.head.meshFilter->sharedMesh().get() == hair, saved == 1);
    EXPECT_EQ(p.leftHand.meshFilter->sharedMesh().get() == Resources::Load<Mesh>("Meshes/Characters/LookGlove"),
              saved == 1);
    // The cloak wears the look's own material, which the faction colours leave alone.
    EXPECT_EQ(p.cloak.meshRenderer->sharedMaterial().get(),
              Resources::Load<Material>("Materials/Characters/HeroCloak"));
  }
  // This fixture adds no teardown of its own, so the id saved by the last pass is removed here.
  PlayerPrefs::DeleteKey("currentHero");
}
}  // namespace
