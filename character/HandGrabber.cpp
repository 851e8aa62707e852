/*
 * Turns a timed grab request into a physics joint between this hand and a body near its grab
 * point. TryGrab only stores the time; FixedUpdate spends that one timer first on searching and
 * then, once Grab has made a joint, on holding, so a late catch is held for less. Release ends
 * either phase.
 */
#include "character/HandGrabber.h"

#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/EffectsController.h"
#include "progression/PassiveManager.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(HandGrabber, Behaviour) {}

void HandGrabber::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_grabDummy", _grabDummy);
  v.Field("_grabSound", _grabSound);
  v.Field("_canBeBroken", _canBeBroken);
  v.Field("_stunTime", _stunTime);
}

void HandGrabber::Start() { _unit = Ref<Unit>(GetComponentInParent<Unit>()); }

// Zeroing the time as well keeps FixedUpdate from searching again in the next step. Clearing the
// reference makes HasGrabbed report false at once.
void HandGrabber::Release() {
  _grabTime = 0.0f;
  if (_grabJoint) Object::Destroy(_grabJoint.get());
  _grabJoint = nullptr;
}

Transform* HandGrabber::GrabPoint() { return _grabDummy ? _grabDummy.get() : transform(); }

void HandGrabber::FixedUpdate() {
  const float dt = Time::fixedDeltaTime();
  if (_grabJoint) {
    // A grab made as the time ran out has none left to count, so it ends now rather than never.
    if (_grabTime > 0.0f) _grabTime -= dt;
    if (_grabTime <= 0.0f) Release();
    return;
  }
  if (_grabTime <= 0.0f) return;
  // With TryGrab(0.5) and a 0.02 s step, a body caught on the tenth search has 0.3 s of holding
  // left.
  _grabTime -= dt;
  Search();
}

void HandGrabber::Search() {
  Transform* dummy = GrabPoint();
  const Vector3 point = dummy->position();
  const Unit* unit = _unit.get();
  const bool hero = unit && unit->IsHero();
  // A hand without a unit counts as not a hero's, so it searches the player layer.
  Physics::OverlapSphere(point, kGrabRadius, _hits, hero ? LayerMasks::Enemy : LayerMasks::Player);
  for (Collider* c : _hits) {
    Rigidbody* body = c ? c->GetComponentInParent<Rigidbody>() : nullptr;
    if (!body) continue;
    CharacterMovement* grabbed = body->GetComponentInParent<CharacterMovement>();
    PassiveManager* passives = PassiveManager::Instance();
    // An enemy's hand that finds a bad-smelling hero reacts and leaves without a joint. The grab
    // time is not cleared here, so the next step may search again.
    if (unit && unit->Faction() == FactionType::Enemy && grabbed && passives &&
        passives->DoesHeroSmellBad(grabbed->PlayerNumber())) {
      if (CharacterMovement* own = unit->Movement()) own->ReactToSmell(grabbed);
      const Vector3 at = c->transform()->position();
      if (auto* effects = EffectsController::Instance())
        effects->MakeStinkLines(Vector3::Lerp(point, at, 0.2f), (point - at).normalized(), 6, 0.25f);
      return;
    }
    Grab(body, point);
    EffectSoundBankExtenstions::Play(_grabSound.get(), transform()->position());
    // A stun time of zero leaves the grabbed character's stun untouched.
    if (_stunTime > 0.0f && grabbed) grabbed->SetStunTime(_stunTime);
    return;
  }
}

void HandGrabber::Grab(Rigidbody* body, Vector3 point) {
  auto* joint = gameObject()->AddComponent<ConfigurableJoint>();
  joint->SetConnectedBody(body);
  // Both anchors are the same world point, each in its own object's local space, so locking the
  // linear axes has no gap to close and does not yank the bodies together.
  joint->SetAnchor(transform()->InverseTransformPoint(point));
  joint->SetConnectedAnchor(body->transform()->InverseTransformPoint(point));
  joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
  JointDrive drive = joint->angularXDrive;
  drive.positionDamper = 1.0f;
  drive.positionSpring = 40.0f;
  joint->angularXDrive = joint->angularYZDrive = drive;
  _grabJoint = Ref<ConfigurableJoint>(joint);
}
