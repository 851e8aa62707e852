#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Button;
class CustomGameEnemyCard;
class FloorBuilderScreen;
class GameObject;
class Text;
class Transform;
struct CustomFloorData;
struct CustomWaveData;

// One floor on the floor builder: its number, a delete button, and a grid of its wave cards
// followed by the add-new-wave button, with explicit navigation across the grid and to the floors
// above and below, rebuilt whenever the cards change.
class CustomGameFloorCard : public Behaviour {
  CO_OBJECT(CustomGameFloorCard, Behaviour)
 public:
  static constexpr int kColumns = 8;
  static constexpr float kCardWidth = 185.0f, kCardHeight = 140.0f;

  static CustomGameFloorCard* Create(Transform* parent, FloorBuilderScreen* owner);
  // Makes a wave card for every wave of the floor.
  void Setup();
  CustomGameEnemyCard* AddEnemyWaveCard();
  void RemoveEnemyWaveCard(CustomGameEnemyCard* enemyWaveCard);
  void SetIsHighlighted(bool isHighlighted);
  void SetupButtonNavigation();
  int GetNumButtonRows() const;
  GameObject* GetFirstObjectToSelect() const;
  void HandleAddNewWaveButtonClicked();
  void HandleDeleteFloorButtonClicked();
  // Height on the list, by its rows.
  float Height() const;
  void SetFloorNumber(int number);

  CustomFloorData* FloorData() const;
  CustomWaveData* WaveOf(const CustomGameEnemyCard* card) const;
  Button* AddNewWaveButton() const { return _addNewWaveButton.get(); }
  Button* DeleteFloorButton() const { return _deleteFloorButton.get(); }
  const std::string& FloorNumberText() const;
  const std::vector<Ref<CustomGameEnemyCard>>& EnemyWaveCards() const { return _enemyWaveCards; }
  CustomGameEnemyCard* LastEnemyWaveCard() const;
  // The grid's elements in order: the wave cards, then the add-new-wave button.
  std::vector<Button*> Elements() const;

 private:
  void PlaceElements();

  Ref<FloorBuilderScreen> _owner;
  Ref<Transform> _innerButtonContainer;
  Ref<Button> _addNewWaveButton;
  Ref<Button> _deleteFloorButton;
  Ref<Text> _floorNumberText;
  Ref<GameObject> _border;
  std::vector<Ref<CustomGameEnemyCard>> _enemyWaveCards;
};
