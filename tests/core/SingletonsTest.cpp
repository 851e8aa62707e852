/*
 * Checks three ways to keep a single instance of a class: a component that registers itself when
 * it awakes, a component whose object is created on demand, and a plain object made on first use.
 * Destruction takes effect at the end of a frame, so the tests run a frame between a removal and
 * the checks on it. Ref handles are held across that frame because they turn false once their
 * object is gone.
 */
#include <gtest/gtest.h>

#include "core/singletons/AutoSingletonBehaviour.h"
#include "core/singletons/Singleton.h"
#include "core/singletons/SingletonBehaviour.h"
#include "support/EngineTest.h"

namespace {
class Manager : public SingletonBehaviour<Manager> {
  CO_OBJECT(Manager, SingletonBehaviour<Manager>)
 public:
  static inline int initialised = 0;

 protected:
  // Extends the creation hook the way the game's managers do: base first, then its own set-up.
  void Awake() override {
    SingletonBehaviour<Manager>::Awake();
    // Runs for a duplicate as well, since the base hook returns normally after arranging the
    // removal. Code placed here cannot assume that it belongs to the registered instance.
    initialised++;
  }
};
CO_REGISTER(Manager, SingletonBehaviour<Manager>) {}

// An unrelated component that shows whether a duplicate takes its whole object with it.
class Other : public Behaviour {
  CO_OBJECT(Other, Behaviour)
};
CO_REGISTER(Other, Behaviour) {}

// The words of this class name, parted by spaces, become the name of the object that Instance
// creates.
class RuntimeTestPool : public AutoSingletonBehaviour<RuntimeTestPool> {
  CO_OBJECT(RuntimeTestPool, AutoSingletonBehaviour<RuntimeTestPool>)
};
CO_REGISTER(RuntimeTestPool, AutoSingletonBehaviour<RuntimeTestPool>) {}

struct Registry : Singleton<Registry> {
  int value = 0;
};

class SingletonsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The counter is static and outlives each test, so it has to be reset here.
    Manager::initialised = 0;
  }
};

TEST_F(SingletonsTest, TheFirstRegistersADuplicateRemovesItsObjectAtFrameEnd) {
  EXPECT_FALSE(Manager::HasInstance());
  EXPECT_EQ(Manager::Instance(), nullptr);
  LogCapture log;
  // AddComponent on an active object runs Awake at once, so this manager is registered before the
  // second one exists.
  Manager* first = GameObject::Create("first")->AddComponent<Manager>();
  auto* dupObject = GameObject::Create("dup");
  Ref<Other> bystander(dupObject->AddComponent<Other>());
  Ref<Manager> dup(dupObject->AddComponent<Manager>());
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(Manager::initialised, 2);  // the duplicate's own set-up still ran once
  EXPECT_TRUE(dup);                    // not before the frame ends
  FrameLoop::RunFrame(0.1f);
  EXPECT_FALSE(dup);
  EXPECT_FALSE(bystander);  // every component of the duplicate goes
  EXPECT_EQ(GameObject::Find("dup"), nullptr);
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(Manager::initialised, 2);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonsTest, DestroyingTheRegisteredManagerClearsIt) {
  Manager* m = GameObject::Create("m")->AddComponent<Manager>();
  Object::Destroy(m->gameObject());
  // Destroy only schedules the removal; the manager stays registered until the frame ends.
  EXPECT_TRUE(Manager::HasInstance());
  FrameLoop::RunFrame(0.1f);
  EXPECT_FALSE(Manager::HasInstance());
  EXPECT_EQ(Manager::Instance(), nullptr);
  Manager* next = GameObject::Create("next")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), next);
}

TEST_F(SingletonsTest, SceneChangesReplaceAPlainManagerButKeepAPersistentOne) {
  SceneManager::RegisterScene(0, "A", [](Scene& s) { GameObject::Create("manager", &s)->AddComponent<Manager>(); });
  SceneManager::RegisterScene(1, "Empty", [](Scene&) {});
  SceneManager::LoadScene(0);
  // LoadScene has already built the scene when it returns, so no frame is needed before reading
  // the instance.
  Manager* a = Manager::Instance();
  ASSERT_NE(a, nullptr);
  SceneManager::LoadScene(1);
  EXPECT_FALSE(Manager::HasInstance());
  SceneManager::LoadScene(0);
  Manager* again = Manager::Instance();
  ASSERT_NE(again, nullptr);
  // Takes the manager out of the scene's lifetime, so it survives the next load and the copy built
  // by scene 0 finds the place taken.
  GameObject::DontDestroyOnLoad(again->gameObject());
  SceneManager::LoadScene(0);  // the new scene's copy is a duplicate now
  FrameLoop::RunFrame(0.1f);
  EXPECT_EQ(Manager::Instance(), again);
  EXPECT_EQ(FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(SingletonsTest, FindInstanceSearchesOnlyWhileNothingIsRegistered) {
  EXPECT_EQ(Manager::FindInstance(), nullptr);
  auto* go = GameObject::Create("inactive");
  // The object has to be inactive before the component is added, or Awake would run at once and
  // register it.
  go->SetActive(false);
  go->AddComponent<Manager>();  // not awake, so not registered
  EXPECT_EQ(Manager::FindInstance(), nullptr);
  // Activation runs the postponed Awake, which registers the manager.
  go->SetActive(true);
  EXPECT_EQ(Manager::FindInstance(), go->GetComponent<Manager>());
}

TEST_F(SingletonsTest, PlainSingletonIsMadeOnFirstUse) {
  EXPECT_FALSE(Registry::HasInstance());
  // Instance creates the object, whereas HasInstance only looks. The value written here is read
  // back through a later call.
  Registry::Instance().value = 5;
  EXPECT_TRUE(Registry::HasInstance());
  EXPECT_EQ(&Registry::Instance(), &Registry::Instance());
  EXPECT_EQ(Registry::Instance().value, 5);
}

TEST_F(SingletonsTest, AutoSingletonCreatesItsNamedObjectOnce) {
  EXPECT_FALSE(RuntimeTestPool::HasInstance());
  EXPECT_EQ(GameObject::Find("Runtime Test Pool"), nullptr);
  RuntimeTestPool* pool = RuntimeTestPool::Instance();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->gameObject()->name(), "Runtime Test Pool");
  EXPECT_EQ(pool->gameObject()->scene(), SceneManager::GetActiveScene());
  EXPECT_EQ(pool->gameObject()->GetComponents<RuntimeTestPool>().size(), 1u);
  EXPECT_EQ(RuntimeTestPool::Instance(), pool);

  LogCapture log;
  // A copy added by hand is treated as a duplicate and removed without a log line, even though the
  // first was created automatically.
  Ref<RuntimeTestPool> copy(GameObject::Create("copy")->AddComponent<RuntimeTestPool>());
  FrameLoop::RunFrame(0.1f);
  EXPECT_FALSE(copy);
  EXPECT_EQ(RuntimeTestPool::Instance(), pool);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonsTest, AutoSingletonLosingItsComponentLosesItsObject) {
  RuntimeTestPool* pool = RuntimeTestPool::Instance();
  Ref<GameObject> object(pool->gameObject());
  // Destroys the component only. The first frame clears the registration and the second removes
  // the object left behind, so two frames are needed.
  Object::Destroy(pool);
  FrameLoop::RunFrame(0.1f);
  EXPECT_FALSE(RuntimeTestPool::HasInstance());
  FrameLoop::RunFrame(0.1f);
  EXPECT_FALSE(object);
  RuntimeTestPool* fresh = RuntimeTestPool::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(Ref<GameObject>(fresh->gameObject()), object);
}
}  // namespace
