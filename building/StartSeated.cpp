#include "building/StartSeated.h"

#include "building/OfficeChair.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(StartSeated, Behaviour) {}

void StartSeated::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_chair", _chair);
  v.Field("_seatedState", _seatedState);
}

void StartSeated::Update() {
  if (_hasSeated) return;
  if (!_chair) {
    const Transform* t = transform();
    const Vector3 at = t->position() + Vector3(0, 1, 0) + t->forward() * 1.4f;
    CharacterMovement* self = GetComponent<CharacterMovement>();
    bool taken = false;
    for (Collider* c : Physics::OverlapSphere(at, 0.5f, LayerMasks::Chairs)) {
      OfficeChair* chair = c->GetComponentInParent<OfficeChair>();
      if (!chair) continue;
      // A chair someone already sits on is left to them.
      if (!chair->IsFreeFor(self)) {
        taken = true;
        continue;
      }
      _chair = Ref<OfficeChair>(chair);
      break;
    }
    // Only a chair not yet in place is waited for: a taken one leaves this character standing for good.
    if (!_chair && taken) _hasSeated = true;
    if (!_chair) return;
  }
  CharacterMovement* movement = GetComponent<CharacterMovement>();
  if (!movement) return;
  movement->SetSittingOnChair(_chair.get());
  // Claimed now, before the seated state first runs, so a second sitter probing this frame passes it by.
  if (movement->PlayMovementState(_seatedState.get(), true)) _chair->SetSitter(movement);
  _hasSeated = true;
}
