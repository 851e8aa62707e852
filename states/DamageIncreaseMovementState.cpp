/*
 * Adds two effects to the slowed move when its animation acts: a double-damage window on the
 * player's combo counter and a change of the hero's health. Both hang on HeroMovePlayerNumber
 * giving a player; without one, only the base class's action happens.
 */
#include "states/DamageIncreaseMovementState.h"

#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/ComboCounter.h"
#include "combat/ComboManager.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "presentation/EffectsController.h"
#include "states/HeroMoves.h"

CO_REGISTER(DamageIncreaseMovementState, SlowMovementMovementState) {}

void DamageIncreaseMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("numberOfMoves", numberOfMoves);
  v.Field("healing", healing);
}

void DamageIncreaseMovementState::PerformAction(CharacterMovement& character, CharacterPhysics& physics,
                                                int actionCount, AnimationMessageData* data) {
  SlowMovementMovementState::PerformAction(character, physics, actionCount, data);
  const std::optional<int> p = HeroMovePlayerNumber(character, *this);
  if (!p) return;
  if (auto* combos = ComboManager::Instance())
    if (ComboCounter* c = combos->Counter(*p)) c->SetDoubleDamageFor(numberOfMoves);
  // Zero healing leaves out the floating number too.
  if (healing == 0) return;
  const UnitManager* units = UnitManager::Instance();
  Unit* hero = units ? units->GetHero(*p) : nullptr;
  if (Health* h = hero ? hero->GetHealth() : nullptr) {
    h->ReceiveHealing(static_cast<float>(healing));
    if (CharacterColors* colors = h->Colorizer()) colors->Flash();
  }
  // The number takes the opposite sign: healing 20 passes -20 in blue, healing -15 passes 15 in
  // white. It is made even when no hero was found to heal.
  const Color colour = healing > 0 ? Color(0.3f, 0.7f, 1.0f, 1.0f) : Color::white;
  if (auto* effects = EffectsController::Instance())
    effects->MakeDamageNumber(-healing, character.Position() + Vector3::up * 0.8f, colour);
}
