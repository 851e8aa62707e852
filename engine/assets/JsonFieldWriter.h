#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/FieldVisitor.h"

class RefCodec;

// Writes fields into a JSON object, members in declaration order.
class JsonFieldWriter : public FieldVisitor {
 public:
  // `refs` encodes references; without one, references are written as null.
  JsonFieldWriter(nlohmann::ordered_json& out, RefCodec* refs);
  // Files whose format stores enums as their integers (readers take either).
  void SetEnumsAsNumbers(bool on) { _enumsAsNumbers = on; }

  void Bool(const char* name, bool& v) override;
  void Int(const char* name, int64_t& v, int64_t min, int64_t max) override;
  void Float(const char* name, float& v) override;
  void Double(const char* name, double& v) override;
  void String(const char* name, std::string& v) override;
  void Enum(const char* name, int64_t& v, const EnumTable& names) override;
  void Floats(const char* name, float* v, int count, int optional) override;
  void Ints(const char* name, int64_t* v, int count, int64_t min, int64_t max) override;
  void Reference(const char* name, RefSlot& slot) override;
  void Record(const char* name, RecordSlot& record) override;
  void List(const char* name, ListSlot& list) override;

  // A float as the shortest decimal that reads back to the same float; non-finite values as text.
  static nlohmann::ordered_json FloatValue(float v);

 private:
  nlohmann::ordered_json& Slot(const char* name);
  std::vector<nlohmann::ordered_json*> _stack;
  RefCodec* _refs;
  bool _enumsAsNumbers = false;
};
