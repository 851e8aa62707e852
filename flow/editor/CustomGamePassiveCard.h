/*
 * Declares a UI card that a caller makes with Create under a parent and then binds to a passive
 * with Setup, a separate step because Create takes no passive.
 */
#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

class Button;
class GameObject;
class Image;
class PassiveCards;
class Text;
class Transform;

// One passive ability on the passives tab.
class CustomGamePassiveCard : public Behaviour {
  CO_OBJECT(CustomGamePassiveCard, Behaviour)
 public:
  static CustomGamePassiveCard* Create(Transform* parent, Vector2 position);
  void Setup(PassiveCards* passive);
  void HandleClick();

  // The getters return plain pointers read from the Ref members, which stay as they are.
  PassiveCards* Passive() const { return _passive.get(); }
  GameObject* ChosenBorder() const { return _chosenBorder.get(); }
  GameObject* ExcludedOverlay() const { return _excludedOverlay.get(); }

 private:
  Ref<Image> _icon;
  Ref<Text> _cardNameText;
  Ref<GameObject> _excludedOverlay;
  Ref<GameObject> _chosenBorder;
  Ref<PassiveCards> _passive;
};
