#include "character/CharacterInput.h"

// Input is read before the driver and the states look at it, so a frame's flags are whole.
CO_REGISTER(CharacterInput, Behaviour) { t.SetExecutionOrder(-100); }

void CharacterInput::ClearAttackInput() {
  primary = wasPrimary = false;
  secondary = wasSecondary = false;
}

void CharacterInput::SetToPlayingInXYPlane(bool) {}

void CharacterInput::Update() {
  // The latch records the press the previous frame's queries reported, before the source overwrites it.
  if (primary && !wasPrimary) primarySafety = true;
  if (secondary && !wasSecondary) secondarySafety = true;
  if (melee && !wasMelee) meleeSafety = true;
  if (jump && !wasJump) jumpSafety = true;
  wasPrimary = primary;
  wasSecondary = secondary;
  wasMelee = melee;
  wasJump = jump;
  wasLeft = left;
  wasRight = right;
  wasUp = up;
  wasDown = down;
  wasFacingDown = facingDown;
  wasFacingUp = facingUp;
  wasSubmit = submit;
}

void CharacterInput::FixedUpdate() {
  wasPrimaryFixedUpdate = primaryFixedUpdate;
  wasSecondaryFixedUpdate = secondaryFixedUpdate;
  wasMeleeFixedUpdate = meleeFixedUpdate;
  wasJumpFixedUpdate = jumpFixedUpdate;
  primaryFixedUpdate = primarySafety || primary;
  secondaryFixedUpdate = secondarySafety || secondary;
  meleeFixedUpdate = meleeSafety || melee;
  jumpFixedUpdate = jumpSafety || jump;
  primarySafety = secondarySafety = meleeSafety = jumpSafety = false;
}
