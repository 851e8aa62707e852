/*
 * Applies one arithmetic step to a number and words that step as a short or a long label. Process
 * picks an operand by variation, turns it into a share of the input when it is a percentage, then
 * applies the operation. The labels read the same fields and pass their numbers through
 * FormatValue, which sends percentages to TwoDecimals. Process and the short label both read a
 * range's chosen value when _alwaysRandomise is off.
 */
#include "core/values/FloatModifier.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/strings/TextForm.h"
#include "engine/math/Random.h"

namespace {
// The custom format "#.##": at most two decimals, rounded half away from zero on the value's
// 15 significant digits, no zero before the point and no trailing zeros.
std::string TwoDecimals(double value) {
  char buf[64];
  // The exponent form gives 15 significant digits with a known point position; fabs leaves the
  // sign to be added at the end.
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  std::string digits;
  for (char* p = buf; *p && *p != 'e'; p++)
    if (*p >= '0' && *p <= '9') digits += *p;
  const int exp = std::atoi(std::strchr(buf, 'e') + 1);
  // Digits kept: those down to the hundredths.
  const int keep = exp + 3;
  std::string kept;
  if (keep > 0) {
    // Rounds on the decimal digits: 1234.565 has exponent 3, so six digits are kept, "123456", and
    // the next digit, 5, raises them to "123457", printed as "1234.57".
    if (static_cast<size_t>(keep) < digits.size()) {
      kept = digits.substr(0, static_cast<size_t>(keep));
      if (digits[static_cast<size_t>(keep)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
        // The carry ran through every digit: 9.999 keeps "999", which turns to "000" and needs the
        // leading 1 to become "1000", printed as "10".
        if (i < 0) kept.insert(kept.begin(), '1');
        else kept[static_cast<size_t>(i)]++;
      }
    } else {
      // From 1e13 up, the hundredths lie beyond the 15 digits, so zeros fill the missing places.
      kept = digits + std::string(static_cast<size_t>(keep) - digits.size(), '0');
    }
  } else if (keep == 0 && !digits.empty() && digits[0] >= '5') {
    // The first digit is the thousandths here, so 0.005 rounds up to one hundredth, while 0.004
    // leaves `kept` empty.
    kept = "1";
  }
  // `kept` is the value times 100, as an integer.
  while (kept.size() < 3) kept.insert(kept.begin(), '0');
  // The padding to three digits guarantees a split before the last two: 0.5 gives "050", then
  // whole "0" and fraction "50", and ends as ".5".
  std::string whole = kept.substr(0, kept.size() - 2), frac = kept.substr(kept.size() - 2);
  while (!whole.empty() && whole[0] == '0') whole.erase(0, 1);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  std::string out = whole;
  if (!frac.empty()) out += "." + frac;
  // A value that rounds to nothing, such as -0.004, stays an empty string without a lone minus
  // sign.
  if (value < 0 && !out.empty()) out = "-" + out;
  return out;
}
}  // namespace

float FloatModifier::Process(float input) {
  float a;
  switch (_variation) {
    case VariationType::IntRange:
      a = static_cast<float>(_alwaysRandomise ? Random::Range(_intRange.Min(), _intRange.Max() + 1)
                                              : _intRange.ChosenValue());
      break;
    case VariationType::FloatRange:
      a = _alwaysRandomise ? Random::Range(_floatRange.Min(), _floatRange.Max()) : _floatRange.ChosenValue();
      break;
    default: a = _fixed;
  }
  // The share of the input replaces the percentage as operand: adding 10 percent to 200 makes `a`
  // 20 and the result 220.
  if (_operand == OperandType::Percentage) a = a * 0.01f * input;
  switch (_operation) {
    case OperationType::Add: return a + input;
    case OperationType::Subtract: return input - a;
    case OperationType::Multiply: return a * input;
    case OperationType::Divide: return input / a;
    case OperationType::RaiseToPower: return std::pow(input, a);
  }
  // Reached only when _operation holds a value outside the enum; the input then passes through
  // unchanged.
  return input;
}

std::string FloatModifier::FormatValue(float value) const {
  const bool percent = _operand == OperandType::Percentage;
  // Zero is answered here because TwoDecimals would give an empty string for it. Negative zero
  // compares equal too, so it shows no sign.
  if (value == 0) return percent ? "0%" : "0";
  return percent ? TwoDecimals(value) + "%" : TextForm::Float(value);
}

std::string FloatModifier::RangeLabel(float min, float max) const {
  return TextForm::Concat({"(", FormatValue(min), " - ", FormatValue(max), ")"});
}

std::string FloatModifier::GetShortLabel() {
  std::string label;
  switch (_operation) {
    case OperationType::Add: label = "+ "; break;
    case OperationType::Subtract: label = "- "; break;
    case OperationType::Multiply: label = "X "; break;
    case OperationType::Divide: label = "\u00f7 "; break;
    case OperationType::RaiseToPower: label = "^ "; break;
  }
  switch (_variation) {
    case VariationType::IntRange:
      // With _alwaysRandomise on there is no single operand to show, so the label gives the
      // bounds; otherwise it shows the chosen value.
      label += _alwaysRandomise ? RangeLabel(static_cast<float>(_intRange.Min()), static_cast<float>(_intRange.Max()))
                                : FormatValue(static_cast<float>(_intRange.ChosenValue()));
      break;
    case VariationType::FloatRange:
      label +=
          _alwaysRandomise ? RangeLabel(_floatRange.Min(), _floatRange.Max()) : FormatValue(_floatRange.ChosenValue());
      break;
    case VariationType::FixedValue: label += FormatValue(_fixed); break;
  }
  return label;
}

std::string FloatModifier::GetLongLabel() {
  std::string label;
  switch (_operation) {
    case OperationType::Add: label = "Add "; break;
    case OperationType::Subtract: label = "Subtract "; break;
    case OperationType::Multiply: label = "Multiply by "; break;
    case OperationType::Divide: label = "Divide by "; break;
    case OperationType::RaiseToPower: label = "Raise to the power of "; break;
  }
  switch (_variation) {
    case VariationType::IntRange:
      // Unlike the short label, this one shows a range's bounds whatever _alwaysRandomise says, so
      // it does not read the chosen value.
      label += RangeLabel(static_cast<float>(_intRange.Min()), static_cast<float>(_intRange.Max()));
      break;
    case VariationType::FloatRange: label += RangeLabel(_floatRange.Min(), _floatRange.Max()); break;
    case VariationType::FixedValue: label += FormatValue(_fixed); break;
  }
  return label;
}

// Visits the fixed value and both ranges whichever one _variation selects.
void FloatModifier::Fields(FieldVisitor& v) {
  v.Field("_operation", _operation);
  v.Field("_operand", _operand);
  v.Field("_variation", _variation);
  v.Field("_fixed", _fixed);
  v.Field("_floatRange", _floatRange);
  v.Field("_intRange", _intRange);
  v.Field("_alwaysRandomise", _alwaysRandomise);
}
