#pragma once

class CharacterMovement;

// A prop a player uses through a movement trigger: chests, usable pickups.
class IUsable {
 public:
  virtual ~IUsable() = default;
  virtual void Use(CharacterMovement* character) = 0;
  virtual bool CanUse() = 0;
};
