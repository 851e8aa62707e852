#pragma once
#include <algorithm>
#include <any>
#include <charconv>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/LibraryError.h"
#include "engine/base/Object.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "mathlib/CollectionErrors.h"
#include "mathlib/Comparer.h"
#include "mathlib/MathUtils.h"

// Helpers on containers, taking the container first. Arrays and lists are both std::vector here: the
// operations that build a new array take it by const reference and return a copy; those that change a
// list take it by reference.
namespace CollectionExtensions {
using ::Comparison;

namespace detail {
inline void CheckIndex(size_t index, size_t count) {
  if (index >= count) CollectionErrors::ListIndex();
}
template <class T>
std::string TextOf(const T& value) {
  if constexpr (std::is_pointer_v<T>) {
    if (value == nullptr) return {};
    return TextOf(*value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_floating_point_v<T>) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}
}  // namespace detail

// Membership and search.
template <class T>
bool Contains(const std::vector<T>& array, const T& element) {
  for (const T& e : array)
    if (e == element) return true;
  return false;
}
template <class Seq, class Pred>
requires std::predicate<Pred, const typename Seq::value_type&>
bool Contains(const Seq& sequence, Pred predicate) {
  for (const auto& e : sequence)
    if (predicate(e)) return true;
  return false;
}
template <class T>
bool ContainsAny(const std::vector<T>& collection, const std::vector<T>& elements) {
  for (const T& c : collection)
    for (const T& e : elements)
      if (c == e) return true;
  return false;
}
template <class T>
int IndexOf(const std::vector<T>& list, const T& element) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == element) return static_cast<int>(i);
  return -1;
}
// False for a missing listB or different counts.
template <class T>
bool ElementsAreEqual(const std::vector<T>& listA, const std::vector<T>* listB) {
  if (listB == nullptr || listA.size() != listB->size()) return false;
  for (size_t i = 0; i < listA.size(); ++i)
    if (!(listA[i] == (*listB)[i])) return false;
  return true;
}
template <class T>
bool ElementsAreEqual(const std::vector<T>& listA, const std::vector<T>& listB) {
  return ElementsAreEqual(listA, &listB);
}
template <class C>
bool IsEmpty(const C& collection) {
  return collection.size() == 0;
}

// Components by the world position of their objects.
namespace detail {
inline float SqrDistance(const Component* c, Vector3 point) {
  if (c == nullptr || c->transform() == nullptr) CollectionErrors::NullReference();
  return (c->transform()->position() - point).sqrMagnitude();
}
}  // namespace detail
// Orders components by squared distance to a point; NaN first.
struct SortByDistanceComparer {
  Vector3 _point;
  explicit SortByDistanceComparer(Vector3 point) : _point(point) {}
  int Compare(const Component* a, const Component* b) const {
    float da = detail::SqrDistance(a, _point), db = detail::SqrDistance(b, _point);
    if (da < db) return -1;
    if (da > db) return 1;
    if (da == db) return 0;
    bool na = da != da, nb = db != db;
    if (na && nb) return 0;
    return na ? -1 : 1;
  }
};
// The nearest element; the earlier one on equal distance; none for an empty list.
template <class TComponent>
TComponent* GetNearest(const std::vector<TComponent*>& list, Vector3 point) {
  float best = std::numeric_limits<float>::infinity();
  TComponent* result = nullptr;
  for (TComponent* c : list) {
    float d = detail::SqrDistance(c, point);
    if (d < best) {
      best = d;
      result = c;
    }
  }
  return result;
}
// The filter is asked only about elements strictly nearer than the best so far.
template <class TComponent, class Filter>
TComponent* GetNearestWhen(const std::vector<TComponent*>& list, Vector3 point, Filter filter) {
  float best = std::numeric_limits<float>::infinity();
  TComponent* result = nullptr;
  for (TComponent* c : list) {
    float d = detail::SqrDistance(c, point);
    if (d < best && filter(c)) {
      best = d;
      result = c;
    }
  }
  return result;
}
template <class TComponent>
void SortByDistance(std::vector<TComponent*>& list, Vector3 point) {
  SortByDistanceComparer comparer(point);
  std::sort(list.begin(), list.end(),
            [&](const TComponent* a, const TComponent* b) { return comparer.Compare(a, b) < 0; });
}

// Adding and inserting.
template <class T>
void AddIfNotContained(std::vector<T>& list, const T& item) {
  if (!Contains(list, item)) list.push_back(item);
}
template <class T>
std::vector<T*>& AddIfNotNull(std::vector<T*>& list, T* element) {
  if (element != nullptr) list.push_back(element);
  return list;
}
template <class T>
void AddRange(std::vector<T>& collection, const std::vector<T>& range) {
  std::vector<T> copy = range;  // the range may be the collection itself
  collection.insert(collection.end(), copy.begin(), copy.end());
}
template <class T>
void AddRange(std::vector<T>& collection, const std::vector<T>& range, int startIndex, int count) {
  if (startIndex < 0 || count < 0 || static_cast<size_t>(startIndex) + static_cast<size_t>(count) > range.size())
    CollectionErrors::ListIndex();
  std::vector<T> copy(range.begin() + startIndex, range.begin() + startIndex + count);
  collection.insert(collection.end(), copy.begin(), copy.end());
}
// A list one can change gets the element appended in place and is returned; an array (a const
// vector, std::as_const for a mutable one) is copied one longer with the element last.
template <class T>
std::vector<T>& WithAddedElement(std::vector<T>& list, const T& element) {
  list.push_back(element);
  return list;
}
template <class T>
std::vector<T> WithAddedElement(const std::vector<T>& array, const T& element) {
  std::vector<T> result = array;
  result.push_back(element);
  return result;
}
template <class T>
std::vector<T> WithAddedRange(const std::vector<T>& array, const std::vector<T>& range) {
  std::vector<T> result = array;
  result.insert(result.end(), range.begin(), range.end());
  return result;
}
template <class T>
std::vector<T> WithInsertedElement(const std::vector<T>& array, const T& element, int index) {
  if (index < 0 || static_cast<size_t>(index) > array.size()) CollectionErrors::ArgumentOutOfRange("index");
  std::vector<T> result = array;
  result.insert(result.begin() + index, element);
  return result;
}
template <class T>
void Fill(std::vector<T>& list, const T& value, int count, bool extend) {
  if (!extend) list.clear();
  for (int i = 0; i < count; ++i) list.push_back(value);
}
template <class Stack, class Seq>
void PushInOrder(Stack& stack, const Seq& collection) {
  for (const auto& e : collection) stack.push(e);
}
template <class Queue, class Seq>
void EnqueInOrder(Queue& queue, const Seq& collection) {
  for (const auto& e : collection) queue.push(e);
}
// Keeps an ordered list ordered: an equal item goes after an equal last element, before an equal first
// element, and in front of an equal element found by bisection.
template <class T>
void InsertSorted(std::vector<T>& list, const T& item, const Comparison<T>& comparer) {
  if (list.empty() || !(comparer(list.back(), item) > 0)) {
    list.push_back(item);
    return;
  }
  if (!(comparer(list.front(), item) < 0)) {
    list.insert(list.begin(), item);
    return;
  }
  int position = Ordering::BisectInsertIndex(static_cast<int>(list.size()), [&](int mid) {
    int c = comparer(list[static_cast<size_t>(mid)], item);
    return c > 0 ? -1 : (c < 0 ? 1 : 0);
  });
  list.insert(list.begin() + position, item);
}
template <class T>
void InsertSorted(std::vector<T>& list, const T& item) {
  InsertSorted<T>(list, item, [](const T& a, const T& b) { return DefaultComparer<T>().Compare(a, b); });
}

// Removing and resizing.
template <class T>
void Remove(std::vector<T>& list, const std::vector<T>& elementsToRemove) {
  for (const T& e : std::vector<T>(elementsToRemove)) {
    auto it = std::find(list.begin(), list.end(), e);
    if (it != list.end()) list.erase(it);
  }
}
// A new array without the first equal element; no result when there is none.
template <class T>
bool Remove(const std::vector<T>& array, const T& element, std::optional<std::vector<T>>& result) {
  int index = IndexOf(array, element);
  if (index < 0) {
    result.reset();
    return false;
  }
  std::vector<T> copy = array;
  copy.erase(copy.begin() + index);
  result = std::move(copy);
  return true;
}
template <class T>
std::vector<T> RemoveDuplicates(const std::vector<T>& list) {
  std::vector<T> result;
  result.reserve(list.size());
  for (const T& e : list)
    if (!Contains(result, e)) result.push_back(e);
  return result;
}
// Constant time; the order is not kept.
template <class T>
void FastRemoveAt(std::vector<T>& list, int index) {
  if (index < 0) CollectionErrors::ListIndex();
  detail::CheckIndex(static_cast<size_t>(index), list.size());
  list[static_cast<size_t>(index)] = list.back();
  list.pop_back();
}
template <class T>
T Pop(std::vector<T>& list) {
  if (list.empty()) CollectionErrors::ListIndex();
  T last = std::move(list.back());
  list.pop_back();
  return last;
}
template <class T>
void Resize(std::vector<T>& list, int size, const T& element = T{}) {
  if (size < 0) CollectionErrors::ArgumentOutOfRange("count");
  size_t n = static_cast<size_t>(size);
  if (n < list.size()) {
    list.resize(n);
  } else if (n > list.size()) {
    list.reserve(n);
    list.insert(list.end(), n - list.size(), element);
  }
}

// Reordering and sorting. `newIndex` names the position before the move: the element lands in front
// of the element that was there.
template <class T>
void Move(std::vector<T>& list, int oldIndex, int newIndex) {
  if (oldIndex < 0) CollectionErrors::ListIndex();
  detail::CheckIndex(static_cast<size_t>(oldIndex), list.size());
  T item = std::move(list[static_cast<size_t>(oldIndex)]);
  list.erase(list.begin() + oldIndex);
  if (oldIndex < newIndex) --newIndex;
  if (newIndex < 0 || static_cast<size_t>(newIndex) > list.size()) {
    list.insert(list.begin() + oldIndex, std::move(item));  // put it back before failing
    CollectionErrors::ListIndex();
  }
  list.insert(list.begin() + newIndex, std::move(item));
}
template <class T>
requires(!std::is_integral_v<T>) void Move(std::vector<T>& list, const T& element, int newIndex) {
  Move(list, IndexOf(list, element), newIndex);
}
template <class T>
std::vector<T>& Reverse(std::vector<T>& list) {
  size_t n = list.size();
  for (size_t i = 0; i < n / 2; ++i) std::swap(list[i], list[n - 1 - i]);
  return list;
}
// Fisher-Yates from the end; an element may stay where it is.
template <class T>
void Shuffle(std::vector<T>& list) {
  int n = static_cast<int>(list.size());
  while (n > 1) {
    int k = Random::Range(0, n);
    --n;
    std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
  }
}
template <class T>
std::vector<T> Shuffled(const std::vector<T>& list) {
  std::vector<T> copy = list;
  Shuffle(copy);
  return copy;
}

// The first non-zero criterion decides; negated when not ascending.
template <class T>
class MultiComparer {
 public:
  MultiComparer(std::vector<Comparison<T>> comparers, bool ascending)
      : _comparers(std::move(comparers)), _ascending(ascending) {}
  int Compare(const T& a, const T& b) const {
    for (const auto& c : _comparers) {
      int r = c(a, b);
      if (r != 0) return _ascending ? r : -r;
    }
    return 0;
  }

 private:
  std::vector<Comparison<T>> _comparers;
  bool _ascending;
};
template <class T>
using MultiComparison = MultiComparer<T>;

template <class T>
void SortByMultipleCriteria(std::vector<T>& list, const std::vector<Comparison<T>>& comparers, bool ascending = true) {
  if (comparers.empty()) return;
  MultiComparer<T> m(comparers, ascending);
  std::sort(list.begin(), list.end(), [&](const T& a, const T& b) { return m.Compare(a, b) < 0; });
}

// A stable ordering by keys, refined with ThenBy; sorted when first walked.
template <class T>
class OrderedSequence {
 public:
  OrderedSequence(std::vector<T> source, Comparison<T> first) : _source(std::move(source)) {
    _keys.push_back(std::move(first));
  }
  OrderedSequence ThenBy(Comparison<T> next) const {
    OrderedSequence copy = *this;
    copy._keys.push_back(std::move(next));
    copy._sorted.reset();
    return copy;
  }
  const std::vector<T>& Items() const {
    if (!_sorted) {
      std::vector<T> items = _source;
      std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) {
        for (const auto& k : _keys) {
          int r = k(a, b);
          if (r != 0) return r < 0;
        }
        return false;
      });
      _sorted = std::move(items);
    }
    return *_sorted;
  }
  typename std::vector<T>::const_iterator begin() const { return Items().begin(); }
  typename std::vector<T>::const_iterator end() const { return Items().end(); }

 private:
  std::vector<T> _source;
  std::vector<Comparison<T>> _keys;
  mutable std::optional<std::vector<T>> _sorted;
};
namespace detail {
template <class T, class Selector>
Comparison<T> KeyComparison(Selector selector, bool ascending) {
  return [selector, ascending](const T& a, const T& b) {
    auto ka = selector(a);
    auto kb = selector(b);
    int r = ka < kb ? -1 : (kb < ka ? 1 : 0);
    return ascending ? r : -r;
  };
}
}  // namespace detail
template <class T, class Selector>
OrderedSequence<T> Order(const std::vector<T>& source, Selector selector, bool ascending) {
  return OrderedSequence<T>(source, detail::KeyComparison<T>(selector, ascending));
}
template <class T, class Selector>
OrderedSequence<T> ThenBy(const OrderedSequence<T>& source, Selector selector, bool ascending) {
  return source.ThenBy(detail::KeyComparison<T>(selector, ascending));
}

// Copying, projecting and views.
template <class T>
std::vector<T> SubArray(const std::vector<T>& array, int startIndex, int length) {
  if (startIndex < 0 || length < 0 || static_cast<size_t>(startIndex) + static_cast<size_t>(length) > array.size())
    CollectionErrors::ArgumentOutOfRange("length");
  return std::vector<T>(array.begin() + startIndex, array.begin() + startIndex + length);
}
template <class T>
void SetValues(std::vector<T>& list, const T& value) {
  for (T& e : list) e = value;
}
template <class T>
void SetValues(std::vector<T>& list, const std::vector<T>& values) {
  if (values.size() < list.size()) CollectionErrors::ListIndex();
  for (size_t i = 0; i < list.size(); ++i) list[i] = values[i];
}
void SetBytes(std::vector<uint8_t>& byteArray, int startIndex, const std::vector<uint8_t>& bytes);
template <class Seq, class Selector>
auto SelectList(const Seq& enumerable, Selector selector) {
  using Element = typename Seq::value_type;
  if constexpr (std::is_invocable_v<Selector, const Element&, int>) {
    using R = std::decay_t<std::invoke_result_t<Selector, const Element&, int>>;
    std::vector<R> result;
    int i = 0;
    for (const auto& e : enumerable) result.push_back(selector(e, i++));
    return result;
  } else {
    using R = std::decay_t<std::invoke_result_t<Selector, const Element&>>;
    std::vector<R> result;
    for (const auto& e : enumerable) result.push_back(selector(e));
    return result;
  }
}
template <class Seq, class Selector>
auto SelectArray(const Seq& enumerable, Selector selector) {
  return SelectList(enumerable, selector);
}
template <class T>
std::span<const T> AsReadOnly(const std::vector<T>& array) {
  return std::span<const T>(array);
}

// A lazy walk yielding a clone of each element (element->Clone()) in order, made when the walk
// reaches it; a clone that comes back null stays null, a null element is a null-reference error.
// The sequence is read live and must outlive the walk.
template <class Seq>
class CloneSequence {
  using SourceIterator = decltype(std::begin(std::declval<const Seq&>()));

 public:
  using value_type = std::decay_t<decltype((*std::declval<SourceIterator>())->Clone())>;

  explicit CloneSequence(const Seq& source) : _source(&source) {}

  class iterator {
   public:
    iterator(SourceIterator at, SourceIterator end) : _at(at), _end(end) { Take(); }
    const value_type& operator*() const { return _current; }
    iterator& operator++() {
      ++_at;
      Take();
      return *this;
    }
    bool operator==(const iterator& other) const { return _at == other._at; }

   private:
    void Take() {
      if (_at == _end) return;
      if (*_at == nullptr) CollectionErrors::NullReference();
      _current = (*_at)->Clone();
    }
    SourceIterator _at;
    SourceIterator _end;
    value_type _current{};
  };
  iterator begin() const { return iterator(std::begin(*_source), std::end(*_source)); }
  iterator end() const { return iterator(std::end(*_source), std::end(*_source)); }

 private:
  const Seq* _source;
};
template <class Seq>
CloneSequence<Seq> Clone(const Seq& sequence) {
  return CloneSequence<Seq>(sequence);
}
// The walk reads the sequence later, so a temporary one would be gone by then.
template <class Seq>
void Clone(const Seq&& sequence) = delete;
// The elements boxed, in enumeration order, in an array sized by the collection's count.
template <class C>
std::vector<std::any> GetCollectionElements(const C& collection) {
  std::vector<std::any> elements(static_cast<size_t>(collection.size()));
  size_t i = 0;
  for (const auto& e : collection) elements[i++] = e;
  return elements;
}

// The element at the wrapped index (count gives 0, -1 the last); an empty list is an index error.
template <class T>
const T& GetWrapped(const std::vector<T>& list, int index) {
  if (list.empty()) CollectionErrors::ListIndex();
  return list[static_cast<size_t>(MathUtils::Wrap(index, 0, static_cast<int>(list.size()) - 1))];
}

// Dictionary access, in the map's own enumeration order.
template <class Map>
auto GetValueOrNull(const Map& dictionary, const typename Map::key_type& key) {
  using V = typename Map::mapped_type;
  auto it = dictionary.find(key);
  return it == dictionary.end() ? V{} : it->second;
}
template <class Map>
auto GetKeys(const Map& dict) {
  std::vector<typename Map::key_type> keys;
  for (const auto& [k, v] : dict) keys.push_back(k);
  return keys;
}
template <class Map>
auto GetValues(const Map& dict) {
  std::vector<typename Map::mapped_type> values;
  for (const auto& [k, v] : dict) values.push_back(v);
  return values;
}
template <class Map>
auto GetKeyAt(const Map& dict, int index) {
  int i = 0;
  for (const auto& [k, v] : dict)
    if (i++ == index) return k;
  throw LibraryError("Dictionary does not contain a key at index " + std::to_string(index));
}
template <class Map>
auto GetValueAt(const Map& dict, int index) {
  int i = 0;
  for (const auto& [k, v] : dict)
    if (i++ == index) return v;
  throw LibraryError("Dictionary does not contain a value at index " + std::to_string(index));
}
// Checks every key first, so a duplicate changes nothing.
template <class Map>
void AddRange(Map& dict, const std::vector<typename Map::key_type>& keys,
              const std::vector<typename Map::mapped_type>& values) {
  if (values.size() < keys.size()) CollectionErrors::ArrayIndex();
  for (size_t i = 0; i < keys.size(); ++i) {
    if (dict.find(keys[i]) != dict.end()) CollectionErrors::DuplicateKey();
    for (size_t j = 0; j < i; ++j)
      if (keys[j] == keys[i]) CollectionErrors::DuplicateKey();
  }
  for (size_t i = 0; i < keys.size(); ++i) dict.emplace(keys[i], values[i]);
}

// Text: joined by ", " on one line, else by line feeds; "NO ELEMENTS" when nothing was written.
template <class Seq>
std::string GetElementsAsString(const Seq& sequence, bool oneLine = true) {
  std::string text;
  bool first = true;
  for (const auto& e : sequence) {
    if (!first) text += oneLine ? ", " : "\n";
    first = false;
    text += detail::TextOf(e);
  }
  return text.empty() ? "NO ELEMENTS" : text;
}
template <class Seq>
std::string GetElementNamesAsString(const Seq& objects, bool oneLine = true) {
  std::string text;
  bool first = true;
  for (const Object* o : objects) {
    if (!first) text += oneLine ? ", " : "\n";
    first = false;
    if (o != nullptr) text += o->name();
  }
  return text.empty() ? "NO ELEMENTS" : text;
}
}  // namespace CollectionExtensions
