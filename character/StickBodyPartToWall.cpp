/*
 * Glues a body part to what it hit with a locked, breakable joint. Setup builds the joint and
 * registers the part with its character; Update runs the time down and weakens the joint. Time
 * running out, the joint breaking or the component being destroyed all end in Forget, which takes
 * the part off the character's list once.
 */
#include "character/StickBodyPartToWall.h"

#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(StickBodyPartToWall, Behaviour) {}

void StickBodyPartToWall::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("stickTime", stickTime);
}

StickBodyPartToWall* StickBodyPartToWall::Setup(CharacterMovement* movement, Rigidbody* body,
                                                const Collision& collision) {
  if (!movement || !body || collision.contactCount() == 0) return nullptr;
  // With two parts already stuck, a third is refused.
  if (movement->StickingBodyPartCount() > 1) return nullptr;
  GameObject* part = body->gameObject();
  if (part->GetComponent<StickBodyPartToWall>()) return nullptr;
  auto* sticky = part->AddComponent<StickBodyPartToWall>();
  sticky->_rigidbody = Ref<Rigidbody>(body);
  sticky->_movement = Ref<CharacterMovement>(movement);
  movement->AddStickyBodyPart(sticky);
  auto* joint = part->AddComponent<ConfigurableJoint>();
  joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
  // The anchor is the first contact point in the part's own space, so the part holds where it
  // touched.
  joint->SetAnchor(part->transform()->InverseTransformPoint(collision.GetContact(0).point));
  joint->breakForce = kBreakForce;
  joint->SetConnectedBody(collision.rigidbody());
  sticky->_joint = Ref<ConfigurableJoint>(joint);
  return sticky;
}

void StickBodyPartToWall::Update() {
  if (_destroyed) return;
  if (!_joint) {
    // The joint went some other way: the part is free all the same.
    Forget();
    Object::Destroy(this);
    return;
  }
  const float dt = Time::deltaTime();
  const CharacterMovement* movement = _movement.get();
  // The dead come free three times as fast.
  stickTime -= dt + (movement && !movement->IsAlive() ? 2.0f * dt : 0.0f);
  // The hold fades with the time left: in this phase 0.05 s left gives a break force of 50.
  if (stickTime < kWeakeningTime) _joint->breakForce = 1000.0f * stickTime;
  if (stickTime <= 0.0f) UnStick();
}

void StickBodyPartToWall::UnStick() {
  if (_destroyed) return;
  Forget();
  if (_joint) Object::Destroy(_joint.get());
  Object::Destroy(this);
}

void StickBodyPartToWall::OnJointBreak(float) {
  // Another joint of the part breaking leaves this one holding.
  if (_destroyed || (_joint && !_joint->IsBroken())) return;
  Forget();
  Object::Destroy(this);
}

void StickBodyPartToWall::OnDestroy() { Forget(); }

void StickBodyPartToWall::Forget() {
  if (_destroyed) return;
  // Set before the removal, so the later call from OnDestroy does nothing.
  _destroyed = true;
  if (CharacterMovement* m = _movement.get()) m->RemoveStickyBodyPart(this);
}
