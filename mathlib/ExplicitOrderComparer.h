#pragma once
#include <type_traits>
#include <vector>

#include "mathlib/Comparer.h"

// Orders values by their position in Order: sorting ascending puts the listed values first, from
// the last listed to the first listed, then the values missing from Order. Null pointers come first.
template <class T>
class ExplicitOrderComparer : public IComparer<T> {
 public:
  explicit ExplicitOrderComparer(std::vector<T> order) : Order(std::move(order)) {}

  int Compare(const T& a, const T& b) const override {
    if constexpr (std::is_pointer_v<T>) {
      if (a == nullptr && b == nullptr) return 0;
      if (a == nullptr) return -1;
      if (b == nullptr) return 1;
    }
    int ia = -1, ib = -1;
    for (int i = 0; i < static_cast<int>(Order.size()) && (ia < 0 || ib < 0); ++i) {
      if (ia < 0 && Order[static_cast<size_t>(i)] == a) ia = i;
      if (ib < 0 && Order[static_cast<size_t>(i)] == b) ib = i;
    }
    return ia < ib ? 1 : (ia > ib ? -1 : 0);
  }

  std::vector<T> Order;
};
