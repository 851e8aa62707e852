/*
 * Turns a line into fields and back. Split walks the characters and cuts at commas outside quotes,
 * ParseField cleans each piece, and the two ParseLine forms differ in where the fields go and when
 * Split must stop. CreateLine does the quoting in the other direction.
 */
#include "core/io/CSV.h"

#include "core/strings/Utf8.h"
#include "engine/base/Debug.h"
#include "engine/base/LibraryError.h"
#include "mathlib/CollectionErrors.h"

namespace CSV {
namespace {
Field ParseField(const std::string& raw) {
  // Trimming comes before the quotes are removed, so spaces inside quotes survive. A quoted field
  // with nothing in it gives empty text, not null.
  std::string field = Utf8::Trim(raw);
  if (field.empty()) return std::nullopt;
  if (field.front() == '"') {
    if (field.size() == 1)
      throw LibraryError("Malformed CSV field: a lone double quote.", LibraryError::Kind::ArgumentOutOfRange, "field");
    field = field.substr(1, field.size() - 2);
  }
  if (field.find("\"\"") == std::string::npos) return field;
  std::string unquoted;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') continue;
    unquoted += field[i];
  }
  return unquoted;
}

// Calls `add` with each field in order; `full` answers whether no column is left.
template <class Add, class Full>
void Split(const std::string& line, Add&& add, Full&& full) {
  size_t start = 0;
  bool inQuotes = false;
  for (size_t i = 0; i < line.size(); ++i) {
    // Checked before each character, so filling the last column is no error unless characters
    // follow. With two columns, a,b, passes and a,b,c is logged at the c.
    if (full()) {
      Debug::LogError("More fields than expected in CSV line.");
      return;
    }
    char c = line[i];
    // A doubled quote flips the flag twice and leaves it as it was, so a comma after it is still
    // inside the field.
    if (c == '"') inQuotes = !inQuotes;
    if (c == ',' && !inQuotes) {
      add(ParseField(line.substr(start, i - start)));
      start = i + 1;
    } else if (i == line.size() - 1) {
      add(ParseField(line.substr(start)));
    }
  }
}
}  // namespace

std::vector<Field> ParseLine(const std::string& line) {
  std::vector<Field> fields;
  Split(
      line, [&](Field f) { fields.push_back(std::move(f)); }, [] { return false; });
  return fields;
}

std::vector<Field> ParseLine(const std::string& line, int numColumns) {
  // Must precede the cast, which would turn a negative count into a huge size.
  if (numColumns < 0) CollectionErrors::ArgumentOutOfRange("numColumns");
  std::vector<Field> columns(static_cast<size_t>(numColumns));
  size_t filled = 0;
  Split(
      line, [&](Field f) { columns[filled++] = std::move(f); }, [&] { return filled == columns.size(); });
  return columns;
}

std::string CreateLine(const std::vector<Value>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    std::string text;
    // Quotes are doubled before the test below, and null is written as nothing between its commas.
    // The text 6" pipe, long becomes "6"" pipe, long".
    for (char c : fields[i].text.value_or("")) {
      text += c;
      if (c == '"') text += '"';
    }
    if (i > 0) line += ',';
    if (text.find_first_of(",\"") != std::string::npos) {
      line += '"' + text + '"';
    } else {
      line += Utf8::Trim(text);
    }
  }
  return line;
}
}  // namespace CSV
