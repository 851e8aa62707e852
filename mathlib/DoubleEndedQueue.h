/*
 * Keeps the items in one vector in front-to-back order, so work at the front shifts every other
 * item while work at the back does not. Each method that changes the contents also advances a
 * version counter. Enumeration receives the addresses of both the vector and the counter, so the
 * queue must stay alive and in place while one runs.
 */
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "mathlib/CollectionErrors.h"
#include "mathlib/CollectionExtensions.h"
#include "mathlib/ListEnumerator.h"

// A list pushed, peeked and popped at both ends; index 0 is the front. The collection's Add puts
// the item at the front.
template <class T>
class DoubleEndedQueue {
 public:
  void PushFront(T item) { Insert(0, std::move(item)); }
  void PushBack(T item) {
    _elements.push_back(std::move(item));
    ++_version;
  }
  const T& PeekFront() const { return (*this)[0]; }
  // On an empty queue this asks for index -1, which the indexer's range check catches.
  const T& PeekBack() const { return (*this)[Count() - 1]; }
  T PopFront() {
    // Copied out first, because the peek returns a reference into the vector and RemoveAt would
    // invalidate it.
    T item = PeekFront();
    RemoveAt(0);
    return item;
  }
  T PopBack() {
    T item = PeekBack();
    RemoveAt(Count() - 1);
    return item;
  }
  void Add(T item) { PushFront(std::move(item)); }

  const T& operator[](int index) const {
    if (index < 0 || index >= Count()) CollectionErrors::ListIndex();
    return _elements[static_cast<size_t>(index)];
  }
  // Writing through an index changes the list for a running enumeration as well.
  void Set(int index, T item) {
    if (index < 0 || index >= Count()) CollectionErrors::ListIndex();
    _elements[static_cast<size_t>(index)] = std::move(item);
    ++_version;
  }
  int IndexOf(const T& item) const { return CollectionExtensions::IndexOf(_elements, item); }
  void Insert(int index, T item) {
    // An index equal to Count is allowed here and appends; RemoveAt and Set refuse it.
    if (index < 0 || index > Count()) CollectionErrors::ListIndex();
    _elements.insert(_elements.begin() + index, std::move(item));
    ++_version;
  }
  void RemoveAt(int index) {
    if (index < 0 || index >= Count()) CollectionErrors::ListIndex();
    _elements.erase(_elements.begin() + index);
    ++_version;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  // Takes out at most one occurrence, the one IndexOf reports. When there is none, the version
  // stays as it was.
  bool Remove(const T& item) {
    int index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
  }
  void Clear() {
    // Clearing an empty queue still advances the version.
    _elements.clear();
    ++_version;
  }
  void CopyTo(std::vector<T>& array, int arrayIndex) const {
    CollectionErrors::CheckedCopy(_elements, array, arrayIndex);
  }
  std::vector<T> ToArray() const { return _elements; }
  int Count() const { return static_cast<int>(_elements.size()); }
  bool IsReadOnly() const { return false; }

  ListEnumerator<T> begin() const { return ListEnumerator<T>(&_elements, &_version); }
  typename ListEnumerator<T>::Sentinel end() const { return {}; }

  std::string ToString() const {
    std::string text = "Double-ended Queue (";
    text.append(std::to_string(Count())).append("): ");
    // Every element is followed by a space, the last one included.
    for (const T& element : _elements) text.append(CollectionExtensions::detail::TextOf(element)).append(" ");
    return text;
  }

 private:
  std::vector<T> _elements;
  // Unsigned, so a very long run of changes wraps to 0 instead of overflowing.
  unsigned _version = 0;
};
