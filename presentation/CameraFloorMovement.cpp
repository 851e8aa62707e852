#include "presentation/CameraFloorMovement.h"

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/PlayerManager.h"

// Moves before the camera's visible rectangle is measured.
CO_REGISTER(CameraFloorMovement, Behaviour) { t.SetExecutionOrder(50); }

void CameraFloorMovement::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_forceFollowTransform", _forceFollowTransform);
  v.Field("offset", offset);
  v.Field("smoothTime", smoothTime);
}

bool CameraFloorMovement::Target(Vector3& out) const {
  if (Transform* t = _forceFollowTransform.get()) {
    out = t->position();
    return true;
  }
  const PlayerManager* players = PlayerManager::Instance();
  if (!players) return false;
  for (const Ref<Unit>& u : players->players) {
    if (!u || !u->Movement()) continue;
    out = u->Movement()->GetFollowPosition();
    return true;
  }
  return false;
}

void CameraFloorMovement::Snap() {
  Vector3 target;
  if (!Target(target)) return;
  transform()->SetPosition(Vector3(target.x, target.y, 0) + offset);
  _velocity = Vector3::zero;
  _placed = true;
}

void CameraFloorMovement::LateUpdate() {
  Vector3 target;
  if (!Target(target)) return;
  if (!_placed) {
    Snap();
    return;
  }
  const Vector3 wanted = Vector3(target.x, target.y, 0) + offset;
  transform()->SetPosition(
      Vector3::SmoothDamp(transform()->position(), wanted, _velocity, smoothTime, 1e30f, Time::deltaTime()));
}
