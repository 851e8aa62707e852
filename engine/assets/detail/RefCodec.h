#pragma once
#include <string>

#include <nlohmann/json.hpp>

class Object;
class TypeInfo;

// How reference fields are written and read: by asset path and template path in files, by
// position in a table when copying.
class RefCodec {
 public:
  virtual ~RefCodec() = default;
  virtual nlohmann::ordered_json Encode(Object* obj) = 0;
  // Resolves a non-null `value` for a slot of `type`; false with a short reason when it can't.
  virtual bool Decode(const nlohmann::ordered_json& value, const TypeInfo& type, Object*& out, std::string& error) = 0;
};
