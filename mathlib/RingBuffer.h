#pragma once
#include <vector>

#include "engine/base/FieldVisitor.h"
#include "mathlib/CollectionErrors.h"
#include "mathlib/MathUtils.h"

// A fixed-capacity history: index 0 is the newest element (the top), Count() - 1 the oldest; pushing
// onto a full buffer overwrites the oldest. Push and the reads never allocate.
template <class T>
class RingBuffer {
 public:
  // A buffer that cannot hold an element could never take a push.
  explicit RingBuffer(int capacity) {
    if (capacity < 1) CollectionErrors::ArgumentOutOfRange("capacity");
    _elements.resize(static_cast<size_t>(capacity));
  }

  int Capacity() const { return static_cast<int>(_elements.size()); }
  int Count() const { return _count; }

  void Push(const T& item) {
    if (_count < Capacity()) {
      _startIndex = _count;
      ++_count;
    } else {
      _startIndex = MathUtils::Wrap(_startIndex + 1, 0, Capacity() - 1);
    }
    _elements[static_cast<size_t>(_startIndex)] = item;
  }
  const T& Peek() const { return Slot(_startIndex); }
  const T& PeekBottom() const { return Slot(_count + _startIndex + 1); }
  void SetTop(const T& item) { _elements[Index(_startIndex)] = item; }
  // Any index wraps round modulo Count(): Count() is the top again, -1 the oldest.
  const T& operator[](int index) const { return Slot(_startIndex - index); }

  void Clear() {
    _elements.assign(_elements.size(), T{});
    _count = 0;
    _startIndex = 0;
  }
  bool Contains(const T& item) const {
    for (int i = 0; i < _count; ++i)
      if (_elements[static_cast<size_t>(i)] == item) return true;
    return false;
  }
  // Newest first.
  void CopyTo(std::vector<T>& array, int arrayIndex) const {
    std::vector<T> ordered;
    ordered.reserve(static_cast<size_t>(_count));
    for (int i = 0; i < _count; ++i) ordered.push_back((*this)[i]);
    CollectionErrors::CheckedCopy(ordered, array, arrayIndex);
  }

  // Reads the buffer live: the count is read again at every step.
  class Enumerator {
   public:
    struct Sentinel {};
    explicit Enumerator(const RingBuffer* buffer) : _buffer(buffer) {}
    const T& operator*() const { return (*_buffer)[_index]; }
    Enumerator& operator++() {
      ++_index;
      return *this;
    }
    bool operator==(Sentinel) const { return _index >= _buffer->Count(); }

   private:
    const RingBuffer* _buffer;
    int _index = 0;
  };
  Enumerator begin() const { return Enumerator(this); }
  typename Enumerator::Sentinel end() const { return {}; }

  // A stored copy holds the three fields as they are; a stored count or top that does not fit the
  // stored slots is brought back inside them, so reads stay within the array.
  void Fields(FieldVisitor& v) {
    v.Field("_elements", _elements);
    v.Field("_count", _count);
    v.Field("_startIndex", _startIndex);
    if (!v.Reads()) return;
    if (_elements.empty()) _elements.resize(1);
    if (_count < 0 || _count > Capacity()) _count = 0;
    if (_count < Capacity()) {
      _startIndex = _count > 0 ? _count - 1 : 0;
    } else if (_startIndex < 0 || _startIndex >= Capacity()) {
      _startIndex = 0;
    }
  }

 private:
  size_t Index(int unwrapped) const {
    if (_count == 0) CollectionErrors::ListIndex();
    return static_cast<size_t>(MathUtils::Wrap(unwrapped, 0, _count - 1));
  }
  const T& Slot(int unwrapped) const { return _elements[Index(unwrapped)]; }

  std::vector<T> _elements;
  int _count = 0;
  int _startIndex = 0;
};
