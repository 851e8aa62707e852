/*
 * Converts objects to JSON and back, and moves JSON text to and from files. Both conversions share
 * one codec for asset references. Text is checked for nesting depth before it is parsed, and parse
 * failures come back as a Status with a line and column instead of an exception.
 */
#include "engine/assets/JsonFields.h"

#include <algorithm>

#include "engine/assets/detail/AssetRefCodec.h"
#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"
#include "engine/platform/Files.h"

namespace JsonFields {

RefCodec& AssetPaths() {
  static AssetRefCodec codec("");
  return codec;
}

json ToJson(Object& obj) {
  json j = json::object();
  // Stored first so that it leads the output; the reader passes over keys starting with '$'.
  j["$type"] = obj.GetType().Name();
  JsonFieldWriter w(j, &AssetPaths());
  obj.Fields(w);
  return j;
}

// False means at least one problem was logged; fields that read well are still set on obj.
bool FromJson(const json& j, Object& obj, const std::string& source) {
  JsonFieldReader r(j, &AssetPaths(), source);
  r.Read(obj);
  return r.Errors() == 0;
}

// Invalid UTF-8 is written as the replacement character, where the default handler would throw.
std::string ToText(const json& j) { return j.dump(4, ' ', false, json::error_handler_t::replace) + "\n"; }

namespace {
// "<source>:<line>:<column>" of the byte at `end`.
std::string Where(const std::string& text, size_t end, const std::string& source) {
  // Lines and columns count from 1, and columns count bytes. In "{\n  x", offset 4 is the x and
  // gives 2:3.
  end = std::min(end, text.size());
  int line = 1, column = 1;
  for (size_t i = 0; i < end; i++) {
    if (text[i] == '\n') {
      line++;
      column = 1;
    } else {
      column++;
    }
  }
  return source + ":" + std::to_string(line) + ":" + std::to_string(column);
}
}  // namespace

// Returns an empty string when the depth is acceptable; exactly kMaxDepth levels still pass.
// Brackets inside strings don't count, and whether brackets match is left to the parser.
std::string CheckDepth(const std::string& text, const std::string& source) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\') i++;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth)
        return Where(text, i, source) + ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
    } else if (c == ']' || c == '}') {
      depth--;
    }
  }
  return {};
}

Status Parse(const std::string& text, const std::string& source, json& out) {
  if (std::string deep = CheckDepth(text, source); !deep.empty()) return Status::Fail(deep);
  try {
    // A parse that throws never reaches the assignment, so `out` keeps its old value on failure.
    out = json::parse(text);
    return Status::Ok();
  } catch (const json::parse_error& e) {
    std::string what = e.what();
    // nlohmann's text starts "[json.exception.parse_error.101] parse error at line 1, column 2: ".
    auto colon = what.find(": ");
    // Drops the library's own prefix and position, as the message gets its own from Where. The
    // library's byte count starts at 1, so byte 5 becomes offset 4.
    std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
    // The reader's byte offset as a line and column.
    return Status::Fail(Where(text, e.byte == 0 ? 0 : e.byte - 1, source) + ": malformed json: " + reason);
  } catch (const std::exception& e) {
    return Status::Fail(source + ": malformed json: " + e.what());
  }
}

Status WriteFile(const std::string& file, const std::string& text) {
  const Status written = Files::WriteAllText(file, text);
  if (!written) return Status::Fail("can't write " + file + ": " + written.message);
  return written;
}
}  // namespace JsonFields

Status ReadJsonFile(const std::string& file, nlohmann::ordered_json& out, const std::string& source) {
  std::string text;
  // A failed read, which includes the size limit passed here, returns before `out` is touched.
  if (Status read = Files::ReadAllText(file, text, JsonFields::kMaxFileBytes); !read) return read;
  return JsonFields::Parse(text, source.empty() ? file : source, out);
}
