/*
 * Pins down the vector, cardinal, quaternion and matrix helpers, and a comparer that orders
 * vectors by length. Much of it concerns conventions a caller could get wrong: which way angles
 * grow, which side a diagonal falls on, and how halves round. The rest covers inputs such as NaN,
 * zero length and enum values outside their range, some of which give a defined result while
 * others throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/LibraryError.h"
#include "engine/math/Matrix4x4.h"
#include "mathlib/CardinalExtensions.h"
#include "mathlib/MatrixExtensions.h"
#include "mathlib/QuaternionExtensions.h"
#include "mathlib/VectorExtensions.h"
#include "mathlib/VectorMagnitudeComparer.h"

namespace {
using namespace VectorExtensions;
// NaN never equals itself, so results that carry it are checked with isnan rather than by
// comparing whole vectors.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(VectorExtensionsTest, CopyWithOneComponent) {
  EXPECT_EQ(WithY(Vector3(1, 2, 3), 5), Vector3(1, 5, 3));
  Vector3 n = WithZ(Vector3(kNaN, 2, 3), 7);
  EXPECT_TRUE(std::isnan(n.x));
  EXPECT_EQ(n.z, 7.0f);
  EXPECT_EQ(PlusY(Vector2(1, 2), 0.5f), Vector2(1, 2.5f));
  EXPECT_EQ(MultiplyY(Vector3(1, 2, 3), 0), Vector3(1, 0, 3));
  // The sign bit is read directly because -0 and 0 compare equal.
  EXPECT_TRUE(std::signbit(WithX(Vector3(1, -0.0f, 0), 2).y));  // signed zero copied exactly
  EXPECT_EQ(MultiplyComponentWise(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  // Division by a zero component follows float rules, giving infinity rather than an error.
  EXPECT_TRUE(std::isinf(DivideComponentWise(Vector2(1, 1), Vector2(0, 1)).x));
  // A zero vector has no direction to stretch, so it stays zero whatever length is asked for.
  EXPECT_EQ(WithMagnitude(Vector3::zero, 5), Vector3::zero);
  // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2, -2.5 to -2.
  EXPECT_EQ(Rounded(Vector3(0.5f, 1.5f, -2.5f)), Vector3(0, 2, -2));
  EXPECT_EQ(Floored(Vector2(-0.5f, 1.5f)), Vector2(-1, 1));
  EXPECT_FLOAT_EQ(Cross(Vector2(1, 0), Vector2(0, 1)), 1.0f);
  EXPECT_TRUE(HasNaNComponent(Vector3(0, 0, kNaN)));
}

TEST(VectorExtensionsTest, PlaneAngles) {
  struct Case {
    float actual, expected;
  };
  // Angles of a Vector2 grow anticlockwise from up: left is 90, down 180, right 270. The Vector3
  // overload ignores z and grows the other way, so right is 90. Both give 360 rather than 0 for
  // straight up, and also for a zero or vanishingly short vector, while AngleXZ gives 0 for
  // straight ahead.
  const Case cases[] = {
      {Angle(Vector2(0, 1)), 360},     {Angle(Vector2(1, 0)), 270},    {Angle(Vector2(-1, 0)), 90},
      {Angle(Vector2(0, -1)), 180},    {Angle(Vector2(0, 0)), 360},    {Angle(Vector3(1, 0, 7)), 90},
      {Angle(Vector3(-1, 0, 0)), 270}, {AngleXZ(Vector3(0, 5, 1)), 0}, {Angle(Vector3(-1e-20f, 0, 0)), 360},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-4f);
  // A positive angle turns clockwise, taking up to right.
  Vector2 r = Rotated(Vector2(0, 1), 90);
  EXPECT_NEAR(r.x, 1.0f, 1e-6f);
  EXPECT_NEAR(r.y, 0.0f, 1e-6f);
}

TEST(VectorExtensionsTest, CardinalsFromVectors) {
  // With four directions an exact diagonal goes to Up or Down, never to a side; only with eight
  // does it keep a direction of its own.
  EXPECT_EQ(ToCardinal4(Vector2(1, 1)), Cardinal4::Up);
  EXPECT_EQ(ToCardinal4(Vector2(-1, 1)), Cardinal4::Up);
  EXPECT_EQ(ToCardinal4(Vector2(-1, -1)), Cardinal4::Down);
  EXPECT_EQ(ToCardinal4(Vector2(1, -1)), Cardinal4::Down);
  EXPECT_EQ(ToCardinal4(Vector2(1, 0)), Cardinal4::Right);
  EXPECT_EQ(ToCardinal4(Vector2(-1, 0)), Cardinal4::Left);
  EXPECT_EQ(ToCardinal8(Vector2(1, 1)), Cardinal8::NorthEast);
  EXPECT_EQ(ToCardinal8(Vector2(-1, 0)), Cardinal8::West);
  EXPECT_EQ(ToCardinal8(Vector2(-1, -1)), Cardinal8::SouthWest);
  // Snapping returns a unit vector along the nearest direction, so the input's length is lost.
  Vector2 snapped = SnapToCardinal4(Vector2(0.9f, 0.2f));
  EXPECT_NEAR(snapped.x, 1.0f, 1e-6f);
  EXPECT_NEAR(snapped.y, 0.0f, 1e-6f);
  // The nearest of eight directions is the north-east diagonal, whose components are each 1 /
  // sqrt(2).
  Vector2 diagonal = SnapToCardinal8(Vector2(0.5f, 0.6f));
  EXPECT_NEAR(diagonal.x, 0.70710677f, 1e-6f);
}

TEST(CardinalExtensionsTest, RotationsAndConversions) {
  using namespace CardinalExtensions;
  EXPECT_EQ(RotatedClockwise(Cardinal4::Left), Cardinal4::Up);
  // Steps wrap round: five quarter turns are one full turn plus one, ending at Right.
  EXPECT_EQ(RotatedClockwise(Cardinal4::Up, 5), Cardinal4::Right);
  EXPECT_EQ(RotatedAntiClockwise(Cardinal8::North), Cardinal8::NorthWest);
  EXPECT_EQ(Reverse(Cardinal4::Left), Cardinal4::Right);
  // A value outside the enum is wrapped rather than refused: 5 plus a half turn of 2 is 7, which
  // leaves 3 modulo 4.
  EXPECT_EQ(static_cast<int>(Reverse(static_cast<Cardinal4>(5))), 3);
  EXPECT_EQ(ToVector(Cardinal8::NorthWest), -ToVector(Cardinal8::SouthEast));
  EXPECT_EQ(ToVector(Cardinal8::NorthWest), Vector2(-0.70710677f, 0.70710677f));
  EXPECT_EQ(ToVector3XZ(Cardinal4::Down), Vector3(0, 0, -1));
  EXPECT_EQ(ToCardinal4(Cardinal8::SouthEast), Cardinal4::Right);
  EXPECT_EQ(ToCardinal8(Cardinal4::Left), Cardinal8::West);
  // Cardinal angles are measured clockwise from North, so SouthWest is 180 + 45.
  EXPECT_EQ(Angle(Cardinal8::SouthWest), 225.0f);
  // Caught by hand because the error's kind is checked too; FAIL ends the test if nothing is
  // thrown.
  try {
    Angle(static_cast<Cardinal8>(8));
    FAIL();
  } catch (const LibraryError& e) {
    EXPECT_EQ(e.kind(), LibraryError::Kind::Argument);
  }
  EXPECT_THROW(ToVector(static_cast<Cardinal4>(4)), LibraryError);
}

TEST(QuaternionExtensionsTest, ValidityReflectionAndMatrices) {
  using namespace QuaternionExtensions;
  EXPECT_TRUE(IsValid(Quaternion::identity));
  EXPECT_FALSE(IsValid(Quaternion(0, 0, 0, 0)));
  EXPECT_FALSE(IsValid(Quaternion(kNaN, 0, 0, 1)));
  // Normalising a zero quaternion divides by a zero length, so the result is NaN, not identity.
  EXPECT_TRUE(std::isnan(Normalized(Quaternion(0, 0, 0, 0)).w));
  Quaternion q = Quaternion::Euler(0, 30, 0);
  EXPECT_TRUE(AddRotation(q, q) == Quaternion::Euler(0, 60, 0));
  EXPECT_TRUE(SubtractRotation(q, q) == Quaternion::identity);
  // Mirroring across the plane whose normal is right turns a yaw of 30 into -30. The forward
  // vectors are compared, since those show the turn whatever sign the quaternion has.
  Quaternion mirrored = Reflect(q, Vector3::right);
  EXPECT_LT(Vector3::Distance(GetForwardVector(mirrored), Quaternion::Euler(0, -30, 0) * Vector3::forward), 1e-5f);
  EXPECT_EQ(GetLeftVector(Quaternion::identity), Vector3::left);

  // The three scales differ, so a decomposition that left scale in the rotation, or swapped axes,
  // would show up.
  Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(2, 3, 4));
  EXPECT_EQ(MatrixExtensions::GetTranslation(m), Vector3(1, 2, 3));
  EXPECT_LT(Quaternion::Angle(MatrixExtensions::GetRotation(m), Quaternion::Euler(10, 20, 30)), 0.05f);
  EXPECT_LT(Vector3::Distance(MatrixExtensions::GetScale(m), Vector3(2, 3, 4)), 1e-5f);
  Matrix4x4 bottom = Matrix4x4::identity;
  bottom.m30 = 1;  // a bottom-row entry enlarges the scale
  // The x scale is the length of the whole first column, here (1, 0, 0, 1), hence sqrt(2).
  EXPECT_NEAR(MatrixExtensions::GetScale(bottom).x, std::sqrt(2.0f), 1e-6f);
}

TEST(VectorMagnitudeComparerTest, OrdersByLengthWithNaNFirst) {
  VectorMagnitudeComparer c;
  EXPECT_EQ(c.Compare(Vector3(3, 0, 0), Vector3(0, 4, 0)), -1);
  EXPECT_EQ(c.Compare(Vector3(0, 4, 0), Vector3(4, 0, 0)), 0);
  // NaN ranks below each real length and equal to another NaN, so the ordering stays consistent
  // when such vectors are sorted.
  EXPECT_EQ(c.Compare(Vector3(kNaN, 0, 0), Vector3(0, 1, 0)), -1);
  EXPECT_EQ(c.Compare(Vector3(kNaN, 0, 0), Vector3(0, kNaN, 0)), 0);
}
}  // namespace
