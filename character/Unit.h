#pragma once
#include "character/FactionType.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class EnemyAI;
class Health;
class PlayerInput;

// A fighter's faction and its place among the fighters: registers with the unit manager (and a
// hero with the player manager) at creation and leaves when disabled or destroyed.
class Unit : public Behaviour {
  CO_OBJECT(Unit, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  FactionType Faction() const { return _factionType; }
  FactionType OriginalFaction() const { return _originalFaction; }
  bool IsHero() const { return _factionType == FactionType::Hero; }
  bool IsBoss() const { return _isBoss; }
  // The driver on the unit's object (the one way to reach a unit's driver), kept from creation; a
  // driver added after the unit is found on the first ask. A component that keeps its fighter's
  // driver names the reference `_character`, as here.
  CharacterMovement* Movement() const;
  // The driver's AI; none for heroes and units without a driver.
  EnemyAI* AI() const;
  Health* GetHealth() const { return _health.get(); }
  PlayerInput* GetPlayerInput() const { return _playerInput.get(); }
  // Alive by its health; a unit without health counts as alive.
  bool IsAlive() const;
  // The world centre of mass of the character's torso.
  Vector3 Position() const;
  float X() const { return _x; }
  // The driver's floor index, or the one under the unit's position without a driver.
  int Floor() const;
  float SwitchTime() const { return _factionSwitchTime; }

  // Another faction for `duration` seconds; the lists the unit is in stay as they are.
  void AssignNewFaction(FactionType newFaction, float duration);

  void Update() override;
  void LateUpdate() override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Leave();
  // The colours take the new faction and flash.
  void RecolourCharacter();

  FactionType _factionType = FactionType::Neutral;
  bool _isBoss = false;
  FactionType _originalFaction = FactionType::Neutral;
  float _factionSwitchTime = 0.0f;
  mutable Ref<CharacterMovement> _character;
  Ref<Health> _health;
  Ref<PlayerInput> _playerInput;
  float _x = 0.0f;
};
