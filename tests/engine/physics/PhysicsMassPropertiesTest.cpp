// The mass computation as a pure function: centre, tensor about it and its principal axes, for
// parts given by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/detail/MassProperties.h"

namespace {
// Per unit mass, about a box's own centre.
Vector3 BoxMoments(Vector3 s) {
  return Vector3(s.y * s.y + s.z * s.z, s.x * s.x + s.z * s.z, s.x * s.x + s.y * s.y) * (1.0f / 12);
}

MassPart Box(Vector3 centre, Vector3 size, Quaternion rotation = Quaternion::identity) {
  return {centre, rotation, size.x * size.y * size.z, BoxMoments(size)};
}

// A symmetric tensor: the diagonal, then xy, xz, yz.
struct Tensor {
  float xx, yy, zz, xy, xz, yz;
  float At(int i, int j) const {
    if (i == j) return i == 0 ? xx : i == 1 ? yy : zz;
    const int k = i + j;  // 1: xy, 2: xz, 3: yz
    return k == 1 ? xy : k == 2 ? xz : yz;
  }
};

struct Case {
  std::string name;
  float mass;
  std::vector<MassPart> parts;
  MassOverrides set;
  Vector3 centre;
  Tensor tensor;      // about the centre, on the object's axes
  bool identityAxes;  // a diagonal tensor must not turn the body frame
};

// R diag(moments) R^T, entry (i, j).
float Rebuilt(const MassProperties& m, int i, int j) {
  const Vector3 axes[3] = {m.inertiaRotation * Vector3::right, m.inertiaRotation * Vector3::up,
                           m.inertiaRotation * Vector3::forward};
  const float moments[3] = {m.inertia.x, m.inertia.y, m.inertia.z};
  float sum = 0;
  for (int k = 0; k < 3; k++) {
    const float a[3] = {axes[k].x, axes[k].y, axes[k].z};
    sum += a[i] * moments[k] * a[j];
  }
  return sum;
}
}  // namespace

TEST(PhysicsMassPropertiesTest, CentreTensorAndAxesOfHandMadeBodies) {
  const float c6 = 1.0f / 6;
  MassOverrides setCentre;
  setCentre.centerOfMass = Vector3(1, 0, 0);
  const std::vector<Case> cases = {
      {"unit cube", 2, {Box({0, 0, 0}, {1, 1, 1})}, {}, {0, 0, 0}, {2 * c6, 2 * c6, 2 * c6, 0, 0, 0}, true},
      {"two cubes side by side",
       2,
       {Box({-0.5f, 0, 0}, {1, 1, 1}), Box({0.5f, 0, 0}, {1, 1, 1})},
       {},
       {0, 0, 0},
       {2 * c6, 2 * (c6 + 0.25f), 2 * (c6 + 0.25f), 0, 0, 0},
       true},
      // Mass goes by volume: the double box weighs two thirds and pulls the centre to x = 2.
      {"unequal boxes",
       3,
       {Box({0, 0, 0}, {1, 1, 1}), Box({3, 0, 0}, {2, 1, 1})},
       {},
       {2, 0, 0},
       {1 * c6 + 2 * c6, 1 * c6 + 4 + 2 * (5.0f / 12) + 2 * 1, 1 * c6 + 4 + 2 * (5.0f / 12) + 2 * 1, 0, 0, 0},
       true},
      // A box turned a quarter about z swaps its x and y moments and stays diagonal.
      {"turned box",
       1,
       {Box({0, 0, 0}, {1, 2, 3}, Quaternion::AngleAxis(90, Vector3::forward))},
       {},
       {0, 0, 0},
       {10.0f / 12, 13.0f / 12, 5.0f / 12, 0, 0, 0},
       true},
      // An L of two thin boxes: a product of inertia, so the axes turn onto the diagonals.
      {"L shape",
       2,
       {Box({0.5f, 0, 0}, {1, 0.2f, 0.2f}), Box({0, 0.5f, 0}, {0.2f, 1, 0.2f})},
       {},
       {0.25f, 0.25f, 0},
       {0.08f / 12 + 1.04f / 12 + 0.125f, 0.08f / 12 + 1.04f / 12 + 0.125f, 2.08f / 12 + 0.25f, 0.125f, 0, 0},
       false},
      // A set centre moves the tensor's reference point (parallel axes).
      {"set centre",
       2,
       {Box({0, 0, 0}, {1, 1, 1})},
       setCentre,
       {1, 0, 0},
       {2 * c6, 2 * c6 + 2, 2 * c6 + 2, 0, 0, 0},
       true},
      {"no parts", 1, {}, {}, {0, 0, 0}, {1, 1, 1, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MassProperties m = ComputeMassProperties(c.mass, c.parts, c.set);
    EXPECT_NEAR((m.centerOfMass - c.centre).magnitude(), 0, 1e-5f);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) EXPECT_NEAR(Rebuilt(m, i, j), c.tensor.At(i, j), 1e-5f) << i << j;
    if (c.identityAxes) EXPECT_EQ(m.inertiaRotation, Quaternion::identity);
    else EXPECT_GT(Quaternion::Angle(m.inertiaRotation, Quaternion::identity), 10.0f);
  }
}

TEST(PhysicsMassPropertiesTest, SetValuesReplaceOnlyTheirOwnPart) {
  const std::vector<MassPart> parts = {Box({0.5f, 0, 0}, {1, 0.2f, 0.2f}), Box({0, 0.5f, 0}, {0.2f, 1, 0.2f})};
  const MassProperties computed = ComputeMassProperties(2, parts);

  MassOverrides moments;
  moments.inertia = Vector3(1, 2, 3);
  const MassProperties withMoments = ComputeMassProperties(2, parts, moments);
  EXPECT_EQ(withMoments.inertia, Vector3(1, 2, 3));
  EXPECT_EQ(withMoments.inertiaRotation, computed.inertiaRotation);
  EXPECT_EQ(withMoments.centerOfMass, computed.centerOfMass);

  // A set rotation takes the tensor's moments about its own axes: identity gives the diagonal.
  MassOverrides axes;
  axes.inertiaRotation = Quaternion::identity;
  const MassProperties withAxes = ComputeMassProperties(2, parts, axes);
  EXPECT_EQ(withAxes.inertiaRotation, Quaternion::identity);
  EXPECT_NEAR(withAxes.inertia.x, 0.08f / 12 + 1.04f / 12 + 0.125f, 1e-5f);
  EXPECT_NEAR(withAxes.inertia.z, 2.08f / 12 + 0.25f, 1e-5f);
}
