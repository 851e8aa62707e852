#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

class Button;
class CharacterMovementState;
class GameObject;
class Image;
class Text;
class Transform;

// One move on the moves tab: in the list of every move, or among the chosen moves.
class CustomGameMoveCard : public Behaviour {
  CO_OBJECT(CustomGameMoveCard, Behaviour)
 public:
  // Makes a card under `parent` at `position` (a button with the move's icon and name).
  static CustomGameMoveCard* Create(Transform* parent, Vector2 position);
  void Setup(CharacterMovementState* move);
  void HandleClick();

  CharacterMovementState* Move() const { return _move.get(); }
  GameObject* ExcludedOverlay() const { return _excludedOverlay.get(); }
  Button* GetButton() const { return _button.get(); }

 private:
  Ref<Image> _icon;
  Ref<Text> _cardNameText;
  Ref<GameObject> _excludedOverlay;
  Ref<CharacterMovementState> _move;
  Ref<Button> _button;
};
