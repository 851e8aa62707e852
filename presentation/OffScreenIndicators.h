#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class RectTransform;

// In a two-player game, the arrow that marks a player fallen below the bottom of the screen: it
// follows the player's screen x at the height the HUD gave it.
class OffScreenIndicators : public Behaviour {
  CO_OBJECT(OffScreenIndicators, Behaviour)
 public:
  void Start() override;
  void Update() override;
  bool IsShown() const;

 private:
  Ref<CharacterMovement> _character;
  Ref<RectTransform> _playerIndicator;
  Ref<RectTransform> _hud;
};
