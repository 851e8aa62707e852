#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/strings/TextForm.h"

// One line of comma-separated values. An empty field is null (nullopt), not the empty text.
namespace CSV {
using Field = std::optional<std::string>;

// A field for CreateLine: its text form, or null.
struct Value {
  Field text;
  Value(std::nullptr_t) {}
  Value(Field t) : text(std::move(t)) {}
  Value(const char* t) : text(t ? Field(t) : std::nullopt) {}
  Value(std::string t) : text(std::move(t)) {}
  template <class T>
  Value(const T& v) : text(TextForm::Of(v)) {}
};

// Commas inside double quotes do not split; a comma at the very end adds no empty last field. A
// field that is a lone double quote is refused with an argument-out-of-range error.
std::vector<Field> ParseLine(const std::string& line);
// Exactly numColumns columns, missing ones null; more fields than columns are logged as "More fields
// than expected in CSV line." and the columns filled so far are kept.
std::vector<Field> ParseLine(const std::string& line, int numColumns);
// Double quotes doubled; a field with a comma or a quote goes between quotes, others are trimmed.
std::string CreateLine(const std::vector<Value>& fields);
}  // namespace CSV
