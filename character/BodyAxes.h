#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

// The fighter's skeleton and bodies face their local +x, with the left side at local +z
// (assets/Animations/README.md). These name the axes so that balance code reads as "forward" and
// "left" instead of a bare axis.
namespace BodyAxes {
inline constexpr Vector3 kForward{1, 0, 0};
inline constexpr Vector3 kLeft{0, 0, 1};
// Limbs hang from their joint: a leg's axis from knee to foot is its local -y.
inline constexpr Vector3 kTowardsFoot{0, -1, 0};
// The way a body faces, in world space.
inline Vector3 Forward(const Transform* t) { return t->TransformDirection(kForward); }
}  // namespace BodyAxes
