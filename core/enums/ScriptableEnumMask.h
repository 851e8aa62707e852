/*
 * Holds a set of enum values either as an explicit list or as a single everything flag. While the
 * flag is up, counts, indexing and raw values come from the ScriptableEnum registry; otherwise
 * they come from the list. Bit masks are built from registry positions, so a stored mask keeps its
 * meaning only while the order of the values stays the same.
 */
#pragma once
#include <string>
#include <vector>

#include "core/enums/ScriptableEnum.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/LibraryError.h"
#include "engine/base/Ref.h"

// The void default lets ScriptableEnumMask<> name the untyped base, which code can use without
// knowing the enum class.
template <class T = void>
class ScriptableEnumMask;

// A set of values of one scriptable-enum class, with an everything flag (every value, present and
// future) and a conversion to and from a bit mask. ScriptableEnumMask<> is the untyped base.
template <>
class ScriptableEnumMask<void> {
 public:
  virtual ~ScriptableEnumMask() = default;
  bool IsEverything() const { return _isEverything; }
  virtual bool IsNothing() const = 0;
  virtual int Count() const = 0;
  virtual int GetBitMask() const = 0;
  virtual void SetFromBitMask(int mask) = 0;
  virtual std::vector<ScriptableEnum*> GetRawValues() const = 0;

 protected:
  // SetAsEverything and SetFromBitMask empty the list whenever they raise this flag.
  bool _isEverything = false;
};

template <class T>
class ScriptableEnumMask : public ScriptableEnumMask<void> {
 public:
  bool IsNothing() const override { return !_isEverything && _values.empty(); }
  int Count() const override {
    return _isEverything ? ScriptableEnum::GetCount<T>() : static_cast<int>(_values.size());
  }
  // The index is a registry position when everything is set, and otherwise the place in the order
  // of adding.
  T* operator[](int index) const {
    if (_isEverything) return ScriptableEnum::GetValue<T>(index);
    if (index < 0 || static_cast<size_t>(index) >= _values.size())
      throw LibraryError("Index was out of range. Must be non-negative and less than the size of the collection.",
                         LibraryError::Kind::ArgumentOutOfRange, "index");
    return _values[static_cast<size_t>(index)].get();
  }
  bool Contains(const T* value) const { return _isEverything || Holds(value); }
  void Add(T* value) {
    // Refusing duplicates keeps Count() correct and lets Remove stop at its first match.
    if (!Holds(value)) _values.emplace_back(value);
  }
  void Remove(const T* value) {
    for (auto it = _values.begin(); it != _values.end(); ++it)
      if (it->get() == value) {
        _values.erase(it);
        return;
      }
  }
  void SetAsEverything() {
    _isEverything = true;
    _values.clear();
  }
  // Bit (i mod 32) for each held position i; a class of more than 32 values folds onto the low bits.
  int GetBitMask() const override {
    const auto values = ScriptableEnum::GetValues<T>();
    WarnIfFolded(values.size());
    unsigned bits = 0;
    // Holding positions 0 and 2 gives 1 + 4 = 5; position 33 shares bit 1 with position 1.
    for (size_t i = 0; i < values.size(); i++)
      if (_isEverything || Holds(values[i])) bits |= 1u << (i % 32);
    return static_cast<int>(bits);
  }
  void SetFromBitMask(int mask) override {
    _values.clear();
    const auto values = ScriptableEnum::GetValues<T>();
    WarnIfFolded(values.size());
    // The reverse of GetBitMask: 5 selects positions 0 and 2, and in a class of 40 values bit 1
    // selects both 1 and 33.
    for (size_t i = 0; i < values.size(); i++)
      if ((static_cast<unsigned>(mask) >> (i % 32)) & 1u) _values.emplace_back(values[i]);
    // A full selection becomes the flag, so values created later belong to it too. With three
    // values, 7 does this, and so does -1.
    _isEverything = _values.size() == values.size();
    if (_isEverything) _values.clear();
  }
  std::vector<ScriptableEnum*> GetRawValues() const override {
    if (_isEverything) return ScriptableEnum::GetValues(T::StaticType());
    std::vector<ScriptableEnum*> out;
    for (auto& v : _values) out.push_back(v.get());
    return out;
  }

  void Fields(FieldVisitor& v) {
    v.Field("_isEverything", _isEverything);
    v.Field("_values", _values);
  }

 private:
  static void WarnIfFolded(size_t count) {
    if (count > 32)
      Debug::LogWarning("mask of " + T::StaticType().Name() + ": " + std::to_string(count) + " values share 32 bits");
  }
  bool Holds(const T* value) const {
    for (auto& v : _values)
      if (v.get() == value) return true;
    return false;
  }
  std::vector<Ref<T>> _values;
};
