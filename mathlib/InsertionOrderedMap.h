#pragma once
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "mathlib/CollectionErrors.h"

// A hash map enumerated in slot order, with the slot reuse of the base library's dictionary: a new key
// takes the most recently vacated slot, else the next one after the last; Clear forgets every slot.
// With resetWhenEmpty (the base library's hash set) the slots are also forgotten whenever the map
// becomes empty. version() changes whenever a key is added or dropped.
template <class K, class V, class Hash = std::hash<K>>
class InsertionOrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;

  explicit InsertionOrderedMap(bool resetWhenEmpty = false) : _resetWhenEmpty(resetWhenEmpty) {}

  class const_iterator {
   public:
    const_iterator(const InsertionOrderedMap* map, size_t slot) : _map(map), _slot(slot) { Skip(); }
    const value_type& operator*() const { return *_map->_slots[_slot]; }
    const value_type* operator->() const { return &*_map->_slots[_slot]; }
    const_iterator& operator++() {
      ++_slot;
      Skip();
      return *this;
    }
    bool operator==(const const_iterator& o) const { return _slot == o._slot; }
    size_t slot() const { return _slot; }

   private:
    void Skip() {
      while (_slot < _map->_slots.size() && !_map->_slots[_slot]) ++_slot;
    }
    const InsertionOrderedMap* _map;
    size_t _slot;
  };
  using iterator = const_iterator;

  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, _slots.size()); }
  size_t size() const { return _index.size(); }
  bool empty() const { return _index.empty(); }
  unsigned version() const { return _version; }

  const_iterator find(const K& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? end() : const_iterator(this, it->second);
  }
  bool contains(const K& key) const { return _index.count(key) != 0; }
  V* Find(const K& key) {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_slots[it->second]->second;
  }
  const V* Find(const K& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_slots[it->second]->second;
  }

  // Adds when absent; returns the stored value and whether it was added.
  std::pair<V*, bool> emplace(const K& key, V value) {
    if (V* existing = Find(key)) return {existing, false};
    size_t slot;
    if (!_free.empty()) {
      slot = _free.back();
      _free.pop_back();
      _slots[slot].emplace(key, std::move(value));
    } else {
      slot = _slots.size();
      _slots.emplace_back(std::in_place, key, std::move(value));
    }
    _index.emplace(key, slot);
    ++_version;
    return {&_slots[slot]->second, true};
  }
  bool erase(const K& key) {
    auto it = _index.find(key);
    if (it == _index.end()) return false;
    size_t slot = it->second;
    _index.erase(it);
    _slots[slot].reset();
    _free.push_back(slot);
    ++_version;
    if (_resetWhenEmpty && _index.empty()) Forget();
    return true;
  }
  void clear() {
    if (!_index.empty()) ++_version;
    _index.clear();
    Forget();
  }

  // Slot-level access for walks that must notice changes.
  size_t SlotCount() const { return _slots.size(); }
  const value_type* SlotAt(size_t slot) const { return _slots[slot] ? &*_slots[slot] : nullptr; }

 private:
  void Forget() {
    _slots.clear();
    _free.clear();
  }

  std::vector<std::optional<value_type>> _slots;
  std::vector<size_t> _free;
  std::unordered_map<K, size_t, Hash> _index;
  bool _resetWhenEmpty;
  unsigned _version = 0;
};
