/*
 * Start gives each instance a random counter value from 0 to 0.15 and looks up the three
 * components on its own object.
 */
#include "character/KillOutOfScreen.h"

#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "combat/Health.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(KillOutOfScreen, Behaviour) {}

void KillOutOfScreen::Start() {
  _checkCounter = Random::Range(0.0f, 0.15f);
  _character = GetComponent<CharacterMovement>();
  _health = GetComponent<Health>();
  _physics = GetComponent<CharacterPhysics>();
}
