#pragma once
#include <cstddef>
#include <vector>

#include "mathlib/CollectionErrors.h"

// Walks a list front to back and fails on the step after the list changed, as the base library's
// list enumerator does; the owner bumps its version on every change.
template <class T>
class ListEnumerator {
 public:
  struct Sentinel {};
  ListEnumerator(const std::vector<T>* list, const unsigned* version)
      : _list(list), _version(version), _expected(*version) {}

  const T& operator*() const {
    Check();
    return (*_list)[_index];
  }
  const T* operator->() const { return &**this; }
  ListEnumerator& operator++() {
    Check();
    ++_index;
    return *this;
  }
  bool operator==(Sentinel) const { return _index >= _list->size(); }

 private:
  void Check() const {
    if (*_version != _expected) CollectionErrors::CollectionModified();
  }
  const std::vector<T>* _list;
  const unsigned* _version;
  unsigned _expected;
  size_t _index = 0;
};
