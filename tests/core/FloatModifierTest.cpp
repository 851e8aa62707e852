/*
 * Tests a number modifier made of an operation, an operand kind and a value that is fixed or drawn
 * from a range. Process applies it to an input, while the short and long labels describe it in
 * text. The random tests start from a fixed seed so that their results repeat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/strings/TextForm.h"
#include "core/values/FloatModifier.h"
#include "engine/math/Random.h"

namespace {
using Op = FloatModifier::OperationType;
using Operand = FloatModifier::OperandType;
using Var = FloatModifier::VariationType;

TEST(FloatModifierTest, ProcessByOperationAndOperand) {
  struct Case {
    Op op;
    Operand operand;
    float value, input, expected;
  };
  // A percentage is taken of the input: 25 percent of 80 is 20, which leaves 60. For powers the
  // input is the base, so 3 to the power of 2 gives 9.
  const std::vector<Case> cases = {
      {Op::Add, Operand::Constant, 2, 3, 5},          {Op::Subtract, Operand::Constant, 2, 3, 1},
      {Op::Multiply, Operand::Constant, 2, 3, 6},     {Op::Divide, Operand::Constant, 2, 3, 1.5f},
      {Op::RaiseToPower, Operand::Constant, 2, 3, 9}, {Op::Subtract, Operand::Percentage, 25, 80, 60},
      {Op::Add, Operand::Percentage, 50, 10, 15},
  };
  for (auto& c : cases) EXPECT_FLOAT_EQ(FloatModifier(c.op, c.operand, c.value).Process(c.input), c.expected);
  // Dividing by zero is not refused; it gives infinity.
  EXPECT_TRUE(std::isinf(FloatModifier(Op::Divide, Operand::Constant, 0).Process(1)));
}

TEST(FloatModifierTest, RandomisedIntRangeCoversBothEnds) {
  Random::InitState(11);
  FloatModifier m(Op::Add, Operand::Constant, 0);
  m.SetVariation(Var::IntRange);
  m.intRange() = IntRange(1, 3);
  m.SetAlwaysRandomise(true);
  std::set<float> seen;
  // Adding to 0 returns the drawn number itself, and 200 draws are ample to meet all three values.
  for (int i = 0; i < 200; i++) seen.insert(m.Process(0));
  EXPECT_EQ(seen, (std::set<float>{1, 2, 3}));
}

TEST(FloatModifierTest, KeptRangeValueIsFixedByTheLabel) {
  Random::InitState(5);
  FloatModifier m(Op::Multiply, Operand::Constant, 0);
  m.SetVariation(Var::FloatRange);
  m.floatRange() = FloatRange(2, 4);
  // Asking for the short label settles the draw, so it comes before ChosenValue is read; Process
  // then uses the same number.
  const std::string label = m.GetShortLabel();
  const float kept = m.floatRange().ChosenValue();
  EXPECT_EQ(label, "X " + TextForm::Float(kept));
  EXPECT_FLOAT_EQ(m.Process(1), kept);
  EXPECT_EQ(m.GetLongLabel(), "Multiply by (2 - 4)");
  m.SetAlwaysRandomise(true);
  // With a new draw each time there is no single number to show, so the short label gives the
  // range.
  EXPECT_EQ(m.GetShortLabel(), "X (2 - 4)");
}

TEST(FloatModifierTest, Labels) {
  EXPECT_EQ(FloatModifier(Op::Divide, Operand::Constant, 4).GetShortLabel(), "\u00f7 4");
  EXPECT_EQ(FloatModifier(Op::Multiply, Operand::Percentage, 150).GetShortLabel(), "X 150%");
  EXPECT_EQ(FloatModifier(Op::Multiply, Operand::Percentage, 150).GetLongLabel(), "Multiply by 150%");
  // The zero before the point is dropped and 12.345 is rounded to two decimals, but a plain zero
  // still prints as 0.
  EXPECT_EQ(FloatModifier(Op::Add, Operand::Percentage, 0.5f).GetShortLabel(), "+ .5%");
  EXPECT_EQ(FloatModifier(Op::Add, Operand::Percentage, 12.345f).GetShortLabel(), "+ 12.35%");
  EXPECT_EQ(FloatModifier(Op::Subtract, Operand::Percentage, 0).GetShortLabel(), "- 0%");
  EXPECT_EQ(FloatModifier(Op::Subtract, Operand::Constant, 0).GetLongLabel(), "Subtract 0");
  EXPECT_EQ(FloatModifier(Op::RaiseToPower, Operand::Constant, 2.5f).GetLongLabel(), "Raise to the power of 2.5");
  EXPECT_EQ(FloatModifier(Op::RaiseToPower, Operand::Constant, 2.5f).GetShortLabel(), "^ 2.5");
  EXPECT_EQ(FloatModifier(Op::Add, Operand::Percentage, -0.25f).GetShortLabel(), "+ -.25%");
  FloatModifier ranged(Op::Add, Operand::Percentage, 0);
  ranged.SetVariation(Var::IntRange);
  ranged.intRange() = IntRange(0, 5);
  // Each end of the range carries its own percent sign.
  EXPECT_EQ(ranged.GetLongLabel(), "Add (0% - 5%)");
}
}  // namespace
