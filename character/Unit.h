#pragma once
#include "character/FactionType.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class PlayerInput;

// A fighter's faction and its place among the fighters. The manager that knows every unit comes
// with the faction queries; for now a hero registers with the player manager.
class Unit : public Behaviour {
  CO_OBJECT(Unit, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  FactionType Faction() const { return _factionType; }
  bool IsHero() const { return _factionType == FactionType::Hero; }
  bool IsBoss() const { return _isBoss; }
  CharacterMovement* Movement() const { return _movement.get(); }
  PlayerInput* GetPlayerInput() const { return _playerInput.get(); }
  // The world centre of mass of the character's torso.
  Vector3 Position() const;
  float X() const { return _x; }

  void LateUpdate() override;

 protected:
  void Awake() override;

 private:
  FactionType _factionType = FactionType::Neutral;
  bool _isBoss = false;
  FactionType _originalFaction = FactionType::Neutral;
  Ref<CharacterMovement> _movement;
  Ref<PlayerInput> _playerInput;
  float _x = 0.0f;
};
