/*
 * Wraps an insertion-ordered map so that reading a key through operator[] creates its entry. The
 * members work on that one map, so listings, copies and iteration share its order. TryGetValue,
 * ContainsKey and Contains look without creating, and Add reports a duplicate that Set would
 * overwrite.
 */
#pragma once
#include <utility>
#include <vector>

#include "mathlib/CollectionErrors.h"
#include "mathlib/InsertionOrderedMap.h"

// A dictionary that makes, stores and returns a fresh value when a missing key is read.
template <class TKey, class TValue>
class AutoDictionary {
 public:
  using Map = InsertionOrderedMap<TKey, TValue>;
  using Pair = std::pair<TKey, TValue>;
  using key_type = TKey;
  using mapped_type = TValue;

  // A default value is built on every call but kept only when the key is new, so a mere read can
  // raise Count.
  TValue& operator[](const TKey& key) { return *_dictionary.emplace(key, TValue{}).first; }
  void Set(const TKey& key, TValue value) {
    // Find comes first because emplace keeps a value already stored; this path replaces it in
    // place.
    if (TValue* existing = _dictionary.Find(key)) {
      *existing = std::move(value);
    } else {
      _dictionary.emplace(key, std::move(value));
    }
  }
  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    for (const auto& [k, v] : _dictionary) keys.push_back(k);
    return keys;
  }
  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    for (const auto& [k, v] : _dictionary) values.push_back(v);
    return values;
  }
  bool ContainsKey(const TKey& key) const { return _dictionary.contains(key); }
  void Add(const TKey& key, TValue value) {
    if (!_dictionary.emplace(key, std::move(value)).second) CollectionErrors::DuplicateKey();
  }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }
  bool Remove(const TKey& key) { return _dictionary.erase(key); }
  // Removes the key whatever its value.
  bool Remove(const Pair& pair) { return _dictionary.erase(pair.first); }
  // On a miss, value keeps what the caller put there.
  bool TryGetValue(const TKey& key, TValue& value) const {
    const TValue* found = _dictionary.Find(key);
    if (found) value = *found;
    return found != nullptr;
  }
  int Count() const { return static_cast<int>(_dictionary.size()); }
  bool IsReadOnly() const { return false; }
  void Clear() { _dictionary.clear(); }
  // The value must match too, unlike in the pair form of Remove.
  bool Contains(const Pair& pair) const {
    const TValue* found = _dictionary.Find(pair.first);
    return found != nullptr && *found == pair.second;
  }
  // Writes pairs from arrayIndex on and stops once the array's last slot is written.
  void CopyTo(std::vector<Pair>& array, int arrayIndex) const {
    long long i = arrayIndex;
    for (const auto& pair : _dictionary) {
      // Tested before each write, so an empty dictionary accepts any index. With three slots,
      // arrayIndex 1 and five pairs, slots 1 and 2 are filled and the call ends.
      if (i < 0 || static_cast<size_t>(i) >= array.size()) CollectionErrors::ArrayIndex();
      array[static_cast<size_t>(i)] = pair;
      if (static_cast<size_t>(i) == array.size() - 1) return;
      ++i;
    }
  }

  typename Map::const_iterator begin() const { return _dictionary.begin(); }
  typename Map::const_iterator end() const { return _dictionary.end(); }
  typename Map::const_iterator find(const TKey& key) const { return _dictionary.find(key); }

 private:
  Map _dictionary;
};
