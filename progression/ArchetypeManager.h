#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class ArchetypeScreenTransition;
class EffectSoundBank;
class EventSystem;
class GameObject;
class IndividualPlayerUIController;
class Image;
class OfficeArchitype;
class PlayerCursor;
class Text;
class Transform;

// The archetype screen: a card for every archetype of the unlock list (lettered A to P) and the
// secret card once the gym's training is done, each player's name, description, moves and passive
// lines, and the way out once every player has chosen.
class ArchetypeManager : public SingletonBehaviour<ArchetypeManager> {
  CO_OBJECT(ArchetypeManager, SingletonBehaviour<ArchetypeManager>)
 public:
  // "A" for the first card up to "O"; "P" for the sixteenth and every later one.
  static std::string ChoicePrefix(int index);

  void LoadNextScene();
  void UpdateMoves(OfficeArchitype* selectedArchitype, int playerNumber);
  void AddArchitypeMoves(int playerNumber);
  void ShowLines(int playerNumber, const std::string& name, const std::string& description);
  bool HasExited() const { return _hasExited; }
  const std::vector<Ref<GameObject>>& CardObjects() const { return _cardObjects; }
  // The players' cursors, with two players; empty with one.
  const std::vector<Ref<IndividualPlayerUIController>>& Controllers() const { return _controllers; }
  // The move cards shown for a player.
  size_t MoveCardCount(int playerNumber) const;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  GameObject* MakeCard(Transform* parent, OfficeArchitype* archetype, int number, const std::string& prefix);

  Ref<ArchetypeScreenTransition> _transition;
  std::map<int, std::vector<Ref<Image>>> _architypeMoves;
  Ref<GameObject> emptyArchetypeCard;
  Ref<GameObject> emptyMoveCard;
  std::vector<Ref<Transform>> movesParent;
  Ref<Transform> architypesParent;
  Ref<Transform> secretArchitypesParent;
  Ref<PlayerCursor> playerCursorPrefab;
  std::vector<Ref<Text>> archetypeName;
  std::vector<Ref<Text>> archetypeDescription;
  Ref<EventSystem> eventSystem;
  Ref<GameObject> _firstArchetypeCard;
  Ref<EffectSoundBank> _appearSound;
  std::vector<Ref<GameObject>> _cardObjects;
  std::vector<Ref<IndividualPlayerUIController>> _controllers;
  bool _hasExited = false;
  std::vector<Ref<Text>> _passiveDescription;
  std::vector<Ref<Image>> _passiveIcon;
  std::vector<Ref<Text>> _passiveHeading;
  Ref<OfficeArchitype> _secretArchitype;
  // Each player's panel of lines; those of players not in the run are hidden.
  std::vector<Ref<GameObject>> _playerPanels;
};
