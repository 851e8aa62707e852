/*
 * Exercises a pool that clones a template under a parent transform and keeps the elements in use
 * at the front of its list. The tests read the active flags back through Active, so a wrong
 * element is caught as well as a wrong count. The cases cover resizing, the BeginAdding and
 * EndAdding mode, single adds and removal, and construction from a component or from an unusable
 * template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/containers/ChildPool.h"
#include "engine/scene/GameObjectQueries.h"
#include "support/EngineTest.h"

namespace {
class PoolItem : public Behaviour {
  CO_OBJECT(PoolItem, Behaviour)
};
CO_REGISTER(PoolItem, Behaviour) {}

class ChildPoolTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    parent = GameObject::Create("Parent");
    prefab = GameObject::Create("Item");
    prefab->AddComponent<PoolItem>();
    // Set away from one so that a reset scale can be told from a copied one: elements must come
    // out at (1, 1, 1), not (3, 3, 3).
    prefab->transform()->SetLocalScale(Vector3(3, 3, 3));
  }
  // Walks PoolSize rather than ElementCount, so parked elements show up as false.
  static std::vector<bool> Active(const ChildPool<PoolItem>& pool) {
    std::vector<bool> active;
    for (int i = 0; i < pool.PoolSize(); ++i) active.push_back(pool[i]->gameObject()->activeSelf());
    return active;
  }
  GameObject* parent = nullptr;
  GameObject* prefab = nullptr;
};

TEST_F(ChildPoolTest, StartsWithInactiveElementsUnderTheParent) {
  ChildPool<PoolItem> pool(parent->transform(), prefab);
  EXPECT_FALSE(prefab->activeSelf());
  // No size is passed, so three is the default; the elements are made up front while none is in
  // use.
  EXPECT_EQ(pool.PoolSize(), 3);
  EXPECT_EQ(pool.ElementCount(), 0);
  EXPECT_EQ(Active(pool), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(pool[0]->transform()->parent(), parent->transform());
  EXPECT_EQ(pool[0]->transform()->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(pool.Peek(), nullptr);
  EXPECT_THROW(pool.GetElement(3), LibraryError);
}

TEST_F(ChildPoolTest, ElementCountGrowsAndKeepsElements) {
  ChildPool<PoolItem> pool(parent->transform(), prefab);
  pool.SetElementCount(5);
  EXPECT_EQ(pool.PoolSize(), 5);
  EXPECT_EQ(Active(pool), std::vector<bool>(5, true));
  // Shrinking parks elements 2 to 4 without destroying them, and Peek then gives the last one in
  // use, index 1.
  pool.SetElementCount(2);
  EXPECT_EQ(pool.PoolSize(), 5);
  EXPECT_EQ(Active(pool), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(pool.Peek(), pool[1]);
  int walked = 0;
  for (PoolItem* item : pool) walked += item->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(walked, 2);
  // A negative count is taken as zero rather than refused.
  pool.SetElementCount(-4);
  EXPECT_EQ(pool.ElementCount(), 0);
  EXPECT_EQ(pool.Peek(), nullptr);
}

TEST_F(ChildPoolTest, AddModeAndRemove) {
  ChildPool<PoolItem> pool(parent->transform(), prefab);
  pool.SetElementCount(5);
  pool.BeginAdding();
  EXPECT_EQ(
      ErrorOf([&] { pool.BeginAdding(); }),
      "ChildPool cannot enter add mode - Already in add mode! Ensure you always call EndAdding() after BeginAdding()");
  // Add mode counts again from zero, so two adds leave two in use, not seven.
  pool.Add();
  pool.Add();
  EXPECT_TRUE(pool[4]->gameObject()->activeSelf()) << "nothing changes until EndAdding";
  pool.EndAdding();
  EXPECT_EQ(Active(pool), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(
      ErrorOf([&] { pool.EndAdding(); }),
      "ChildPool cannot exit add mode - Not in add mode! Ensure you always call BeginAdding() before EndAdding()");

  // Outside add mode the change is immediate: with two in use, the parked element at index 2 is
  // reused.
  PoolItem* third = pool.Add();
  EXPECT_EQ(third, pool[2]);
  EXPECT_TRUE(third->gameObject()->activeSelf());

  ChildPool<PoolItem> small(parent->transform(), prefab, 0);
  PoolItem* a = small.Add();
  PoolItem* b = small.Add();
  PoolItem* c = small.Add();
  // The removed element moves behind the others, which keep their order: a, b, c becomes b, c, a
  // with a count of 2.
  EXPECT_TRUE(small.Remove(a));
  EXPECT_EQ(small[0], b);
  EXPECT_EQ(small[1], c);
  EXPECT_EQ(small[2], a);
  EXPECT_EQ(small.ElementCount(), 2);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(small.Remove(nullptr));
  // An inactive element leaves the count alone.
  EXPECT_TRUE(small.Remove(a));
  EXPECT_EQ(small.ElementCount(), 2);
}

TEST_F(ChildPoolTest, PrototypeAndTemplateWithoutTheComponent) {
  PoolItem* prototype = GameObject::Create("Proto")->AddComponent<PoolItem>();
  prototype->transform()->SetParent(parent->transform());
  // Elements go under the prototype's own parent, so it has to be placed there first.
  ChildPool<PoolItem> pool(prototype, 2);
  EXPECT_FALSE(prototype->gameObject()->activeSelf());
  EXPECT_EQ(pool[1]->transform()->parent(), parent->transform());

  GameObject* bare = GameObject::Create("Bare");
  EXPECT_THROW(ChildPool<PoolItem>(parent->transform(), bare), LibraryError);
}
}  // namespace
