/*
 * Fills an object's or record's fields from a JSON tree while the Fields() visit drives the order.
 * A stack of frames tracks the current position: a frame holds either an object whose members are
 * looked up by name, or one list element that is reached without a name. Field methods go through
 * Find, check the value and assign it only once it has passed. Problems are logged and counted,
 * and reading goes on with the next field, so one pass can report several. The JSON tree is held
 * by reference and must outlive the reader.
 */
#include "engine/assets/JsonFieldReader.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/assets/detail/RefCodec.h"
#include "engine/base/Debug.h"

using json = nlohmann::ordered_json;

namespace {
const char* KindOf(const json& j) {
  switch (j.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a bool";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return "a number";
    case json::value_t::string: return "text";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    default: return "something else";
  }
}

// Short and exact enough to find the number in the file.
std::string Describe(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
  return buf;
}

// A bound at the largest float counts as no bound. A range of 0 to 1 gives "from 0 to 1", while an
// open minimum of 0 with no maximum gives "above 0". When both sides are unbounded, the text
// chosen first is replaced, and the infinity note is added last so that it applies to every form.
std::string Describe(const NumberRange& r) {
  const float big = std::numeric_limits<float>::max();
  std::string s;
  if (r.max == big) s = (r.minOpen ? "above " : "at least ") + Describe(r.min);
  else if (r.min == -big) s = "at most " + Describe(r.max);
  else s = (r.minOpen ? "above " : "from ") + Describe(r.min) + " to " + Describe(r.max);
  if (r.min == -big && r.max == big) s = "any finite number";
  if (r.infinity) s += ", or \"Infinity\"";
  return s;
}

std::string Join(const std::string& path, const std::string& name) { return path.empty() ? name : path + "." + name; }

bool ToInt(const json& j, int64_t& out) {
  if (j.is_number_integer()) {
    // Reading an unsigned value above the int64_t maximum as signed would wrap to a negative
    // number, so it is refused first.
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      return false;
    out = j.get<int64_t>();
    return true;
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    // Accepts 3.0 as 3 but refuses 3.5. The limit lies just under 2^63, about 9.223e18, so the
    // cast below can't overflow; infinity fails the same test.
    if (d != std::floor(d) || !(std::fabs(d) < 9.2e18)) return false;
    out = static_cast<int64_t>(d);
    return true;
  }
  return false;
}
}  // namespace

JsonFieldReader::JsonFieldReader(const json& object, RefCodec* refs, std::string source, std::string prefix)
    : _refs(refs), _source(std::move(source)), _prefix(std::move(prefix)), _root(object) {}

// Joins prefix and path with a dot, leaving out whichever is empty: prefix "Body" and path "mass"
// give "Body.mass". The count kept here is what Errors() returns.
void JsonFieldReader::Fail(const std::string& path, const std::string& problem) {
  _errors++;
  std::string where = _prefix.empty() ? path : (path.empty() ? _prefix : _prefix + "." + path);
  Debug::LogError("assets: " + _source + ": " + (where.empty() ? "" : where + ": ") + problem);
}

void JsonFieldReader::Mistyped(const std::string& path, const char* expected, const json& got) {
  Fail(path, std::string("expected ") + expected + ", got " + KindOf(got));
}

// A list element's frame has no object and so nothing to check. A key that was found but mistyped
// is already in `seen`, so it is not reported a second time as unknown.
void JsonFieldReader::ReportUnknown(const Frame& f) {
  if (!f.object) return;
  for (auto& [key, value] : f.object->items()) {
    if (!key.empty() && key[0] == '$') continue;
    if (!f.seen.count(key)) Fail(Join(f.path, key), "unknown field");
  }
}

// Callers pass either a record or an object, with null for the other. The unknown check has to
// wait until the visit is over, because `seen` is complete only then.
void JsonFieldReader::RunFrame(const json& object, const std::string& path, RecordSlot* record, Object* obj) {
  if (!object.is_object()) {
    Mistyped(path, "an object", object);
    return;
  }
  _stack.push_back({&object, nullptr, {}, path});
  if (record) record->Visit(*this);
  if (obj) obj->Fields(*this);
  ReportUnknown(_stack.back());
  _stack.pop_back();
}

void JsonFieldReader::Read(Object& obj) { RunFrame(_root, "", nullptr, &obj); }
void JsonFieldReader::Read(RecordSlot& record) { RunFrame(_root, "", &record, nullptr); }

// Without a name the value is the frame's own list element. With one, the key is marked as seen as
// soon as it is found, whether or not its value turns out usable. `path` is set even when null is
// returned.
const json* JsonFieldReader::Find(const char* name, std::string& path) {
  Frame& f = _stack.back();
  if (!name) {
    path = f.path;
    return f.element;
  }
  path = Join(f.path, name);
  if (!f.object) return nullptr;
  auto it = f.object->find(name);
  if (it == f.object->end()) return nullptr;
  f.seen.insert(name);
  return &*it;
}

void JsonFieldReader::Bool(const char* name, bool& v) {
  std::string path;
  const json* j = Find(name, path);
  if (!j) return;
  if (j->is_boolean()) v = j->get<bool>();
  else Mistyped(path, "true or false", *j);
}

void JsonFieldReader::Int(const char* name, int64_t& v, int64_t min, int64_t max) {
  std::string path;
  const json* j = Find(name, path);
  if (!j) return;
  int64_t n;
  if (!ToInt(*j, n)) return Mistyped(path, "a whole number", *j);
  // Both bounds are inclusive, and v keeps its value when the number is refused.
  if (n < min || n > max) return Fail(path, std::to_string(n) + " is out of range");
  v = n;
}

bool JsonFieldReader::ToFloat(const json& j, double& out, bool nonFiniteText) {
  if (j.is_number()) {
    out = j.get<double>();
    return true;
  }
  if (j.is_string() && nonFiniteText) {
    const std::string& s = j.get_ref<const std::string&>();
    if (s == "Infinity") out = std::numeric_limits<double>::infinity();
    else if (s == "-Infinity") out = -std::numeric_limits<double>::infinity();
    else if (s == "NaN") out = std::numeric_limits<double>::quiet_NaN();
    else return false;
    return true;
  }
  return false;
}

bool JsonFieldReader::ReadNumber(const json& j, const std::string& path, const NumberRange* range, float& out) {
  double d;
  if (!ToFloat(j, d, true)) {
    Mistyped(path, "a number", j);
    return false;
  }
  // Text gets through only as "Infinity" on a field whose range allows it; "-Infinity" and "NaN"
  // are refused here even then. In keep mode this check and the range check are both skipped.
  if (!_keepNonFinite) {
    const bool documented = range && range->infinity && d == std::numeric_limits<double>::infinity();
    if (j.is_string() && !documented) {
      Fail(path, "'" + j.get<std::string>() + "' is refused: give a finite number");
      return false;
    }
  }
  // A value such as 1e39 is finite as a double but does not fit a float. Infinities that passed
  // the check above are let through.
  if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) {
    Fail(path, "too large for a float");
    return false;
  }
  const float f = static_cast<float>(d);
  // The range is tested after narrowing, so the number checked is exactly the one stored.
  if (range && !_keepNonFinite && !range->Holds(f)) {
    Fail(path, Describe(f) + " is out of range: " + Describe(*range));
    return false;
  }
  out = f;
  return true;
}

void JsonFieldReader::Float(const char* name, float& v) {
  std::string path;
  const json* j = Find(name, path);
  if (!j) return;
  float f;
  if (ReadNumber(*j, path, nullptr, f)) v = f;
}

void JsonFieldReader::FloatIn(const char* name, float& v, const NumberRange& range) {
  std::string path;
  const json* j = Find(name, path);
  if (!j) return;
  float f;
  if (ReadNumber(*j, path, &range, f)) v = f;
}

void JsonFieldReader::Double(const char* name, double& v) {
  std::string path;
  const json* j = Find(name, path);
  if (!j) return;
  double d;
  if (!ToFloat(*j, d, true)) return Mistyped(path, "a number", *j);
  if (j->is_string() && !_keepNonFinite)
    return Fail(path, "'" + j->get<std::string>() + "' is refused: give a finite number");
  v = d;
}

void JsonFieldReader::String(const char* name, std::string& v) {
  std::string path;
  const json* j = Find(name, path);
  if (!j) return;
  if (j->is_string()) v = j->get<std::string>();
  else Mistyped(path, "text", *j);
}

void JsonFieldReader::Enum(const char* name, int64_t& v, const EnumTable& names) {
  std::string path;
  const json* j = Find(name, path);
  if (!j) return;
  if (j->is_string()) {
    if (!names.ValueOf(j->get<std::string>(), v)) Fail(path, "unknown value '" + j->get<std::string>() + "'");
    return;
  }
  int64_t n;
  if (ToInt(*j, n)) {
    // The number is not looked up in the table, so a value without a name is accepted here, unlike
    // an unknown text.
    v = n;  // masks and unnamed values are stored as numbers
    return;
  }
  Mistyped(path, "a value name", *j);
}

void JsonFieldReader::Floats(const char* name, float* v, int count, int optional) {
  ReadFloats(name, v, count, optional, nullptr);
}

void JsonFieldReader::FloatsIn(const char* name, float* v, int count, const NumberRange& range) {
  ReadFloats(name, v, count, 0, &range);
}

void JsonFieldReader::ReadFloats(const char* name, float* v, int count, int optional, const NumberRange* range) {
  std::string path;
  const json* j = Find(name, path);
  if (!j) return;
  // Anything but a list becomes -1 and fails the length check. With a count of 4 and 1 optional,
  // three or four numbers are accepted; given three, v[3] keeps its value.
  int n = j->is_array() ? static_cast<int>(j->size()) : -1;
  if (n < count - optional || n > count) {
    std::string expected = "a list of " + std::to_string(count) + " numbers";
    return Mistyped(path, expected.c_str(), *j);
  }
  // Numbers are gathered here first, so one bad element leaves all of v unchanged. The buffer
  // limits count to 8.
  float tmp[8];
  for (int i = 0; i < n; i++)
    if (!ReadNumber((*j)[i], path + "[" + std::to_string(i) + "]", range, tmp[i])) return;
  for (int i = 0; i < n; i++) v[i] = tmp[i];
}

void JsonFieldReader::Ints(const char* name, int64_t* v, int count, int64_t min, int64_t max) {
  std::string path;
  const json* j = Find(name, path);
  if (!j) return;
  if (!j->is_array() || static_cast<int>(j->size()) != count) {
    std::string expected = "a list of " + std::to_string(count) + " whole numbers";
    return Mistyped(path, expected.c_str(), *j);
  }
  // As with floats, v is written only after all the elements have passed, and count must not
  // exceed 8.
  int64_t tmp[8];
  for (int i = 0; i < count; i++) {
    std::string p = path + "[" + std::to_string(i) + "]";
    if (!ToInt((*j)[i], tmp[i])) return Mistyped(p, "a whole number", (*j)[i]);
    if (tmp[i] < min || tmp[i] > max) return Fail(p, std::to_string(tmp[i]) + " is out of range");
  }
  for (int i = 0; i < count; i++) v[i] = tmp[i];
}

void JsonFieldReader::Reference(const char* name, RefSlot& slot) {
  std::string path;
  const json* j = Find(name, path);
  if (!j) return;
  // An explicit null clears the reference and needs no codec, whereas an absent member leaves it
  // alone.
  if (j->is_null()) {
    slot.Set(nullptr);
    return;
  }
  if (!_refs) return Fail(path, "references can't be read here");
  Object* target = nullptr;
  std::string error;
  if (!_refs->Decode(*j, slot.Type(), target, error)) return Fail(path, error);
  if (!slot.Set(target)) {
    // Built piece by piece: gcc 12 at -O3 warns falsely (-Wrestrict) on a chain of + here.
    std::string what(1, '\'');
    what += j->is_string() ? j->get_ref<const std::string&>() : std::string("reference");
    what += "' is not a ";
    what += slot.Type().Name();
    Fail(path, what);
  }
}

void JsonFieldReader::Record(const char* name, RecordSlot& record) {
  std::string path;
  const json* j = Find(name, path);
  if (!j) return;
  // The nested object gets a frame with its own `seen` set, so unknown members are reported at
  // each level with their full path.
  RunFrame(*j, path, &record, nullptr);
}

void JsonFieldReader::List(const char* name, ListSlot& list) {
  std::string path;
  const json* j = Find(name, path);
  if (!j) return;
  if (!j->is_array()) return Mistyped(path, "a list", *j);
  // The list must accept the new size before any element is read; a refusal reports the size it
  // has.
  if (!list.Resize(j->size()))
    return Fail(path, "expected " + std::to_string(list.Size()) + " elements, got " + std::to_string(j->size()));
  for (size_t i = 0; i < j->size(); i++) {
    // The element's frame lets nameless visits reach this value, and its path gives messages such
    // as "items[2]". A bad element does not stop the ones after it.
    _stack.push_back({nullptr, &(*j)[i], {}, path + "[" + std::to_string(i) + "]"});
    list.Element(*this, i);
    _stack.pop_back();
  }
}
