/*
 * Keeps a vector sorted by placing each new element through a bisection, so reads and removal from
 * the front need no sorting. The ordering comes from a comparer object or a comparison function,
 * whichever the constructor received. Changes to the list's contents or order also advance a
 * version counter that enumerators can see.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "mathlib/CollectionErrors.h"
#include "mathlib/Comparer.h"
#include "mathlib/ListEnumerator.h"

// A list kept in ascending order on every insertion; as a queue its front is the least element.
// Equal elements keep no insertion order. Contains and Remove go by equality, not by the ordering.
template <class T>
class SortedList {
 public:
  SortedList() : _comparer(std::make_shared<DefaultComparer<T>>()) {}
  explicit SortedList(std::shared_ptr<const IComparer<T>> comparer) : _comparer(std::move(comparer)) {}
  explicit SortedList(Comparison<T> comparisonFunction) : _comparisonFunction(std::move(comparisonFunction)) {}

  void Insert(const T& item) {
    // The bisection relies on the list already being in order; after in-place changes to elements,
    // call Resort before inserting.
    int index = Ordering::BisectInsertIndex(Count(), [&](int mid) { return Compare(item, _elements[mid]); });
    _elements.insert(_elements.begin() + index, item);
    ++_version;
  }
  void Add(const T& item) { Insert(item); }
  void Enqueue(const T& item) { Insert(item); }
  T Dequeue() {
    if (_elements.empty()) CollectionErrors::ListIndex();
    // Moved out before the erase, which shifts every remaining element down by one.
    T first = std::move(_elements.front());
    _elements.erase(_elements.begin());
    ++_version;
    return first;
  }
  // Restores the order after elements changed in place.
  void Resort() {
    // std::sort needs a strict ordering, so equal elements must compare false; <= 0 would break
    // that.
    std::sort(_elements.begin(), _elements.end(), [&](const T& a, const T& b) { return Compare(a, b) < 0; });
    ++_version;
  }

  // The const reference stops callers from replacing an element and breaking the order.
  const T& operator[](int index) const {
    if (index < 0 || index >= Count()) CollectionErrors::ListIndex();
    return _elements[static_cast<size_t>(index)];
  }
  int Count() const { return static_cast<int>(_elements.size()); }
  bool IsReadOnly() const { return false; }

  bool Contains(const T& item) const { return std::find(_elements.begin(), _elements.end(), item) != _elements.end(); }
  // Removes just the first equal element; a miss leaves the version unchanged.
  bool Remove(const T& item) {
    auto it = std::find(_elements.begin(), _elements.end(), item);
    if (it == _elements.end()) return false;
    _elements.erase(it);
    ++_version;
    return true;
  }
  void RemoveAt(int index) {
    if (index < 0 || index >= Count()) CollectionErrors::ListIndex();
    _elements.erase(_elements.begin() + index);
    ++_version;
  }
  void Clear() {
    _elements.clear();
    ++_version;
  }

  std::vector<T> ToArray() const { return _elements; }
  void CopyTo(std::vector<T>& array, int arrayIndex) const {
    CollectionErrors::CheckedCopy(_elements, array, arrayIndex);
  }

  // The enumerator points at this list's own fields, so the list must outlive it and stay where it
  // is.
  ListEnumerator<T> begin() const { return ListEnumerator<T>(&_elements, &_version); }
  typename ListEnumerator<T>::Sentinel end() const { return {}; }

 private:
  int Compare(const T& a, const T& b) const { return Ordering::Compare(_comparer, _comparisonFunction, a, b); }

  std::vector<T> _elements;
  std::shared_ptr<const IComparer<T>> _comparer;
  Comparison<T> _comparisonFunction;
  // Any new method that alters _elements must increment this as well.
  unsigned _version = 0;
};
