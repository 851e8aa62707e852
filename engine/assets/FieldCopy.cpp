/*
 * Copies one object's fields onto another in two walks over their Fields() lists. A Recorder
 * visits the source and appends each value to an in-memory tape, then a Player visits the target
 * and takes the values back in the same order. Names are not stored, so the two sides are matched
 * purely by visiting order and value type. Both walks need the same skip list, or the tape would
 * slip out of step. The first mismatch stops the playback, and values set before it stay on the
 * target.
 */
#include "engine/assets/FieldCopy.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"

namespace {
// A type of its own keeps a list's size distinct from an int64_t field on the tape, so a target
// expecting a number where the source had a list is caught.
struct ListSize {
  size_t n;
};
using Floats = std::array<float, 4>;
using Ints = std::array<int64_t, 4>;
// One visited value, in visiting order; a list is its size followed by its elements.
using Value = std::variant<bool, int64_t, float, double, std::string, Floats, Ints, Object*, ListSize>;

// Names match at the top level only: inside a record or list the depth is above 0. A value visited
// without a name is not skipped either.
bool Skipped(const FieldCopy::Names& skip, int depth, const char* name) {
  return depth == 0 && name && std::find(skip.begin(), skip.end(), std::string_view(name)) != skip.end();
}

// Walks the source and records each value.
class Recorder final : public FieldVisitor {
 public:
  Recorder(std::vector<Value>& tape, const FieldCopy::Names& skip) : _tape(tape), _skip(skip) {}

  void Bool(const char* name, bool& v) override {
    if (!Skipped(_skip, _depth, name)) _tape.emplace_back(v);
  }
  void Int(const char* name, int64_t& v, int64_t, int64_t) override {
    if (!Skipped(_skip, _depth, name)) _tape.emplace_back(v);
  }
  void Float(const char* name, float& v) override {
    if (!Skipped(_skip, _depth, name)) _tape.emplace_back(v);
  }
  void Double(const char* name, double& v) override {
    if (!Skipped(_skip, _depth, name)) _tape.emplace_back(v);
  }
  void String(const char* name, std::string& v) override {
    if (!Skipped(_skip, _depth, name)) _tape.emplace_back(v);
  }
  void Enum(const char* name, int64_t& v, const EnumTable&) override {
    if (!Skipped(_skip, _depth, name)) _tape.emplace_back(v);
  }
  void Floats(const char* name, float* v, int count, int) override {
    if (Skipped(_skip, _depth, name)) return;
    ::Floats f{};
    // The array has room for four values, so count must not exceed 4. With a count of 2 the last
    // two stay zero; the count itself is not recorded.
    std::copy(v, v + count, f.begin());
    _tape.emplace_back(f);
  }
  void Ints(const char* name, int64_t* v, int count, int64_t, int64_t) override {
    if (Skipped(_skip, _depth, name)) return;
    ::Ints n{};
    std::copy(v, v + count, n.begin());
    _tape.emplace_back(n);
  }
  void Reference(const char* name, RefSlot& slot) override {
    if (!Skipped(_skip, _depth, name)) _tape.emplace_back(slot.Get());
  }
  void Record(const char* name, RecordSlot& record) override {
    if (Skipped(_skip, _depth, name)) return;
    _depth++;
    record.Visit(*this);
    _depth--;
  }
  void List(const char* name, ListSlot& list) override {
    if (Skipped(_skip, _depth, name)) return;
    const size_t n = list.Size();
    // The size goes on the tape ahead of the elements so the Player can resize its list before
    // filling it. An empty list still records 0, so the target is asked to shrink to nothing.
    _tape.emplace_back(ListSize{n});
    _depth++;
    for (size_t i = 0; i < n; i++) list.Element(*this, i);
    _depth--;
  }

 private:
  std::vector<Value>& _tape;
  const FieldCopy::Names& _skip;
  int _depth = 0;
};

// Walks the target and sets each value from the tape, in the same order.
class Player final : public FieldVisitor {
 public:
  Player(const std::vector<Value>& tape, const FieldCopy::Names& skip,
         const std::map<Object*, Object*>* remap = nullptr)
      : _tape(tape), _skip(skip), _remap(remap) {}
  bool Reads() const override { return true; }
  // A list that would not take the source's size, or a list that visits differently: the types
  // differ, and the rest of the copy is left alone.
  bool Failed() const { return _failed; }
  // Every recorded value was taken.
  bool TookAll() const { return _next == _tape.size(); }

  void Bool(const char* name, bool& v) override { Take(name, v); }
  void Int(const char* name, int64_t& v, int64_t, int64_t) override { Take(name, v); }
  void Float(const char* name, float& v) override { Take(name, v); }
  void Double(const char* name, double& v) override { Take(name, v); }
  void String(const char* name, std::string& v) override { Take(name, v); }
  void Enum(const char* name, int64_t& v, const EnumTable&) override { Take(name, v); }
  void Floats(const char* name, float* v, int count, int) override {
    ::Floats f{};
    // Only the target's own count is written back, so the zero padding does not reach v.
    if (Take(name, f)) std::copy(f.begin(), f.begin() + count, v);
  }
  void Ints(const char* name, int64_t* v, int count, int64_t, int64_t) override {
    ::Ints n{};
    if (Take(name, n)) std::copy(n.begin(), n.begin() + count, v);
  }
  void Reference(const char* name, RefSlot& slot) override {
    Object* obj = nullptr;
    if (!Take(name, obj)) return;
    // A pointer that is not in the map is kept, so references leading out of a copied tree still
    // reach the original object.
    if (_remap && obj)
      if (auto it = _remap->find(obj); it != _remap->end()) obj = it->second;
    if (!slot.Set(obj)) _failed = true;
  }
  void Record(const char* name, RecordSlot& record) override {
    if (_failed || Skipped(_skip, _depth, name)) return;
    _depth++;
    record.Visit(*this);
    _depth--;
  }
  void List(const char* name, ListSlot& list) override {
    ListSize size{0};
    if (!Take(name, size)) return;
    if (!list.Resize(size.n)) {
      _failed = true;
      return;
    }
    _depth++;
    for (size_t i = 0; i < size.n && !_failed; i++) list.Element(*this, i);
    _depth--;
  }

 private:
  // Hands out the next value if it holds exactly a T. Another type or an exhausted tape marks the
  // copy as failed: a float field that meets a recorded double is a mismatch, not a conversion.
  // The position and `out` change only on success.
  template <class T>
  bool Take(const char* name, T& out) {
    if (_failed || Skipped(_skip, _depth, name)) return false;
    const T* v = _next < _tape.size() ? std::get_if<T>(&_tape[_next]) : nullptr;
    if (!v) {
      _failed = true;
      return false;
    }
    _next++;
    out = *v;
    return true;
  }

  const std::vector<Value>& _tape;
  const FieldCopy::Names& _skip;
  const std::map<Object*, Object*>* _remap;
  size_t _next = 0;
  int _depth = 0;
  bool _failed = false;
};
}  // namespace

void FieldCopy::Copy(const Object& from, Object& to, const Names& skip) {
  std::vector<Value> tape;
  Recorder recorder(tape, skip);
  // Writers only look: the list takes a non-const object because readers share it.
  const_cast<Object&>(from).Fields(recorder);
  Player player(tape, skip);
  to.Fields(player);
  if (player.Failed()) Debug::LogError("copy of " + from.name() + ": fields differ from " + to.GetType().Name());
}

bool FieldCopy::CopyRemapped(const Object& from, Object& to, const std::map<Object*, Object*>* remap) {
  static const Names kNone;
  std::vector<Value> tape;
  Recorder recorder(tape, kNone);
  const_cast<Object&>(from).Fields(recorder);
  Player player(tape, kNone, remap);
  to.Fields(player);
  // TookAll catches a source that recorded more values than the target asked for, which Failed
  // alone does not see.
  return !player.Failed() && player.TookAll();
}
