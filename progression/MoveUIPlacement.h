#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

class CharacterInput;
class CharacterMovementState;
class EffectSoundBank;
class Image;

// The placement card: with move placement on, a newly chosen move waits in its player's row
// while left and right choose where it goes into the list and submit places it.
class MoveUIPlacement : public Behaviour {
  CO_OBJECT(MoveUIPlacement, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetUpUI(int index, CharacterMovementState* move, int playerNum, bool isOnePlayer);
  void DecreaseIndex();
  void IncreaseIndex();
  void PlaceMove();

  int IndexNumber() const { return _indexNumber; }
  // The placement cards waiting in the scene, oldest first.
  static const std::vector<MoveUIPlacement*>& Waiting() { return _waiting; }
  static bool AnyInScene() { return !_waiting.empty(); }
  static void ResetStatics();
  int PlayerIndex() const { return _playerIndex; }

 private:
  int ListLength() const;

  Ref<CharacterMovementState> _moveSet;
  int _playerIndex = 0;
  int _indexNumber = 0;
  Ref<CharacterInput> _input;
  Ref<Image> _icon;
  std::vector<Color> _playerColors;
  Ref<EffectSoundBank> _clickSound;
  static inline std::vector<MoveUIPlacement*> _waiting;
};
