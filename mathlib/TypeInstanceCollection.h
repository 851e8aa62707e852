/*
 * Keeps two maps in step: one from dynamic type to a list of pointers, the other from the same
 * types to a dummy value, whose order drives the typed queries. Add enters a type in both and
 * Remove drops it from both when its list empties, so each type walked has a list with something
 * in it. A query tests one item per list with dynamic_cast, since the items of a list share their
 * exact type. The enumerator walks the type map's slots and watches its version for changes.
 */
#pragma once
#include <algorithm>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "mathlib/CollectionErrors.h"
#include "mathlib/InsertionOrderedMap.h"

// A bag of objects grouped by exact run-time type. Queries take a type E and, by default, every stored
// type derived from it; stored types are walked in the order of their positions, a new type taking
// the most recently vacated position (the sound pool's choice of idle instance depends on this).
// Items are not owned.
template <class T>
class TypeInstanceCollection {
  static_assert(std::is_polymorphic_v<T>, "items are grouped by their dynamic type");

 public:
  using Lists = InsertionOrderedMap<std::type_index, std::vector<T*>>;

  TypeInstanceCollection() : _instanceTypes(true) {}

  void Add(T* item) {
    if (item == nullptr) CollectionErrors::NullReference();
    // Dereferencing matters here: typeid of the pointer itself would give the same static type for
    // every item.
    std::type_index type(typeid(*item));
    _instanceTypes.emplace(type, 0);
    auto [list, added] = _lists.emplace(type, {});
    // There is no duplicate check: an item added twice is stored and counted twice.
    list->push_back(item);
  }
  template <class Seq>
  void AddRange(const Seq& items) {
    for (T* item : items) Add(item);
  }
  // Returns false when the item is not held. The item must still be alive, because its dynamic
  // type is read to find its list. Of duplicates, only the earliest entry goes.
  bool Remove(T* item) {
    if (item == nullptr) CollectionErrors::NullReference();
    std::type_index type(typeid(*item));
    std::vector<T*>* list = _lists.Find(type);
    if (list == nullptr) return false;
    auto it = std::find(list->begin(), list->end(), item);
    if (it == list->end()) return false;
    // erase shifts the later items down, so the list stays in order of insertion, as
    // GetFirstInstance needs.
    list->erase(it);
    // Both maps must lose the type together: the queries dereference the list found for each
    // walked type without a null check.
    if (list->empty()) {
      _lists.erase(type);
      _instanceTypes.erase(type);
    }
    return true;
  }
  template <class Seq>
  void RemoveRange(const Seq& items) {
    for (T* item : items) Remove(item);
  }
  void Clear() {
    _lists.clear();
    _instanceTypes.clear();
  }

  template <class E = T>
  int GetCount(bool includeChildTypes = true) const {
    if (!includeChildTypes) {
      const std::vector<T*>* own = Own<E>();
      return own ? static_cast<int>(own->size()) : 0;
    }
    // Whole lists are counted at once: with 3 items of a type derived from E and 2 of an unrelated
    // type, the result is 3.
    int count = 0;
    for (const auto& [type, unused] : _instanceTypes) {
      const std::vector<T*>& list = *_lists.Find(type);
      if (Matches<E>(list)) count += static_cast<int>(list.size());
    }
    return count;
  }
  template <class E = T>
  bool HasAnyInstances(bool includeChildTypes = true) const {
    // E's own list takes a single lookup, so it is tried before the walk.
    const std::vector<T*>* own = Own<E>();
    if (own && !own->empty()) return true;
    if (!includeChildTypes) return false;
    for (const auto& [type, unused] : _instanceTypes) {
      const std::vector<T*>& list = *_lists.Find(type);
      if (Matches<E>(list) && !list.empty()) return true;
    }
    return false;
  }
  // The item that has been longest in the first matching type's list.
  template <class E = T>
  E* GetFirstInstance(bool includeChildTypes = true) const {
    if (includeChildTypes)
      for (const auto& [type, unused] : _instanceTypes) {
        const std::vector<T*>& list = *_lists.Find(type);
        if (Matches<E>(list)) return dynamic_cast<E*>(list.front());
      }
    // After a fruitless walk this finds nothing either, as E's own list would have matched, and
    // the result is null.
    const std::vector<T*>* own = Own<E>();
    return own && !own->empty() ? dynamic_cast<E*>(own->front()) : nullptr;
  }
  template <class E = T>
  std::vector<E*> GetInstances(bool includeChildTypes = true) const {
    // The result is a copy, so a caller may add or remove items while looping over it.
    std::vector<E*> result;
    for (E* item : GetEnumerator<E>(includeChildTypes)) result.push_back(item);
    return result;
  }

  // A live walk over the items GetInstances would return; adding or dropping a type while it runs
  // makes its next step fail.
  template <class E>
  class Enumeration {
   public:
    // The version is taken here, not at the first step, so a type added between the two already
    // makes the walk fail.
    Enumeration(const TypeInstanceCollection* owner, bool includeChildTypes)
        : _owner(owner), _include(includeChildTypes), _version(owner->_instanceTypes.version()) {}

    bool MoveNext() {
      if (_owner->_instanceTypes.version() != _version) CollectionErrors::CollectionModified();
      while (true) {
        const std::vector<T*>* list = CurrentList();
        // _item starts at the largest size_t, so _item + 1 wraps to 0 and the first step lands on
        // index 0. The size is read afresh on each step.
        if (list && _item + 1 < list->size()) {
          ++_item;
          _current = dynamic_cast<E*>((*list)[_item]);
          return true;
        }
        if (!AdvanceList()) return false;
        _item = static_cast<size_t>(-1);
      }
    }
    E* Current() const { return _current; }

    // Just enough for a range-for: equality compares only the done flags, so the loop stops when
    // MoveNext fails.
    struct iterator {
      Enumeration* e;
      bool done;
      E* operator*() const { return e->Current(); }
      iterator& operator++() {
        done = !e->MoveNext();
        return *this;
      }
      bool operator==(const iterator& o) const { return done == o.done; }
    };
    // begin() itself takes the first step, so calling it twice on one enumeration skips an item.
    iterator begin() { return iterator{this, !MoveNext()}; }
    iterator end() { return iterator{this, true}; }

   private:
    // Null before the first advance, which sends MoveNext on to AdvanceList.
    const std::vector<T*>* CurrentList() const {
      if (!_started) return nullptr;
      if (!_include) return _owner->template Own<E>();
      const auto* entry = _owner->_instanceTypes.SlotAt(_slot);
      return entry ? _owner->_lists.Find(entry->first) : nullptr;
    }
    // Moves to the next slot that holds a matching type, passing over empty slots. Without child
    // types there is one list at most, so a second call ends the walk.
    bool AdvanceList() {
      if (!_include) {
        if (_started) return false;
        _started = true;
        return _owner->template Own<E>() != nullptr;
      }
      size_t next = _started ? _slot + 1 : 0;
      _started = true;
      for (; next < _owner->_instanceTypes.SlotCount(); ++next) {
        const auto* entry = _owner->_instanceTypes.SlotAt(next);
        if (entry && Matches<E>(*_owner->_lists.Find(entry->first))) {
          _slot = next;
          return true;
        }
      }
      _slot = next;
      return false;
    }

    const TypeInstanceCollection* _owner;
    bool _include;
    unsigned _version;
    bool _started = false;
    size_t _slot = 0;
    size_t _item = static_cast<size_t>(-1);
    E* _current = nullptr;
  };
  template <class E = T>
  Enumeration<E> GetEnumerator(bool includeChildTypes = true) const {
    return Enumeration<E>(this, includeChildTypes);
  }

  // Every stored item, list by list in the map's order.
  std::vector<T*> Items() const {
    std::vector<T*> all;
    for (const auto& [type, list] : _lists) all.insert(all.end(), list.begin(), list.end());
    return all;
  }

 private:
  template <class E>
  static bool Matches(const std::vector<T*>& list) {
    // The empty test has to come first, since front() on an empty vector is undefined.
    return !list.empty() && dynamic_cast<E*>(list.front()) != nullptr;
  }
  template <class E>
  const std::vector<T*>* Own() const {
    return _lists.Find(std::type_index(typeid(E)));
  }

  Lists _lists;
  InsertionOrderedMap<std::type_index, char> _instanceTypes;
};
