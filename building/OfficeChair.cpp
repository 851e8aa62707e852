/*
 * Slides a chair in under its desk and back out by pushing its rigidbody, and tracks who sits on
 * it. TryEnterTable and TryExitTable push nothing themselves: each loads one countdown and zeroes
 * the other, and FixedUpdate applies the forces while a countdown runs. The slide therefore needs
 * both a body and a table, while the seat and sitter methods work without either.
 */
#include "building/OfficeChair.h"

#include <algorithm>

#include "building/OfficeTable.h"
#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(OfficeChair, Behaviour) {}

void OfficeChair::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_buttPositionDummy", _buttPositionDummy);
  v.Field("_table", _table);
  v.Field("_slideForce", _slideForce);
  v.Field("_enterTableTime", _enterTableTime);
  v.Field("_exitTableTime", _exitTableTime);
}

Rigidbody* OfficeChair::Body() const {
  // Looked up on first use and again while the cached ref is empty, which is why the field is
  // mutable.
  if (!_rigidbody) _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
  return _rigidbody.get();
}

const Transform* OfficeChair::Seat() const { return _buttPositionDummy ? _buttPositionDummy.get() : transform(); }
Vector3 OfficeChair::ButtPosition() const { return Seat()->position(); }
Vector3 OfficeChair::ButtForward() const { return Seat()->forward(); }
Quaternion OfficeChair::ButtRotation() const { return Seat()->rotation(); }

bool OfficeChair::NearSlot(float reach) const {
  const OfficeTable* table = _table.get();
  // A positive dot product accepts a facing less than 90 degrees off the slot's. Without a table
  // the answer is false.
  return table && Vector3::Dot(transform()->forward(), table->ChairForward()) > 0.0f &&
         Vector3::Distance(transform()->position(), table->ChairPosition()) < reach;
}

void OfficeChair::Stop() {
  _enterTableTime = 0.0f;
  _exitTableTime = 0.0f;
}

void OfficeChair::TryEnterTable(bool forced) {
  if (!_table || !(forced || NearSlot(1.7f))) return;
  _enterTableTime = 3.5f;
  _exitTableTime = 0.0f;
}

void OfficeChair::TryExitTable(bool forced) {
  if (!_table || !(forced || NearSlot(1.7f))) return;
  _enterTableTime = 0.0f;
  _exitTableTime = 0.6f;
}

bool OfficeChair::CanSitBeSatOn() const {
  const OfficeTable* table = _table.get();
  // Distance plays no part here: a chair turned away from its desk is refused wherever it stands,
  // and one without a desk is accepted.
  return !table || Vector3::Dot(transform()->forward(), table->ChairForward()) > 0.0f;
}

bool OfficeChair::CanSitByTable() const { return NearSlot(3.0f); }

CharacterMovement* OfficeChair::Sitter() const {
  CharacterMovement* c = _sitter.get();
  return c && c->IsAlive() ? c : nullptr;
}

void OfficeChair::SetSitter(CharacterMovement* sitter) { _sitter = Ref<CharacterMovement>(sitter); }

void OfficeChair::ReleaseSitter(const CharacterMovement* sitter) {
  // A late release from an earlier sitter must not unseat the character who has taken the chair
  // since.
  if (_sitter.get() == sitter) _sitter = nullptr;
}

bool OfficeChair::IsFreeFor(const CharacterMovement* character) const {
  const CharacterMovement* sitter = Sitter();
  return !sitter || sitter == character;
}

void OfficeChair::FixedUpdate() {
  Rigidbody* body = Body();
  const OfficeTable* table = _table.get();
  if (!body || !table) return;
  const float dt = Time::fixedDeltaTime();
  const Transform* t = transform();
  const Vector3 at = t->position();
  const Vector3 slot = table->ChairPosition();
  const Vector3 ahead = table->ChairForward();
  // Applies equal and opposite changes at mirrored points, so they cancel as a push and leave only
  // a turn.
  const auto pair = [&](Vector3 change, Vector3 localA) {
    body->AddForceAtPosition(change, t->TransformPoint(localA), ForceMode::VelocityChange);
    body->AddForceAtPosition(change * -1.0f, t->TransformPoint(localA * -1.0f), ForceMode::VelocityChange);
  };
  if (_enterTableTime > 0.0f) {
    _enterTableTime -= dt;
    // Full strength until 2 seconds remain, then a linear fade: 1 second left gives 0.5.
    const float k = std::clamp(_enterTableTime * 0.5f, 0.0f, 1.0f);
    body->AddForce((slot - at) * (k * dt * _slideForce * 3.0f), ForceMode::VelocityChange);
    pair(ahead * (k * dt * _slideForce), Vector3(0, 0, 1));
    // The pair before this turns the chair's front towards the slot's facing; this one pulls its
    // top upright.
    pair(Vector3::up * (k * dt * _slideForce), Vector3(0, 1, 0));
    body->SetVelocity(body->velocity() * (1.0f - 9.0f * dt));
    // The step that ends the countdown also halves the remaining speed, so the chair does not
    // coast on.
    if (_enterTableTime <= 0.0f) body->SetVelocity(body->velocity() * 0.5f);
  } else if (_exitTableTime > 0.0f) {
    _exitTableTime -= dt;
    // The goal lies 2 units behind the slot. In the two pushes below, the added and subtracted
    // facing cancel as a push and turn the chair to face the desk while it backs out.
    const Vector3 back = slot - ahead * 2.0f;
    body->AddForceAtPosition((back - at + ahead) * (dt * _slideForce), t->TransformPoint(Vector3(0, 0, 1)),
                             ForceMode::VelocityChange);
    body->AddForceAtPosition(ahead * -(dt * _slideForce), t->TransformPoint(Vector3(0, 0, -1)),
                             ForceMode::VelocityChange);
    body->SetVelocity(body->velocity() * (1.0f - 9.0f * dt));
    if (_exitTableTime <= 0.0f) body->SetVelocity(body->velocity() * 0.5f);
  }
}
