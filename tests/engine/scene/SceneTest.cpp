/*
 * Exercises the scene layer through its public calls: hook order, deferred destruction, scene
 * loading, component lookup, transforms and roots. Small behaviours defined here append to the
 * shared Events() list or to static fields, and tests compare these after stepping FrameLoop by
 * hand. Frame lengths are picked so that a known number of physics steps falls due. Events() and
 * the static fields are shared between tests, so a test that compares them whole clears or resets
 * them first. Much of what is checked depends on when a thing happens: at once, at the frame's
 * end, or on the next frame.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/platform/AppLifecycle.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/detail/SceneRuntime.h"
#include "engine/time/Routine.h"
#include "support/EngineTest.h"

namespace {
// Writes one entry per hook, so a test can compare the whole sequence. The label is read when a
// hook runs: one set after AddComponent on an active object comes too late for Awake and OnEnable,
// which are then logged under the default "r".
class Recorder : public Behaviour {
  CO_OBJECT(Recorder, Behaviour)
 public:
  std::string label = "r";
  void Awake() override { Events().push_back(label + ".Awake"); }
  void OnEnable() override { Events().push_back(label + ".OnEnable"); }
  void Start() override { Events().push_back(label + ".Start"); }
  void FixedUpdate() override { Events().push_back(label + ".FixedUpdate"); }
  void Update() override { Events().push_back(label + ".Update"); }
  void LateUpdate() override { Events().push_back(label + ".LateUpdate"); }
  void OnDisable() override { Events().push_back(label + ".OnDisable"); }
  void OnDestroy() override { Events().push_back(label + ".OnDestroy"); }
};
CO_REGISTER(Recorder, Behaviour) {}

class Early : public Behaviour {
  CO_OBJECT(Early, Behaviour)
 public:
  void Update() override { Events().push_back("Early.Update"); }
};
// The block after CO_REGISTER sets up the type's entry, here called t. The number is below the
// order Recorder runs at, so Early's Update comes first.
CO_REGISTER(Early, Behaviour) { t.SetExecutionOrder(-100); }

// A plain C++ class without CO_OBJECT, so it has no type entry of its own.
class IShape {
 public:
  virtual ~IShape() = default;
  virtual int Sides() const = 0;
};

class ShapeBase : public Behaviour {
  CO_OBJECT(ShapeBase, Behaviour)
};
CO_REGISTER(ShapeBase, Behaviour) {}

class Square : public ShapeBase, public IShape {
  CO_OBJECT(Square, ShapeBase)
 public:
  int Sides() const override { return 4; }
};
// The base class is given in the macro, but the interface has to be named by hand; without this
// line Implements("IShape") would have nothing to find.
CO_REGISTER(Square, ShapeBase) { t.AddInterface("IShape"); }

class SelfDestroyer : public Behaviour {
  CO_OBJECT(SelfDestroyer, Behaviour)
 public:
  // Static, because the component is gone by the time a test wants the answer.
  static inline bool aliveAfterDestroy = false;
  void Update() override {
    // Queues its own object and then looks at it again, within the same Update call. Both the
    // object and the component must still count as alive.
    Object::Destroy(gameObject());
    aliveAfterDestroy = gameObject()->IsAlive() && IsAlive();
  }
};
CO_REGISTER(SelfDestroyer, Behaviour) {}

using Scenes = EngineTest;

TEST_F(Scenes, FrameHookOrderWithSeveralPhysicsStepsAndWithNone) {
  Events().clear();
  Time::SetFixedDeltaTime(0.02f);
  auto id = FrameLoop::AddHandler(FramePhase::PhysicsStep, [] { Events().push_back("physics"); });
  GameObject::Create("a")->AddComponent<Recorder>();
  // Awake and OnEnable run inside AddComponent; Start waits for the first frame.
  EXPECT_EQ(Events(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

  Events().clear();
  FrameLoop::RunFrame(0.01f);  // no physics step yet
  EXPECT_EQ(Events(), (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
  EXPECT_EQ(FrameLoop::LastPhysicsSteps(), 0);

  Events().clear();
  FrameLoop::RunFrame(0.04f);  // clock at 0.05: two steps due
  // The clock passes 0.02 and 0.04, and each of these steps runs FixedUpdate before the physics
  // handler. The remaining 0.01 is not enough for a third. Start is missing because it ran in the
  // frame before.
  EXPECT_EQ(Events(), (std::vector<std::string>{"r.FixedUpdate", "physics", "r.FixedUpdate", "physics", "r.Update",
                                                "r.LateUpdate"}));
  EXPECT_FLOAT_EQ(Time::time(), 0.05f);
  FrameLoop::RemoveHandler(id);
}

// The interface's two phases: its event system after input, its layout after LateUpdate.
TEST_F(Scenes, InterfacePhasesRunAfterInputAndAfterLateUpdate) {
  Events().clear();
  Time::SetFixedDeltaTime(0.02f);
  std::vector<uint64_t> ids;
  // Listed out of running order on purpose: if handlers simply ran as they were added, the check
  // below would fail.
  const std::pair<FramePhase, const char*> phases[] = {{FramePhase::Render, "render"},
                                                       {FramePhase::UILayout, "ui-layout"},
                                                       {FramePhase::PhysicsStep, "physics"},
                                                       {FramePhase::UI, "ui"},
                                                       {FramePhase::Input, "input"}};
  // The name is captured by value, as the loop variable is gone when the handler runs; the text it
  // points to is a literal and stays.
  for (auto [phase, name] : phases) ids.push_back(FrameLoop::AddHandler(phase, [name] { Events().push_back(name); }));
  GameObject::Create("a")->AddComponent<Recorder>();
  // This frame gets Start out of the way and brings the clock to 0.01, so the next one shows a
  // plain frame with exactly one step.
  FrameLoop::RunFrame(0.01f);
  Events().clear();
  FrameLoop::RunFrame(0.01f);  // clock at 0.02: one step
  EXPECT_EQ(Events(), (std::vector<std::string>{"input", "ui", "r.FixedUpdate", "physics", "r.Update", "r.LateUpdate",
                                                "ui-layout", "render"}));
  for (uint64_t id : ids) FrameLoop::RemoveHandler(id);
}

TEST_F(Scenes, ExecutionOrderRunsLowerNumbersFirst) {
  Events().clear();
  // Recorder is created before Early, so creation order alone would give the opposite result.
  GameObject::Create("a")->AddComponent<Recorder>();
  GameObject::Create("b")->AddComponent<Early>();
  Events().clear();
  FrameLoop::RunFrame(0.001f);
  ASSERT_GE(Events().size(), 2u);
  EXPECT_EQ(Events()[1], "Early.Update");  // after r.Start, before r.Update
  EXPECT_EQ(Events()[2], "r.Update");
}

TEST_F(Scenes, TimeScaleZeroStopsPhysicsAndScaledClock) {
  Time::SetFixedDeltaTime(0.02f);
  auto* r = GameObject::Create("a")->AddComponent<Recorder>();
  (void)r;
  Time::SetTimeScale(0.0f);
  Events().clear();
  // Ten frames of 0.1 make 1.0 on the unscaled clock, while the scaled one stays at 0. Update
  // still runs in all ten; only the physics steps stop.
  FrameLoop::RunFrames(10, 0.1f);
  EXPECT_EQ(FrameLoop::LastPhysicsSteps(), 0);
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "r.FixedUpdate"), 0);
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "r.Update"), 10);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5);
}

TEST_F(Scenes, DestroyIsDeferredToTheEndOfTheFrame) {
  Events().clear();
  auto* go = GameObject::Create("doomed");
  auto* child = GameObject::Create("child");
  child->transform()->SetParent(go->transform());
  auto* childRec = child->AddComponent<Recorder>();
  // The label comes after AddComponent, so just the later hooks carry it; the count below looks
  // for child.OnDestroy.
  childRec->label = "child";
  // The parent destroys itself in its Update. The child is not queued by anyone and must go along
  // with it, its hook running once.
  auto* d = go->AddComponent<SelfDestroyer>();
  Ref<GameObject> ref(go);
  Ref<Recorder> childRef(childRec);
  Ref<SelfDestroyer> dRef(d);
  FrameLoop::RunFrame(0.016f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(dRef);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "child.OnDestroy"), 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
}

TEST_F(Scenes, CodeAfterDestroyStillSeesTheObject) {
  auto* d = GameObject::Create("doomed")->AddComponent<SelfDestroyer>();
  Ref<SelfDestroyer> ref(d);
  // An earlier test may have left this true, which would hide a failure.
  SelfDestroyer::aliveAfterDestroy = false;
  FrameLoop::RunFrame(0.016f);
  EXPECT_TRUE(SelfDestroyer::aliveAfterDestroy);  // written during Update, after Destroy
  EXPECT_FALSE(ref);                              // gone at the frame end
}

TEST_F(Scenes, NeverSetAndDestroyedRefsBothReadAbsent) {
  Ref<GameObject> never;
  auto* go = GameObject::Create("x");
  Ref<GameObject> destroyed(go);
  // Ends the object here, without waiting for a frame, so its Ref must read absent at once.
  Object::DestroyImmediate(go);
  EXPECT_FALSE(never);
  EXPECT_FALSE(destroyed);
  // Two absent Refs compare equal, whatever they once pointed to.
  EXPECT_TRUE(never == destroyed);
}

// Destroying now takes an object's waiting entries out of the queue, also after a frame end that
// kept them (a delay not yet run out) while it destroyed others.
TEST_F(Scenes, DestroyingNowTakesAnObjectOutOfTheQueue) {
  auto* later = GameObject::Create("later");
  auto* now = GameObject::Create("now");
  Object::Destroy(later, 5.0f);
  // The same object may wait more than once: with the entry for "now" the queue holds three.
  Object::Destroy(later, 9.0f);
  Object::Destroy(now);
  FrameLoop::RunFrame(0.016f);
  // The frame's end takes the entry without a delay and keeps both of the delayed ones, as 0.016
  // is far below 5 and 9.
  EXPECT_EQ(DestroyQueue::Pending(), 2u);
  // One call must clear both entries, or the queue would later reach for an object that is gone.
  Object::DestroyImmediate(later);
  EXPECT_EQ(DestroyQueue::Pending(), 0u);
  // An object never queued is destroyed without touching the queue's other entries.
  auto* kept = GameObject::Create("kept");
  Object::Destroy(kept, 5.0f);
  Object::DestroyImmediate(GameObject::Create("other"));
  EXPECT_EQ(DestroyQueue::Pending(), 1u);
}

TEST_F(Scenes, LastRefGoingAfterDestroyButBeforeFreeingIsSafe) {
  auto scene = Scene::CreateDetached("held");
  {
    // The order is the point of this test: the scene is destroyed while the Ref exists, the Ref
    // goes next, and the memory is freed last.
    Ref<Scene> ref(scene.get());
    Object::DestroyImmediate(scene.get());  // destroyed, still owned by the unique_ptr
    EXPECT_FALSE(ref);
  }               // last handle released here
  scene.reset();  // freeing must not touch the released handle
  SUCCEED();
}

TEST_F(Scenes, DestroyingOneComponentKeepsItsObject) {
  Events().clear();
  auto* go = GameObject::Create("x");
  auto* r = go->AddComponent<Recorder>();
  // Only the component is queued, not the object it sits on.
  Object::Destroy(r);
  EXPECT_EQ(go->GetComponent<Recorder>(), r);  // until the frame ends
  FrameLoop::RunFrame(0.016f);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(go->IsAlive());
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "r.OnDestroy"), 1);
}

TEST_F(Scenes, PersistentObjectSurvivesSingleModeLoad) {
  SceneManager::RegisterScene(0, "First", [](Scene& s) { GameObject::Create("local", &s); });
  SceneManager::RegisterScene(1, "Second", [](Scene& s) { GameObject::Create("second", &s); });
  SceneManager::LoadScene(0);
  auto* keeper = GameObject::Create("keeper");
  auto* child = GameObject::Create("keeper child");
  child->transform()->SetParent(keeper->transform());
  // Given a child, the call moves the whole tree: the keeper above it ends up in the persistent
  // scene.
  GameObject::DontDestroyOnLoad(child);  // marks the root
  Ref<GameObject> local(GameObject::Find("local"));
  ASSERT_TRUE(local);

  Scene* changedTo = nullptr;
  auto token = SceneManager::activeSceneChanged().Connect([&](Scene*, Scene* next) { changedTo = next; });
  // Called between frames, the load takes place before the call returns, so the checks below need
  // no frame.
  SceneManager::LoadScene(1);
  EXPECT_FALSE(local);
  EXPECT_TRUE(keeper->IsAlive());
  EXPECT_EQ(keeper->scene(), SceneManager::PersistentScene());
  ASSERT_NE(changedTo, nullptr);
  EXPECT_EQ(changedTo->name(), "Second");
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
  EXPECT_NE(GameObject::Find("keeper child"), nullptr);
}

TEST_F(Scenes, LoadDuringAFrameHappensAtItsEnd) {
  SceneManager::RegisterScene(0, "A", [](Scene& s) { GameObject::Create("a", &s); });
  SceneManager::RegisterScene(1, "B", [](Scene& s) { GameObject::Create("b", &s); });
  SceneManager::LoadScene(0);
  // The handler runs in the middle of a frame, where the load is only noted. The check inside it
  // sees A as the active scene still, and B takes over once RunFrame has finished.
  auto id = FrameLoop::AddHandler(FramePhase::Animation, [] {
    SceneManager::LoadScene("B");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
  });
  FrameLoop::RunFrame(0.016f);
  FrameLoop::RemoveHandler(id);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
}

TEST_F(Scenes, AsyncLoadReportsProgressAndWaitsForActivation) {
  SceneManager::RegisterScene(0, "Boot", nullptr);
  SceneManager::RegisterScene(1, "Menu", [](Scene& s) { GameObject::Create("menu", &s); });
  SceneManager::LoadScene(0);
  SceneManager::SetAsyncLoadFrames(3);
  auto op = SceneManager::LoadSceneAsync("Menu");
  ASSERT_TRUE(op);
  // Holds the finished load back, so the new scene must not become active by itself.
  op->allowSceneActivation = false;
  std::vector<float> progress;
  // Five frames are two more than the load needs, so the last values show it waiting.
  for (int i = 0; i < 5; i++) {
    FrameLoop::RunFrame(0.016f);
    progress.push_back(op->progress());
  }
  // Loading fills the first 0.9 of the progress, spread over the three frames: 0.9 / 3 = 0.3 after
  // the first. It then stays at 0.9 until activation is allowed.
  EXPECT_NEAR(progress[0], 0.3f, 1e-5);
  EXPECT_NEAR(progress[4], 0.9f, 1e-5);
  EXPECT_FALSE(op->isDone());
  op->allowSceneActivation = true;
  // Activation happens within a frame, so one more is needed before the scene is active and the
  // progress reaches 1.
  FrameLoop::RunFrame(0.016f);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
}

TEST_F(Scenes, UnknownSceneIsLoggedAndIgnored) {
  LogCapture log;
  SceneManager::RegisterScene(0, "Boot", nullptr);
  SceneManager::LoadScene(0);
  SceneManager::LoadScene("Nowhere");
  // No scene is registered under 7, so there is no operation to wait on and the result is null.
  EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Nowhere"), 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Boot");
}

TEST_F(Scenes, LookupByBaseClassAndInterfaceIncludingInactive) {
  auto* root = GameObject::Create("root");
  auto* hidden = GameObject::Create("hidden");
  hidden->transform()->SetParent(root->transform());
  // Searches pass over inactive objects unless their flag is true, so the same lookup is made both
  // ways below.
  hidden->SetActive(false);
  auto* sq = hidden->AddComponent<Square>();

  EXPECT_EQ(root->GetComponentInChildren<ShapeBase>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<ShapeBase>(true), sq);
  // IShape is Square's second base, so its part of the object lies at another address than the
  // component's. Calling Sides() through the result proves that the lookup adjusted the pointer.
  EXPECT_EQ(root->GetComponentInChildren<IShape>(true)->Sides(), 4);
  EXPECT_EQ(FindObjectsOfType<ShapeBase>().size(), 0u);
  EXPECT_EQ(FindObjectsOfType<ShapeBase>(true).size(), 1u);
  // The search upward begins at the object itself, so it stops at its own transform and does not
  // reach the root's.
  EXPECT_EQ(sq->GetComponentInParent<Transform>(true), hidden->transform());
  EXPECT_TRUE(Square::StaticType().IsAssignableTo(ShapeBase::StaticType()));
  EXPECT_TRUE(Square::StaticType().Implements("IShape"));
  // Asking for a base type finds a component of a derived one.
  EXPECT_EQ(hidden->GetComponent(Behaviour::StaticType()), sq);
}

TEST_F(Scenes, AwakeWaitsForActivationAndStartForEnable) {
  Events().clear();
  auto* go = GameObject::Create("x");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  // On an inactive object not even Awake runs when the component is added.
  EXPECT_TRUE(Events().empty());
  r->SetEnabled(false);
  go->SetActive(true);
  // Awake depends on the object being active, not on the component being enabled, so it runs alone
  // here; OnEnable needs both.
  EXPECT_EQ(Events(), (std::vector<std::string>{"r.Awake"}));
  FrameLoop::RunFrame(0.001f);
  EXPECT_EQ(Events().size(), 1u);  // disabled: no Start, no Update
  r->SetEnabled(true);
  FrameLoop::RunFrame(0.001f);
  // Enabling brings the hooks that were held back, and Awake is not repeated. The frames are too
  // short for a physics step, so there is no FixedUpdate.
  EXPECT_EQ(Events(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
  go->SetActive(false);
  // Deactivating the object counts as disabling for a component that was enabled.
  EXPECT_EQ(Events().back(), "r.OnDisable");
}

TEST_F(Scenes, AddByTypeNameUsesTheRegistry) {
  const TypeInfo* t = TypeInfo::Find("Square");
  ASSERT_NE(t, nullptr);
  auto* go = GameObject::Create("x");
  // The type is known here only as a registry entry, so the entry itself must be able to make the
  // component.
  Component* c = go->AddComponent(*t);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetType().Name(), "Square");
  LogCapture log;
  // GameObject has a type entry too, but it is no component: the result is null and an error is
  // logged.
  EXPECT_EQ(go->AddComponent(GameObject::StaticType()), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "not a component type"), 1);
  // The list includes the base type itself, not just the types derived from it.
  auto shapes = TypeInfo::AllAssignableTo(ShapeBase::StaticType());
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0]->Name(), "ShapeBase");
  EXPECT_EQ(shapes[1]->Name(), "Square");
}

TEST_F(Scenes, SetParentKeepsWorldPoseOrLocalValues) {
  auto* a = GameObject::Create("a");
  a->transform()->SetPosition(Vector3(10, 0, 0));
  a->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
  a->transform()->SetLocalScale(Vector3(2, 2, 2));
  auto* b = GameObject::Create("b");
  b->transform()->SetPosition(Vector3(10, 2, 0));
  // The world pose is kept, so the local values are worked out backwards. The offset from the
  // parent is (0, 2, 0); undoing the 90 degree turn gives (2, 0, 0), and dividing by the scale of
  // 2 gives (1, 0, 0).
  b->transform()->SetParent(a->transform(), true);
  EXPECT_TRUE(b->transform()->position() == Vector3(10, 2, 0));
  EXPECT_NEAR(b->transform()->localPosition().x, 1.0f, 1e-5);  // y of the world is x of a rotated parent
  EXPECT_NEAR(b->transform()->lossyScale().x, 1.0f, 1e-5);

  auto* c = GameObject::Create("c");
  c->transform()->SetLocalPosition(Vector3(1, 0, 0));
  // The other way round: the local values stay and the world pose follows. (1, 0, 0) is scaled to
  // 2, turned onto y and added to (10, 0, 0), which lands exactly where b is.
  c->transform()->SetParent(a->transform(), false);
  EXPECT_TRUE(c->transform()->localPosition() == Vector3(1, 0, 0));
  EXPECT_TRUE(c->transform()->position() == Vector3(10, 2, 0));
  // b was attached first, so c comes second until it is moved to the front.
  EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
  c->transform()->SetAsFirstSibling();
  EXPECT_EQ(a->transform()->GetChild(0), c->transform());
  EXPECT_EQ(a->transform()->Find("b"), b->transform());
  // A cycle is refused.
  LogCapture log;
  // c is already below a, so this would close a loop. The call logs an error and leaves a without
  // a parent.
  a->transform()->SetParent(c->transform());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "own child"), 1);
}

TEST_F(Scenes, DeactivatingAnObjectStopsItsRoutines) {
  auto* r = GameObject::Create("x")->AddComponent<Recorder>();
  int ticks = 0;
  // The lambda captures nothing and takes the counter as a parameter: parameters are copied into
  // the coroutine and last as long as it does, while captures would belong to the lambda object.
  auto loop = [](int* ticks) -> Routine {
    for (;;) {
      (*ticks)++;
      co_yield nullptr;
    }
  };
  auto h = r->StartCoroutine(loop(&ticks));
  FrameLoop::RunFrames(2);
  // StartCoroutine runs the body up to its first yield at once, which counts 1; the two frames add
  // 2.
  EXPECT_EQ(ticks, 3);
  r->gameObject()->SetActive(false);
  // Switching the object back on must not revive the routine: the count stays at 3 and the handle
  // reads as ended.
  r->gameObject()->SetActive(true);
  FrameLoop::RunFrames(2);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(h.IsRunning());
}
}  // namespace

namespace {
// Keeps its own list rather than using Events(), so a test can tell which of several listeners was
// reached.
class AppListener : public Behaviour {
  CO_OBJECT(AppListener, Behaviour)
 public:
  std::vector<std::string> heard;
  void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
  void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
  void OnApplicationQuit() override { heard.push_back("quit"); }
};
CO_REGISTER(AppListener, Behaviour) {}

TEST_F(Scenes, ApplicationHooksReachActiveEnabledBehavioursOnly) {
  auto* awake = GameObject::Create("awake")->AddComponent<AppListener>();
  auto* disabled = GameObject::Create("disabled")->AddComponent<AppListener>();
  disabled->SetEnabled(false);
  auto* parent = GameObject::Create("parent");
  auto* hidden = GameObject::Create("hidden")->AddComponent<AppListener>();
  hidden->transform()->SetParent(parent->transform());
  // The hidden listener is enabled and its own object was not switched off; it is inactive through
  // its parent alone, and must be skipped all the same.
  parent->SetActive(false);
  SceneRuntime::BroadcastApplicationFocus(false);
  SceneRuntime::BroadcastApplicationPause(true);
  SceneRuntime::BroadcastApplicationPause(false);
  SceneRuntime::BroadcastApplicationFocus(true);
  SceneRuntime::BroadcastApplicationQuit();
  EXPECT_EQ(awake->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
  EXPECT_TRUE(disabled->heard.empty());
  EXPECT_TRUE(hidden->heard.empty());
}
}  // namespace

// A transform keeps its world pose between changes; each way an ancestor can move must reach the
// grandchild's pose and change stamp. A copy of the chain built afresh after the change (never asked
// before) gives the exact values the kept ones must equal.
TEST_F(Scenes, WorldPoseAndChangeStampFollowEveryChangeAbove) {
  // The changes are plain function pointers that get their transforms as arguments, so one change
  // can be applied to two chains in exactly the same way.
  struct Case {
    const char* what;
    void (*change)(Transform* top, Transform* middle, Transform* other);
  };
  const Case cases[] = {
      {"top moves", [](Transform* top, Transform*, Transform*) { top->SetPosition(Vector3(3, -1, 2)); }},
      {"top turns", [](Transform* top, Transform*, Transform*) { top->SetRotation(Quaternion::Euler(10, 70, -20)); }},
      {"top grows", [](Transform* top, Transform*, Transform*) { top->SetLocalScale(Vector3(2, 1, 3)); }},
      {"middle moves and turns",
       [](Transform*, Transform* middle, Transform*) {
         middle->SetPositionAndRotation(Vector3(0, 4, 1), Quaternion::Euler(0, 0, 45));
       }},
      {"middle changes parent",
       [](Transform*, Transform* middle, Transform* other) { middle->SetParent(other, false); }},
  };
  // Makes top, middle and leaf as a chain, with other standing apart as a second parent to move
  // to. The numbers are the same on each call, so two chains start out equal; the prefix only
  // tells their objects apart by name.
  auto build = [](const char* prefix) {
    Transform* top = GameObject::Create(std::string(prefix) + "top")->transform();
    Transform* middle = GameObject::Create(std::string(prefix) + "middle")->transform();
    Transform* leaf = GameObject::Create(std::string(prefix) + "leaf")->transform();
    Transform* other = GameObject::Create(std::string(prefix) + "other")->transform();
    top->SetPositionAndRotation(Vector3(1, 2, 3), Quaternion::Euler(0, 30, 0));
    other->SetPositionAndRotation(Vector3(-5, 0, 0), Quaternion::Euler(90, 0, 0));
    middle->SetParent(top, false);
    middle->SetLocalPosition(Vector3(0, 1, 0));
    middle->SetLocalRotation(Quaternion::Euler(20, 0, 0));
    leaf->SetParent(middle, false);
    leaf->SetLocalPosition(Vector3(0.5f, 0, 0.25f));
    leaf->SetLocalRotation(Quaternion::Euler(0, 0, 15));
    return std::array<Transform*, 4>{top, middle, leaf, other};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto [top, middle, leaf, other] = build("kept ");
    // Asked before the change, so that a stale pose would be there to be returned.
    const Vector3 before = leaf->position();
    (void)leaf->rotation();
    (void)leaf->worldToLocalMatrix();
    const uint64_t stamp = leaf->ChangeStamp();
    // Building the chain has already marked the leaf as changed, so the mark is cleared to show
    // that the next one comes from the change above it.
    leaf->SetHasChanged(false);
    c.change(top, middle, other);
    EXPECT_NE(leaf->ChangeStamp(), stamp);
    EXPECT_TRUE(leaf->hasChanged());

    auto [top2, middle2, leaf2, other2] = build("fresh ");
    c.change(top2, middle2, other2);
    // The change must really move the leaf; otherwise a stale pose would pass the comparisons
    // below.
    EXPECT_FALSE(leaf->position() == before);
    // Exactly: the kept pose is the same arithmetic, not an approximation of it.
    const Vector3 p = leaf->position(), p2 = leaf2->position();
    EXPECT_TRUE(p.x == p2.x && p.y == p2.y && p.z == p2.z);
    const Quaternion q = leaf->rotation(), q2 = leaf2->rotation();
    EXPECT_TRUE(q.x == q2.x && q.y == q2.y && q.z == q2.z && q.w == q2.w);
    const Matrix4x4 kept = leaf->worldToLocalMatrix(), fresh = leaf2->worldToLocalMatrix();
    for (int i = 0; i < 16; i++) EXPECT_EQ(kept[i], fresh[i]) << i;
    // Nothing above changes: the stamp stays.
    leaf->SetHasChanged(false);
    // Reading a pose further up must not count as a change, so neither the stamp nor the mark may
    // move.
    const uint64_t settled = leaf->ChangeStamp();
    (void)top->position();
    EXPECT_EQ(leaf->ChangeStamp(), settled);
    EXPECT_FALSE(leaf->hasChanged());
  }
}

namespace {
// The first to go asks the game to stop, as a termination signal arriving mid-teardown does.
class StopsTheGame : public Behaviour {
  CO_OBJECT(StopsTheGame, Behaviour)
 public:
  // Counts the hooks that ran; it has to outlive the objects, which are gone when the test reads
  // it.
  static inline int destroyed = 0;
  void OnDestroy() override {
    destroyed++;
    AppLifecycle::RequestTermination();
  }
};
CO_REGISTER(StopsTheGame, Behaviour) {}
}  // namespace

TEST_F(Scenes, ATerminationRequestStopsTheTeardownOfAScene) {
  StopsTheGame::destroyed = 0;
  for (int i = 0; i < 50; i++) GameObject::Create("crowd")->AddComponent<StopsTheGame>();
  SceneManager::GetActiveScene()->DestroyAllObjects();
  // The first of the fifty asks for termination in its hook, and the teardown has to notice that
  // before it reaches the second.
  EXPECT_EQ(StopsTheGame::destroyed, 1);
  // Shutting down frees the rest with the scene, without their hooks.
  FrameLoop::ResetWorld();
  EXPECT_EQ(StopsTheGame::destroyed, 1);
  EXPECT_TRUE(FindObjectsOfType<StopsTheGame>().empty());
  // The request would otherwise still stand when the next test starts.
  AppLifecycle::Reset();
}

// Roots that go keep the others in their order, whichever order they go in: in the order they
// came (a crowd torn down), the other way, every other one, or from the middle out.
TEST_F(Scenes, RootsThatGoLeaveTheRestInOrder) {
  // An even number, so that the halfway check below falls on a whole count: 45 roots left.
  constexpr int kRoots = 90;
  struct Case {
    const char* name;
    std::vector<int> leaving;
  };
  std::vector<Case> cases = {{"as they came", {}}, {"the other way", {}}, {"every other", {}}, {"middle out", {}}};
  // The first two lists each take 80 of the 90 roots, from the front and from the back, and leave
  // ten at the opposite end.
  for (int i = 0; i < 80; i++) cases[0].leaving.push_back(i);
  for (int i = 0; i < 80; i++) cases[1].leaving.push_back(kRoots - 1 - i);
  for (int i = 0; i < kRoots; i += 2) cases[2].leaving.push_back(i);
  for (int d = 0; d < 40; d++) {
    // Starts with 45 and 44 and works outward to 84 and 5, so the first five and the last five
    // stay.
    cases[3].leaving.push_back(kRoots / 2 + d);
    cases[3].leaving.push_back(kRoots / 2 - 1 - d);
  }
  Scene* scene = SceneManager::GetActiveScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The round before leaves its remaining roots behind; they would upset the counts and the
    // order here.
    scene->DestroyAllObjects();
    std::vector<GameObject*> roots;
    for (int i = 0; i < kRoots; i++) roots.push_back(GameObject::Create("root " + std::to_string(i)));
    // A plain list that loses the same objects in step with the scene, and so gives the expected
    // order at any moment.
    std::vector<GameObject*> staying = roots;
    for (int i : c.leaving) {
      Object::DestroyImmediate(roots[i]);
      std::erase(staying, roots[i]);
      // Asked midway, the order is already right.
      if (staying.size() == kRoots / 2) {
        // Each list passes this count once. For the three long ones it comes midway; for every
        // other root it comes with the last removal.
        ASSERT_EQ(scene->GetRootGameObjects(), staying);
      }
    }
    EXPECT_EQ(scene->rootCount(), static_cast<int>(staying.size()));
    EXPECT_EQ(scene->GetRootGameObjects(), staying);
    for (size_t i = 0; i < staying.size(); i++)
      EXPECT_EQ(staying[i]->transform()->GetSiblingIndex(), static_cast<int>(i));
    // A root made now comes last; one moved first comes first.
    GameObject* late = GameObject::Create("late");
    // The scene held only the staying roots, so the new one must be put behind them.
    EXPECT_EQ(scene->GetRootGameObjects().back(), late);
    late->transform()->SetAsFirstSibling();
    EXPECT_EQ(scene->GetRootGameObjects().front(), late);
    // A root that takes a parent leaves the roots too.
    staying.back()->transform()->SetParent(late->transform());
    // One root was added and one became a child of it, so the count is back to the size of the
    // list, which was not changed.
    EXPECT_EQ(scene->rootCount(), static_cast<int>(staying.size()));
  }
}
