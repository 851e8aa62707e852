/*
 * Tests four ordered containers: a ring buffer read from newest to oldest, a sorted list, a
 * double-ended queue and a binary heap used as a priority queue. Walk copies a container's
 * iteration into a vector so that order can be compared in one expression, and KindOf runs an
 * action and returns the kind of error it raised. Besides normal use, the tests fix what happens
 * on empty containers, bad indices, a missing comparer and changes during iteration. Failed calls
 * are expected to leave the contents as they were.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/JsonFields.h"
#include "engine/base/LibraryError.h"
#include "mathlib/DoubleEndedQueue.h"
#include "mathlib/PriorityQueue.h"
#include "mathlib/RingBuffer.h"
#include "mathlib/SortedList.h"

namespace {
// The element type is taken from dereferencing begin() and then decayed, so the vector stores
// copies and not references. Iteration is through a const reference and therefore needs const
// begin and end.
template <class C>
std::vector<typename std::decay_t<decltype(*std::declval<C>().begin())>> Walk(const C& c) {
  std::vector<std::decay_t<decltype(*c.begin())>> out;
  for (const auto& e : c) out.push_back(e);
  return out;
}
using Strings = std::vector<std::string>;

LibraryError::Kind KindOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const LibraryError& e) {
    return e.kind();
  }
  // The return below only satisfies the signature. The recorded failure is what makes the test
  // fail, even for a caller that expects InvalidOperation.
  ADD_FAILURE() << "no error";
  return LibraryError::Kind::InvalidOperation;
}

TEST(RingBufferTest, FullBufferOverwritesTheOldest) {
  RingBuffer<std::string> b(3);
  // Four pushes into three places drop "a".
  for (const char* s : {"a", "b", "c", "d"}) b.Push(s);
  EXPECT_EQ(b.Count(), 3);
  EXPECT_EQ(b.Capacity(), 3);
  EXPECT_EQ(b.Peek(), "d");
  EXPECT_EQ(b.PeekBottom(), "b");
  // Index 0 is the newest element. Indices wrap around the count, so 3 is the newest again and -1
  // the oldest.
  EXPECT_EQ((Strings{b[0], b[1], b[2], b[3], b[-1]}), (Strings{"d", "c", "b", "d", "b"}));
  EXPECT_EQ(Walk(b), (Strings{"d", "c", "b"}));
  Strings copy(5, "-");
  b.CopyTo(copy, 1);
  EXPECT_EQ(copy, (Strings{"-", "d", "c", "b", "-"}));
  EXPECT_FALSE(b.Contains("a"));
  // Three elements from index 3 would need six places, but the target has five.
  EXPECT_EQ(KindOf([&] { b.CopyTo(copy, 3); }), LibraryError::Kind::Argument);
}

// Before the buffer is full, the oldest element is still the first one pushed and unused places
// must not show up in Contains.
TEST(RingBufferTest, PartlyFilledBuffer) {
  RingBuffer<std::string> b(3);
  b.Push("a");
  b.Push("b");
  EXPECT_EQ(b.Peek(), "b");
  EXPECT_EQ(b.PeekBottom(), "a");
  EXPECT_EQ(b.Count(), 2);
  EXPECT_TRUE(b.Contains("a"));
  EXPECT_FALSE(b.Contains("c"));
}

TEST(RingBufferTest, SetTopChangesOnlyTheNewest) {
  RingBuffer<int> b(3);
  for (int v : {1, 2, 3, 4}) b.Push(v);
  // Replaces the newest value without moving the start, so the next push still evicts 2, the
  // oldest.
  b.SetTop(40);
  EXPECT_EQ(Walk(b), (std::vector<int>{40, 3, 2}));
  b.Push(5);
  EXPECT_EQ(Walk(b), (std::vector<int>{5, 40, 3}));
}

TEST(RingBufferTest, EmptyBufferAndCapacityErrors) {
  RingBuffer<int> b(2);
  EXPECT_EQ(KindOf([&] { (void)b.Peek(); }), LibraryError::Kind::ArgumentOutOfRange);
  EXPECT_THROW((void)b.PeekBottom(), LibraryError);
  EXPECT_THROW(b.SetTop(1), LibraryError);
  EXPECT_THROW((void)b[0], LibraryError);
  EXPECT_TRUE(Walk(b).empty());
  b.Push(1);
  b.Push(2);
  // Clear drops the elements but keeps the capacity.
  b.Clear();
  EXPECT_EQ(b.Count(), 0);
  EXPECT_EQ(b.Capacity(), 2);
  EXPECT_FALSE(b.Contains(1));
  EXPECT_THROW(RingBuffer<int>(0), LibraryError);
  EXPECT_THROW(RingBuffer<int>(-4), LibraryError);
}

// Gives the buffer a named field so that it can be written to and read from JSON text.
struct History {
  RingBuffer<int> buffer{3};
  void Fields(FieldVisitor& v) { v.Field("buffer", buffer); }
};

TEST(RingBufferTest, StoredCopyRoundTripsAndBadCountsStayInside) {
  History h;
  // Four pushes make the buffer wrap before it is saved, so the stored start index matters for
  // getting the order back.
  for (int v : {1, 2, 3, 4}) h.buffer.Push(v);
  std::string text = JsonFields::ToText(h);
  History back;
  Status read = JsonFields::FromText(text, back, "history");
  ASSERT_TRUE(read) << read.message;
  EXPECT_EQ(Walk(back.buffer), (std::vector<int>{4, 3, 2}));

  // Stored counts and start indices that do not fit the elements: a count above the number of
  // elements, a negative start, and a count without elements. The last entry is consistent, but
  // its start is at the end of the array.
  const char* hostile[] = {
      R"({"buffer": {"_elements": [1, 2], "_count": 9, "_startIndex": 1}})",
      R"({"buffer": {"_elements": [1, 2], "_count": 2, "_startIndex": -7}})",
      R"({"buffer": {"_elements": [], "_count": 1, "_startIndex": 0}})",
      R"({"buffer": {"_elements": [1, 2, 3], "_count": 1, "_startIndex": 2}})",
  };
  // Whether such a text is refused or corrected is left open, so the status is ignored. What must
  // hold afterwards is a capacity of at least 1 and a count within it.
  for (const char* json : hostile) {
    History loaded;
    (void)JsonFields::FromText(json, loaded, "history");
    SCOPED_TRACE(json);
    ASSERT_GE(loaded.buffer.Capacity(), 1);
    ASSERT_LE(loaded.buffer.Count(), loaded.buffer.Capacity());
    // The count is checked first because indexing an empty buffer throws. The range -3 to 3 wraps
    // in both directions.
    for (int i = -3; i < 4 && loaded.buffer.Count() > 0; ++i) (void)loaded.buffer[i];
    loaded.buffer.Push(7);
    EXPECT_EQ(loaded.buffer.Peek(), 7);
  }
}

TEST(SortedListTest, KeepsOrderAndDequeuesTheLeast) {
  SortedList<int> list;
  for (int v : {3, 1, 2}) list.Add(v);
  EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list.Dequeue(), 1);
  EXPECT_EQ(list.ToArray(), (std::vector<int>{2, 3}));
  list.Enqueue(0);
  EXPECT_EQ(list[0], 0);
  EXPECT_FALSE(list.IsReadOnly());
}

// Insertion is a binary search that stops at the first equal element it probes and puts the new
// one there. After a, b lands at 0 and so does c, giving c, b, a. For n the middle index is 1,
// which gives c, n, b, a. Equal elements thus keep no insertion order, and callers must not rely
// on one.
TEST(SortedListTest, EqualItemLandsBeforeTheEqualElementProbed) {
  // Keys compare equal; the tag tells the elements apart.
  using Tagged = std::pair<int, char>;
  SortedList<Tagged> list(Comparison<Tagged>([](const Tagged& a, const Tagged& b) { return a.first - b.first; }));
  for (char tag : {'a', 'b', 'c'}) list.Insert({5, tag});
  list.Insert({5, 'n'});
  list.Insert({1, 'x'});
  list.Insert({9, 'y'});
  std::string tags;
  for (const Tagged& t : list) tags += t.second;
  EXPECT_EQ(tags, "xcnbay");
  // [5, 5, 5] takes a new 5 at index 1.
  SortedList<Tagged> three(Comparison<Tagged>([](const Tagged& a, const Tagged& b) { return a.first - b.first; }));
  for (char tag : {'a', 'b', 'c'}) three.Insert({5, tag});
  EXPECT_EQ(three[1].second, 'b');
  three.Insert({5, 'n'});
  EXPECT_EQ(three[1].second, 'n');
}

// Swaps the operands so that larger numbers sort first, which tells a comparer that is used from
// one that is ignored.
class Descending final : public IComparer<int> {
 public:
  int Compare(const int& a, const int& b) const override { return b - a; }
};

TEST(SortedListTest, ComparerEqualityRemovalAndResort) {
  SortedList<int> list(std::make_shared<Descending>());
  for (int v : {4, 9, 1, 9}) list.Insert(v);
  EXPECT_EQ(list.ToArray(), (std::vector<int>{9, 9, 4, 1}));
  EXPECT_TRUE(list.Contains(4));
  // Only one of the two nines goes, leaving 9, 4, 1; index 2 is then the 1.
  EXPECT_TRUE(list.Remove(9));
  EXPECT_FALSE(list.Remove(7));
  list.RemoveAt(2);
  EXPECT_EQ(list.ToArray(), (std::vector<int>{9, 4}));
  std::vector<int> copy(3, 0);
  list.CopyTo(copy, 1);
  EXPECT_EQ(copy, (std::vector<int>{0, 9, 4}));

  // Elements that changed in place: Resort restores the order.
  SortedList<int*> pointers(Comparison<int*>([](int* const& a, int* const& b) { return *a - *b; }));
  int x = 1, y = 2, z = 3;
  for (int* p : {&z, &x, &y}) pointers.Add(p);
  // The list holds pointers and cannot notice this change. Its order is stale until Resort runs,
  // and searching it before then would be unreliable.
  x = 10;
  pointers.Resort();
  EXPECT_EQ(pointers[2], &x);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(SortedListTest, Failures) {
  SortedList<int> list;
  EXPECT_EQ(KindOf([&] { list.Dequeue(); }), LibraryError::Kind::ArgumentOutOfRange);
  list.Add(1);
  EXPECT_THROW((void)list[1], LibraryError);
  EXPECT_THROW((void)list[-1], LibraryError);
  EXPECT_THROW(list.RemoveAt(1), LibraryError);
  list.Add(2);
  // The Add during the walk makes the iterator's next step fail, so a loop cannot go on over
  // shifted elements.
  EXPECT_EQ(KindOf([&] {
              for (int v : list)
                if (v == 1) list.Add(0);
            }),
            LibraryError::Kind::InvalidOperation);

  // The braces matter: with parentheses this line would declare a function. An explicitly empty
  // comparer is also not the same as the default constructor, which orders ints naturally.
  SortedList<int> unordered{std::shared_ptr<const IComparer<int>>()};
  unordered.Insert(1);  // the first element needs no comparison
  EXPECT_EQ(KindOf([&] { unordered.Insert(2); }), LibraryError::Kind::ArgumentNull);
  // The failed insertion must not leave the second element behind.
  EXPECT_EQ(unordered.Count(), 1);
}

TEST(DoubleEndedQueueTest, BothEndsAndText) {
  DoubleEndedQueue<int> q;
  q.Add(1);
  EXPECT_EQ(q.PeekFront(), 1);
  q.PushBack(2);
  // Every element is followed by a space, including the last.
  EXPECT_EQ(q.ToString(), "Double-ended Queue (2): 1 2 ");
  q.PushBack(7);
  EXPECT_EQ(q.PopBack(), 7);
  q.PushFront(0);
  EXPECT_EQ(Walk(q), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(q.PopFront(), 0);
  EXPECT_EQ(q.PeekBack(), 2);
  // The queue is 1, 2 here. Inserting at index 1 gives 1, 5, 2, and Set then overwrites the front
  // with 4.
  q.Insert(1, 5);
  q.Set(0, 4);
  EXPECT_EQ(q.ToArray(), (std::vector<int>{4, 5, 2}));
  EXPECT_EQ(q.IndexOf(2), 2);
  EXPECT_TRUE(q.Remove(5));
  EXPECT_FALSE(q.Contains(5));
  q.Clear();
  EXPECT_EQ(q.ToString(), "Double-ended Queue (0): ");

  DoubleEndedQueue<const std::string*> names;
  std::string a = "a";
  names.PushBack(&a);
  names.PushBack(nullptr);
  // Pointers print what they point to. A null prints as nothing but keeps its trailing space,
  // hence the two at the end.
  EXPECT_EQ(names.ToString(), "Double-ended Queue (2): a  ");
}

TEST(DoubleEndedQueueTest, EmptyEndsFailAndLeaveItUnchanged) {
  DoubleEndedQueue<int> q;
  // Insert accepts an index up to the count, so 1 is already too far on an empty queue, while Set
  // needs an existing element.
  for (auto op : std::vector<std::function<void()>>{[&] { (void)q.PeekFront(); }, [&] { (void)q.PeekBack(); },
                                                    [&] { q.PopFront(); }, [&] { q.PopBack(); },
                                                    [&] { q.Insert(1, 0); }, [&] { q.Set(0, 1); }})
    EXPECT_EQ(KindOf(op), LibraryError::Kind::ArgumentOutOfRange);
  EXPECT_EQ(q.Count(), 0);
}

TEST(PriorityQueueTest, DequeuesInPriorityOrder) {
  PriorityQueue<int> q;
  for (int v : {5, 1, 4, 2, 3}) q.Enqueue(v);
  for (int v : {5, 1, 4, 2, 3}) EXPECT_TRUE(q.Contains(v));
  EXPECT_FALSE(q.Contains(6));
  EXPECT_EQ(q.Peek(), 1);
  std::vector<int> heap(5);
  q.CopyTo(heap, 0);
  // CopyTo hands out the heap's internal order, in which only the first place is certain to hold
  // the least element.
  EXPECT_EQ(heap.front(), 1);
  std::vector<int> out;
  while (q.Count() > 0) out.push_back(q.Dequeue());
  EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4, 5}));

  PriorityQueue<int> one(std::make_shared<Descending>());
  one.Enqueue(8);
  EXPECT_EQ(one.Dequeue(), 8);
  EXPECT_EQ(one.Count(), 0);
  EXPECT_EQ(KindOf([&] { one.Dequeue(); }), LibraryError::Kind::ArgumentOutOfRange);
  EXPECT_THROW((void)one.Peek(), LibraryError);
}

TEST(PriorityQueueTest, ManyEqualAndMixedPrioritiesStayAHeap) {
  // Only the tens digit counts as priority, so many different values tie.
  PriorityQueue<int> q(Comparison<int>([](const int& a, const int& b) { return (a / 10) - (b / 10); }));
  std::vector<int> values;
  // 37 and 100 share no factor, so the values 0 to 99 each occur twice in scrambled order, which
  // puts 20 into every bucket.
  for (int i = 0; i < 200; ++i) values.push_back((i * 37) % 100);
  for (int v : values) q.Enqueue(v);
  int last = -1;
  while (q.Count() > 0) {
    int bucket = q.Dequeue() / 10;
    // Ties may come out in any order, so the test asks only that the bucket never falls.
    EXPECT_GE(bucket, last);
    last = bucket;
  }

  PriorityQueue<int> unordered{std::shared_ptr<const IComparer<int>>()};
  unordered.Enqueue(1);
  // As with the sorted list, the first element needs no comparison and the second does.
  EXPECT_EQ(KindOf([&] { unordered.Enqueue(2); }), LibraryError::Kind::ArgumentNull);
  unordered.Clear();
  EXPECT_EQ(unordered.Count(), 0);
}
}  // namespace
