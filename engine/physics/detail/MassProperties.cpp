#include "engine/physics/detail/MassProperties.h"

#include <LinearMath/btMatrix3x3.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/BulletConvert.h"

namespace {
// The rotation whose columns are the principal axes of a symmetric tensor (identity when it is
// already diagonal).
btQuaternion PrincipalAxes(const btMatrix3x3& tensor) {
  const float trace = std::abs(tensor[0][0]) + std::abs(tensor[1][1]) + std::abs(tensor[2][2]);
  const float off = std::max({std::abs(tensor[0][1]), std::abs(tensor[0][2]), std::abs(tensor[1][2])});
  // Rounding in a tensor that is diagonal must not turn the body frame (nor cost a lone collider
  // its direct shape).
  if (!(off > 1e-6f * trace)) return btQuaternion::getIdentity();
  btMatrix3x3 diagonal = tensor, axes;
  diagonal.diagonalize(axes, 1e-6f, 32);
  btQuaternion q;
  axes.getRotation(q);
  return q.normalized();
}
}  // namespace

MassProperties ComputeMassProperties(float mass, const std::vector<MassPart>& parts, const MassOverrides& set) {
  MassProperties out;
  float totalVolume = 0;
  for (const MassPart& p : parts) totalVolume += std::max(1e-9f, p.volume);
  if (set.centerOfMass) {
    out.centerOfMass = *set.centerOfMass;
  } else {
    btVector3 com(0, 0, 0);
    for (const MassPart& p : parts) com += ToBt(p.position) * (std::max(1e-9f, p.volume) / totalVolume);
    out.centerOfMass = FromBt(com);
  }
  // The parts' tensor about the centre of mass, on the object's axes.
  const btVector3 com = ToBt(out.centerOfMass);
  btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (const MassPart& p : parts) {
    const float m = mass * std::max(1e-9f, p.volume) / totalVolume;
    const btMatrix3x3 r(ToBt(p.rotation));
    const btMatrix3x3 rotated = r.scaled(ToBt(p.unitMoments) * m) * r.transpose();
    const btVector3 d = ToBt(p.position) - com;
    const float dd = d.dot(d);
    const btMatrix3x3 shift(dd - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(), dd - d.y() * d.y(),
                            -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(), dd - d.z() * d.z());
    for (int row = 0; row < 3; row++) tensor[row] += rotated[row] + shift[row] * m;
  }
  // Its principal axes become the body frame unless a rotation was set; the moments are the
  // tensor's diagonal in that frame.
  out.inertiaRotation = set.inertiaRotation ? *set.inertiaRotation : FromBt(PrincipalAxes(tensor));
  const btMatrix3x3 axes(ToBt(out.inertiaRotation));
  const btMatrix3x3 principal = axes.transpose() * tensor * axes;
  if (set.inertia) out.inertia = *set.inertia;
  else if (parts.empty()) out.inertia = Vector3::one;
  else
    out.inertia =
        Vector3(std::max(1e-7f, principal[0][0]), std::max(1e-7f, principal[1][1]), std::max(1e-7f, principal[2][2]));
  return out;
}
