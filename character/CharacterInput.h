#pragma once
#include "engine/scene/Behaviour.h"

// The one record through which a character is told what to do: held flags written by a source once
// per frame, their copies from the previous frame, and for the four actions a physics-step copy
// with a one-shot latch, so that a press lasting a single frame still reaches a physics step.
class CharacterInput : public Behaviour {
  CO_OBJECT(CharacterInput, Behaviour)
 public:
  bool left = false, right = false, up = false, down = false;
  bool wasLeft = false, wasRight = false, wasUp = false, wasDown = false;
  bool primary = false, wasPrimary = false;
  bool secondary = false, wasSecondary = false;
  bool melee = false, wasMelee = false;
  bool jump = false, wasJump = false;
  bool facingDown = false, wasFacingDown = false;
  bool facingUp = false, wasFacingUp = false;
  bool primaryFixedUpdate = false, wasPrimaryFixedUpdate = false;
  bool secondaryFixedUpdate = false, wasSecondaryFixedUpdate = false;
  bool meleeFixedUpdate = false, wasMeleeFixedUpdate = false;
  bool jumpFixedUpdate = false, wasJumpFixedUpdate = false;
  bool primarySafety = false, secondarySafety = false, meleeSafety = false, jumpSafety = false;
  bool submit = false, wasSubmit = false;

  bool HoldingLeft() const { return left; }
  bool HoldingRight() const { return right; }
  bool HoldingUp() const { return up; }
  bool HoldingDown() const { return down; }
  bool HoldingJump() const { return jump; }
  bool HoldingFacingUp() const { return facingUp; }
  bool HoldingFacingDown() const { return facingDown; }
  bool HoldingPrimary() const { return primary; }
  bool HoldingSecondary() const { return secondary; }
  bool HoldingMelee() const { return melee; }
  bool HoldingLeftOrRight() const { return left != right; }

  bool PressJump() const { return jump && !wasJump; }
  bool PressPrimary() const { return primary && !wasPrimary; }
  bool PressSecondary() const { return secondary && !wasSecondary; }
  bool PressMelee() const { return melee && !wasMelee; }
  bool PressSubmit() const { return submit && !wasSubmit; }
  bool PressRight() const { return right && !wasRight; }
  bool Pressleft() const { return left && !wasLeft; }
  bool ReleaseMelee() const { return !melee && wasMelee; }
  bool PressPrimaryFixedUpdate() const { return primaryFixedUpdate && !wasPrimaryFixedUpdate; }
  bool PressSecondaryFixedUpdate() const { return secondaryFixedUpdate && !wasSecondaryFixedUpdate; }
  bool PressMeleeFixedUpdate() const { return meleeFixedUpdate && !wasMeleeFixedUpdate; }
  bool PressJumpFixedUpdate() const { return jumpFixedUpdate && !wasJumpFixedUpdate; }

  void ClearAttackInput();
  void ForceUpHolding() { up = true; }
  virtual void SetToPlayingInXYPlane(bool isXYPlane);

  // The per-frame update: a source overrides it, runs this first and then writes the current flags.
  void Update() override;
  // The per-physics-step update; not overridden.
  void FixedUpdate() final;
};
