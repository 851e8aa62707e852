/*
 * Tests the free functions for lists, arrays, stacks and dictionaries, and at the end those that
 * pick or sort scene objects by distance. Some functions change the list they are given and others
 * return a new one, so the tests check the source as well as the result. Where a call is refused,
 * several also check that nothing was changed before the failure. The last group needs a live
 * world and has a fixture of its own.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <queue>
#include <stack>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/LibraryError.h"
#include "engine/math/Random.h"
#include "mathlib/CollectionExtensions.h"

namespace {
using namespace CollectionExtensions;
using Strings = std::vector<std::string>;

TEST(CollectionExtensionsTest, ContainsAndSearch) {
  EXPECT_FALSE(Contains(std::vector<int>{}, 3));
  EXPECT_TRUE(Contains(std::vector<int>{3, 1, 3}, 3));
  EXPECT_TRUE(Contains(std::vector<int>{1, 2, 5}, [](int v) { return v > 4; }));
  EXPECT_TRUE(ContainsAny(std::vector<int>{1, 2}, std::vector<int>{5, 2}));
  // With equal items the first index counts; an item that is not there gives -1.
  EXPECT_EQ(IndexOf(std::vector<int>{4, 5, 5}, 5), 1);
  EXPECT_EQ(IndexOf(std::vector<int>{4}, 9), -1);
  std::vector<int> a{1, 2};
  // The cast picks the overload that takes a pointer; a list never equals a null one.
  EXPECT_FALSE(ElementsAreEqual(a, static_cast<const std::vector<int>*>(nullptr)));
  EXPECT_TRUE(ElementsAreEqual(a, std::vector<int>{1, 2}));
  EXPECT_FALSE(ElementsAreEqual(a, std::vector<int>{1, 2, 3}));
}

TEST(CollectionExtensionsTest, InsertSorted) {
  struct Case {
    int item;
    std::vector<int> expected;
  };
  // Covers an item before the first, after the last, between two others, and equal to the last or
  // to a middle one.
  const Case cases[] = {{0, {0, 1, 3, 5}}, {5, {1, 3, 5, 5}}, {3, {1, 3, 3, 5}}, {4, {1, 3, 4, 5}}, {6, {1, 3, 5, 6}}};
  for (const auto& c : cases) {
    std::vector<int> list{1, 3, 5};
    InsertSorted(list, c.item);
    EXPECT_EQ(list, c.expected) << c.item;
  }
  // Equal items: which one goes where is visible with a key comparer.
  using P = std::pair<int, char>;
  // Compares by number only, so the letters reveal where an equal item was put.
  Comparison<P> byKey = [](const P& x, const P& y) { return x.first - y.first; };
  std::vector<P> keyed{{1, 'a'}, {3, 'b'}, {5, 'c'}};
  InsertSorted(keyed, P{3, 'n'}, byKey);
  EXPECT_EQ(keyed[1].second, 'n');  // in front of the equal element found at the first probe
  InsertSorted(keyed, P{5, 'm'}, byKey);
  EXPECT_EQ(keyed.back().second, 'm');  // after the equal last
  InsertSorted(keyed, P{1, 'f'}, byKey);
  EXPECT_EQ(keyed.front().second, 'f');  // before the equal first
  std::vector<int> descending{5, 3, 1};
  // The comparer is turned round, so the list counts as sorted from high to low: 4 belongs between
  // 5 and 3.
  InsertSorted<int>(descending, 4, [](const int& x, const int& y) { return y - x; });
  EXPECT_EQ(descending, (std::vector<int>{5, 4, 3, 1}));
}

TEST(CollectionExtensionsTest, ReorderingAndRemoving) {
  struct MoveCase {
    int from, to;
    Strings expected;
  };
  // The target index refers to the list before the item is taken out. Moving "a" from 0 to 2 puts
  // it in front of "c", so it ends at index 1; a target of 4, the list's length, means the very
  // end.
  const MoveCase moves[] = {{0, 2, {"b", "a", "c", "d"}}, {3, 0, {"d", "a", "b", "c"}}, {1, 4, {"a", "c", "d", "b"}}};
  for (const auto& m : moves) {
    Strings list{"a", "b", "c", "d"};
    Move(list, m.from, m.to);
    EXPECT_EQ(list, m.expected);
  }
  Strings byElement{"a", "b", "c", "d"};
  Move(byElement, std::string("a"), 2);
  EXPECT_EQ(byElement, (Strings{"b", "a", "c", "d"}));
  EXPECT_THROW(Move(byElement, std::string("zz"), 0), LibraryError);

  Strings fast{"a", "b", "c", "d"};
  // The last item fills the gap, so nothing has to be shifted but the order is not kept: "d" takes
  // the place of "b".
  FastRemoveAt(fast, 1);
  EXPECT_EQ(fast, (Strings{"a", "d", "c"}));
  Strings sized{"a", "b"};
  Resize(sized, 4, std::string("x"));
  EXPECT_EQ(sized, (Strings{"a", "b", "x", "x"}));
  Resize(sized, 1);
  EXPECT_EQ(sized, (Strings{"a"}));
  Strings five{"a", "b", "c", "d", "e"};
  EXPECT_EQ(Reverse(five), (Strings{"e", "d", "c", "b", "a"}));
  EXPECT_EQ(RemoveDuplicates(Strings{"b", "a", "b", "c", "a"}), (Strings{"b", "a", "c"}));
  Strings popped{"a", "b"};
  EXPECT_EQ(Pop(popped), "b");
  Strings none;
  EXPECT_THROW(Pop(none), LibraryError);
  EXPECT_THROW(FastRemoveAt(none, 0), LibraryError);
  std::vector<int> some{1, 2, 1, 3};
  // Each listed value removes one occurrence, the first. The leading 1 and the 3 go, the second 1
  // stays, and the 9, which is not there, is ignored.
  Remove(some, std::vector<int>{1, 3, 9});
  EXPECT_EQ(some, (std::vector<int>{2, 1}));
  std::optional<std::vector<int>> result;
  EXPECT_TRUE(Remove(std::vector<int>{1, 2, 1}, 1, result));
  EXPECT_EQ(*result, (std::vector<int>{2, 1}));
  // The result still holds the list from the call before. A failed removal has to clear it, so
  // that no stale list is taken for an answer.
  EXPECT_FALSE(Remove(std::vector<int>{1}, 5, result));
  EXPECT_FALSE(result.has_value());
}

TEST(CollectionExtensionsTest, ArraysAndAccess) {
  std::vector<int> three{10, 20, 30};
  // Indices run round in both directions: 3 lands on 0, -1 on the last item, and 7 on 7 - 6 = 1.
  EXPECT_EQ(GetWrapped(three, 3), 10);
  EXPECT_EQ(GetWrapped(three, -1), 30);
  EXPECT_EQ(GetWrapped(three, 7), 20);
  EXPECT_THROW(GetWrapped(std::vector<int>{}, 0), LibraryError);
  // An index equal to the length is allowed and appends; one further is refused.
  EXPECT_EQ(WithInsertedElement(three, 5, 3), (std::vector<int>{10, 20, 30, 5}));
  try {
    WithInsertedElement(three, 5, 4);
    FAIL();
  } catch (const LibraryError& e) {
    EXPECT_EQ(e.paramName(), "index");
  }
  EXPECT_EQ(SubArray(three, 1, 2), (std::vector<int>{20, 30}));
  EXPECT_EQ(WithAddedRange(three, {1}), (std::vector<int>{10, 20, 30, 1}));
  std::vector<int> filled{1};
  // The last argument decides whether the old items stay: with true two sevens are added behind
  // the 1, with false the list is emptied first.
  Fill(filled, 7, 2, true);
  EXPECT_EQ(filled, (std::vector<int>{1, 7, 7}));
  Fill(filled, 9, 1, false);
  EXPECT_EQ(filled, (std::vector<int>{9}));
  std::stack<int> s;
  // Pushed from first to last, so the last item ends on top.
  PushInOrder(s, three);
  EXPECT_EQ(s.top(), 30);
  std::vector<uint8_t> bytes(3, 0);
  SetBytes(bytes, 1, {7, 8});
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 7, 8}));
  // Two bytes from index 2 would need four places, and there are three.
  EXPECT_THROW(SetBytes(bytes, 2, {7, 8}), LibraryError);
  // The function gets the item and its index: 10 * 2 + 0, 20 * 2 + 1 and 30 * 2 + 2.
  auto doubled = SelectList(three, [](int v, int i) { return v * 2 + i; });
  EXPECT_EQ(doubled, (std::vector<int>{20, 41, 62}));
}

TEST(CollectionExtensionsTest, ShuffleDrawsLikeShuffled) {
  std::vector<int> list{1, 2, 3, 4, 5, 6};
  Random::InitState(5);
  // The copy is made first, while the list is still in its old order. With the same seed before
  // each call, equal results mean both draw the same numbers in the same order.
  std::vector<int> copy = Shuffled(list);
  Random::InitState(5);
  Shuffle(list);
  EXPECT_EQ(list, copy);
  Random::InitState(5);
  std::vector<int> one{1};
  Shuffle(one);
  // The state after shuffling one item must equal a freshly seeded one; a single draw would have
  // moved it on.
  Random::State after = Random::state();
  Random::InitState(5);
  EXPECT_EQ(after.s3, Random::state().s3);  // nothing drawn
}

TEST(CollectionExtensionsTest, SortingAndOrdering) {
  struct Player {
    int team;
    int score;
    char name;
  };
  std::vector<Player> players{{1, 5, 'a'}, {2, 3, 'b'}, {1, 9, 'c'}, {2, 7, 'd'}};
  std::vector<Comparison<Player>> criteria{[](const Player& x, const Player& y) { return x.team - y.team; },
                                           [](const Player& x, const Player& y) { return x.score - y.score; }};
  // False sorts from high to low on both criteria: team 2 with scores 7 and 3, then team 1 with 9
  // and 5, which spells "dbca".
  SortByMultipleCriteria(players, criteria, false);
  std::string order;
  for (const auto& p : players) order += p.name;
  EXPECT_EQ(order, "dbca");
  // The second key only decides within equal teams: team 1 with 5 and 9, then team 2 with 3 and 7,
  // which spells "acbd".
  auto ordered = ThenBy(
      Order(
          players, [](const Player& p) { return p.team; }, true),
      [](const Player& p) { return p.score; }, true);
  order.clear();
  for (const auto& p : ordered) order += p.name;
  EXPECT_EQ(order, "acbd");
  std::vector<std::pair<int, char>> stable{{1, 'x'}, {0, 'y'}, {1, 'z'}, {0, 'w'}};
  order.clear();
  for (const auto& p : Order(
           stable, [](const auto& p) { return p.first; }, true))
    order += p.second;
  EXPECT_EQ(order, "ywxz");  // stable
}

TEST(CollectionExtensionsTest, DictionariesAndText) {
  std::map<std::string, int> dict{{"a", 1}, {"b", 2}, {"c", 3}};
  // A std::map is ordered by key, so an index here counts along the sorted keys and not in the
  // order of insertion.
  EXPECT_EQ(GetKeyAt(dict, 1), "b");
  EXPECT_EQ(GetValueAt(dict, 2), 3);
  try {
    GetKeyAt(dict, 5);
    FAIL();
  } catch (const LibraryError& e) {
    EXPECT_STREQ(e.what(), "Dictionary does not contain a key at index 5");
  }
  try {
    GetValueAt(dict, -1);
    FAIL();
  } catch (const LibraryError& e) {
    EXPECT_STREQ(e.what(), "Dictionary does not contain a value at index -1");
  }
  // "d" is new and comes before "a", which exists. Adding as it goes would leave "d" behind, so
  // the unchanged size shows that the keys are checked first.
  EXPECT_THROW(AddRange(dict, {"d", "a"}, {4, 5}), LibraryError);
  EXPECT_EQ(dict.size(), 3u);  // nothing added before the failure
  AddRange(dict, {"d"}, {4});
  EXPECT_EQ(GetValues(dict), (std::vector<int>{1, 2, 3, 4}));
  std::map<int, const char*> pointers{{1, "one"}};
  // A missing key gives null for a map of pointers and does not throw.
  EXPECT_EQ(GetValueOrNull(pointers, 2), nullptr);

  EXPECT_EQ(GetElementsAsString(std::vector<int>{1, 2, 3}), "1, 2, 3");
  // The flag chooses between one line with commas and one item per line.
  EXPECT_EQ(GetElementsAsString(std::vector<int>{1, 2, 3}, false), "1\n2\n3");
  EXPECT_EQ(GetElementsAsString(std::vector<int>{}), "NO ELEMENTS");
  EXPECT_EQ(GetElementsAsString(std::vector<float>{0.5f, 2.0f}), "0.5, 2");
}

TEST(CollectionExtensionsTest, WithAddedElementAppendsToAListAndCopiesAnArray) {
  std::vector<int> list{1, 2};
  // A list that may be changed is extended in place and returned by reference, so calls can be
  // nested and still build up the same list. A const one is left alone and a longer copy comes
  // back.
  std::vector<int>& same = WithAddedElement(list, 3);
  EXPECT_EQ(&same, &list);
  EXPECT_EQ(WithAddedElement(WithAddedElement(list, 4), 5), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));

  const std::vector<int> array{1, 2};
  std::vector<int> longer = WithAddedElement(array, 3);
  EXPECT_EQ(longer, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(array, (std::vector<int>{1, 2}));
  // The same list seen as const selects the copying form, so it keeps its five items.
  EXPECT_EQ(WithAddedElement(std::as_const(list), 6).size(), 6u);
  EXPECT_EQ(list.size(), 5u);
}

// Counts the clones it makes; a sheet marked blank clones to nothing.
struct Sheet {
  int number;
  bool blank = false;
  // Shared by all sheets, so a test has to reset it before counting.
  static inline int clones = 0;
  std::shared_ptr<Sheet> Clone() const {
    ++clones;
    return blank ? nullptr : std::make_shared<Sheet>(Sheet{number});
  }
};

TEST(CollectionExtensionsTest, CloneYieldsFreshCopiesOneStepAtATime) {
  std::vector<std::shared_ptr<Sheet>> sheets{std::make_shared<Sheet>(Sheet{1}), std::make_shared<Sheet>(Sheet{2, true}),
                                             std::make_shared<Sheet>(Sheet{3})};
  Sheet::clones = 0;
  auto copies = Clone(sheets);
  EXPECT_EQ(Sheet::clones, 0);  // nothing cloned before the walk
  // The first clone is made by begin(), and each ++ makes the next. Reading *it again makes no
  // further clone, which is why the total at the end is 3.
  auto it = copies.begin();
  EXPECT_EQ(Sheet::clones, 1);
  ASSERT_NE(*it, nullptr);
  EXPECT_NE((*it).get(), sheets[0].get());
  EXPECT_EQ((*it)->number, 1);
  ++it;
  EXPECT_EQ(*it, nullptr);  // a null clone stays null
  ++it;
  EXPECT_EQ((*it)->number, 3);
  ++it;
  EXPECT_TRUE(it == copies.end());
  EXPECT_EQ(Sheet::clones, 3);

  // The source is read live, and a missing element fails when the walk reaches it.
  sheets.insert(sheets.begin() + 1, nullptr);
  std::vector<int> numbers;
  // The null now sits at index 1, behind sheet 1. The walk therefore yields one copy and then
  // throws, before it reaches the blank sheet, whose null copy the loop body could not read.
  try {
    for (const auto& copy : Clone(sheets)) numbers.push_back(copy->number);
    ADD_FAILURE() << "a null element was cloned";
  } catch (const LibraryError& e) {
    EXPECT_EQ(e.Message(), "Object reference not set to an instance of an object.");
  }
  EXPECT_EQ(numbers, (std::vector<int>{1}));
}

TEST(CollectionExtensionsTest, GetCollectionElementsBoxesInEnumerationOrder) {
  const std::map<std::string, int> ages{{"b", 2}, {"a", 1}};
  std::vector<std::any> boxed = GetCollectionElements(ages);
  ASSERT_EQ(boxed.size(), 2u);
  using Entry = std::pair<const std::string, int>;
  // any_cast needs the exact stored type, and a map's entries have a const key; a pair with a
  // plain string would throw.
  EXPECT_EQ(std::any_cast<Entry>(boxed[0]).first, "a");
  EXPECT_EQ(std::any_cast<Entry>(boxed[1]).second, 2);
  std::vector<std::any> words = GetCollectionElements(Strings{"x", "y", "z"});
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(std::any_cast<std::string>(words[2]), "z");
  EXPECT_TRUE(GetCollectionElements(std::vector<int>{}).empty());
}
}  // namespace

#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "mathlib/Box3.h"

namespace {
// The world is emptied before and after each test, so objects created by one test are not found by
// another.
class ComponentCollectionTest : public ::testing::Test {
 protected:
  void SetUp() override { FrameLoop::ResetWorld(); }
  void TearDown() override { FrameLoop::ResetWorld(); }
  Transform* At(const std::string& name, Vector3 p) {
    Transform* t = GameObject::Create(name)->transform();
    t->SetPosition(p);
    return t;
  }
};

TEST_F(ComponentCollectionTest, NearestAndSortedByDistance) {
  Transform* far = At("far", Vector3(10, 0, 0));
  Transform* tieA = At("tieA", Vector3(0, 2, 0));
  Transform* tieB = At("tieB", Vector3(0, -2, 0));
  std::vector<Transform*> list{far, tieA, tieB};
  EXPECT_EQ(CollectionExtensions::GetNearest(list, Vector3::zero), tieA);  // the earlier on equal distance
  EXPECT_EQ(CollectionExtensions::GetNearest(std::vector<Transform*>{}, Vector3::zero), nullptr);
  // Counts the calls to the filter: it is asked once for each of the three items, including the
  // nearest, which it rejects.
  int asked = 0;
  Transform* filtered = CollectionExtensions::GetNearestWhen(list, Vector3::zero, [&](Transform* t) {
    ++asked;
    return t != tieA;
  });
  EXPECT_EQ(filtered, tieB);
  EXPECT_EQ(asked, 3);
  // From (0, -3, 0) the distances are 1 for tieB, 5 for tieA and a little over 10 for far.
  CollectionExtensions::SortByDistance(list, Vector3(0, -3, 0));
  EXPECT_EQ(list.front(), tieB);
  EXPECT_EQ(list.back(), far);

  far->SetLocalScale(Vector3(1, 2, 3));
  // The box takes its size from the transform's scale and its centre from the position.
  Box3 box(*far);
  EXPECT_EQ(box.Dimensions(), Vector3(1, 2, 3));
  EXPECT_EQ(box.Center(), Vector3(10, 0, 0));
}
}  // namespace
