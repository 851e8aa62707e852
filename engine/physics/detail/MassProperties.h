#pragma once
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// One collider of a body, as the mass computation sees it.
struct MassPart {
  Vector3 position;                            // shape centre in the body's object frame
  Quaternion rotation = Quaternion::identity;  // shape axes in that frame
  float volume = 0;                            // share of the mass goes by volume
  Vector3 unitMoments;                         // principal moments per unit mass, on the shape's axes
};

// Centre of mass and principal moments in the object frame; the body frame is (centre, rotation).
struct MassProperties {
  Vector3 centerOfMass;
  Quaternion inertiaRotation = Quaternion::identity;
  Vector3 inertia = Vector3::one;
};

// Values set by hand; each replaces its computed counterpart on its own.
struct MassOverrides {
  std::optional<Vector3> centerOfMass;
  std::optional<Quaternion> inertiaRotation;
  std::optional<Vector3> inertia;
};

// Mass shared by volume, the centre as the volume-weighted mean, the parts' tensor about it, and its
// principal axes. No parts: the centre (or its override), identity axes, unit moments.
MassProperties ComputeMassProperties(float mass, const std::vector<MassPart>& parts, const MassOverrides& set = {});
