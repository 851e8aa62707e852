#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

class EffectSoundBank;
class GameObject;
class Transform;

// One difficulty of the settings tab: choosing it stores the company's difficulty and moves the
// chosen border to it from its neighbours.
class CustomGameSalaryCard : public Behaviour {
  CO_OBJECT(CustomGameSalaryCard, Behaviour)
 public:
  static CustomGameSalaryCard* Create(Transform* parent, int difficultyLevel, const std::string& label,
                                      Vector2 position);
  void TrySelectCard() { SelectCard(); }
  void SelectCard();
  void DeselectCard();

  int DifficultyLevel() const { return _difficultyLevel; }
  GameObject* ChosenBorder() const { return _chosenBorder.get(); }

 private:
  int _difficultyLevel = 0;
  Ref<GameObject> _failSprite, _border, _chosenBorder;
  Ref<EffectSoundBank> _yesClickSound, _noClickSound, _hoverOverSound;
  bool _isSelected = false;
};
