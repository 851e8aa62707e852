/*
 * Steers the torso to a chair, ties it to the seat with a spring joint, and moves the hands as if
 * typing until an attack press starts the way out. The action count is the shared stage: at 0 the
 * fixed step steers toward the chair, above 0 it works the joint and the hands. The chair comes
 * from SetChair or, for a teleporting play, from the character itself. Leaving the state gives
 * back the chair, the joint, the table collisions and the depth lock.
 */
#include "states/SitOnChairMovementState.h"

#include <algorithm>

#include "building/OfficeChair.h"
#include "building/OfficeTable.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/IgnoreColliderGroups.h"
#include "engine/anim/Animator.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/EffectsController.h"

CO_REGISTER(SitOnChairMovementState, CharacterMovementState) {}

namespace {
// The lists are kept between calls, so a collider destroyed in the meantime is dropped here
// instead of being passed on as null.
std::vector<Collider*> Live(const std::vector<Ref<Collider>>& refs) {
  std::vector<Collider*> out;
  for (const Ref<Collider>& c : refs)
    if (c) out.push_back(c.get());
  return out;
}

void CollectColliders(GameObject* root, std::vector<Ref<Collider>>& out) {
  if (!root) return;
  // Appends without clearing, so a caller that wants no duplicates has to check the list first.
  for (Collider* c : root->GetComponentsInChildren<Collider>(true)) out.emplace_back(c);
}

void SetDrive(JointDrive& drive, float spring, float damper, float maximumForce) {
  drive.positionSpring = spring;
  drive.positionDamper = damper;
  drive.maximumForce = maximumForce;
}

// A velocity change in the torso's frame, at the fist end of a lower arm.
void Tap(Rigidbody* torso, Rigidbody* arm, Transform* end, Vector3 local, float amount) {
  if (!torso || !arm || !end) return;
  // Applied at the fist end, not at the centre of mass, so it also swings the arm. VelocityChange
  // ignores mass, so light and heavy arms react alike.
  arm->AddForceAtPosition(torso->transform()->TransformDirection(local) * amount, end->position(),
                          ForceMode::VelocityChange);
}

// Directions in the torso's frame: the two lifts mirror each other in x, and both hands share one
// downward push.
const Vector3 kLeftUp(-0.6f, 1.2f, 0.2f);
const Vector3 kRightUp(0.6f, 1.2f, 0.2f);
const Vector3 kDown(0.0f, -1.2f, 0.4f);
}  // namespace

void SitOnChairMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("exitStateName", exitStateName);
  v.Field("teleportToSitting", teleportToSitting);
  v.Field("isSleeping", isSleeping);
}

void SitOnChairMovementState::EnterState(CharacterMovement& character, CharacterInput& input,
                                         CharacterPhysics& physics) {
  CharacterMovementState::EnterState(character, input, physics);
  // Frees the depth so that the torso can be steered in z to the chair; ExitState locks it again.
  if (Rigidbody* torso = character.Torso()) torso->SetConstraints(RigidbodyConstraints::None);
  if (character.IsHero()) {
    // The left hand begins the hero's typing. The right timer starts below zero, so that hand
    // waits for its turn.
    _leftDownTime = 0.5f;
    _rightDownTime = -0.15f;
  }
}

void SitOnChairMovementState::SetChair(CharacterMovement& character, OfficeChair* chair) {
  // The old chair is released before the new one gets its sitter; setting the same chair again
  // skips the release, and null just lets go.
  if (OfficeChair* old = _chair.get(); old && old != chair) old->ReleaseSitter(&character);
  _chair = Ref<OfficeChair>(chair);
  if (!chair) return;
  chair->SetSitter(&character);
  chair->TryExitTable(false);
}

void SitOnChairMovementState::IgnoreTable(bool ignore) {
  IgnoreColliderGroups::IgnoreColliders(Live(characterColliders), Live(tableColliders), ignore);
}

void SitOnChairMovementState::FaceAlongChair(CharacterMovement& character) const {
  // Uses the chair unchecked, so callers must have tested it first.
  character.ForceFacingDirection(_chair->ButtForward().x < 0.0f ? -1 : 1);
}

void SitOnChairMovementState::PerformAction(CharacterMovement& character, CharacterPhysics& physics, int,
                                            AnimationMessageData*) {
  OfficeChair* chair = _chair.get();
  Rigidbody* torso = character.Torso();
  if (!chair || !torso) return;
  // Plain ifs, not an else chain: a call at stage 0 runs on through 1 and 2 and ends at 3, after
  // which further calls change nothing. Without a chair or a torso the stage stays where it was.
  if (_sittingActionCount == 0) {
    FaceAlongChair(character);
    _sittingActionCount = 1;
    torso->SetConstraints(RigidbodyConstraints::None);
    if (!_chairJoint) {
      auto* joint = torso->gameObject()->AddComponent<ConfigurableJoint>();
      joint->SetConnectedBody(chair->Body());
      joint->SetAnchor(Vector3::zero);
      // Switched off before the connected anchor is set, or the joint would work out its own.
      joint->SetAutoConfigureConnectedAnchor(false);
      // The joint first holds the torso 0.3 in front of the seat point; RunState then draws it in.
      const Vector3 front = chair->ButtPosition() + chair->ButtForward() * 0.3f;
      if (Rigidbody* seat = chair->Body()) joint->SetConnectedAnchor(seat->transform()->InverseTransformPoint(front));
      // All five drives share the limit the joint already had on its angular x drive. The weak
      // angular springs let the body turn loosely until the next stage raises them from 4 to 10.
      const float maxForce = joint->angularXDrive.maximumForce;
      SetDrive(joint->xDrive, 500.0f, 2.0f, maxForce);
      SetDrive(joint->yDrive, 500.0f, 2.0f, maxForce);
      SetDrive(joint->zDrive, 500.0f, 2.0f, maxForce);
      SetDrive(joint->angularXDrive, 4.0f, 2.0f, maxForce);
      SetDrive(joint->angularYZDrive, 4.0f, 2.0f, maxForce);
      _chairJoint = Ref<ConfigurableJoint>(joint);
    }
    physics.SetLegJointForces(0.6f);
    // Collected once per state object, since the body's list is reused by later calls.
    if (characterColliders.empty()) CollectColliders(character.gameObject(), characterColliders);
    if (OfficeTable* table = chair->Table()) {
      CollectColliders(table->gameObject(), tableColliders);
      // The flag remembers that these pairs are switched off, so that whichever comes first, the
      // last stage or ExitState, switches them back on exactly once.
      IgnoreTable(true);
      _ignoredTable = true;
    }
    Vector3 v = torso->velocity();
    // Replaces only the vertical speed, for a hop onto the seat; x and z carry on.
    v.y = 4.0f;
    torso->SetVelocity(v);
    physics.SetArmsJointForces(16.0f);
    chair->Stop();
  }
  if (_sittingActionCount == 1) {
    physics.SetMaintainHeightComponents(false);
    chair->TryEnterTable(false);
    _sittingActionCount = 2;
    if (ConfigurableJoint* joint = _chairJoint.get()) {
      SetDrive(joint->angularXDrive, 10.0f, 2.0f, joint->angularXDrive.maximumForce);
      SetDrive(joint->angularYZDrive, 10.0f, 2.0f, joint->angularYZDrive.maximumForce);
    }
  }
  if (_sittingActionCount == 2) {
    if (_ignoredTable) {
      if (!tableColliders.empty()) IgnoreTable(false);
      _ignoredTable = false;
      physics.SetArmsJointForces(0.3f);
    }
    _sittingActionCount = 3;
  }
}

void SitOnChairMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                       float time) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  const float dt = Time::fixedDeltaTime();
  if (teleportToSitting && !_hasTeleported) {
    _chair = Ref<OfficeChair>(character.SittingOnChair());
    if (OfficeChair* chair = _chair.get()) {
      chair->SetSitter(&character);
      FaceAlongChair(character);
      // When the facing cannot be snapped yet, nothing is marked as done and the next step tries
      // again.
      if (physics.SnapFacingDirection()) {
        _hasTeleported = true;
        // The joint is built before the teleport. Its connected anchor is worked out from the
        // chair alone, so the torso's old position does not matter.
        PerformAction(character, physics, 0, nullptr);
        physics.SetMaintainHeightComponents(false);
        physics.TeleportToPosition(chair->ButtRotation(), chair->ButtPosition(), true);
      }
    }
  }
  OfficeChair* chair = _chair.get();
  // Without a chair nothing below runs, neither the steering nor the timed exit.
  if (!chair) return;
  const Vector3 com = torso->worldCenterOfMass();
  if (_sittingActionCount == 0 && !_isExiting) {
    const Vector3 at = chair->transform()->position();
    Vector3 v = torso->velocity();
    const float dx = at.x - com.x;
    // The wanted speed shrinks with the distance, so the torso slows as it arrives. From rest at
    // dx 0.5 with a 0.02 s step, the target is 7 and the first step reaches 3.5.
    v.x = Mathf::Lerp(v.x, 14.0f * dx, dt * 25.0f);
    // Depth is steered only once the torso is within 0.4 of the chair along x.
    if (std::fabs(dx) < 0.4f) v.z = Mathf::Lerp(v.z, 24.0f * (at.z - com.z), dt * 25.0f);
    torso->SetVelocity(v);
  }
  if (_sittingActionCount > 0 && !_isExiting) {
    ConfigurableJoint* joint = _chairJoint.get();
    Rigidbody* seat = chair->Body();
    if (joint && seat) {
      // Taken afresh each step in the seat's own space, so it stays right when the chair moves. At
      // 0.4 per second the starting gap of 0.3 closes in about 0.75 s on an unscaled seat.
      const Vector3 target = seat->transform()->InverseTransformPoint(chair->ButtPosition());
      joint->SetConnectedAnchor(Vector3::MoveTowards(joint->connectedAnchor(), target, 0.4f * dt));
    }
    physics.SetMaintainHeightComponents(false);
    Type(character, input, dt);
    if (input.PressPrimaryFixedUpdate() || input.PressMeleeFixedUpdate()) {
      character.CalculateFacingDirection();
      chair->TryExitTable(false);
      _isExiting = true;
      _exitTime = time;
      if (physics.GetAnimator() && !exitStateName.empty()) physics.GetAnimator()->Play(exitStateName);
      if (joint) Object::Destroy(joint);
      // Cleared so that ExitState does not destroy the same joint again.
      _chairJoint = nullptr;
    }
  }
  if (_isExiting) {
    const float z = torso->transform()->position().z;
    // Pulls the torso back toward z = 0 while damping its whole velocity. At z 0.5 and a 0.02 s
    // step it adds -2 in z, then keeps 0.9 of the result.
    torso->SetVelocity((torso->velocity() + Vector3(0, 0, -z * 200.0f * dt)) * (1.0f - 5.0f * dt));
    // The wait leaves 0.4 s for the exit animation and the pull toward z = 0 before the state
    // ends.
    if (time > _exitTime + 0.4f) character.ExitState();
    return;
  }
  if (time > 0.1f && isSleeping) {
    _sleepingCounter += dt;
    if (_sleepingCounter >= 0.1f) {
      // Taking off 0.5 leaves about -0.4, so after the first puff at 0.1 the next ones come half a
      // second apart.
      _sleepingCounter -= 0.5f;
      if (Rigidbody* head = character.Head())
        if (auto* effects = EffectsController::Instance())
          effects->CreateSleepZ(head->transform()->TransformPoint(Vector3(0, 0.4f, 0)) + Vector3(0, 0.3f, 0));
    }
  }
}

void SitOnChairMovementState::Type(CharacterMovement& character, CharacterInput& input, float dt) {
  Rigidbody* torso = character.Torso();
  Rigidbody* left = character.LeftHand();
  Rigidbody* right = character.RightHand();
  Transform* leftEnd = character.LeftHandEnd();
  Transform* rightEnd = character.RightHandEnd();
  if (input.left) {
    Tap(torso, left, leftEnd, kLeftUp, 130.0f * dt);
    // Rearmed on each step the key is held, so the downward push lasts up to 0.15 s after the
    // release.
    _leftDownTime = 0.15f;
  } else if (_leftDownTime > 0.0f) {
    _leftDownTime -= dt;
    Tap(torso, left, leftEnd, kDown, 130.0f * dt);
  }
  if (input.right) {
    Tap(torso, right, rightEnd, kRightUp, 130.0f * dt);
    _rightDownTime = 0.15f;
  } else if (_rightDownTime > 0.0f) {
    _rightDownTime -= dt;
    Tap(torso, right, rightEnd, kDown, 130.0f * dt);
  }
  if (!character.IsHero()) return;
  // The hero types on its own, a half second with each hand in turn.
  if (_leftDownTime >= 0.0f) {
    isLeft = true;
    _leftDownTime -= dt;
    Tap(torso, left, leftEnd, kLeftUp, 200.0f * dt);
    Tap(torso, right, rightEnd, kDown, 200.0f * dt);
  } else if (isLeft) {
    // Runs once, on the first step after the left timer falls below zero; clearing the flag stops
    // it from restarting the right hand's turn on later steps.
    isLeft = false;
    _rightDownTime = 0.5f;
  }
  if (_rightDownTime >= 0.0f) {
    isRight = true;
    _rightDownTime -= dt;
    Tap(torso, right, rightEnd, kRightUp, 200.0f * dt);
    Tap(torso, left, leftEnd, kDown, 200.0f * dt);
  } else if (isRight) {
    isRight = false;
    _leftDownTime = 0.5f;
  }
}

void SitOnChairMovementState::ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                        float time) {
  CharacterMovementState::ExitState(character, input, physics, time);
  if (OfficeChair* chair = _chair.get()) chair->ReleaseSitter(&character);
  // Still set when the state ends without the attack press, for example when another move replaces
  // it.
  if (ConfigurableJoint* joint = _chairJoint.get()) Object::Destroy(joint);
  _chairJoint = nullptr;
  if (_ignoredTable) {
    IgnoreTable(false);
    _ignoredTable = false;
  }
  if (Rigidbody* torso = character.Torso()) {
    Vector3 p = torso->transform()->position();
    // Moved to z = 0 before the freeze, because the constraint holds whatever depth the torso has
    // at that moment.
    p.z = 0.0f;
    torso->transform()->SetPosition(p);
    torso->SetConstraints(RigidbodyConstraints::FreezePositionZ);
  }
}
