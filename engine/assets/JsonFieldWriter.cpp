/*
 * Builds a JSON tree from a Fields() visit. The top of a stack of node pointers is the container
 * being filled, and Slot gives the place in it for the next value. Records and lists push their
 * own node, visit their contents and pop again. A parent gets no new members while its child is on
 * the stack, which keeps the child's pointer valid.
 */
#include "engine/assets/JsonFieldWriter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/assets/detail/RefCodec.h"

using json = nlohmann::ordered_json;

// Members already in an object are kept, so a caller can put its own keys first; anything else is
// replaced by an empty object.
JsonFieldWriter::JsonFieldWriter(json& out, RefCodec* refs) : _refs(refs) {
  if (!out.is_object()) out = json::object();
  _stack.push_back(&out);
}

// A null name appends to the current list; a name creates the member or returns the existing one
// to be overwritten.
json& JsonFieldWriter::Slot(const char* name) {
  json& cur = *_stack.back();
  if (!name) {
    cur.push_back(nullptr);
    return cur.back();
  }
  return cur[name];
}

json JsonFieldWriter::FloatValue(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // Plain decimals in the files: 0.1f is written 0.1, not 0.10000000149011612.
  char buf[32];
  // Tries more digits until the text reads back as the same float: 0.25 fails as "0.2" and stops
  // at "0.25". Nine digits are enough for any finite float.
  for (int p = 1; p <= 9; p++) {
    std::snprintf(buf, sizeof buf, "%.*g", p, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  double d = std::strtod(buf, nullptr);
  // Negative zero stays a double, since an integer would lose its sign. Other whole values below
  // 2^53 become integers, so 3.0f is written as 3.
  if (d == 0.0 && std::signbit(d)) return d;
  if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0) return static_cast<int64_t>(d);
  return d;
}

void JsonFieldWriter::Bool(const char* name, bool& v) { Slot(name) = v; }
void JsonFieldWriter::Int(const char* name, int64_t& v, int64_t, int64_t) { Slot(name) = v; }
void JsonFieldWriter::Float(const char* name, float& v) { Slot(name) = FloatValue(v); }
void JsonFieldWriter::Double(const char* name, double& v) {
  // JSON has no number for these values, and the library would dump them as null.
  if (std::isnan(v)) Slot(name) = "NaN";
  else if (std::isinf(v)) Slot(name) = v > 0 ? "Infinity" : "-Infinity";
  else Slot(name) = v;
}
void JsonFieldWriter::String(const char* name, std::string& v) { Slot(name) = v; }

void JsonFieldWriter::Enum(const char* name, int64_t& v, const EnumTable& names) {
  const char* n = _enumsAsNumbers ? nullptr : names.NameOf(v);
  if (n) Slot(name) = n;
  else Slot(name) = v;  // a value without a name (a mask) stays readable as a number
}

void JsonFieldWriter::Floats(const char* name, float* v, int count, int) {
  json arr = json::array();
  for (int i = 0; i < count; i++) arr.push_back(FloatValue(v[i]));
  Slot(name) = std::move(arr);
}

void JsonFieldWriter::Ints(const char* name, int64_t* v, int count, int64_t, int64_t) {
  json arr = json::array();
  for (int i = 0; i < count; i++) arr.push_back(v[i]);
  Slot(name) = std::move(arr);
}

void JsonFieldWriter::Reference(const char* name, RefSlot& slot) {
  Object* obj = slot.Get();
  Slot(name) = (obj && _refs) ? _refs->Encode(obj) : json(nullptr);
}

void JsonFieldWriter::Record(const char* name, RecordSlot& record) {
  json& s = Slot(name);
  // Set before the visit, so a record without fields is still written as an empty object.
  s = json::object();
  _stack.push_back(&s);
  record.Visit(*this);
  _stack.pop_back();
}

void JsonFieldWriter::List(const char* name, ListSlot& list) {
  json& s = Slot(name);
  s = json::array();
  _stack.push_back(&s);
  for (size_t i = 0; i < list.Size(); i++) list.Element(*this, i);
  _stack.pop_back();
}
