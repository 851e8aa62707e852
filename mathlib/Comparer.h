#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "mathlib/CollectionErrors.h"

// A three-way comparison of two values: negative, zero or positive.
template <class T>
using Comparison = std::function<int(const T&, const T&)>;

// An ordering held as an object; the ordered containers take one or a Comparison.
template <class T>
class IComparer {
 public:
  virtual ~IComparer() = default;
  virtual int Compare(const T& a, const T& b) const = 0;
};

// The element type's own ordering, through its operator<.
template <class T>
class DefaultComparer final : public IComparer<T> {
 public:
  int Compare(const T& a, const T& b) const override { return a < b ? -1 : (b < a ? 1 : 0); }
};

namespace Ordering {
// The base library's float order: NaN below every number and equal to NaN.
inline int CompareFloats(float a, float b) {
  if (a < b) return -1;
  if (a > b) return 1;
  if (a == b) return 0;
  bool na = std::isnan(a), nb = std::isnan(b);
  if (na && nb) return 0;
  return na ? -1 : 1;
}

// The comparer when set, else the function; neither is a null ordering.
template <class T>
int Compare(const std::shared_ptr<const IComparer<T>>& comparer, const Comparison<T>& function, const T& a,
            const T& b) {
  if (comparer) return comparer->Compare(a, b);
  if (!function) CollectionErrors::NullReference();
  return function(a, b);
}

// Bisection over `count` sorted elements; itemVersus(i) compares the new item with element i. Gives
// the index of the first equal element the search meets, else the index where the item belongs.
template <class ItemVersus>
int BisectInsertIndex(int count, ItemVersus&& itemVersus) {
  int lo = 0, hi = count - 1;
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    int c = itemVersus(mid);
    if (c == 0) return mid;
    if (c < 0) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}
}  // namespace Ordering
