/*
 * Keeps a row of cards in step with each player's move list and slides the rows between a resting
 * and a raised place. Each frame Update compares the list a row was built from with the one
 * MoveManager now holds, and rebuilds the row when they differ; the Reset methods rebuild without
 * that test. Building only appends cards, so every rebuild first empties the row. Slides are
 * measured from the resting heights read in Start, and the layout calls work on the cards present
 * at that moment, so they belong after a rebuild. The cursor controllers are made once and then
 * looked up by player number.
 */
#include "progression/MoveUIManager.h"

#include <string>

#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/PlayerCursor.h"
#include "flow/PlayerManager.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "progression/MoveUI.h"
#include "progression/MoveUIPlacement.h"
#include "progression/UpgradeManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(MoveUIManager, SingletonBehaviour<MoveUIManager>) {}

namespace {
constexpr float kSlideTime = 0.25f;
constexpr float kPunchTime = 0.15f;
// Row returns a reference, so the empty answer must be an object that outlives the call.
const std::vector<Ref<MoveUI>> kNoRow;
// Without a PlayerManager the run counts as one player, which keeps the cursors from being set up.
int PlayersInRun() {
  const PlayerManager* players = PlayerManager::Instance();
  return players ? players->totalPlayers : 1;
}
PlayerCursor* CursorOf(const Ref<GameObject>& prefab) {
  return prefab ? prefab->GetComponent<PlayerCursor>() : nullptr;
}
}  // namespace

void MoveUIManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("numberOfPlayers", numberOfPlayers);
  v.Field("moveListParentTransform", moveListParentTransform);
  v.Field("_moveSetCardPrefab", _moveSetCardPrefab);
  v.Field("selectedMaterial", selectedMaterial);
  v.Field("_moveUpSound", _moveUpSound);
  v.Field("upgradePlayerCursorPrefab", upgradePlayerCursorPrefab);
  v.Field("mutatePlayerCursorPrefab", mutatePlayerCursorPrefab);
}

// Reads the resting heights, so it has to see the rows before they are moved; a missing row rests
// at 0. SlideRow calls it again when the number of rows no longer matches.
void MoveUIManager::Start() {
  _restY.assign(moveListParentTransform.size(), 0.0f);
  _offsetY.assign(moveListParentTransform.size(), 0.0f);
  for (size_t p = 0; p < moveListParentTransform.size(); p++)
    if (RectTransform* row = moveListParentTransform[p].get()) _restY[p] = row->anchoredPosition().y;
}

void MoveUIManager::Update() {
  // The players are counted at their manager's first frame, which may come after ours.
  if (individualPlayerUIControllers.empty() && numberOfPlayers >= 2 && PlayersInRun() >= 2) SetUpCursors();
  const MoveManager* moves = MoveManager::Instance();
  if (!moves) return;
  const auto& lists = moves->GetMoveLists();
  for (int p = 0; p < numberOfPlayers && p < static_cast<int>(lists.size()); p++) {
    const std::shared_ptr<MoveListObject>& list = lists[static_cast<size_t>(p)];
    // The comparison is by list object, not by content: moves changed inside the same list are not
    // noticed here and need one of the Reset methods. A list without a hero is left for a later
    // frame.
    if (!list || !list->heroUnit || ListOf(p) == list) continue;
    if (!moveUIListDictionary.contains(p)) AddMoveUIDictionary(p);
    DestroyRow(p);
    // This also records the list as the row's source, so the next frame finds the two equal and
    // does not build again.
    AddMovesLists(lists, p);
  }
}

std::shared_ptr<MoveListObject> MoveUIManager::ListOf(int playerNumber) const {
  auto it = _rowLists.find(playerNumber);
  return it == _rowLists.end() ? nullptr : it->second;
}

Transform* MoveUIManager::RowParent(int playerNumber) const {
  if (playerNumber < 0 || static_cast<size_t>(playerNumber) >= moveListParentTransform.size()) return nullptr;
  RectTransform* rt = moveListParentTransform[static_cast<size_t>(playerNumber)].get();
  return rt ? rt->transform() : nullptr;
}

const std::vector<Ref<MoveUI>>& MoveUIManager::Row(int playerNumber) const {
  auto it = moveUIListDictionary.find(playerNumber);
  return it == moveUIListDictionary.end() ? kNoRow : it->second;
}

float MoveUIManager::RowOffset(int playerNumber) const {
  if (playerNumber < 0 || static_cast<size_t>(playerNumber) >= _offsetY.size()) return 0.0f;
  return _offsetY[static_cast<size_t>(playerNumber)];
}

// Indexing the map creates an empty row when there is none and leaves an existing row's cards
// alone.
void MoveUIManager::AddMoveUIDictionary(int playerInt) { moveUIListDictionary[playerInt]; }

void MoveUIManager::AddMovesLists(const std::vector<std::shared_ptr<MoveListObject>>& moveLists, int playerInt) {
  Debug::Log("Add move lists " + std::to_string(moveLists.size()));
  if (playerInt < 0 || static_cast<size_t>(playerInt) >= moveLists.size()) return;
  const std::shared_ptr<MoveListObject>& list = moveLists[static_cast<size_t>(playerInt)];
  // Recorded even when null, so a list that arrives later still differs from it and gets its row
  // built by Update.
  _rowLists[playerInt] = list;
  if (!list) return;
  for (int i = 0; i < list->MovesCount(); i++) AddMoveToMoveListUI(list, i, playerInt);
}

// Cards are appended in the order of the calls, so calling with rising indexes on an empty row
// gives list order. Nothing is added when the prefab, the row's parent or the copy's MoveUI is
// missing.
void MoveUIManager::AddMoveToMoveListUI(const std::shared_ptr<MoveListObject>& moveList, int index, int playerIndex) {
  Transform* row = RowParent(playerIndex);
  if (!_moveSetCardPrefab || !row) return;
  GameObject* copy = Instantiate(_moveSetCardPrefab.get(), row);
  MoveUI* card = copy ? copy->GetComponent<MoveUI>() : nullptr;
  if (!card) return;
  copy->SetActive(true);
  copy->transform()->SetLocalScale(Vector3(1, 1, 1));
  // On scaled time, so the punch lasts about the same real time at any steady time scale.
  Tweens::PunchScale(copy->transform(), Vector3(1.25f, 1.25f, 0), Time::timeScale() * kPunchTime, 10, 1.0f);
  card->Setup(moveList, index, playerIndex);
  moveUIListDictionary[playerIndex].push_back(Ref<MoveUI>(card));
}

void MoveUIManager::DestroyRow(int playerNumber) {
  auto it = moveUIListDictionary.find(playerNumber);
  if (it == moveUIListDictionary.end()) return;
  for (const Ref<MoveUI>& card : it->second)
    if (card) {
      // Gone from the layout at once; destroyed at the end of the frame.
      card->gameObject()->SetActive(false);
      Object::Destroy(card->gameObject());
    }
  // The emptied row keeps its entry in the map, ready for new cards; the record of its source list
  // is not touched.
  it->second.clear();
}

// The old cards go even when there is no MoveManager or no list for this player, which leaves the
// row empty.
void MoveUIManager::BuildRow(int playerNumber) {
  const MoveManager* moves = MoveManager::Instance();
  DestroyRow(playerNumber);
  if (!moves) return;
  const auto& lists = moves->GetMoveLists();
  if (playerNumber < static_cast<int>(lists.size())) AddMovesLists(lists, playerNumber);
}

void MoveUIManager::ResetMoveListUI() {
  for (int p = 0; p < numberOfPlayers; p++) {
    BuildRow(p);
    MoveDown(p);
  }
}

void MoveUIManager::ResetSinglePlayersMoveListUI(int playerNumber) { BuildRow(playerNumber); }

// The target is the resting height plus y, not the present height plus y, so repeated calls do not
// add up: a row resting at 40 goes to 340 for y = 300, however often it is asked, and back to 40
// for y = 0. RowOffset reports the new offset at once, while the row is still sliding.
void MoveUIManager::SlideRow(int playerNumber, float y) {
  if (playerNumber < 0 || static_cast<size_t>(playerNumber) >= moveListParentTransform.size()) return;
  RectTransform* row = moveListParentTransform[static_cast<size_t>(playerNumber)].get();
  if (!row) return;
  // Must come before the offset is stored, since Start sets all offsets to zero. It also gives
  // both arrays an entry for this row if Start has not run yet.
  if (_restY.size() != moveListParentTransform.size()) Start();
  _offsetY[static_cast<size_t>(playerNumber)] = y;
  const Vector2 end(row->anchoredPosition().x, _restY[static_cast<size_t>(playerNumber)] + y);
  // The length is multiplied by the time scale so that the slide takes the same real time: at
  // scale 0.5 it is 0.125 scaled seconds, which pass in 0.25 real ones. At scale 0 the product
  // would be 0, so that case uses the plain length and SetUpdate(true).
  const float scale = Time::timeScale();
  if (scale > 0) UiTweens::AnchorPos(row, end, scale * kSlideTime);
  else UiTweens::AnchorPos(row, end, kSlideTime)->SetUpdate(true);
}

// The grid sets the size of the square cells, but each icon has its own size and is set card by
// card. Cards added later are not covered, so a rebuilt row needs this again.
void MoveUIManager::LayoutRow(int playerNumber, float cell, float spacingX, float spacingY, float icon) {
  Transform* row = RowParent(playerNumber);
  if (!row) return;
  if (GridLayoutGroup* grid = row->gameObject()->GetComponent<GridLayoutGroup>()) {
    grid->cellSize = Vector2(cell, cell);
    grid->spacing = Vector2(spacingX, spacingY);
  }
  for (const Ref<MoveUI>& card : Row(playerNumber))
    if (card && card->MoveImage())
      if (RectTransform* rt = card->MoveImage()->GetComponent<RectTransform>()) rt->SetSizeDelta(Vector2(icon, icon));
}

void MoveUIManager::MoveDown(int playerNumber) {
  SlideRow(playerNumber, 0.0f);
  LayoutRow(playerNumber, 70, 35, 25, 50);
  for (const Ref<MoveUI>& card : Row(playerNumber))
    if (card) card->HideAmmoBar(false);
}

void MoveUIManager::MoveUp(float yPos) {
  EffectSoundBankExtenstions::Play(_moveUpSound.get(), transform()->position());
  for (int p = 0; p < numberOfPlayers; p++) {
    SlideRow(p, yPos);
    LayoutRow(p, 70, 35, 25, 50);
  }
  const UpgradeManager* upgrades = UpgradeManager::Instance();
  // The first card is selected only while an upgrade action is under way. A true value also
  // implies that upgrades is not null, which the loop below relies on.
  const bool action = upgrades && upgrades->upgradeScreenStates() != UpgradeScreenStates::Normal;
  for (int p = 0; p < numberOfPlayers; p++) {
    const auto& row = Row(p);
    for (const Ref<MoveUI>& card : row) {
      if (!card) continue;
      // Undoes the enlarged scale a card may have as the current move, and the next line drops any
      // material set on its background.
      card->transform()->SetLocalScale(Vector3(1, 1, 1));
      if (Image* image = card->BackgroundImage()) image->material = nullptr;
      card->HideAmmoBar(true);
    }
    if (action && !row.empty() && row.front())
      if (EventSystem* es = upgrades->EventSystemUsed()) es->SetSelectedGameObject(row.front()->gameObject());
  }
}

// Raises one player's row only, with icons as large as their cells (100 by 100), and gives the
// card being placed the same size so that it fits among them.
void MoveUIManager::MoveUpForPlacement(float yPos, int playerInt, MoveUIPlacement* moveUIPlacement) {
  EffectSoundBankExtenstions::Play(_moveUpSound.get(), transform()->position());
  SlideRow(playerInt, yPos);
  LayoutRow(playerInt, 100, 20, 20, 100);
  for (const Ref<MoveUI>& card : Row(playerInt)) {
    if (!card) continue;
    card->transform()->SetLocalScale(Vector3(1, 1, 1));
    if (Image* image = card->BackgroundImage()) image->material = nullptr;
    card->HideAmmoBar(true);
  }
  if (moveUIPlacement)
    if (RectTransform* rt = moveUIPlacement->GetComponent<RectTransform>()) rt->SetSizeDelta(Vector2(100, 100));
}

// Goes through the rows that were built, whatever numberOfPlayers says, as do the two methods
// below.
void MoveUIManager::RemoveX() {
  for (auto& [player, row] : moveUIListDictionary)
    for (const Ref<MoveUI>& card : row)
      if (card) card->HideCross();
}

void MoveUIManager::IsMoveSelectable() {
  for (auto& [player, row] : moveUIListDictionary)
    for (const Ref<MoveUI>& card : row)
      if (card) card->SetSelectableMove();
}

void MoveUIManager::SwitchOffMoves() {
  for (auto& [player, row] : moveUIListDictionary)
    for (const Ref<MoveUI>& card : row)
      if (card) card->SwitchOff();
}

// Only the row's parent is switched off. The cards and their records stay, so showing the row
// again needs no rebuild.
void MoveUIManager::HidePlayerMoveUI(int playerIndex) {
  if (Transform* row = RowParent(playerIndex)) row->gameObject()->SetActive(false);
}

void MoveUIManager::ShowPlayerMoveUI(int playerIndex) {
  if (Transform* row = RowParent(playerIndex)) row->gameObject()->SetActive(true);
}

// The check for existing controllers makes later calls harmless, so Update and FocusLivingPlayers
// can both ask for the set-up, whichever comes first.
void MoveUIManager::SetUpCursors() {
  if (!individualPlayerUIControllers.empty() || numberOfPlayers < 2) return;
  if (EventSystem* es = EventSystem::current())
    for (StandaloneInputModule* module : es->gameObject()->GetComponents<StandaloneInputModule>())
      Object::Destroy(module);
  // Controllers are added in player order, because PlayerUIController uses the player number as
  // the index.
  for (int p = 0; p < numberOfPlayers; p++) {
    GameObject* go = GameObject::Create("_Player " + std::to_string(p) + " UI Controller");
    auto* controller = go->AddComponent<IndividualPlayerUIController>();
    controller->Setup(p);
    individualPlayerUIControllers.emplace_back(controller);
  }
}

IndividualPlayerUIController* MoveUIManager::PlayerUIController(int playerNumber) const {
  if (playerNumber < 0 || static_cast<size_t>(playerNumber) >= individualPlayerUIControllers.size()) return nullptr;
  return individualPlayerUIControllers[static_cast<size_t>(playerNumber)].get();
}

PlayerCursor* MoveUIManager::UpgradePlayerCursor() const { return CursorOf(upgradePlayerCursorPrefab); }
PlayerCursor* MoveUIManager::MutatePlayerCursor() const { return CursorOf(mutatePlayerCursorPrefab); }

// The controller is found by the number in the unit's PlayerInput, not by its position in the
// players list. Dead units, units without input and numbers without a controller are passed over,
// so with one player no focus is set.
void MoveUIManager::FocusLivingPlayers(GameObject* target, PlayerCursor* cursorPrefab, Transform* onlyAllowContainer) {
  if (PlayersInRun() >= 2) SetUpCursors();
  Selectable* selectable = target ? target->GetComponent<Selectable>() : nullptr;
  const PlayerManager* players = PlayerManager::Instance();
  if (!selectable || !players) return;
  for (const Ref<Unit>& unit : players->players) {
    const PlayerInput* input = unit && unit->IsAlive() ? unit->GetPlayerInput() : nullptr;
    if (IndividualPlayerUIController* c = input ? PlayerUIController(input->PlayerNumber()) : nullptr)
      c->SetFocus(cursorPrefab, selectable, onlyAllowContainer);
  }
}
