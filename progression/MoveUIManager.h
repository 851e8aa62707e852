#pragma once
#include <map>
#include <memory>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class EffectSoundBank;
class GameObject;
class IndividualPlayerUIController;
class Material;
class MoveListObject;
class MoveUI;
class MoveUIPlacement;
class PlayerCursor;
class RectTransform;
class Transform;

// The move bar: one row of move cards per player, built from the players' move lists, rebuilt
// after every change of a list, and raised for the promotion actions that pick moves on it.
class MoveUIManager : public SingletonBehaviour<MoveUIManager> {
  CO_OBJECT(MoveUIManager, SingletonBehaviour<MoveUIManager>)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  // Builds a row once its player's list exists, and again when the list object is replaced.
  void Update() override;

  void AddMoveUIDictionary(int playerInt);
  void AddMovesLists(const std::vector<std::shared_ptr<MoveListObject>>& moveLists, int playerInt);
  void AddMoveToMoveListUI(const std::shared_ptr<MoveListObject>& moveList, int index, int playerIndex);
  // Every row destroyed and rebuilt from the lists, then lowered.
  void ResetMoveListUI();
  // One row destroyed and rebuilt, where it is.
  void ResetSinglePlayersMoveListUI(int playerNumber);
  void MoveDown(int playerNumber);
  void MoveUp(float yPos);
  void MoveUpForPlacement(float yPos, int playerInt, MoveUIPlacement* moveUIPlacement);
  void RemoveX();
  void IsMoveSelectable();
  void SwitchOffMoves();
  void HidePlayerMoveUI(int playerIndex);
  void ShowPlayerMoveUI(int playerIndex);

  // Two players: one cursor controller each ("_Player N UI Controller"), and the event system's
  // shared module goes, so each player's input moves only that player's cursor. Once per scene.
  void SetUpCursors();
  const std::vector<Ref<IndividualPlayerUIController>>& IndividualPlayerUIControllers() const {
    return individualPlayerUIControllers;
  }
  // None with one player or before the set-up.
  IndividualPlayerUIController* PlayerUIController(int playerNumber) const;
  PlayerCursor* UpgradePlayerCursor() const;
  PlayerCursor* MutatePlayerCursor() const;
  // Every living player's cursor, new from `cursorPrefab`, onto `target` (its selectable); with a
  // container the cursors stay among its children.
  void FocusLivingPlayers(GameObject* target, PlayerCursor* cursorPrefab, Transform* onlyAllowContainer = nullptr);

  int NumberOfPlayers() const { return numberOfPlayers; }
  Transform* RowParent(int playerNumber) const;
  // The cards of a row in list order; empty for a player without a row.
  const std::vector<Ref<MoveUI>>& Row(int playerNumber) const;
  std::shared_ptr<Material> SelectedMaterial() const { return selectedMaterial; }
  // The row's offset from its resting place.
  float RowOffset(int playerNumber) const;

 private:
  friend class MoveBarTestAccess;
  void DestroyRow(int playerNumber);
  void BuildRow(int playerNumber);
  void SlideRow(int playerNumber, float y);
  void LayoutRow(int playerNumber, float cell, float spacingX, float spacingY, float icon);
  // The cards' own list of each row (none until built).
  std::shared_ptr<MoveListObject> ListOf(int playerNumber) const;

  int numberOfPlayers = 1;
  std::vector<Ref<RectTransform>> moveListParentTransform;
  Ref<GameObject> _moveSetCardPrefab;
  std::shared_ptr<Material> selectedMaterial;
  Ref<EffectSoundBank> _moveUpSound;
  std::map<int, std::vector<Ref<MoveUI>>> moveUIListDictionary;
  Ref<GameObject> upgradePlayerCursorPrefab, mutatePlayerCursorPrefab;
  std::vector<Ref<IndividualPlayerUIController>> individualPlayerUIControllers;
  // The list each row was built from, and where each row rests.
  std::map<int, std::shared_ptr<MoveListObject>> _rowLists;
  std::vector<float> _restY;
  std::vector<float> _offsetY;
};
