#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class OfficeTable;
class Rigidbody;
class Transform;

// A rolling office chair: a seat point for a sitter, and a slide in under its desk and back out.
class OfficeChair : public Behaviour {
  CO_OBJECT(OfficeChair, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void FixedUpdate() override;

  Rigidbody* Body() const;
  OfficeTable* Table() const { return _table.get(); }
  Vector3 ButtPosition() const;
  Vector3 ButtForward() const;
  Quaternion ButtRotation() const;

  void Stop();
  void TryEnterTable(bool forced);
  void TryExitTable(bool forced);
  bool CanSitBeSatOn() const;
  bool CanSitByTable() const;
  // The living character seated on it (or being seated), set and cleared by the seated state;
  // none when the chair is free. A dead or destroyed sitter frees it.
  CharacterMovement* Sitter() const;
  void SetSitter(CharacterMovement* sitter);
  void ReleaseSitter(const CharacterMovement* sitter);
  bool IsFreeFor(const CharacterMovement* character) const;

 private:
  Ref<Transform> _buttPositionDummy;
  Ref<OfficeTable> _table;
  float _slideForce = 40.0f;
  float _enterTableTime = 0.0f;
  float _exitTableTime = 0.0f;
  mutable Ref<Rigidbody> _rigidbody;
  Ref<CharacterMovement> _sitter;
  // The chair faces the desk slot's way and stands within `reach` of it.
  bool NearSlot(float reach) const;
  const Transform* Seat() const;
};
