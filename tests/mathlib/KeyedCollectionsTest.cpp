/*
 * Exercises containers that find items by runtime type or by key and whose iteration order is part
 * of their contract. The type collection groups pointers by the object's actual type and can
 * answer for a base type with or without derived ones. Both it and the insertion-ordered map give
 * a freed position to a later entry, so order follows positions and not simply the time of
 * insertion. The dictionary that creates entries on read is checked for stable references and for
 * its pair-based calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LibraryError.h"
#include "mathlib/AutoDictionary.h"
#include "mathlib/CollectionExtensions.h"
#include "mathlib/InsertionOrderedMap.h"
#include "mathlib/TypeInstanceCollection.h"

namespace {
// The virtual destructor makes B polymorphic, so the runtime type of an object can be told through
// a B pointer. D and C add nothing but a distinct type.
struct B {
  explicit B(std::string n) : name(std::move(n)) {}
  virtual ~B() = default;
  std::string name;
};
struct D : B {
  using B::B;
};
struct C : B {
  using B::B;
};

std::string Names(const std::vector<B*>& items) {
  std::string s;
  for (B* b : items) s += b->name;
  return s;
}

TEST(TypeInstanceCollectionTest, EmptyCollection) {
  TypeInstanceCollection<B> c;
  EXPECT_EQ(c.GetCount(), 0);
  EXPECT_FALSE(c.HasAnyInstances());
  EXPECT_EQ(c.GetFirstInstance(), nullptr);
  EXPECT_TRUE(c.GetInstances().empty());
  EXPECT_TRUE(c.Items().empty());
  int steps = 0;
  for (B* b : c.GetEnumerator()) steps += b != nullptr;
  EXPECT_EQ(steps, 0);
  EXPECT_THROW(c.Add(nullptr), LibraryError);
}

TEST(TypeInstanceCollectionTest, DuplicatesAndRemoval) {
  TypeInstanceCollection<B> c;
  B x("x"), never("n");
  // The same pointer may be held twice; each Remove takes out one occurrence and reports false
  // once none is left.
  c.Add(&x);
  c.Add(&x);
  EXPECT_EQ(c.GetCount(), 2);
  EXPECT_TRUE(c.Remove(&x));
  EXPECT_EQ(c.GetCount(), 1);
  EXPECT_TRUE(c.Remove(&x));
  EXPECT_FALSE(c.HasAnyInstances());
  EXPECT_FALSE(c.Remove(&never));
  EXPECT_FALSE(c.Remove(&x));
}

TEST(TypeInstanceCollectionTest, DerivedTypesAndVacatedPositions) {
  TypeInstanceCollection<B> c;
  B b1("b1"), b2("b2"), b3("b3");
  D d1("d1");
  c.Add(&b1);
  c.Add(&d1);
  c.Add(&b2);
  EXPECT_EQ(c.GetCount<B>(), 3);
  // Passing false leaves out derived types, so d1 is not counted.
  EXPECT_EQ(c.GetCount<B>(false), 2);
  EXPECT_EQ(c.GetCount<D>(), 1);
  EXPECT_EQ(c.GetFirstInstance<B>(), &b1);
  // Order goes by type first and by age within the type, so b2 precedes d1 although it was added
  // later.
  EXPECT_EQ(Names(c.GetInstances<B>()), "b1b2d1");
  EXPECT_EQ(c.GetFirstInstance<D>()->name, "d1");
  EXPECT_FALSE(c.HasAnyInstances<C>());
  EXPECT_TRUE(c.HasAnyInstances<B>(false));

  // Removing both B objects empties that type's group and frees its position, which leaves D in
  // front.
  c.Remove(&b1);
  c.Remove(&b2);
  EXPECT_EQ(c.GetFirstInstance<B>(), &d1);
  c.Add(&b3);
  EXPECT_EQ(c.GetFirstInstance<B>(), &b3);  // B re-entered at its freed first position
  EXPECT_EQ(Names(c.GetInstances<B>()), "b3d1");
}

TEST(TypeInstanceCollectionTest, OldestFirstWithinAType) {
  TypeInstanceCollection<B> c;
  B x("x"), y("y");
  c.Add(&x);
  c.Add(&y);
  c.Remove(&x);
  // An object that is added again counts as new and goes behind y.
  c.Add(&x);
  EXPECT_EQ(c.GetFirstInstance(), &y);
}

TEST(TypeInstanceCollectionTest, EnumerationIsLiveAndGuarded) {
  TypeInstanceCollection<B> c;
  B b1("b1"), b2("b2");
  D d1("d1");
  c.Add(&b1);
  c.Add(&d1);
  std::string walked;
  for (B* b : c.GetEnumerator()) {
    walked += b->name;
    if (b == &b1) c.Add(&b2);  // same type: the list is read anew, so b2 is seen
  }
  EXPECT_EQ(walked, "b1b2d1");
  auto e = c.GetEnumerator();
  ASSERT_TRUE(e.MoveNext());
  C c1("c1");
  c.Add(&c1);  // a new type while walking
  // Growing a group already known is tolerated during a walk, but a new type changes the set of
  // groups and makes the next step fail.
  EXPECT_THROW(e.MoveNext(), LibraryError);
  std::string own;
  for (D* d : c.GetEnumerator<D>(false)) own += d->name;
  EXPECT_EQ(own, "d1");
}

TEST(InsertionOrderedMapTest, SlotReuse) {
  InsertionOrderedMap<std::string, int> map;
  map.emplace("a", 1);
  map.emplace("b", 2);
  map.emplace("c", 3);
  // Positions are a = 0, b = 1, c = 2. Erasing a and then c frees 0 and then 2, and the last one
  // freed is used first.
  map.erase("a");
  map.erase("c");
  map.emplace("d", 4);  // takes c's slot, the most recently vacated
  map.emplace("e", 5);  // then a's
  EXPECT_EQ(CollectionExtensions::GetKeys(map), (std::vector<std::string>{"e", "b", "d"}));
  InsertionOrderedMap<std::string, int> set(true);
  set.emplace("a", 0);
  set.emplace("b", 0);
  set.erase("a");
  set.erase("b");  // empty: every position forgotten
  // Had the freed positions survived, c would take b's position 1 and d would take a's 0, giving
  // d, c.
  set.emplace("c", 0);
  set.emplace("d", 0);
  EXPECT_EQ(CollectionExtensions::GetKeys(set), (std::vector<std::string>{"c", "d"}));
}

TEST(AutoDictionaryTest, CreatesOnRead) {
  AutoDictionary<std::string, std::vector<int>> d;
  std::vector<int>& list = d["k"];
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(d.Count(), 1);
  list.push_back(3);
  // The second read must find the entry made by the first one; a fresh entry would lose the pushed
  // 3.
  EXPECT_EQ(&d["k"], &list);
  EXPECT_EQ(d["k"].size(), 1u);
  EXPECT_THROW(d.Add("k", {}), LibraryError);
  EXPECT_TRUE(d.Remove(std::pair<std::string, std::vector<int>>{"k", {9}}));  // whatever the value
  EXPECT_FALSE(d.IsReadOnly());

  AutoDictionary<int, int> n;
  n.Set(1, 10);
  n.Set(2, 20);
  n.Set(3, 30);
  // Overwriting a value keeps the key's position, so key 1 is still first in the copy below.
  n.Set(1, 11);
  // Unlike Remove with a pair, Contains compares the value as well.
  EXPECT_TRUE(n.Contains({1, 11}));
  EXPECT_FALSE(n.Contains({1, 10}));
  std::vector<std::pair<int, int>> out(2, {0, 0});
  // Only one slot is left from index 1, so the copy stops after the first of the three entries. A
  // start index equal to the size is an error.
  n.CopyTo(out, 1);
  EXPECT_EQ(out[1], (std::pair<int, int>{1, 11}));
  EXPECT_EQ(out[0], (std::pair<int, int>{0, 0}));
  EXPECT_THROW(n.CopyTo(out, 2), LibraryError);
  int v = 0;
  EXPECT_TRUE(n.TryGetValue(3, v));
  EXPECT_EQ(v, 30);
  EXPECT_EQ(CollectionExtensions::GetKeyAt(n, 2), 3);
}
}  // namespace
