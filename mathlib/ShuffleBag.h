#pragma once
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/LibraryError.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

// Draws without repeats: every element once per cycle, and a cycle never starts with the element
// that ended the previous one. Positions 0.._cursor hold the elements not yet drawn in this cycle.
template <class T>
class ShuffleBag {
 public:
  ShuffleBag() = default;
  explicit ShuffleBag(std::vector<T> choices)
      : _elements(std::move(choices)), _cursor(static_cast<int>(_elements.size()) - 1) {}
  // The integer bag: min, min + 1, ..., max.
  ShuffleBag(int min, int max) requires std::is_same_v<T, int> {
    for (long long v = min; v <= max; ++v) _elements.push_back(static_cast<int>(v));
    _cursor = static_cast<int>(_elements.size()) - 1;
  }

  int NumChoices() const { return static_cast<int>(_elements.size()); }

  T GetNext() {
    if (_elements.empty()) throw LibraryError("ShuffleBag has no choices!");
    int count = static_cast<int>(_elements.size());
    if (_cursor <= 0) {
      _cursor = count - 1;
      return _elements[0];
    }
    float v = Random::value();
    int index;
    if (_cursor == count - 1) {
      // Position 0 holds the last element of the previous cycle; it may not come first.
      index = 1 + Mathf::FloorToInt(v * static_cast<float>(_cursor));
    } else {
      index = Mathf::FloorToInt(v * static_cast<float>(_cursor + 1));
    }
    index = std::min(index, _cursor);
    std::swap(_elements[index], _elements[_cursor]);
    --_cursor;
    return _elements[_cursor + 1];
  }

  // At a random position in [0, count); the cursor stays, so the item joins this cycle or the next.
  void Add(T item) {
    int position = Random::Range(0, static_cast<int>(_elements.size()));
    _elements.insert(_elements.begin() + position, std::move(item));
  }
  template <class Range>
  void AddRange(const Range& items) {
    for (const auto& item : items) Add(item);
  }

 private:
  std::vector<T> _elements;
  int _cursor = -1;
};
