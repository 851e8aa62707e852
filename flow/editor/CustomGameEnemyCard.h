#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

class Button;
class CustomGameFloorCard;
class EnemyType;
class GameObject;
class Image;
class Text;
class Transform;
struct CustomWaveData;

// An enemy card of the floor builder: a kind of enemy in the picker, or one wave of a floor (its
// kind, its count and where it enters).
class CustomGameEnemyCard : public Behaviour {
  CO_OBJECT(CustomGameEnemyCard, Behaviour)
 public:
  static CustomGameEnemyCard* Create(Transform* parent, Vector2 position);
  // A picker card.
  void Setup(EnemyType* enemyType);
  // A wave card of `floorCard`; its wave is the floor's entry at the card's place.
  void Setup(CustomGameFloorCard* floorCard);
  // Shows the wave again after a change.
  void Refresh();
  void HandleClick();

  EnemyType* GetEnemyType() const { return _enemyType.get(); }
  bool IsWaveCard() const { return static_cast<bool>(_floorCard); }
  // The wave this card shows; none for a picker card.
  CustomWaveData* WaveData() const;
  Button* GetButton() const { return _button.get(); }
  const std::string& CountText() const;
  bool ShowsEntryPoint() const;

 private:
  Ref<Image> _icon;
  Ref<Text> _cardNameText;
  Ref<Text> _enemyCountText;
  Ref<GameObject> _spawnLocationIconContainer;
  Ref<Text> _spawnLocationText;
  Ref<EnemyType> _enemyType;
  Ref<CustomGameFloorCard> _floorCard;
  Ref<Button> _button;
};
