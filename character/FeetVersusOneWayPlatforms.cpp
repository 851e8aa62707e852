/*
 * Maintains the set of one-way platforms that the feet currently pass through. Each physics step
 * FixedUpdate gathers candidates into newCollidersToIgnore, taking every platform in reach while
 * IsDropping holds and only those not yet cleared by both bodies for 3 s afterwards.
 * SetIgnoredColliders then turns the difference from _ignoredPlatforms into IgnoreCollision calls.
 * Once that time has passed, nothing is queried until the next drop.
 */
#include "character/FeetVersusOneWayPlatforms.h"

#include <algorithm>

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(FeetVersusOneWayPlatforms, Behaviour) {}

namespace {
// Platforms near one character at once; more only grow the lists once.
constexpr size_t kCapacity = 5;
}  // namespace

void FeetVersusOneWayPlatforms::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_feetColliders", _feetColliders);
  v.Field("_rigidbodies", _rigidbodies);
}

void FeetVersusOneWayPlatforms::Awake() {
  _character = Ref<CharacterMovement>(GetComponentInParent<CharacterMovement>());
  _ignoredPlatforms.reserve(kCapacity);
  newCollidersToIgnore.reserve(kCapacity);
  if (_rigidbodies.size() < 2 || !_rigidbodies[0] || !_rigidbodies[1])
    Debug::LogError(gameObject()->name() + ": one-way platform feet need two bodies; platforms stay solid");
}

// Reads _character and _input without testing them, so it may be called only after the checks at
// the top of FixedUpdate.
bool FeetVersusOneWayPlatforms::IsDropping() const {
  const CharacterMovement* c = _character.get();
  if (_input->down || c->IsClimbingLadder() || c->IsJumpingUp() || c->HasUpwardVelocity(kRisingSpeed)) return true;
  const Rigidbody* torso = c->Torso();
  // An up.y below 0.1 means the torso leans more than about 84 degrees from upright.
  return torso && torso->transform()->up().y < kTumbledUp;
}

void FeetVersusOneWayPlatforms::FixedUpdate() {
  if (!_character || _rigidbodies.size() < 2 || !_rigidbodies[0] || !_rigidbodies[1]) return;
  if (!_input) {
    // Fetched here rather than in Awake, and asked for again each step until the character has an
    // input.
    _input = Ref<CharacterInput>(_character->Input());
    return;
  }
  const Rigidbody* body0 = _rigidbodies[0].get();
  const Rigidbody* body1 = _rigidbodies[1].get();
  const Vector3 com0 = body0->worldCenterOfMass(), com1 = body1->worldCenterOfMass();
  if (IsDropping()) {
    Vector3 middle = (com0 + com1) * 0.5f;
    middle.z = 0.0f;
    Physics::OverlapSphere(middle, kRadius, newCollidersToIgnore, LayerMasks::OneWayPlatform);
    // Renewed on each dropping step, so the 3 s count from the last of them.
    _lastIgnoredTime = Time::fixedTime();
  } else if (Time::fixedTime() - _lastIgnoredTime < kSettleTime) {
    Physics::OverlapSphere((body0->position() + body1->position()) * 0.5f, kRadius, newCollidersToIgnore,
                           LayerMasks::OneWayPlatform);
    // A platform stays passable while either foot is still at or below its top.
    std::erase_if(newCollidersToIgnore, [&](const Collider* platform) {
      // With a top at 2.0, centres of mass at 2.3 and 1.9 keep the platform in the list, while 2.3
      // and 2.1 take it out and make it solid again.
      const float top = platform->bounds().max().y;
      return top < com0.y && top < com1.y;
    });
  } else {
    // The ignored set stays as the last refresh left it.
    return;
  }
  SetIgnoredColliders(newCollidersToIgnore);
}

void FeetVersusOneWayPlatforms::IgnoreFeet(Collider* platform, bool ignore) {
  for (const Ref<Collider>& foot : _feetColliders)
    if (foot) Physics::IgnoreCollision(foot.get(), platform, ignore);
}

// Applies only the changes: with A and B ignored and B and C passed in, A becomes solid, B is left
// alone and C starts being ignored. The passed list is used up as scratch space and holds just the
// additions afterwards.
void FeetVersusOneWayPlatforms::SetIgnoredColliders(std::vector<Collider*>& newColliders) {
  // Runs backwards so that erasing an entry does not shift those still to be visited. An entry
  // whose collider is gone is dropped without a physics call.
  for (size_t i = _ignoredPlatforms.size(); i-- > 0;) {
    Collider* platform = _ignoredPlatforms[i].get();
    if (platform && std::find(newColliders.begin(), newColliders.end(), platform) != newColliders.end()) continue;
    if (platform) IgnoreFeet(platform, false);
    _ignoredPlatforms.erase(_ignoredPlatforms.begin() + static_cast<std::ptrdiff_t>(i));
  }
  std::erase_if(newColliders, [&](const Collider* platform) {
    return std::find(_ignoredPlatforms.begin(), _ignoredPlatforms.end(), platform) != _ignoredPlatforms.end();
  });
  for (Collider* platform : newColliders) {
    IgnoreFeet(platform, true);
    _ignoredPlatforms.emplace_back(platform);
  }
}
