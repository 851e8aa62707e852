#pragma once
#include <memory>
#include <type_traits>

#include "core/enums/ScriptableEnum.h"
#include "mathlib/CollectionErrors.h"

// One slot per value of the scriptable enum K, addressed by the value's Index. Sized by K's value
// count when made: a value created later has no slot (an index error). Slots start default (null
// or zero); the stored elements belong to the caller.
template <class K, class E>
class ScriptableEnumDictionary {
  static_assert(std::is_base_of_v<ScriptableEnum, K>, "keys are scriptable-enum values");

 public:
  ScriptableEnumDictionary()
      : _count(ScriptableEnum::GetCount<K>()), _elements(std::make_unique<E[]>(static_cast<size_t>(_count))) {}

  E& operator[](K* key) { return _elements[Slot(IndexOf(key))]; }
  const E& operator[](K* key) const { return _elements[Slot(IndexOf(key))]; }
  E& operator[](int index) { return _elements[Slot(index)]; }
  const E& operator[](int index) const { return _elements[Slot(index)]; }

  int Count() const { return _count; }

  // The slots in index order, 0 first.
  E* begin() { return _elements.get(); }
  E* end() { return _elements.get() + _count; }
  const E* begin() const { return _elements.get(); }
  const E* end() const { return _elements.get() + _count; }

 private:
  static int IndexOf(K* key) {
    if (key == nullptr) CollectionErrors::NullReference();
    return key->Index();
  }
  size_t Slot(int index) const {
    if (index < 0 || index >= _count) CollectionErrors::ArrayIndex();
    return static_cast<size_t>(index);
  }

  int _count;
  std::unique_ptr<E[]> _elements;
};
