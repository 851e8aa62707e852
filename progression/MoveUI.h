#pragma once
#include <array>
#include <memory>
#include <vector>
#include "engine/time/Routine.h"

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "flow/IMultiplePlayerCursorHandler.h"

class CharacterMovement;
class EffectSoundBank;
class GameObject;
class Image;
class MoveListObject;
class Selectable;
class Transform;

// One card of the move bar: a move's icon, its ammunition, a cross when it cannot be played now,
// and the enlarged, player-coloured look of the move being played or played next. During a
// remove, swap or mutation it is the card the player picks.
class MoveUI : public Behaviour,
               public ISelectHandler,
               public IDeselectHandler,
               public ISubmitHandler,
               public IMultiplePlayerCursorHandler {
  CO_OBJECT(MoveUI, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void SetSelectableMove();
  void SwitchOff();
  void HideAmmoBar(bool hideBar);
  void UpdateValues();
  void UpdateCanBePerformed();
  void HideCross();
  void AssignMoveList(std::shared_ptr<MoveListObject> moveList) { _moveList = std::move(moveList); }
  void Setup(std::shared_ptr<MoveListObject> moveList, int index, int player);

  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData&) override {}
  // Keys and pads confirm the picked card at once; a pointer or a finger uses the confirm button.
  void OnSubmit(BaseEventData& e) override;
  void OnDeselect();
  // The confirm button (one player) and a player's cursor.
  void OnClick();
  void OnClick(int playerNumber) override;
  void OnSelect(int) override {}
  void OnDeselect(int) override {}

  int MoveIndex() const { return moveIndex; }
  int PlayerNumber() const { return playerNumber; }
  MoveListObject* MoveList() const { return _moveList.get(); }
  bool HasIncreased() const { return hasIncreased; }
  bool CanInteract() const { return _canInteract; }
  bool IsCrossShown() const;
  Image* MoveImage() const { return moveImage.get(); }
  Image* BackgroundImage() const { return _backgroundImage.get(); }
  // The fill's share of the bar and its colour (for the look and for checks).
  float AmmoFill() const;
  Color AmmoColor() const;
  bool IsAmmoBarShown() const;
  const std::array<Color, 4>& Backgrounds() const { return moveBackgroundUI; }

  static constexpr float kCurrentScale = 1.14f;

 private:
  friend class MoveBarTestAccess;
  void UpdateColors();
  void UpdateAmmoBar();
  void ShowBar(bool on);
  void ScaleTo(float size);
  void Click(int playerNumber, bool cursor);
  Routine SwitchOnAfterDelay();

  int moveIndex = 0;
  int playerNumber = 0;
  std::shared_ptr<MoveListObject> _moveList;
  bool hasIncreased = false;
  std::vector<Ref<Transform>> ammoBar;
  Ref<GameObject> unavailableX;
  Ref<Image> moveImage;
  Ref<Image> _backgroundImage;
  float maxAmmo = 0;
  bool _ammoBarHidden = false;
  Gradient gradient, temporaryGradient;
  Ref<EffectSoundBank> _hoverOverSound, _clickSound, _mutateHover, _mutateClick;
  Ref<GameObject> cardBorder;
  Ref<Selectable> _selectable;
  std::array<Color, 4> moveBackgroundUI{Color::white, Color::white, Color::white, Color::white};
  bool _canInteract = false;
  Ref<CharacterMovement> hero;
  TweenPtr _scaleTween;
  bool _switchingOn = false;
};
