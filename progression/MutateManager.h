#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class EventSystem;
class GameObject;
class Image;
class MoveUI;
class Text;
class Texture2D;
class Transform;

// The mutation offer of the promotion menu: who can turn one of their moves into its combined
// move, the preview of what the selected move becomes, the mutation itself, and the end of the
// menu once everyone who could has mutated.
class MutateManager : public SingletonBehaviour<MutateManager> {
  CO_OBJECT(MutateManager, SingletonBehaviour<MutateManager>)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;

  // The player's list holds a move with a combined move; counts the player and starts the choice.
  bool CanMutate(int playerNumber);
  void ResetNumMutatingPlayers() { numOfPlayerThatCanMutate = 0; }
  void ToggleUI(bool isOn, int playerNumber);
  void SetMutateScreen(int playerNumber);
  void ShowUI(int moveIndex, int playerNumber);
  void MutateMove(int moveIndex, MoveUI* moveUI, int playerNumber);

  int NumOfPlayerThatCanMutate() const { return numOfPlayerThatCanMutate; }
  // The preview's name of the combined move for a player; empty when none.
  std::string PreviewName(int playerNumber) const;
  std::shared_ptr<Texture2D> PreviewIcon(int playerNumber) const;
  bool IsDescriptionShown(int playerNumber) const;

  // The choice is active; the move bar reads it.
  bool isMutation = false;

 private:
  void Preview(int playerNumber, int moveIndex);

  Ref<GameObject> _mutationScreen;
  std::vector<Ref<Image>> _mutationIcon;
  std::vector<Ref<Text>> _mutationName;
  std::vector<Ref<Image>> _moveIcon;
  std::vector<Ref<Text>> _moveName;
  std::shared_ptr<Texture2D> _noMove;
  std::vector<Ref<GameObject>> _mutateDescription;
  std::vector<Ref<Text>> _mutateDescriptionText;
  std::vector<Ref<Transform>> _playerScreens;
  Ref<EventSystem> _eventSystem;
  int numOfPlayerThatCanMutate = 0;
};
