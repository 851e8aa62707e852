#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "flow/editor/CustomGameScreen.h"

class CharacterMovementState;
class CustomGameMoveCard;
class Transform;

// The moves tab: every move an archetype starts with; a click adds it to the moves the company's
// players start with (at most eight), a click on a chosen one takes it off, X (or the right
// button) excludes a move from promotion offers.
class ChooseMovesScreen : public CustomGameScreen {
  CO_OBJECT(ChooseMovesScreen, CustomGameScreen)
 public:
  static constexpr size_t kMaxMoves = 8;

  void Awake() override;
  void Update() override;
  void Setup(CustomGameData* customGameData) override;
  GameObject* FindFirstSelectedObject() override;

  // The career's archetypes (and the secret one once trained), each starting move once; with
  // combined moves each followed by its chain.
  static std::vector<CharacterMovementState*> FindAllMoves(bool includeCombinedMoves);
  void HandleMoveCardClicked(CustomGameMoveCard* card);
  void ToggleMoveCardExclusion(CustomGameMoveCard* card);

  const std::vector<Ref<CustomGameMoveCard>>& SelectableMoveCards() const { return _selectableMoveCards; }
  const std::vector<Ref<CustomGameMoveCard>>& ChosenMoveCards() const { return _chosenMoveCards; }

 private:
  CustomGameMoveCard* AddChosenCard(CharacterMovementState* move);
  void PlaceChosenCards();
  bool IsChosenCard(const CustomGameMoveCard* card) const;

  Ref<Transform> _moveCardsContainer;
  Ref<Transform> _chosenMovesContainer;
  std::vector<Ref<CustomGameMoveCard>> _selectableMoveCards;
  std::vector<Ref<CustomGameMoveCard>> _chosenMoveCards;
};
