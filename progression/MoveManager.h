#pragma once
#include <memory>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"

class CharacterMovement;
class CharacterMovementState;
class MoveListObject;
class Unit;

// The run scene's move lists, one per player number, built from the run state, and the questions
// about what the players' moves are (both players' lists together; a move held twice counts twice).
class MoveManager : public SingletonBehaviour<MoveManager> {
  CO_OBJECT(MoveManager, SingletonBehaviour<MoveManager>)
 public:
  // Player `index`'s list made fresh (full, none temporary) from the run state, with `unit` as its
  // hero; lists up to `index` are made as needed, the others are kept.
  std::shared_ptr<MoveListObject> GetMoveListAndAssignHero(Unit* unit, int index);
  // None for a player without a list.
  MoveListObject* GetMoveList(int index) const;
  const std::vector<std::shared_ptr<MoveListObject>>& GetMoveLists() const { return _moveLists; }
  void ChangleHero() { _moveLists.clear(); }

  void RecalculateMaxAmmo();
  void ReloadAmmo(int heroNumber);
  void ReloadOneAmmo(const Unit* heroUnit, int moveIndex);
  void AddMoveToList(CharacterMovementState* state, int playerIndex);
  void AddMoveAtIndex(CharacterMovementState* state, int index, int playerIndex);
  void AddMoveToBothLists(CharacterMovementState* state);
  // Into the character's own list before the move it plays next; nothing for a character without
  // moves.
  void AddMoveToListAtCurrentPosition(CharacterMovementState* state, CharacterMovement* character, bool isTemporary);

  bool HasMissingAmmo() const;
  bool HasGuns(int requiredCount) const;
  bool HasMovesNeedingAmmo(int requiredCount) const;
  bool AlreadyHasReload() const;
  bool HasKicks(int requiredCount) const;
  bool HasGroinKick(int requiredCount) const;
  bool HasPunches(int requiredCount) const;
  bool HasHeadButts(int requiredCount) const;
  bool HasVocalAttack() const;
  bool HasDodge() const;
  bool HasEggMayo() const;
  bool HasFart() const;
  bool HasCaffeine() const;
  bool HasDelegatorMove() const;
  bool HasAnyGrossMove() const;
  bool HasEgoMove() const;
  bool HasFlexMove() const;
  bool HasAnyToolMove() const;

 private:
  template <class Pred>
  int Count(Pred pred) const;
  // Some entry's animation, lower-cased, contains one of the words.
  bool AnimationContains(std::initializer_list<const char*> words) const;

  std::vector<std::shared_ptr<MoveListObject>> _moveLists;
};
