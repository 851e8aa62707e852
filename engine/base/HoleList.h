#pragma once
#include <cstddef>
#include <vector>

// Live objects in the order they came. Taking one out leaves a hole, closed up at the next walk,
// so a crowd's teardown costs each object its own step and never a search. Each object keeps its
// place in a size_t of its own, which the list updates as it closes up.
template <class T>
class HoleList {
 public:
  void Add(T* x, size_t& slot) {
    slot = _all.size();
    _all.push_back(x);
  }
  void Remove(size_t slot) {
    _all[slot] = nullptr;
    _holes++;
  }
  // The objects with the holes closed; `slotOf(x)` names x's place.
  template <class SlotOf>
  const std::vector<T*>& Closed(SlotOf slotOf) {
    if (_holes) {
      size_t n = 0;
      for (T* x : _all)
        if (x) {
          slotOf(x) = n;
          _all[n++] = x;
        }
      _all.resize(n);
      _holes = 0;
    }
    return _all;
  }

 private:
  std::vector<T*> _all;
  size_t _holes = 0;
};
