/*
 * Formats floating-point numbers and engine objects as text, and joins string pieces. Float and
 * Double share one routine that takes its digits from std::to_chars and places the decimal point
 * itself; they differ in the exponent at which scientific form begins, 7 or 15.
 */
#include "core/strings/TextForm.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/base/TypeInfo.h"

namespace {
// Shortest round-trip digits, printed fixed unless the exponent is large or very negative
// (scientific with a signed exponent of at least two digits, "1E+20").
template <class F>
std::string Shortest(F value, int maxFixedExponent) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  char buf[64];
  // Scientific output has a fixed shape that splits at 'e': 1500 arrives as "1.5e+03", giving
  // digits "15" and exponent 3.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  const auto epos = sci.find('e');
  std::string mant = sci.substr(0, epos);
  const int exp = std::stoi(sci.substr(epos + 1));
  bool neg = false;
  if (mant[0] == '-') {
    neg = true;
    mant.erase(0, 1);
  }
  std::string digits;
  for (char c : mant)
    if (c != '.') digits += c;
  std::string out = neg ? "-" : "";
  if (exp >= maxFixedExponent || exp < -5) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1);
    }
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
    return out + e;
  }
  // 0.0015 has exponent -3, so two zeros come before "15".
  if (exp < 0) return out + "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
  const size_t intDigits = static_cast<size_t>(exp) + 1;
  // Pads with zeros when the digits end before the decimal point: "15" with exponent 3 becomes
  // "1500". Otherwise the point goes inside, as in 12.5.
  if (digits.size() <= intDigits) return out + digits + std::string(intDigits - digits.size(), '0');
  return out + digits.substr(0, intDigits) + "." + digits.substr(intDigits);
}
}  // namespace

namespace TextForm {
std::string Concat(std::initializer_list<std::string_view> parts) {
  size_t n = 0;
  for (auto p : parts) n += p.size();
  std::string out;
  out.reserve(n);
  for (auto p : parts) out.append(p);
  return out;
}

std::string Float(float value) { return Shortest(value, 7); }
std::string Double(double value) { return Shortest(value, 15); }
std::string OfObject(const Object* obj) {
  // A destroyed object reads the same as a null pointer.
  if (!obj || !obj->IsAlive()) return "null";
  return obj->name() + " (" + obj->GetType().Name() + ")";
}
}  // namespace TextForm
