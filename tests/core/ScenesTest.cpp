/*
 * Checks scene loading by name, component searches across loaded scenes, ancestor queries and the
 * cached main camera. SetUp registers three scenes and loads the empty one, and tests that need
 * more open them through SceneReference. Outside a frame a plain load takes effect at once; inside
 * a frame it waits for the frame's end. Search results have a fixed order, which the tests compare
 * pointer by pointer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/scenes/SceneReference.h"
#include "core/scenes/SceneUtils.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectQueries.h"
#include "support/EngineTest.h"

namespace {
class Marker : public Behaviour {
  CO_OBJECT(Marker, Behaviour)
};
CO_REGISTER(Marker, Behaviour) {}

class ScenesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Boot is empty, so objects found in it are those a test has made.
    SceneManager::RegisterScene(0, "Boot", [](Scene&) {});
    SceneManager::RegisterScene(1, "Office", [](Scene& s) { GameObject::Create("desk", &s); });
    SceneManager::RegisterScene(2, "Roof", [](Scene& s) { GameObject::Create("antenna", &s); });
    SceneManager::LoadScene(0);
  }
  static std::vector<std::string> Loaded() {
    std::vector<std::string> out;
    // Names in the manager's order; additive loads go at the back.
    for (int i = 0; i < SceneManager::sceneCount(); i++) out.push_back(SceneManager::GetSceneAt(i)->name());
    return out;
  }
};

TEST_F(ScenesTest, LoadOpensTheNamedSceneWithItsMode) {
  SceneReference("Office").Load(LoadSceneMode::Additive);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Boot", "Office"}));
  SceneReference("Roof").Load();
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Roof"}));
  // Inside a frame the load lands at the frame end.
  bool during = true;
  // during starts as true, so it can end as false only if the handler ran. The frame count limits
  // the load to the first frame.
  const uint64_t handler = FrameLoop::AddHandler(FramePhase::Render, [&] {
    if (Time::frameCount() == 1) {
      SceneReference("Office").Load();
      during = SceneReference("Office").IsLoaded();
    }
  });
  FrameLoop::RunFrame(0.1f);
  FrameLoop::RemoveHandler(handler);  // it holds this test's locals
  EXPECT_FALSE(during);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Office"}));
}

TEST_F(ScenesTest, LoadAsyncAddsTheNamedScene) {
  auto op = SceneReference("Office").LoadAsync(LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  // Bounded, so a load that never ends fails the test and does not hang it.
  for (int i = 0; i < 10 && !op->isDone(); i++) FrameLoop::RunFrame(0.1f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Boot", "Office"}));
  LogCapture log;
  EXPECT_FALSE(SceneReference("Nowhere").LoadAsync());
}

TEST_F(ScenesTest, ValidityActivationAndLoadedTests) {
  EXPECT_FALSE(SceneReference().IsValid());
  EXPECT_FALSE(SceneReference("").SetAsActiveScene());
  EXPECT_EQ(SceneReference("Office").SceneName(), "Office");
  SceneReference("Office").Load(LoadSceneMode::Additive);
  EXPECT_TRUE(SceneReference("Office").IsLoaded());
  EXPECT_FALSE(SceneReference("office").IsLoaded());
  // Roof is registered but not loaded, so it can't become active.
  EXPECT_FALSE(SceneReference("Roof").SetAsActiveScene());
  EXPECT_TRUE(SceneReference("Office").SetAsActiveScene());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Office");
}

TEST_F(ScenesTest, FindsComponentsSceneBySceneActiveOnlyUnlessAsked) {
  SceneReference("Office").Load(LoadSceneMode::Additive);
  Scene* boot = SceneManager::GetSceneAt(0);
  Scene* office = SceneManager::GetSceneAt(1);
  auto make = [](const char* name, Scene* s, bool active) {
    auto* go = GameObject::Create(name, s);
    auto* m = go->AddComponent<Marker>();
    go->SetActive(active);
    return m;
  };
  // Made before the boot objects, though the results must list boot first: scene order counts, not
  // the order of creation.
  Marker* officeOn = make("office on", office, true);
  Marker* bootOff = make("boot off", boot, false);
  Marker* bootOn = make("boot on", boot, true);
  auto* child = GameObject::Create("child", office);
  child->transform()->SetParent(officeOn->transform());
  Marker* nested = child->AddComponent<Marker>();
  Marker* second = officeOn->gameObject()->AddComponent<Marker>();
  GameObject::DontDestroyOnLoad(GameObject::Create("persistent"));

  // Within a scene, an object's own components come before those of its children, so second
  // precedes nested although it was added later.
  EXPECT_EQ(SceneUtils::FindObjectsOfType<Marker>(), (std::vector<Marker*>{bootOn, officeOn, second, nested}));
  EXPECT_EQ(SceneUtils::FindObjectsOfType<Marker>(true),
            (std::vector<Marker*>{bootOff, bootOn, officeOn, second, nested}));
  EXPECT_EQ(SceneUtils::FindObjectsOfType(Marker::StaticType(), false).size(), 4u);
  // officeOn's object has two markers but is listed once.
  EXPECT_EQ(SceneUtils::FindGameObjectsWithType<Marker>(),
            (std::vector<GameObject*>{bootOn->gameObject(), officeOn->gameObject(), child}));

  bootOn->gameObject()->SetActive(false);
  EXPECT_EQ(SceneUtils::FindObjectOfType<Marker>(), officeOn);
  EXPECT_EQ(SceneUtils::FindObjectOfType(Marker::StaticType(), true), bootOff);
  // Also hides nested, whose parent is now inactive, so no active marker is left.
  officeOn->gameObject()->SetActive(false);
  EXPECT_EQ(SceneUtils::FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(SceneUtils::FindObjectOfType<Marker>(true), bootOff);
}

TEST_F(ScenesTest, CommonAncestors) {
  auto* q = GameObject::Create("Q")->transform();
  auto* p = GameObject::Create("P")->transform();
  p->SetParent(q);
  std::vector<Transform*> kids;
  for (int i = 0; i < 3; i++) {
    kids.push_back(GameObject::Create("k")->transform());
    kids.back()->SetParent(p);
  }
  EXPECT_EQ(SceneUtils::GetCommonAncestor(kids), p);
  // p is the parent of kids[0], but an object is not its own ancestor, so the answer moves up to
  // q.
  EXPECT_EQ(SceneUtils::GetCommonAncestor({kids[0], p}), q);
  EXPECT_EQ(SceneUtils::GetCommonAncestor({p, kids[0]}), q);  // the first itself is never the answer
  EXPECT_EQ(SceneUtils::GetCommonAncestor({}), nullptr);
  EXPECT_EQ(SceneUtils::GetCommonAncestor({q}), nullptr);
  // True for an empty list, as nothing in it contradicts the claim, while GetCommonAncestor gives
  // null for one.
  EXPECT_TRUE(SceneUtils::IsCommonAncestor(q, {}));
  EXPECT_FALSE(SceneUtils::IsAncestor(p, p));
  EXPECT_TRUE(SceneUtils::IsAncestor(q, kids[2]));
  EXPECT_FALSE(SceneUtils::IsAncestor(kids[0], q));
}

TEST_F(ScenesTest, MainCameraIsCachedUntilDisabled) {
  auto camera = [](const char* name) {
    auto* go = GameObject::Create(name);
    go->SetTag("MainCamera");
    return go->AddComponent<Camera>();
  };
  Camera* a = camera("a");
  Camera* b = camera("b");
  b->SetEnabled(false);
  EXPECT_EQ(SceneUtils::MainCamera(), a);
  EXPECT_EQ(SceneUtils::MainCamera(), a);
  // A disabled camera must drop out of the cache, or a would still be returned.
  a->SetEnabled(false);
  b->SetEnabled(true);
  EXPECT_EQ(SceneUtils::MainCamera(), b);
  // A cached camera that is destroyed must not be returned; null is expected because a is still
  // disabled.
  Object::DestroyImmediate(b->gameObject());
  EXPECT_EQ(SceneUtils::MainCamera(), nullptr);
}
}  // namespace
