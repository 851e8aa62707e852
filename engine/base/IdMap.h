#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A map from positive ids (instance ids, proxy ids) to values, in one flat table: no node to
// allocate, chase and free per entry, which is what a crowd's teardown spent its time on. The ids
// are scattered by a multiplicative hash, so ids in a stride (one part of each of many identical
// fighters) do not pile up in one run of slots.
template <class V>
class IdMap {
 public:
  // The value kept for `id`, or null.
  V* Find(int id) {
    if (_count == 0 || id <= 0) return nullptr;
    for (size_t i = Home(id);; i = Next(i)) {
      if (_slots[i].id == id) return &_slots[i].value;
      if (_slots[i].id == 0) return nullptr;
    }
  }
  const V* Find(int id) const { return const_cast<IdMap*>(this)->Find(id); }

  // The value for `id`, made default when new. Ids of zero and below are refused (null).
  V* Insert(int id) {
    if (id <= 0) return nullptr;
    if (V* v = Find(id)) return v;
    if ((_count + 1) * 2 > _slots.size()) Grow();
    size_t i = Home(id);
    while (_slots[i].id != 0) i = Next(i);
    _slots[i].id = id;
    _count++;
    return &_slots[i].value;
  }

  // Takes `id` out; later entries of its run move back, so no slot is ever left as a marker.
  bool Erase(int id) {
    if (_count == 0 || id <= 0) return false;
    size_t hole = Home(id);
    while (_slots[hole].id != id) {
      if (_slots[hole].id == 0) return false;
      hole = Next(hole);
    }
    for (size_t i = Next(hole);; i = Next(i)) {
      const int moving = _slots[i].id;
      if (moving == 0) break;
      // An entry may fill the hole only if the hole lies between its home and where it sits.
      const size_t home = Home(moving);
      const bool reachable = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
      if (!reachable) continue;
      _slots[hole].id = moving;
      _slots[hole].value = std::move(_slots[i].value);
      hole = i;
    }
    _slots[hole].id = 0;
    _slots[hole].value = V();
    _count--;
    return true;
  }

  size_t size() const { return _count; }
  void clear() {
    _slots.clear();
    _count = 0;
    _shift = 32;
  }

 private:
  struct Slot {
    int id = 0;
    V value{};
  };
  size_t Home(int id) const { return (static_cast<uint32_t>(id) * 0x9E3779B1u) >> _shift; }
  size_t Next(size_t i) const { return (i + 1) & (_slots.size() - 1); }
  void Grow() {
    std::vector<Slot> old = std::move(_slots);
    _slots.clear();
    _slots.resize(old.empty() ? 16 : old.size() * 2);
    _shift = 32;
    for (size_t n = _slots.size(); n > 1; n >>= 1) _shift--;
    for (Slot& s : old)
      if (s.id != 0) {
        size_t i = Home(s.id);
        while (_slots[i].id != 0) i = Next(i);
        _slots[i].id = s.id;
        _slots[i].value = std::move(s.value);
      }
  }

  std::vector<Slot> _slots;  // a power of two long (2 to the 32 - _shift), at most half full
  size_t _count = 0;
  int _shift = 32;
};
