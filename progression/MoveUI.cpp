/*
 * Shows one move of a player's list as a card and lets it be picked for purging, swapping or
 * mutating. Setup binds the card to a list and an index; each frame Update then reads that entry
 * again for the highlight, the ammunition bar and the cross. Picking is open only while the
 * upgrade screen is in a state other than Normal or a mutation is running, and SetSelectableMove
 * opens it after a short delay. Selection and clicks are passed on to the upgrade and mutation
 * managers, which carry out the change.
 */
#include "progression/MoveUI.h"
#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/PauseMenuContoller.h"
#include "progression/MoveListObject.h"
#include "progression/MoveUIManager.h"
#include "progression/MutateManager.h"
#include "progression/UpgradeManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(MoveUI, Behaviour) {}

namespace {
constexpr float kSwitchOnDelay = 0.5f;
// On scaled time: 0.125 s of real time at the menu's time scale of 0.02.
constexpr float kSelectScaleTime = 0.0025f;
constexpr float kSelectedScale = 1.25f;
// Without an upgrade manager nothing is pending, so the card works as a plain display.
bool ActionPending() {
  const UpgradeManager* upgrades = UpgradeManager::Instance();
  return upgrades && upgrades->upgradeScreenStates() != UpgradeScreenStates::Normal;
}
bool MutationActive() {
  const MutateManager* mutate = MutateManager::Instance();
  return mutate && mutate->isMutation;
}
}  // namespace

void MoveUI::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("ammoBar", ammoBar);
  v.Field("unavailableX", unavailableX);
  v.Field("moveImage", moveImage);
  v.Field("gradient", gradient);
  v.Field("temporaryGradient", temporaryGradient);
  v.Field("_hoverOverSound", _hoverOverSound);
  v.Field("_clickSound", _clickSound);
  v.Field("_mutateHover", _mutateHover);
  v.Field("_mutateClick", _mutateClick);
  v.Field("cardBorder", cardBorder);
  v.Field("_selectable", _selectable);
  v.Field("moveBackgroundUI", moveBackgroundUI);
}

void MoveUI::Awake() {
  HideCross();
  if (cardBorder) cardBorder->SetActive(false);
}

// Has to run before Start, which uses the list, the index and the player number to set up the bar
// and find the hero. An index past the end leaves the image as it is.
void MoveUI::Setup(std::shared_ptr<MoveListObject> moveList, int index, int player) {
  _moveList = std::move(moveList);
  moveIndex = index;
  playerNumber = player;
  if (Image* image = moveImage.get())
    if (_moveList && index < _moveList->MovesCount() &&
        _moveList->moves[static_cast<size_t>(index)].characterMovementState)
      image->SetSprite(_moveList->moves[static_cast<size_t>(index)].characterMovementState->iconNew());
}

void MoveUI::Start() {
  _backgroundImage = Ref<Image>(GetComponent<Image>());
  // The parent is switched, so the whole bar appears or disappears, while only the fill inside it
  // is scaled.
  for (const Ref<Transform>& bar : ammoBar)
    if (bar && bar->parent()) bar->parent()->gameObject()->SetActive(false);
  if (_moveList && moveIndex < _moveList->MovesCount() && _moveList->moves[static_cast<size_t>(moveIndex)].maxAmmo > 0)
    ShowBar(!_ammoBarHidden);
  const UnitManager* units = UnitManager::Instance();
  // Looked up once, here. Without a hero, Update returns at once and the card stays as it is.
  if (Unit* unit = units ? units->GetHero(playerNumber) : nullptr) hero = Ref<CharacterMovement>(unit->Movement());
  SetSelectableMove();
}

void MoveUI::Update() {
  if (!hero) return;
  UpdateColors();
  UpdateAmmoBar();
}

void MoveUI::UpdateColors() {
  const PauseMenuContoller* menu = PauseMenuContoller::Instance();
  const bool menuOpen = menu && menu->IsMenuOpen();
  const int count = _moveList ? _moveList->MovesCount() : 0;
  bool current = false;
  int heroNumber = playerNumber;
  // With the menu open no move counts as current, so the highlight goes away.
  if (!menuOpen && count > 0) {
    const Unit* unit = _moveList->heroUnit.get();
    const CharacterMovement* movement = unit ? unit->Movement() : hero.get();
    if (movement) {
      // The second step handles negative indices, since % keeps the sign in C++: with 4 moves, -1
      // gives -1, then 3, while 5 gives 1.
      const int i = ((movement->CurrentlyPerformingMoveOrMoveIndex() % count) + count) % count;
      current = i == moveIndex;
    }
    if (unit && unit->GetPlayerInput()) heroNumber = unit->GetPlayerInput()->PlayerNumber();
  }
  const bool temporary = count > moveIndex && _moveList->moves[static_cast<size_t>(moveIndex)].isTemporary;
  // Entry 0 is the normal background and entry 3 the one for temporary moves; entries 1 and 2 mark
  // the current move.
  Color background = moveBackgroundUI[temporary ? 3 : 0];
  float scale = 1.0f;
  if (current) {
    scale = kCurrentScale;
    // Player 0 gets entry 1 and player 1 entry 2. A number of -1 gives 0, which is clamped to 1.
    // The current colour replaces the temporary one.
    background = moveBackgroundUI[static_cast<size_t>(std::clamp(heroNumber + 1, 1, 2))];
  }
  // An enlarged card is left alone, because writing the scale each frame would undo the selection
  // tween.
  if (!hasIncreased) transform()->SetLocalScale(Vector3(scale, scale, 1));
  if (Image* image = _backgroundImage.get()) image->SetColor(background);
}

void MoveUI::ShowBar(bool on) {
  if (ammoBar.empty() || !ammoBar[0] || !ammoBar[0]->parent()) return;
  GameObject* bar = ammoBar[0]->parent()->gameObject();
  if (bar->activeSelf() != on) bar->SetActive(on);
}

bool MoveUI::IsAmmoBarShown() const {
  return !ammoBar.empty() && ammoBar[0] && ammoBar[0]->parent() && ammoBar[0]->parent()->gameObject()->activeSelf();
}

void MoveUI::UpdateAmmoBar() {
  // The list can change while the card exists, so the index is checked on each call.
  if (!_moveList || moveIndex >= _moveList->MovesCount()) return;
  const MoveObject& entry = _moveList->moves[static_cast<size_t>(moveIndex)];
  // Also keeps the division below from having a maximum of 0.
  if (entry.maxAmmo <= 0) {
    ShowBar(false);
    return;
  }
  ShowBar(!_ammoBarHidden);
  maxAmmo = static_cast<float>(entry.maxAmmo);
  // With 3 of 8 left the ratio is 0.375, which sets both the width of the fill and its place on
  // the gradient.
  const float r = static_cast<float>(entry.currentAmmo) / maxAmmo;
  if (!ammoBar.empty() && ammoBar[0]) {
    ammoBar[0]->SetLocalScale(Vector3(r, 1, 1));
    if (Image* fill = ammoBar[0]->gameObject()->GetComponent<Image>())
      fill->SetColor((entry.isTemporary ? temporaryGradient : gradient).Evaluate(r));
  }
  // The cross is left alone during a pick, when the question is which card to choose and not
  // whether its move can be played.
  if (!MutationActive() && !ActionPending()) UpdateCanBePerformed();
}

float MoveUI::AmmoFill() const { return !ammoBar.empty() && ammoBar[0] ? ammoBar[0]->localScale().x : 0.0f; }

Color MoveUI::AmmoColor() const {
  const Image* fill = !ammoBar.empty() && ammoBar[0] ? ammoBar[0]->gameObject()->GetComponent<Image>() : nullptr;
  return fill ? fill->color() : Color::clear;
}

void MoveUI::UpdateCanBePerformed() {
  CharacterMovement* movement = hero.get();
  if (!movement) return;
  // A card whose index has no entry shows the cross.
  bool cross = !_moveList || moveIndex >= _moveList->MovesCount();
  if (!cross) {
    const Unit* unit = movement->GetComponent<Unit>();
    const Health* health = unit ? unit->GetHealth() : nullptr;
    // Health is asked first, so for a dead hero the movement is not asked at all. A unit without
    // health is judged by its movement alone.
    cross = (health && !health->IsAlive()) ||
            !movement->CanPerformThisMove(_moveList->moves[static_cast<size_t>(moveIndex)].characterMovementState.get(),
                                          moveIndex);
  }
  if (GameObject* x = unavailableX.get(); x && x->activeSelf() != cross) x->SetActive(cross);
}

void MoveUI::HideCross() {
  if (GameObject* x = unavailableX.get()) x->SetActive(false);
}

bool MoveUI::IsCrossShown() const { return unavailableX && unavailableX->activeSelf(); }

void MoveUI::UpdateValues() {
  // Takes the entry's stored icon, which Mutate updates together with the state.
  if (Image* image = moveImage.get(); image && _moveList && moveIndex < _moveList->MovesCount())
    image->SetSprite(_moveList->moves[static_cast<size_t>(moveIndex)].icon);
  UpdateCanBePerformed();
}

void MoveUI::HideAmmoBar(bool hideBar) {
  // Remembered because UpdateAmmoBar sets the bar's visibility every frame and would otherwise
  // bring it back.
  _ammoBarHidden = hideBar;
  const bool hasAmmo =
      _moveList && moveIndex < _moveList->MovesCount() && _moveList->moves[static_cast<size_t>(moveIndex)].maxAmmo > 0;
  ShowBar(!hideBar && hasAmmo);
}

void MoveUI::SetSelectableMove() {
  // A pick alone is not enough: the card must also sit under an active parent.
  const bool picking = ActionPending() || MutationActive();
  const bool parentActive = transform()->parent() && transform()->parent()->gameObject()->activeInHierarchy();
  if (picking && parentActive) {
    // Already on, or on its way: a refresh must not hold the card off.
    if (_canInteract || _switchingOn) return;
    if (hero) {
      if (Selectable* s = _selectable.get()) s->SetInteractable(false);
      _canInteract = false;
    }
    // Marks the wait as running, so further calls during it don't start a second routine.
    _switchingOn = true;
    Routines::Start(SwitchOnAfterDelay(), this);
    return;
  }
  // A wait already under way is not stopped here; it checks again at its end whether a pick is
  // still open.
  _canInteract = false;
  if (Selectable* s = _selectable.get()) s->SetInteractable(false);
}

Routine MoveUI::SwitchOnAfterDelay() {
  // Real time is needed because the menu runs at a time scale of 0.02, where 0.5 scaled seconds
  // would take 25 real ones.
  co_yield WaitForSecondsRealtime{kSwitchOnDelay};
  _switchingOn = false;
  // The pick may have ended during the wait, in which case the card stays off.
  if (!ActionPending() && !MutationActive()) co_return;
  if (Selectable* s = _selectable.get()) s->SetInteractable(true);
  _canInteract = true;
}

void MoveUI::SwitchOff() {
  if (Selectable* s = _selectable.get()) s->SetInteractable(false);
}

void MoveUI::ScaleTo(float size) {
  // The earlier tween is stopped first, so that a quick select and deselect don't have two tweens
  // driving one scale.
  if (_scaleTween) _scaleTween->Kill();
  _scaleTween = Tweens::Scale(transform(), Vector3(size, size, 1), kSelectScaleTime);
}

void MoveUI::OnSelect(BaseEventData&) {
  const bool mutation = MutationActive();
  // hasIncreased lets the growth, sound and border happen once per selection, until OnDeselect
  // clears it.
  if (!hasIncreased && (ActionPending() || mutation)) {
    UpgradeManager* upgrades = UpgradeManager::Instance();
    // Called before this card announces itself below, so the upgrade card chosen earlier is
    // released first.
    if (upgrades) upgrades->DeSelectCard();
    ScaleTo(kSelectedScale);
    hasIncreased = true;
    if (cardBorder) cardBorder->SetActive(true);
    EffectSoundBankExtenstions::Play((mutation ? _mutateHover : _hoverOverSound).get(), transform()->position());
    if (upgrades) upgrades->ShowButtonSelectCard(true, nullptr, nullptr, nullptr, this);
  }
  // Outside the guard above, so each select event during a mutation shows the data for this card.
  if (mutation)
    if (auto* mutate = MutateManager::Instance()) mutate->ShowUI(moveIndex, playerNumber);
}

void MoveUI::OnSubmit(BaseEventData&) {
  // The card must be selected and past its switch-on delay. The submit goes to the upgrade manager
  // instead of straight to Click.
  if (!hasIncreased || !_canInteract) return;
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->SelectCard();
}

void MoveUI::OnDeselect() {
  if (!hasIncreased) return;
  ScaleTo(1.0f);
  hasIncreased = false;
  HideCross();
  if (cardBorder) cardBorder->SetActive(false);
}

// The variant without a player number acts as player 0 and not as a cursor, so it takes the select
// button away itself.
void MoveUI::OnClick() {
  Click(0, false);
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->ShowButtonSelectCard(false);
}

void MoveUI::OnClick(int player) { Click(player, true); }

void MoveUI::Click(int player, bool cursor) {
  if (!_canInteract) return;
  UpgradeManager* upgrades = UpgradeManager::Instance();
  // A missing manager counts as Normal, so the purge and swap branches are reached only with a
  // valid pointer.
  const UpgradeScreenStates state = upgrades ? upgrades->upgradeScreenStates() : UpgradeScreenStates::Normal;
  if (state == UpgradeScreenStates::Purge) {
    // The last move cannot go: the refused click leaves the card where it is.
    if (upgrades->PurgeMove(moveIndex, playerNumber))
      EffectSoundBankExtenstions::Play(_clickSound.get(), transform()->position());
  } else if (state == UpgradeScreenStates::Swap) {
    // Two moves of one row change places: a card of the other row starts the pick again.
    if (MoveUI* first = upgrades->SwapMoves1(); first && first->PlayerNumber() != playerNumber) {
      // The first card's marking is removed before its slot is emptied, while the pointer to it is
      // still at hand.
      if (Image* image = first->BackgroundImage()) image->material = nullptr;
      upgrades->SetSwapMove(0, nullptr);
    }
    // The first click fills slot 0 and a click on a different card fills slot 1. Clicking the same
    // card again changes neither slot.
    if (!upgrades->SwapMoves1()) {
      upgrades->SetSwapMove(0, this);
      if (auto* bar = MoveUIManager::Instance(); bar && _backgroundImage)
        _backgroundImage->material = bar->SelectedMaterial();
    } else if (upgrades->SwapMoves1() != this) {
      upgrades->SetSwapMove(1, this);
      if (auto* bar = MoveUIManager::Instance(); bar && _backgroundImage)
        _backgroundImage->material = bar->SelectedMaterial();
    }
    // Called after every swap click that gets this far, including the one that has filled only the
    // first slot.
    upgrades->SwapMoves();
    EffectSoundBankExtenstions::Play(_clickSound.get(), transform()->position());
  } else if (MutationActive() && _moveList && moveIndex < _moveList->MovesCount() &&
             _moveList->moves[static_cast<size_t>(moveIndex)].characterMovementState &&
             _moveList->moves[static_cast<size_t>(moveIndex)].characterMovementState->combinedMove) {
    // Reached only for a move that has a combined move; on others the click does no more than hide
    // the border.
    EffectSoundBankExtenstions::Play(_mutateClick.get(), transform()->position());
    // The mutation is applied before the cursor is told that the card is taken. Without a cursor
    // the player passed on is 0.
    if (auto* mutate = MutateManager::Instance()) mutate->MutateMove(moveIndex, this, cursor ? player : 0);
    if (cursor) IndividualPlayerUIController::CardTaken(gameObject(), player, nullptr);
  }
  // Runs after a refused purge too, but not for a card that cannot be used yet, which has returned
  // at the top.
  if (cardBorder) cardBorder->SetActive(false);
}
