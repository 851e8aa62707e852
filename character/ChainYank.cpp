/*
 * Takes a chain's end through its phases frame by frame: frozen while off screen, tightening while
 * seen, then watching the joint's force for yanks. Awake picks the joint and freezes the bodies;
 * Update thaws them, calls Tighten until `hasConnected` is set, and from then on plays `slipState`
 * on the tied character. Leaving the screen pauses the tightening without restarting it.
 */
#include "character/ChainYank.h"

#include <algorithm>

#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/CameraManager.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(ChainYank, Behaviour) {}

namespace {
// How far beyond the visible rectangle the chain still counts as seen.
constexpr float kScreenBufferX = 3.0f;
constexpr float kScreenBufferY = 8.0f;
}  // namespace

void ChainYank::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("chainTriggerForce", chainTriggerForce);
  v.Field("chainTriggerDelay", chainTriggerDelay);
  v.Field("chainBodies", chainBodies);
  v.Field("slipState", slipState);
  v.Field("chainedCharacter", chainedCharacter);
}

void ChainYank::Awake() {
  std::vector<ConfigurableJoint*> joints = gameObject()->GetComponents<ConfigurableJoint>();
  // The second joint on the object is the tie. With fewer than two joints the chain still freezes
  // and thaws but never tightens or yanks.
  if (joints.size() > 1) tighteningJoint = Ref<ConfigurableJoint>(joints[1]);
  if (tighteningJoint) drive = tighteningJoint->xDrive;
  _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
  // The end freezes with its links: a moving end would keep the links frozen once seen, since only
  // a frozen end thaws them.
  if (_rigidbody) SetKinematic(true);
}

void ChainYank::SetKinematic(bool on) {
  _rigidbody->SetIsKinematic(on);
  for (const Ref<Rigidbody>& link : chainBodies)
    if (link) link->SetIsKinematic(on);
}

void ChainYank::Tighten(ConfigurableJoint& joint) {
  tighteningTime += Time::deltaTime();
  const float k = std::clamp(tighteningTime / kTighteningSeconds, 0.0f, 1.0f);
  // The pull grows with the square of the elapsed share: after 2 of the 4 seconds k is 0.5, so
  // spring and force are 600 x 0.25 = 150.
  drive.maximumForce = drive.positionSpring = kTightPull * k * k;
  joint.zDrive = joint.yDrive = joint.xDrive = drive;
  if (k < 1.0f) return;
  joint.xMotion = joint.yMotion = joint.zMotion = ConfigurableJointMotion::Locked;
  hasConnected = true;
}

void ChainYank::Update() {
  Rigidbody* body = _rigidbody.get();
  if (!body) return;
  // Without a camera to say what is seen, the chain counts as seen.
  const CameraManager* camera = CameraManager::Instance();
  const bool onScreen = !camera || camera->IsOnScreen(transform()->position(), kScreenBufferX, kScreenBufferY);
  if (!onScreen) {
    if (!body->isKinematic()) SetKinematic(true);
    return;
  }
  if (body->isKinematic()) SetKinematic(false);
  ConfigurableJoint* joint = tighteningJoint.get();
  if (!joint) return;
  if (!hasConnected) {
    Tighten(*joint);
    return;
  }
  const float now = Time::time();
  // A yank needs both more than the delay since the last one and a force above the threshold; a
  // value equal to either limit does nothing.
  if (now - _lastYankTime <= chainTriggerDelay || joint->currentForce().magnitude() <= chainTriggerForce) return;
  _lastYankTime = now;
  if (CharacterMovement* character = chainedCharacter.get()) character->PlayMovementState(slipState.get(), true, -1);
}
