/*
 * Lets a player choose where a newly gained move goes in the row. SetUpUI puts the card on the
 * shared waiting list and raises the row; Update then turns left and right into a new slot and
 * submit into PlaceMove. Placing takes the card off the waiting list, inserts the move, closes the
 * menu if nobody is still choosing, and has the row rebuilt and lowered before the card is
 * destroyed.
 */
#include "progression/MoveUIPlacement.h"

#include <algorithm>

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "progression/MoveUIManager.h"
#include "progression/PromotionPassives.h"
#include "progression/UpgradeManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(MoveUIPlacement, Behaviour) {}
// The list is static and holds plain pointers to cards, so it is emptied on a reset rather than
// keep pointers from before.
CO_RESET_STATICS(MoveUIPlacement) { _waiting.clear(); }

namespace {
constexpr float kRaiseOnePlayer = 500.0f, kRaiseTwoPlayers = 300.0f;
Unit* Hero(int player) {
  const UnitManager* units = UnitManager::Instance();
  return units ? units->GetHero(player) : nullptr;
}
}  // namespace

void MoveUIPlacement::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_icon", _icon);
  v.Field("_playerColors", _playerColors);
  v.Field("_clickSound", _clickSound);
}

void MoveUIPlacement::SetUpUI(int index, CharacterMovementState* move, int playerNum, bool isOnePlayer) {
  // A second call for the same card does not enter it twice.
  if (std::find(_waiting.begin(), _waiting.end(), this) == _waiting.end()) _waiting.push_back(this);
  transform()->SetLocalScale(Vector3(1, 1, 1));
  _moveSet = Ref<CharacterMovementState>(move);
  _playerIndex = playerNum;
  _indexNumber = index;
  if (Image* icon = _icon.get(); icon && move) icon->SetSprite(move->iconNew());
  if (Image* card = GetComponent<Image>();
      card && playerNum >= 0 && static_cast<size_t>(playerNum) < _playerColors.size())
    card->SetColor(_playerColors[static_cast<size_t>(playerNum)]);
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->SwitchOffCardDescription(playerNum);
  // The slot is a position among the parent's children, so the card should already be in the row.
  // The same number is later used as the insert index.
  transform()->SetSiblingIndex(index);
  if (auto* bar = MoveUIManager::Instance())
    bar->MoveUpForPlacement(isOnePlayer ? kRaiseOnePlayer : kRaiseTwoPlayers, playerNum, this);
}

// Covers a card destroyed without being placed; for a placed card there is nothing left to erase.
void MoveUIPlacement::OnDestroy() { std::erase(_waiting, this); }

// Uses the player number from SetUpUI, which therefore has to run first. Without a hero the input
// stays empty and Update ignores the keys.
void MoveUIPlacement::Start() {
  if (Unit* hero = Hero(_playerIndex)) _input = Ref<CharacterInput>(hero->GetComponent<CharacterInput>());
}

int MoveUIPlacement::ListLength() const {
  const MoveManager* moves = MoveManager::Instance();
  const MoveListObject* list = moves ? moves->GetMoveList(_playerIndex) : nullptr;
  return list ? list->MovesCount() : 0;
}

void MoveUIPlacement::Update() {
  if (std::find(_waiting.begin(), _waiting.end(), this) == _waiting.end()) return;
  if (const CharacterInput* input = _input.get()) {
    // Left wins when both are pressed. Submit is read afterwards, so a move and a submit in the
    // same frame place the card in the new slot.
    if (input->Pressleft()) DecreaseIndex();
    else if (input->PressRight()) IncreaseIndex();
    if (input->PressSubmit()) PlaceMove();
  }
}

void MoveUIPlacement::DecreaseIndex() {
  if (_indexNumber <= 0) return;
  _indexNumber--;
  transform()->SetSiblingIndex(_indexNumber);
}

void MoveUIPlacement::IncreaseIndex() {
  // The index may equal the length, because a list of n moves has n + 1 places: with 3 moves the
  // slots are 0 to 3, and 3 appends.
  if (_indexNumber >= ListLength()) return;
  _indexNumber++;
  transform()->SetSiblingIndex(_indexNumber);
}

void MoveUIPlacement::PlaceMove() {
  // Erase returns how many entries it removed, so a second call, or one before SetUpUI, ends here
  // and the move is added once.
  if (std::erase(_waiting, this) == 0) return;
  if (auto* moves = MoveManager::Instance()) moves->AddMoveAtIndex(_moveSet.get(), _indexNumber, _playerIndex);
  if (Unit* hero = Hero(_playerIndex))
    if (CharacterMovement* movement = hero->Movement()) movement->SetMoveListIndexTo(_indexNumber);
  const PauseMenuContoller* menu = PauseMenuContoller::Instance();
  const PlayerManager* players = PlayerManager::Instance();
  // Counts every entry in the players list, and at least one. With two players and one click the
  // menu stays open; it ends once there are two clicks and no card is left to place.
  const int choosing = players ? std::max<int>(1, static_cast<int>(players->players.size())) : 1;
  if ((!menu || menu->numberOfClicks >= choosing) && !AnyInScene()) {
    if (auto* m = PauseMenuContoller::Instance()) m->EndMenu();
    if (auto* upgrades = UpgradeManager::Instance()) upgrades->SetUpgradeScreenStates(UpgradeScreenStates::Normal);
  }
  // Out of the row before it is rebuilt.
  transform()->SetParent(nullptr, false);
  gameObject()->SetActive(false);
  if (auto* bar = MoveUIManager::Instance()) {
    // The rebuild comes first because lowering also lays out the cards and shows their ammunition
    // bars, which must reach the new ones.
    bar->ResetSinglePlayersMoveListUI(_playerIndex);
    bar->MoveDown(_playerIndex);
  }
  EffectSoundBankExtenstions::Play(_clickSound.get(), transform()->position());
  PromotionPassives::CalculateHeroMaxHealth();
  Object::Destroy(gameObject());
}
