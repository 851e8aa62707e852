/*
 * Treats its authored flags as alternatives: the tests run in a fixed order and the first one that
 * passes decides, so setting another flag makes the condition easier to meet, not stricter.
 */
#include "states/MovementStateCondition.h"

#include <cmath>

#include "character/CharacterMovement.h"
#include "combat/CharacterOnFire.h"
#include "combat/Health.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "progression/PassiveManager.h"
#include "states/CharacterMovementState.h"

void MovementStateCondition::Fields(FieldVisitor& v) {
  v.Field("_isInAir", _isInAir);
  v.Field("_isOnGround", _isOnGround);
  v.Field("_isNotTumbling", _isNotTumbling);
  v.Field("_isNotOnFire", _isNotOnFire);
  v.Field("_affectedByToxicOdours", _affectedByToxicOdours);
  v.Field("_affectedByBoredom", _affectedByBoredom);
  v.Field("alternateState", alternateState);
}

bool MovementStateCondition::Evaluate(CharacterMovement& character) const {
  if (_isInAir && character.IsInAir(1.1f, 0.0f)) return true;
  if (_isOnGround && !character.IsInAir(1.0f, 0.0f)) return true;
  if (_isNotOnFire) {
    // A character without a health or a fire component counts as not burning.
    const Health* health = character.GetHealth();
    const CharacterOnFire* fire = health ? health->GetCharacterOnFire() : nullptr;
    if (!fire || !fire->IsBurning()) return true;
  }
  if (_isNotTumbling && !character.IsInAir(1.0f, 0.0f)) {
    Rigidbody* torso = character.Torso();
    if (torso) {
      const Vector3 v = torso->velocity();
      // Upright and slow: a grounded torso moving at (4, 1) passes, one sliding at (6, 1) does
      // not.
      if (std::fabs(v.y) < 2.0f && torso->transform()->up().y > 0.0f && std::fabs(v.x) < 5.0f) return true;
    }
  }
  const PassiveManager* passives = PassiveManager::Instance();
  // Non-heroes look up the odours as player 0, while the boredom test below passes them outright.
  const int player = character.IsHero() ? character.PlayerNumber() : 0;
  if (_affectedByToxicOdours && (!passives || !passives->AreOdoursToxic(player))) return true;
  if (_affectedByBoredom && (!character.IsHero() || !passives || !passives->HasBigHead(player))) return true;
  return false;
}
