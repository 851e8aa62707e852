#pragma once
#include <string>

#include "engine/base/FieldVisitor.h"
#include "mathlib/FloatRange.h"
#include "mathlib/IntRange.h"

// An arithmetic change to a number (add, subtract, multiply, divide, raise to a power) by a
// constant or by a percentage of the input, with a fixed or ranged operand, and its labels.
class FloatModifier {
 public:
  enum class OperationType { Add = 0, Subtract = 1, Multiply = 2, Divide = 3, RaiseToPower = 4 };
  enum class OperandType { Constant = 0, Percentage = 1 };
  enum class VariationType { FixedValue = 0, FloatRange = 1, IntRange = 2 };

  FloatModifier() = default;
  FloatModifier(OperationType operation, OperandType operand, float value)
      : _operation(operation), _operand(operand), _fixed(value) {}

  OperationType Operation() const { return _operation; }
  void SetOperation(OperationType v) { _operation = v; }
  OperandType Operand() const { return _operand; }
  void SetOperand(OperandType v) { _operand = v; }
  VariationType Variation() const { return _variation; }
  void SetVariation(VariationType v) { _variation = v; }

  // Reading a range's kept value draws it first, so a label may fix what Process later uses.
  float Process(float input);
  std::string GetShortLabel();
  std::string GetLongLabel();

  // Ranged operands (public so that data and tools can set them).
  FloatRange& floatRange() { return _floatRange; }
  IntRange& intRange() { return _intRange; }
  void SetAlwaysRandomise(bool v) { _alwaysRandomise = v; }

  void Fields(FieldVisitor& v);

 private:
  std::string FormatValue(float value) const;
  // "(min - max)".
  std::string RangeLabel(float min, float max) const;

  OperationType _operation = OperationType::Add;
  OperandType _operand = OperandType::Constant;
  VariationType _variation = VariationType::FixedValue;
  float _fixed = 0;
  FloatRange _floatRange;
  IntRange _intRange;
  bool _alwaysRandomise = false;
};

CO_ENUM_NAMES(FloatModifier::OperationType, {FloatModifier::OperationType::Add, "Add"},
              {FloatModifier::OperationType::Subtract, "Subtract"},
              {FloatModifier::OperationType::Multiply, "Multiply"}, {FloatModifier::OperationType::Divide, "Divide"},
              {FloatModifier::OperationType::RaiseToPower, "RaiseToPower"});
CO_ENUM_NAMES(FloatModifier::OperandType, {FloatModifier::OperandType::Constant, "Constant"},
              {FloatModifier::OperandType::Percentage, "Percentage"});
CO_ENUM_NAMES(FloatModifier::VariationType, {FloatModifier::VariationType::FixedValue, "FixedValue"},
              {FloatModifier::VariationType::FloatRange, "FloatRange"},
              {FloatModifier::VariationType::IntRange, "IntRange"});
