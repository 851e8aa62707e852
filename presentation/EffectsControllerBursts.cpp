// The drunken outburst's ring, bottle and area push, and the shield's sound.
#include <algorithm>
#include <vector>

#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/assets/Instantiate.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "presentation/EffectsController.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

void EffectsController::ShieldDeflectEffects(Vector3 point) {
  if (shieldSound) EffectSoundBankExtenstions::Play(shieldSound.get(), point);
}

void EffectsController::CreateWhiteRing(Vector3 position) {
  if (!whiteRing) return;
  Instantiate(whiteRing.get(), position, Quaternion::LookRotation(Vector3::back, Vector3::up), transform());
}

// Throws a copy of the bottle at the given velocity. A prefab without a Rigidbody is left where it
// was placed, with no turn or spin.
void EffectsController::CreateEmptyBottle(Vector3 position, Vector3 velocity) {
  if (!emptyBottle) return;
  GameObject* bottle =
      Instantiate(emptyBottle.get(), position, Quaternion::LookRotation(Vector3::down, Vector3::back), transform());
  Rigidbody* body = bottle ? bottle->GetComponent<Rigidbody>() : nullptr;
  if (!body) return;
  body->SetVelocity(velocity);
  // Turns the bottle so its up axis points along the throw. Multiplying on the left applies the
  // turn in world space, on top of the spawn rotation. Zero velocity is skipped because it cannot
  // be normalized.
  if (velocity.sqrMagnitude() > 0.0f)
    bottle->transform()->SetRotation(Quaternion::FromToRotation(bottle->transform()->up(), velocity.normalized()) *
                                     bottle->transform()->rotation());
  body->SetAngularVelocity(Vector3(0, 0, 40.0f * Random::value() - 20.0f));
}

void EffectsController::ApplyExplosionForce(Vector3 pos, float range, float force, Unit* suckingUnit,
                                            FactionType factionSucking, int floor) {
  // Any faction other than hero targets the player layer.
  const int32_t other =
      factionSucking == FactionType::Hero ? (1 << LayerMasks::kEnemyLayer) : (1 << LayerMasks::kPlayerLayer);
  const int32_t mask = (1 << LayerMasks::kDefaultLayer) | (1 << LayerMasks::kGroundLayer) | other;
  // A character can have several colliders in the box. This list makes sure each Health is damaged
  // once per call.
  std::vector<Health*> damaged;
  for (Collider* collider : Physics::OverlapBox(pos, Vector3(range * 0.5f, 2.2f, 2.0f), Quaternion::identity, mask)) {
    // The push comes before the faction and floor checks, so props and bodies without Health move
    // too. Capping the mass factor at 1 keeps light bodies from flying off: a mass of 0.2 receives
    // a fifth of the force, a mass of 5 the full force.
    if (Rigidbody* body = collider->GetComponentInParent<Rigidbody>())
      body->AddExplosionForce(force * std::min(body->mass(), 1.0f), pos, range * 1.4f, -0.4f, ForceMode::Impulse);
    Health* health = collider->GetComponentInParent<Health>();
    const Unit* unit = health ? health->GetComponent<Unit>() : nullptr;
    // Damage needs a Unit of another faction on the given floor; the box is tall enough to reach
    // past one.
    if (!unit || unit->Faction() == factionSucking || unit->Floor() != floor) continue;
    if (std::find(damaged.begin(), damaged.end(), health) != damaged.end()) continue;
    CharacterMovement* sucker = suckingUnit ? suckingUnit->Movement() : nullptr;
    Damage damage(suckingUnit, 0.0f, DamageType::Force, sucker ? sucker->Torso() : nullptr, pos, Vector3(0, 0.4f, 0),
                  nullptr, 3.0f, nullptr);
    health->TakeDamage(damage);
    if (CharacterMovement* m = unit->Movement()) m->HeadBecomeFragile();
    damaged.push_back(health);
  }
}
