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
    for (Collider* c : Physics::OverlapSphere(at, 0.5f, LayerMasks::Chairs)) {
      if (OfficeChair* chair = c->GetComponentInParent<OfficeChair>()) {
        _chair = Ref<OfficeChair>(chair);
        break;
      }
    }
    if (!_chair) return;
  }
  CharacterMovement* movement = GetComponent<CharacterMovement>();
  if (!movement) return;
  movement->SetSittingOnChair(_chair.get());
  movement->PlayMovementState(_seatedState.get(), true);
  _hasSeated = true;
}
