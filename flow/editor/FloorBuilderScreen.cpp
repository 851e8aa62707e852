/*
 * Builds the tab where floors and their enemy waves are edited. The record's floors and
 * _floorCards share one order, while the cards on screen run the other way, newest on top. Awake
 * makes the widgets and a hidden enemy picker, Start fills the picker, and Setup rebuilds the
 * floor cards from a record. Edits change the record before the cards, save it, then renew
 * numbers, navigation and layout where floors changed. Update follows the event system's selection
 * to find the current floor and hands the wave keys to it. Tab and picker take turns being
 * interactable.
 */
#include "flow/editor/FloorBuilderScreen.h"

#include <algorithm>

#include "building/CustomGameManager.h"
#include "building/EnemyType.h"
#include "engine/base/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "flow/UIExtensions.h"
#include "flow/editor/CustomGameEnemyCard.h"
#include "flow/editor/CustomGameFloorCard.h"
#include "flow/editor/EditorWidgets.h"

CO_REGISTER(FloorBuilderScreen, CustomGameScreen) {}

namespace EW = EditorWidgets;

void FloorBuilderScreen::Awake() {
  CustomGameScreen::Awake();
  EW::Panel(transform(), "Back", Vector2(0, 0), Vector2(1800, 820));
  EW::Label(transform(), "Keys", "P / O  more or fewer    I  entry point    X  delete wave", Vector2(0, -385),
            Vector2(1700, 46), 28, Color(0.7f, 0.7f, 0.75f, 1));
  GameObject* viewport = EW::Node(transform(), "Viewport", Vector2(0, 10), Vector2(1800, 760));
  viewport->AddComponent<RectMask>();
  // The mask stays still on the viewport while this inner node holds the cards, so FocusOn can
  // scroll the list by moving this node alone.
  _floorCardContainer = Ref<Transform>(EW::Fill(viewport->transform(), "Floors")->transform());
  _addFloorButton = Ref<Button>(
      EW::MakeButton(_floorCardContainer.get(), "Add Floor", "+ ADD FLOOR", Vector2(0, 0), Vector2(600, 80), 36));
  _addFloorButton->onClick().Add([this] { AddFloorCard(); });
  _addFloorButton->onSelect().Add([this] { HandleAddFloorButtonSelected(); });
  GameObject* picker = EW::Fill(transform(), "Enemy Picker");
  EW::Panel(picker->transform(), "Back", Vector2(0, 0), Vector2(1700, 700), Color(0.08f, 0.09f, 0.13f, 0.98f));
  EW::Label(picker->transform(), "Title", "PICK WHO COMES", Vector2(0, 300), Vector2(1200, 70), 48, EW::kAccent);
  _enemyTypeCardContainer =
      Ref<Transform>(EW::Node(picker->transform(), "Enemies", Vector2(0, 90), Vector2(1600, 300))->transform());
  EW::Label(picker->transform(), "Boss Title", "BOSSES", Vector2(0, -110), Vector2(600, 60), 38, EW::kAccent);
  _bossEnemyTypeCardContainer =
      Ref<Transform>(EW::Node(picker->transform(), "Bosses", Vector2(0, -230), Vector2(1600, 150))->transform());
  // The picker's CanvasGroup is dereferenced just below without a check, so it has to exist once
  // this component is added.
  _enemySelectMenu = Ref<CustomGameScreen>(picker->AddComponent<CustomGameScreen>());
  // A dialog over the tab: usable while the tab under it is not.
  picker->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
  // The active flag is the picker's open state: IsEnemySelectMenuOpen reads it back, and there is
  // no separate variable to keep in step.
  picker->SetActive(false);
  // Null types are dropped here, which lets LoadEnemyTypeCards dereference its entries unchecked.
  for (EnemyType* t : EnemyType::AllEnemyTypes())
    if (t) _enemyTypes.emplace_back(t);
  LayoutList();
}

void FloorBuilderScreen::Start() { LoadEnemyTypeCards(); }

void FloorBuilderScreen::LoadEnemyTypeCards() {
  // The picker's cards are built once; a later call finds the list filled and leaves it alone.
  if (!_enemyTypeCards.empty()) return;
  int normal = 0, bosses = 0;
  for (const Ref<EnemyType>& type : _enemyTypes) {
    const bool boss = type->IsBoss();
    // Bosses and other types count separately, since each group is placed in its own container
    // from its own first slot.
    const int i = boss ? bosses++ : normal++;
    // Nine cards fit a row, 185 apart. Normal type 10 lands in column 1 of row 1, at x -735 + 185
    // = -550 and y 70 - 145 = -75. Bosses stay on one line at y 0.
    const Vector2 at(-735.0f + 185.0f * static_cast<float>(i % 9),
                     boss ? 0.0f : 70.0f - 145.0f * static_cast<float>(i / 9));
    CustomGameEnemyCard* card =
        CustomGameEnemyCard::Create(boss ? _bossEnemyTypeCardContainer.get() : _enemyTypeCardContainer.get(), at);
    card->Setup(type.get());
    _enemyTypeCards.emplace_back(card);
  }
}

void FloorBuilderScreen::Setup(CustomGameData* customGameData) {
  CustomGameScreen::Setup(customGameData);
  // The old cards must be gone at once, not at the end of the frame, because the numbering and
  // layout run below walk the container's children.
  for (const Ref<CustomGameFloorCard>& c : _floorCards)
    if (c) Object::DestroyImmediate(c->gameObject());
  _floorCards.clear();
  for (size_t i = 0; i < customGameData->floors.size(); i++) AddFloorCardFor();
}

// Finds a floor's data by the card's position in _floorCards, and gives null for an unlisted card
// or when there is no record. Don't keep the pointer: adding or erasing a floor can move the
// vector's elements, so look it up again after such a change.
CustomFloorData* FloorBuilderScreen::FloorDataOf(const CustomGameFloorCard* card) const {
  CustomGameData* data = GetCustomGameData();
  if (!data) return nullptr;
  for (size_t i = 0; i < _floorCards.size() && i < data->floors.size(); i++)
    if (_floorCards[i].get() == card) return &data->floors[i];
  return nullptr;
}

// The record must already hold the floor, and the card must be listed before its Setup runs, or
// FloorDataOf could not match the two.
CustomGameFloorCard* FloorBuilderScreen::AddFloorCardFor() {
  CustomGameFloorCard* card = CustomGameFloorCard::Create(_floorCardContainer.get(), this);
  _floorCards.emplace_back(card);
  // Moving the card to the front and then the button before it puts the newest floor right under
  // the button. With three floors the children read: button, floor 3, floor 2, floor 1.
  card->transform()->SetAsFirstSibling();
  _addFloorButton->transform()->SetAsFirstSibling();
  card->Setup();
  SetupAllFloorCardsButtonNavigation();
  UpdateFloorNumbers();
  return card;
}

void FloorBuilderScreen::AddFloorCard() {
  CustomGameData* data = GetCustomGameData();
  if (!data) return;
  // At the floor limit the click does nothing: no card is made and nothing is saved.
  if (data->floors.size() >= CustomGameManager::kMaxFloors) return;
  data->floors.emplace_back();
  Save();
  CustomGameFloorCard* card = AddFloorCardFor();
  Select(card->GetFirstObjectToSelect());
}

void FloorBuilderScreen::RemoveFloorCard(CustomGameFloorCard* floorCard) {
  CustomGameData* data = GetCustomGameData();
  auto it = std::find_if(_floorCards.begin(), _floorCards.end(),
                         [floorCard](const Ref<CustomGameFloorCard>& c) { return c.get() == floorCard; });
  if (!data || it == _floorCards.end()) return;
  // The sibling index and child count are taken while the card still exists, as both are needed
  // after it is destroyed to choose the next selection.
  const int s = floorCard->transform()->GetSiblingIndex();
  const int c = _floorCardContainer->childCount();
  // The iterator's distance is also the floor's index in the record, so this must come before
  // _floorCards.erase makes the iterator invalid.
  data->floors.erase(data->floors.begin() + (it - _floorCards.begin()));
  Save();
  _floorCards.erase(it);
  if (_selectedFloorCard.get() == floorCard) _selectedFloorCard = nullptr;
  // The remembered wave may belong to the floor being removed, so it is dropped whichever floor it
  // was on.
  _selectedEnemyWaveCard = nullptr;
  Object::DestroyImmediate(floorCard->gameObject());
  SetupAllFloorCardsButtonNavigation();
  UpdateFloorNumbers();
  // The card that was above it, or the add-floor button.
  const int at = std::min(std::max(s - 1, 0), c - 2);
  // With children button, 3, 2, 1 the count is 4. Removing floor 2 (index 2) selects index 1,
  // floor 3; removing floor 3 selects index 0, the button. The upper bound, count minus 2, is the
  // last index left after the removal.
  GameObject* child = _floorCardContainer->GetChild(at)->gameObject();
  const CustomGameFloorCard* above = child->GetComponent<CustomGameFloorCard>();
  Select(above ? above->GetFirstObjectToSelect() : child);
}

// Relinks the cards and the add button, then lays the list out again, so it must run after a floor
// is added or removed. The button sits on top, so down leads to the last entry of _floorCards, the
// topmost floor; with no floors it leads nowhere.
void FloorBuilderScreen::SetupAllFloorCardsButtonNavigation() {
  for (const Ref<CustomGameFloorCard>& c : _floorCards)
    if (c) c->SetupButtonNavigation();
  _addFloorButton->navigation.mode = NavigationMode::Explicit;
  Selectable* down = nullptr;
  if (!_floorCards.empty()) down = _floorCards.back()->GetFirstObjectToSelect()->GetComponent<Selectable>();
  UIExtensions::SetExplicitNavigation(_addFloorButton.get(), nullptr, down, nullptr, nullptr);
  LayoutList();
}

// Counts down from the number of floors while walking the children from the top, so the lowest
// card gets 1. Children without a floor card, such as the button, use up no number.
void FloorBuilderScreen::UpdateFloorNumbers() {
  const int count = _floorCardContainer->childCount();
  int number = static_cast<int>(_floorCards.size());
  for (int i = 0; i < count; i++)
    if (auto* card = _floorCardContainer->GetChild(i)->gameObject()->GetComponent<CustomGameFloorCard>())
      card->SetFloorNumber(number--);
}

// Stacks the children downwards from 350 with gaps of 14, placing each by its centre. The 80-high
// button is centred at 310, and the next child's top edge is 350 - 94 = 256.
void FloorBuilderScreen::LayoutList() {
  float y = 350.0f;
  for (int i = 0; i < _floorCardContainer->childCount(); i++) {
    Transform* child = _floorCardContainer->GetChild(i);
    auto* card = child->gameObject()->GetComponent<CustomGameFloorCard>();
    const float h = card ? card->Height() : 80.0f;
    if (auto* rt = child->gameObject()->GetComponent<RectTransform>())
      rt->SetAnchoredPosition(Vector2(0, y - h * 0.5f));
    y -= h + 14.0f;
  }
}

// The last child is the lowest floor, or the add button when there are no floors. The button made
// in Awake keeps the container from being empty.
GameObject* FloorBuilderScreen::FindFirstSelectedObject() {
  const int count = _floorCardContainer->childCount();
  GameObject* last = _floorCardContainer->GetChild(count - 1)->gameObject();
  const CustomGameFloorCard* card = last->GetComponent<CustomGameFloorCard>();
  return card ? card->GetFirstObjectToSelect() : last;
}

bool FloorBuilderScreen::IsEnemySelectMenuOpen() const { return _enemySelectMenu->gameObject()->activeSelf(); }

void FloorBuilderScreen::OnEscapePressed() {
  if (IsEnemySelectMenuOpen()) ToggleEnemySelectMenu(false, false);
  else CustomGameScreen::OnEscapePressed();
}

void FloorBuilderScreen::ToggleEnemySelectMenu(bool isOn, bool isAddingNewWave) {
  // Asking for the state it is already in does nothing, so interaction is not switched twice.
  if (isOn == IsEnemySelectMenuOpen()) return;
  if (isOn) {
    DisableInteraction();
    _enemySelectMenu->gameObject()->SetActive(true);
    _enemySelectMenu->EnableInteraction();
    if (isAddingNewWave) {
      // With no wave remembered, HandleEnemyTypeCardClicked adds a new one instead of changing an
      // old one.
      _selectedEnemyWaveCard = nullptr;
      if (!_enemyTypeCards.empty()) Select(_enemyTypeCards.front()->gameObject());
    } else if (const CustomWaveData* wave = _selectedEnemyWaveCard ? _selectedEnemyWaveCard->WaveData() : nullptr) {
      // When a wave is being changed, focus starts on its present type. Boss types are passed over
      // here.
      for (const Ref<CustomGameEnemyCard>& c : _enemyTypeCards)
        if (c && !c->GetEnemyType()->IsBoss() && c->GetEnemyType()->name() == wave->enemyType) Select(c->gameObject());
    }
    return;
  }
  _enemySelectMenu->DisableInteraction();
  _enemySelectMenu->gameObject()->SetActive(false);
  // The tab takes interaction back before focus returns to it: to the remembered wave, else the
  // floor's last wave, else its button for adding one.
  EnableInteraction();
  if (_selectedEnemyWaveCard) Select(_selectedEnemyWaveCard->gameObject());
  else if (_selectedFloorCard)
    Select(_selectedFloorCard->LastEnemyWaveCard() ? _selectedFloorCard->LastEnemyWaveCard()->gameObject()
                                                   : _selectedFloorCard->AddNewWaveButton()->gameObject());
}

EnemyType* FloorBuilderScreen::GetEnemyTypeByName(const std::string& enemyTypeName) const {
  for (const Ref<EnemyType>& t : _enemyTypes)
    if (t && t->name() == enemyTypeName) return t.get();
  return nullptr;
}

void FloorBuilderScreen::HandleAddFloorButtonSelected() {
  // Leaving the floors for the button also clears the current floor, which makes Update stop
  // before the wave keys.
  if (_selectedFloorCard) _selectedFloorCard->SetIsHighlighted(false);
  _selectedFloorCard = nullptr;
  FocusOn(_addFloorButton->gameObject());
}

void FloorBuilderScreen::FocusOn(GameObject* go) {
  // The list scrolls so that the chosen floor stands inside the tab.
  auto* list = _floorCardContainer->gameObject()->GetComponent<RectTransform>();
  const auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
  if (!list || !rt) return;
  // Scrolls just far enough to lift the target's bottom edge to -330. A card centred at -500 and
  // 200 high ends at -600, so the list moves up 270; one ending at -100 needs no scroll and gives
  // 0. Child positions don't include the list's own offset, so repeated calls don't add up.
  const float bottom = rt->anchoredPosition().y - rt->sizeDelta().y * 0.5f;
  list->SetAnchoredPosition(Vector2(0, std::max(0.0f, -330.0f - bottom)));
}

void FloorBuilderScreen::HandleEnemyWaveCardSelected(CustomGameEnemyCard* card) {
  _selectedEnemyWaveCard = Ref<CustomGameEnemyCard>(card);
}

void FloorBuilderScreen::HandleEnemyWaveCardClicked(CustomGameEnemyCard* card) {
  _selectedEnemyWaveCard = Ref<CustomGameEnemyCard>(card);
  ToggleEnemySelectMenu(true, false);
}

// Changes the remembered wave's type if there is one, otherwise appends a wave of one enemy to the
// current floor. If that floor is full, it returns with the picker still open and nothing saved.
void FloorBuilderScreen::HandleEnemyTypeCardClicked(CustomGameEnemyCard* card) {
  EnemyType* type = card ? card->GetEnemyType() : nullptr;
  if (!type) return;
  if (CustomGameEnemyCard* wave = _selectedEnemyWaveCard.get()) {
    if (CustomWaveData* data = wave->WaveData()) data->enemyType = type->name();
    wave->Refresh();
  } else if (CustomGameFloorCard* floor = _selectedFloorCard.get()) {
    CustomFloorData* data = floor->FloorData();
    if (!data || data->waves.size() >= CustomGameManager::kMaxWavesPerFloor) return;
    const auto& allowed = type->AllowedSpawnLocationTypes();
    // The new wave enters at the first location its type allows, or Random if the type lists none.
    // The record gets the wave before the floor is told to add a card for it.
    data->waves.emplace_back(type->name(), 1, allowed.empty() ? SpawnLocationType::Random : allowed.front());
    floor->AddEnemyWaveCard();
  }
  Save();
  ToggleEnemySelectMenu(false, false);
}

CustomGameFloorCard* FloorBuilderScreen::FloorCardOfSelection() const {
  const EventSystem* events = EventSystem::current();
  GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  // Climbs through the parents, so a wave card or button inside a floor card also counts as that
  // floor.
  for (Transform* t = selected ? selected->transform() : nullptr; t; t = t->parent())
    if (auto* card = t->gameObject()->GetComponent<CustomGameFloorCard>()) return card;
  return nullptr;
}

// Reads the live selection, not _selectedEnemyWaveCard. The picker's cards share the component
// type, so IsWaveCard sorts them out.
CustomGameEnemyCard* FloorBuilderScreen::SelectedWaveCard() const {
  const EventSystem* events = EventSystem::current();
  GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  auto* card = selected ? selected->GetComponent<CustomGameEnemyCard>() : nullptr;
  return card && card->IsWaveCard() ? card : nullptr;
}

void FloorBuilderScreen::ChangeSelectedWaveCount(int delta) {
  CustomGameEnemyCard* card = SelectedWaveCard();
  CustomWaveData* wave = card ? card->WaveData() : nullptr;
  if (!wave) return;
  // A pause counts seconds; a wave never falls below one enemy nor rises past what a file may hold.
  const int high = wave->enemyType == "Wait" ? CustomGameManager::kMaxWaitSeconds : CustomGameManager::kMaxWaveEnemies;
  const int next = wave->enemyCount + delta;
  // A step out of range is refused rather than clamped, and nothing is saved for it.
  if (next < 1 || next > high) return;
  wave->enemyCount = next;
  Save();
  card->Refresh();
}

void FloorBuilderScreen::CycleSelectedWaveEntry() {
  CustomGameEnemyCard* card = SelectedWaveCard();
  CustomWaveData* wave = card ? card->WaveData() : nullptr;
  const EnemyType* type = card ? card->GetEnemyType() : nullptr;
  if (!wave || wave->enemyType == "Wait") return;
  const std::vector<SpawnLocationType> allowed =
      type ? type->AllowedSpawnLocationTypes() : std::vector<SpawnLocationType>{};
  if (allowed.empty()) {
    Debug::LogError("No spawn location types set for enemy type");
    return;
  }
  int value = static_cast<int>(wave->spawnLocationType);
  // Steps through values 0 to 5 to the next allowed one. From 4 with 1 and 4 allowed it tries 5,
  // 0, then 1. The sixth try is the starting value itself, so a wave whose sole allowed entry is
  // the present one keeps it.
  for (int tries = 0; tries < 6; tries++) {
    value = (value + 1) % 6;
    if (std::find(allowed.begin(), allowed.end(), static_cast<SpawnLocationType>(value)) != allowed.end()) break;
  }
  wave->spawnLocationType = static_cast<SpawnLocationType>(value);
  Save();
  card->Refresh();
}

void FloorBuilderScreen::DeleteSelectedWave() {
  CustomGameEnemyCard* card = SelectedWaveCard();
  CustomGameFloorCard* floor = _selectedFloorCard.get();
  CustomFloorData* data = floor ? floor->FloorData() : nullptr;
  if (!card || !data) return;
  const auto& cards = floor->EnemyWaveCards();
  auto it =
      std::find_if(cards.begin(), cards.end(), [card](const Ref<CustomGameEnemyCard>& c) { return c.get() == card; });
  if (it == cards.end()) return;
  // Wave cards and the record's waves share one order, so the card's index picks the wave. It is
  // worked out before RemoveEnemyWaveCard changes the list that the iterator points into.
  data->waves.erase(data->waves.begin() + (it - cards.begin()));
  Save();
  if (_selectedEnemyWaveCard.get() == card) _selectedEnemyWaveCard = nullptr;
  floor->RemoveEnemyWaveCard(card);
}

void FloorBuilderScreen::Update() {
  CustomGameScreen::Update();
  // While the picker is open the tab is disabled, so the keys can't alter a wave beneath it.
  if (!IsInteractable()) return;
  // A selection outside the floor cards gives null here and leaves the current floor as it was.
  if (CustomGameFloorCard* card = FloorCardOfSelection(); card && card != _selectedFloorCard.get()) {
    if (_selectedFloorCard) _selectedFloorCard->SetIsHighlighted(false);
    card->SetIsHighlighted(true);
    _selectedFloorCard = Ref<CustomGameFloorCard>(card);
    FocusOn(card->gameObject());
  }
  if (!_selectedFloorCard) return;
  if (Input::GetKeyDown(KeyCode::X)) DeleteSelectedWave();
  else if (Input::GetKeyDown(KeyCode::I)) CycleSelectedWaveEntry();
  else if (Input::GetKeyDown(KeyCode::P)) ChangeSelectedWaveCount(1);
  else if (Input::GetKeyDown(KeyCode::O)) ChangeSelectedWaveCount(-1);
}
