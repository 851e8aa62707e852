#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "flow/editor/CustomGameScreen.h"

class Button;
class CustomGameEnemyCard;
class CustomGameFloorCard;
class EnemyType;
class Transform;

// The floor builder tab: the add-floor button over the company's floors (top first), each with its
// wave cards; the enemy picker adds or changes a wave; P and O raise and lower the selected wave's
// count, I steps its entry point through those its kind allows, X deletes it.
class FloorBuilderScreen : public CustomGameScreen {
  CO_OBJECT(FloorBuilderScreen, CustomGameScreen)
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void Setup(CustomGameData* customGameData) override;
  GameObject* FindFirstSelectedObject() override;
  void OnEscapePressed() override;

  void LoadEnemyTypeCards();
  // A card for the record's floor at the end of the list of cards.
  CustomGameFloorCard* AddFloorCardFor();
  // The add-floor button: a new empty floor on top.
  void AddFloorCard();
  void RemoveFloorCard(CustomGameFloorCard* floorCard);
  void SetupAllFloorCardsButtonNavigation();
  void UpdateFloorNumbers();
  void ToggleEnemySelectMenu(bool isOn, bool isAddingNewWave);
  EnemyType* GetEnemyTypeByName(const std::string& enemyTypeName) const;
  void HandleAddFloorButtonSelected();
  void HandleEnemyWaveCardSelected(CustomGameEnemyCard* card);
  void HandleEnemyWaveCardClicked(CustomGameEnemyCard* card);
  void HandleEnemyTypeCardClicked(CustomGameEnemyCard* card);
  // The keys on the selected wave.
  void ChangeSelectedWaveCount(int delta);
  void CycleSelectedWaveEntry();
  void DeleteSelectedWave();

  CustomFloorData* FloorDataOf(const CustomGameFloorCard* card) const;
  void SelectObject(GameObject* go) { Select(go); }
  bool IsEnemySelectMenuOpen() const;
  const std::vector<Ref<CustomGameFloorCard>>& FloorCards() const { return _floorCards; }
  const std::vector<Ref<CustomGameEnemyCard>>& EnemyTypeCards() const { return _enemyTypeCards; }
  Button* AddFloorButton() const { return _addFloorButton.get(); }
  CustomGameFloorCard* SelectedFloorCard() const { return _selectedFloorCard.get(); }
  CustomGameEnemyCard* SelectedEnemyWaveCard() const { return _selectedEnemyWaveCard.get(); }

 private:
  void LayoutList();
  void FocusOn(GameObject* go);
  CustomGameFloorCard* FloorCardOfSelection() const;
  CustomGameEnemyCard* SelectedWaveCard() const;

  Ref<Transform> _floorCardContainer;
  Ref<Button> _addFloorButton;
  Ref<CustomGameScreen> _enemySelectMenu;
  Ref<Transform> _enemyTypeCardContainer;
  Ref<Transform> _bossEnemyTypeCardContainer;
  std::vector<Ref<EnemyType>> _enemyTypes;
  std::vector<Ref<CustomGameEnemyCard>> _enemyTypeCards;
  std::vector<Ref<CustomGameFloorCard>> _floorCards;
  Ref<CustomGameFloorCard> _selectedFloorCard;
  Ref<CustomGameEnemyCard> _selectedEnemyWaveCard;
};
