#pragma once
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "mathlib/CollectionErrors.h"
#include "mathlib/Comparer.h"

// A binary min-heap: the children of i sit at 2i + 1 and 2i + 2, and no element is less than its
// parent, so index 0 holds a least element. Equal priorities come out in no guaranteed order.
template <class T>
class PriorityQueue {
 public:
  PriorityQueue() : _comparer(std::make_shared<DefaultComparer<T>>()) {}
  explicit PriorityQueue(std::shared_ptr<const IComparer<T>> comparer) : _comparer(std::move(comparer)) {}
  explicit PriorityQueue(Comparison<T> comparisonFunction) : _comparsionFunction(std::move(comparisonFunction)) {}

  void Enqueue(T item) {
    _elements.push_back(std::move(item));
    size_t i = _elements.size() - 1;
    while (i > 0) {
      size_t p = (i - 1) / 2;
      if (Compare(_elements[i], _elements[p]) >= 0) break;
      std::swap(_elements[i], _elements[p]);
      i = p;
    }
  }
  T Dequeue() {
    if (_elements.empty()) CollectionErrors::ListIndex();
    T result = std::move(_elements.front());
    if (_elements.size() > 1) _elements.front() = std::move(_elements.back());
    _elements.pop_back();
    size_t p = 0;
    const size_t count = _elements.size();
    while (true) {
      size_t c = 2 * p + 1;
      if (c >= count) break;
      if (c + 1 < count && Compare(_elements[c + 1], _elements[c]) < 0) ++c;
      if (Compare(_elements[p], _elements[c]) <= 0) break;
      std::swap(_elements[p], _elements[c]);
      p = c;
    }
    return result;
  }
  const T& Peek() const {
    if (_elements.empty()) CollectionErrors::ListIndex();
    return _elements.front();
  }
  // Heap order is no sorted order, so the search covers every element.
  bool Contains(const T& item) const {
    return std::any_of(_elements.begin(), _elements.end(),
                       [&](const T& e) { return Compare(e, item) == 0 && e == item; });
  }
  // Storage (heap) order, not priority order.
  void CopyTo(std::vector<T>& array, int arrayIndex) const {
    CollectionErrors::CheckedCopy(_elements, array, arrayIndex);
  }
  void Clear() { _elements.clear(); }
  int Count() const { return static_cast<int>(_elements.size()); }
  bool IsReadOnly() const { return false; }

 private:
  int Compare(const T& a, const T& b) const { return Ordering::Compare(_comparer, _comparsionFunction, a, b); }

  std::vector<T> _elements;
  std::shared_ptr<const IComparer<T>> _comparer;
  Comparison<T> _comparsionFunction;
};
