#pragma once
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/FieldVisitor.h"

class RefCodec;

// Reads fields from a JSON object. A missing member keeps its default; a mistyped one keeps its
// default and is reported; members nothing reads are reported as unknown. Each problem is one
// error line: "<source>: <field path>: <problem>".
class JsonFieldReader : public FieldVisitor {
 public:
  // `source` names the file in messages; `prefix` starts every field path (an object and component
  // inside a template). Keys starting with '$' are the file's own and never fields.
  JsonFieldReader(const nlohmann::ordered_json& object, RefCodec* refs, std::string source, std::string prefix = {});

  // Reads an object's or record's fields, then reports unknown members.
  void Read(Object& obj);
  void Read(RecordSlot& record);
  template <class R>
  void ReadRecord(R& record) {
    field_detail::RecordOf<R> slot(record);
    Read(slot);
  }

  bool Reads() const override { return true; }
  int Errors() const { return _errors; }
  // Reports a problem of the object being read (used by the template reader too).
  void Fail(const std::string& path, const std::string& problem);

  void Bool(const char* name, bool& v) override;
  void Int(const char* name, int64_t& v, int64_t min, int64_t max) override;
  void Float(const char* name, float& v) override;
  void Double(const char* name, double& v) override;
  void String(const char* name, std::string& v) override;
  void Enum(const char* name, int64_t& v, const EnumTable& names) override;
  void Floats(const char* name, float* v, int count, int optional) override;
  void FloatIn(const char* name, float& v, const NumberRange& range) override;
  void FloatsIn(const char* name, float* v, int count, const NumberRange& range) override;
  void Ints(const char* name, int64_t* v, int count, int64_t min, int64_t max) override;
  void Reference(const char* name, RefSlot& slot) override;
  void Record(const char* name, RecordSlot& record) override;
  void List(const char* name, ListSlot& list) override;

  // A copy carries what its source holds at run time, unlimited and unset values included: the
  // texts "Infinity", "-Infinity" and "NaN" are numbers to it, and ranges are not checked. Files
  // hold finite numbers, "Infinity" only where a field's range documents it.
  void KeepNonFinite(bool keep) { _keepNonFinite = keep; }

  // Reads a number into a double; false when it is not one. With `nonFiniteText` the texts
  // "Infinity", "-Infinity" and "NaN" count as numbers.
  static bool ToFloat(const nlohmann::ordered_json& j, double& out, bool nonFiniteText = false);

 private:
  struct Frame {
    const nlohmann::ordered_json* object;  // an object, or null while visiting a list element
    const nlohmann::ordered_json* element;
    std::set<std::string> seen;
    std::string path;
  };
  // The value for `name` in the current frame, or null when absent; sets `path` for messages.
  const nlohmann::ordered_json* Find(const char* name, std::string& path);
  void Mistyped(const std::string& path, const char* expected, const nlohmann::ordered_json& got);
  void ReportUnknown(const Frame& f);
  // One number of a float field into `out`; false (reported) when refused.
  void ReadFloats(const char* name, float* v, int count, int optional, const NumberRange* range);
  bool ReadNumber(const nlohmann::ordered_json& j, const std::string& path, const NumberRange* range, float& out);
  void RunFrame(const nlohmann::ordered_json& object, const std::string& path, RecordSlot* record, Object* obj);

  std::vector<Frame> _stack;
  RefCodec* _refs;
  std::string _source;
  std::string _prefix;
  const nlohmann::ordered_json& _root;
  int _errors = 0;
  bool _keepNonFinite = false;
};
