#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Collider;
class Health;

// On each player character: a player who has fallen out of play (below the view, or far off it
// and falling) comes back out of the highest elevator reached. Checked every 0.15 s; after a
// return the next check waits two more seconds.
class TeleportPlayerToHighestElevator : public Behaviour {
  CO_OBJECT(TeleportPlayerToHighestElevator, Behaviour)
 public:
  // Every character of the other side within 1.6 units lets go of this one, which is returned.
  static void ReturnToHighestElevator(CharacterMovement* character, const std::string& objectName);

  void Awake() override;
  void Update() override;

 private:
  friend class ElevatorTestAccess;

  bool IsLost() const;

  float _checkCounter = 0.0f;
  Ref<CharacterMovement> _character;
  Ref<Health> _health;
};
