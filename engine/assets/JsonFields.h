#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/JsonFieldWriter.h"

#include "engine/base/Object.h"
#include "engine/base/Status.h"

// Records and objects to and from JSON text through their Fields() list. References are written
// as asset paths ("DamageData/Punch") and read back by loading that asset.
namespace JsonFields {
using json = nlohmann::ordered_json;

RefCodec& AssetPaths();

// A plain record: has Fields(visitor) and is not an engine object.
template <class R>
concept PlainRecord = field_detail::HasFields<R> && !std::is_base_of_v<Object, R>;

enum class EnumStyle { Names, Numbers };

template <PlainRecord R>
json ToJson(R& record, EnumStyle enums = EnumStyle::Names) {
  json j = json::object();
  JsonFieldWriter w(j, &AssetPaths());
  w.SetEnumsAsNumbers(enums == EnumStyle::Numbers);
  field_detail::RecordOf<R> slot(record);
  slot.Visit(w);
  return j;
}
// A data asset with its type first ("$type"), as the asset files hold it.
json ToJson(Object& obj);

// Reads into `record`; problems are logged with `source` and keep the fields' defaults.
// False when anything was reported.
template <PlainRecord R>
bool FromJson(const json& j, R& record, const std::string& source) {
  JsonFieldReader r(j, &AssetPaths(), source);
  r.ReadRecord(record);
  return r.Errors() == 0;
}
bool FromJson(const json& j, Object& obj, const std::string& source);

// Members in declaration order, 4-space indentation, a final newline.
std::string ToText(const json& j);
template <PlainRecord R>
std::string ToText(R& record, EnumStyle enums = EnumStyle::Names) {
  return ToText(ToJson(record, enums));
}

// Limits on JSON from outside: no asset comes near them. The nesting limit keeps every reader that
// recurses over a value (ours and the library's) far from the end of the stack.
inline constexpr int kMaxDepth = 128;
inline constexpr uint64_t kMaxFileBytes = 8u << 20;

// Empty when `text` nests lists and objects at most kMaxDepth deep, else
// "<source>:<line>:<column>: nested deeper than 128 levels". Used before parsing.
std::string CheckDepth(const std::string& text, const std::string& source);

// Parses JSON text; on failure the message is "<source>:<line>:<column>: <reason>".
Status Parse(const std::string& text, const std::string& source, json& out);
template <PlainRecord R>
Status FromText(const std::string& text, R& record, const std::string& source) {
  json j;
  if (Status parsed = Parse(text, source, j); !parsed) return parsed;
  if (!FromJson(j, record, source)) return Status::Fail(source + ": some fields were not read (see the log)");
  return Status::Ok();
}

// Writes through a temporary file and a rename, so a failed write never leaves a half file.
Status WriteFile(const std::string& file, const std::string& text);
}  // namespace JsonFields

// The one way to read a JSON file: through Files, parsed as above. A file that can't be read (a
// folder, missing, larger than kMaxFileBytes) says so ("cannot read <file>: <why>"); bad JSON reads
// "<source>:<line>:<column>: malformed json: ...", too deep JSON "<source>:<line>:<column>: nested ...".
// `source` names the file in messages (the path itself when empty).
Status ReadJsonFile(const std::string& file, nlohmann::ordered_json& out, const std::string& source = {});
