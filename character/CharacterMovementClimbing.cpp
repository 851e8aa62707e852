// The driver's ladder grab, the ladder guarantee and the chair probe of a melee press.
#include "building/GuaranteeClimbingLadder.h"
#include "building/Ladder.h"
#include "building/OfficeChair.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "engine/base/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "states/CharacterMovementState.h"

namespace {
constexpr int32_t kLadder = LayerMasks::Ladder;

// Takes the first collider the query returns, which need not be the nearest. Null means either no
// collider or one with no Ladder above it in the hierarchy.
Ladder* LadderAt(Vector3 point, float radius) {
  std::vector<Collider*> found = Physics::OverlapSphere(point, radius, kLadder);
  return found.empty() ? nullptr : found.front()->GetComponentInParent<Ladder>();
}
}  // namespace

void CharacterMovement::GuanteeClimbingLadder() {
  if (GuaranteeClimbingLadder* g = _guaranteeClimbingLadder.get()) g->TurnOn();
}

bool CharacterMovement::IsGuaranteeingLadderClimb() const {
  const GuaranteeClimbingLadder* g = _guaranteeClimbingLadder.get();
  return g && g->IsTurnedOn();
}

// Holding up reaches for a ladder above, holding down steps onto one below. True means a ladder
// was in reach of the probe, even if the climb was already running or was refused; it does not
// promise that a climb began.
bool CharacterMovement::TryGrabLadder() {
  Rigidbody* torso = _rigidbody.get();
  const CharacterInput* input = _input.get();
  if (!torso || !input || _moveOnXZPlane) return false;
  const Vector3 v = torso->velocity();
  Ladder* ladder = nullptr;
  // The 0.1 wait keeps a jump from catching the ladder it just left, and a body still rising fast
  // is not caught. With a run speed of 5 the limit is 3.
  if (input->up && Time::time() - _lastJumpTime > 0.1f && v.y < 0.6f * RunSpeed()) {
    // The point is in torso space, so it tilts and scales with the body. The depth is then fixed,
    // so sway in z does not lose the ladder.
    Vector3 probe = torso->transform()->TransformPoint(Vector3(0, 1, 0));
    probe.z = 0.6f;
    if (!Physics::CheckSphere(probe, 0.2f, kLadder)) return false;
    ladder = LadderAt(probe, 0.2f);
    // The order matters: a successful play changes _currentMovementState, and the ladder must go
    // to the state that now runs.
    if (ladder && _currentMovementState && !IsRunning(climbLadderState) &&
        PlayMovementState(climbLadderState.get(), false))
      _currentMovementState->SetLadder(*this, ladder);
    return true;
  }
  // Needs room under the torso, so holding down on solid ground does not start a climb.
  if (input->down && IsInAir(1.5f, 0.0f)) {
    Vector3 probe = torso->worldCenterOfMass();
    probe.z = 0.6f;
    probe.y -= 1.4f;
    // Two probes must agree, one 1.4 below the torso and one 0.4 below. IsOverLadder also stores
    // the collider it finds in _currentLadderCollider.
    if (!Physics::CheckSphere(probe, 0.3f, kLadder) || !IsOverLadder(-0.4f)) return false;
    ladder = LadderAt(probe, 0.3f);
    if (ladder && (!_currentMovementState || !IsRunning(climbLadderState)) &&
        PlayMovementState(climbLadderState.get(), false))
      _currentMovementState->SetLadder(*this, ladder);
    return true;
  }
  return false;
}

void CharacterMovement::SetSittingOnChair(OfficeChair* chair) { _sittingOnChair = Ref<OfficeChair>(chair); }

void CharacterMovement::TrySitOnChair() {
  Rigidbody* torso = _rigidbody.get();
  if (!torso) return;
  // Centred a little ahead in the facing direction and one unit off in z.
  const Vector3 at = torso->worldCenterOfMass() + Vector3(0.1f * static_cast<float>(_facingDirection), 0, 1);
  for (Collider* c : Physics::OverlapSphere(at, 0.75f, LayerMasks::Chairs)) {
    OfficeChair* chair = c->GetComponentInParent<OfficeChair>();
    // A chair another fighter sits on is not free, whichever way it faces.
    if (!chair || !chair->CanSitBeSatOn() || !chair->IsFreeFor(this)) continue;
    Debug::LogDebug("Try sit on chair! " + gameObject()->name());
    // A refused play (already seated) hands the chair to the seated copy that runs.
    PlayMovementState(sitOnChairState.get(), true);
    // The chair goes to whichever state runs after the play, so this must stay behind
    // PlayMovementState.
    if (CharacterMovementState* s = _currentMovementState.get()) s->SetChair(*this, chair);
    return;
  }
}
