#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class EffectSoundBank;
class Text;

// One player's combo: the on-screen hit count on its own text label, its level (0 to 4) and the
// double-damage window. Hits raise the raw count at any time; the shown combo, the level and the
// window follow once a frame.
class ComboCounter : public Behaviour {
  CO_OBJECT(ComboCounter, Behaviour)
 public:
  // Label colour by level, 0 to 4.
  std::vector<Color> comboLevelColors;
  // Levels per hit; the passive cards add their combo efficiency to 0.1.
  float comboMultiplier = 0.1f;
  Ref<Text> text;

  void Fields(FieldVisitor& v) override;

  void IncreaseComboCount(int amount);
  // A missed attack breaks the combo; a long one ends with the break sound.
  void ResetComboCount(CharacterMovement* heroMovement);
  void ResetDamageMultiplier();
  // Damage doubles until the shown combo passes the present one plus `moves`.
  void SetDoubleDamageFor(int moves);
  // 2 while the double-damage window is open, else 1.
  int GetDamageMultiplier() const;
  void SetUpgradedAmmoFor(int moves);
  bool HasUpgradedAmmo() const { return _upgradedMovesLeft > 0; }
  void UseUpgradedAmmo() { _upgradedMovesLeft -= 1; }
  void UpdateCombo(int combo);

  int CurrentCombo() const { return _currentCombo; }
  int ComboLevel() const { return _currentComboLevel; }
  // The raw count, ahead of the shown combo until the next frame.
  int ComboCount() const { return _comboCount; }

  void Start() override;
  void Update() override;

 private:
  void CatchUp();
  // A broken combo with the drunken-master card: the floor's enemies panic.
  void DrunkenOutburst(CharacterMovement* heroMovement);

  Ref<EffectSoundBank> _comboBreakSound;
  // Index level - 1: played on reaching levels 1 and up.
  std::vector<Ref<EffectSoundBank>> _comboLevelUpSounds;
  int _currentCombo = 0;
  int _comboCount = 0;
  int _currentComboLevel = 0;
  float _flashTime = 0.0f;
  Color _color = Color::white;
  Vector3 _textPosition;
  int _doubleDamageUntilMove = -1;
  int _upgradedMovesLeft = -1;
};
