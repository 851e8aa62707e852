/*
 * Keeps a foot's ground contact as two flags that shift once per physics step, together with the
 * time of the last contact. FixedUpdate ages the flags and stores the foot's velocity; the
 * collision callbacks then set the current flag again through Touch.
 */
#include "character/CharacterFoot.h"

#include "character/AddForceForTime.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

CO_REGISTER(CharacterFoot, Behaviour) {}

namespace {
// Lighter than this, a prop under a landing foot is kicked away.
constexpr float kLightMass = 0.2f;

// Players and enemies count as footing, so a foot resting on another character is on the ground.
bool IsFooting(int layer) {
  return layer == LayerMasks::kGroundLayer || layer == LayerMasks::kOneWayPlatformLayer ||
         layer == LayerMasks::kPlayerLayer || layer == LayerMasks::kEnemyLayer;
}
}  // namespace

void CharacterFoot::Awake() {
  _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
  _characterMovement = Ref<CharacterMovement>(GetComponentInParent<CharacterMovement>());
}

bool CharacterFoot::RecentlyTouchedGround() const { return Time::time() - lastOnGroundTime < 0.1f; }

// Runs before the step's contacts arrive: they set the flag again while the foot stays down.
void CharacterFoot::FixedUpdate() {
  // The collision changes the body's velocity, so the value from before the step is kept for the
  // kick in OnCollisionEnter.
  if (Rigidbody* body = _rigidbody.get()) _lastVelocity = body->velocity();
  if (_isOnGround) lastOnGroundTime = Time::time();
  _wasOnGround = _isOnGround;
  _isOnGround = false;
}

void CharacterFoot::Touch(const Collision& collision) {
  const GameObject* other = collision.gameObject();
  if (other && IsFooting(other->layer())) _isOnGround = true;
}

void CharacterFoot::OnCollisionEnter(const Collision& collision) {
  Touch(collision);
  GameObject* other = collision.gameObject();
  Rigidbody* prop = collision.rigidbody();
  // The push is three times the foot's stored velocity: a foot coming down at 4 gives the prop 12
  // downwards.
  if (other && prop && other->layer() == LayerMasks::kGroundLayer && prop->mass() < kLightMass)
    AddForceForTime::AddForce(prop->gameObject(), _lastVelocity * 3.0f, 0.2f, true);
}

void CharacterFoot::OnCollisionStay(const Collision& collision) { Touch(collision); }
