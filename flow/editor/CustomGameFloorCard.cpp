/*
 * Lays out a floor's wave cards in a grid and links its buttons for keyboard or pad movement.
 * Cards and waves are matched by index alone: the card at place i shows floor->waves[i], so list
 * and data must change in step and in the same order. The floor's data is fetched through the
 * owning FloorBuilderScreen on each use and not kept. Adding or removing a card places the grid
 * again, then rebuilds the links, which read the sibling floor cards.
 */
#include "flow/editor/CustomGameFloorCard.h"

#include <algorithm>

#include "building/CustomGameData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/UIExtensions.h"
#include "flow/editor/CustomGameEnemyCard.h"
#include "flow/editor/EditorWidgets.h"
#include "flow/editor/FloorBuilderScreen.h"

CO_REGISTER(CustomGameFloorCard, Behaviour) {}

namespace EW = EditorWidgets;

CustomGameFloorCard* CustomGameFloorCard::Create(Transform* parent, FloorBuilderScreen* owner) {
  GameObject* go = EW::Node(parent, "Floor Card", Vector2(0, 0), Vector2(1760, 160));
  // The chosen floor glows a lighter blue behind its cards.
  Image* border =
      EW::Panel(go->transform(), "Border", Vector2(0, 0), Vector2(1770, 170), Color(0.36f, 0.44f, 0.64f, 1));
  border->raycastTarget = false;
  go->AddComponent<Image>()->SetColor(Color(0.16f, 0.19f, 0.27f, 1));
  auto* card = go->AddComponent<CustomGameFloorCard>();
  card->_owner = Ref<FloorBuilderScreen>(owner);
  card->_border = Ref<GameObject>(border->gameObject());
  // Starts unlit; SetIsHighlighted switches it on.
  border->gameObject()->SetActive(false);
  card->_floorNumberText =
      Ref<Text>(EW::Label(go->transform(), "Number", "1", Vector2(-810, 20), Vector2(120, 80), 60, EW::kAccent));
  card->_deleteFloorButton =
      Ref<Button>(EW::MakeButton(go->transform(), "Delete Floor", "DEL", Vector2(-810, -45), Vector2(110, 50), 26));
  card->_deleteFloorButton->onClick().Add([card] { card->HandleDeleteFloorButtonClicked(); });
  card->_innerButtonContainer =
      Ref<Transform>(EW::Node(go->transform(), "Waves", Vector2(80, 0), Vector2(1560, 150))->transform());
  card->_addNewWaveButton = Ref<Button>(EW::MakeButton(card->_innerButtonContainer.get(), "Add New Wave", "+ WAVE",
                                                       Vector2(0, 0), Vector2(170, 130), 30));
  card->_addNewWaveButton->onClick().Add([card] { card->HandleAddNewWaveButtonClicked(); });
  return card;
}

// Asked for anew at each call, so no pointer into the owner's data is held here; null without an
// owner.
CustomFloorData* CustomGameFloorCard::FloorData() const { return _owner ? _owner->FloorDataOf(this) : nullptr; }

// Finds the wave by the card's place in _enemyWaveCards. The loop stops at the shorter of the two
// lists, so a card beyond the last wave gets null. The result points into floor->waves and should
// not be kept while waves are added or removed.
CustomWaveData* CustomGameFloorCard::WaveOf(const CustomGameEnemyCard* card) const {
  CustomFloorData* floor = FloorData();
  if (!floor) return nullptr;
  for (size_t i = 0; i < _enemyWaveCards.size() && i < floor->waves.size(); i++)
    if (_enemyWaveCards[i].get() == card) return &floor->waves[i];
  return nullptr;
}

void CustomGameFloorCard::Setup() {
  // Old cards go at once, so they are no longer children of the container when the new ones are
  // made.
  for (const Ref<CustomGameEnemyCard>& c : _enemyWaveCards)
    if (c) Object::DestroyImmediate(c->gameObject());
  _enemyWaveCards.clear();
  const CustomFloorData* floor = FloorData();
  // Only the number of waves matters here; each new card looks up its own wave by its place.
  if (floor)
    for (size_t i = 0; i < floor->waves.size(); i++) AddEnemyWaveCard();
  // Needed for a floor with no waves, where AddEnemyWaveCard has not run to place the button and
  // size the card.
  PlaceElements();
}

// Appends a card for the wave at the next index. That wave should already be in the floor's data,
// otherwise the card's Refresh finds nothing and its count stays blank.
CustomGameEnemyCard* CustomGameFloorCard::AddEnemyWaveCard() {
  CustomGameEnemyCard* card = CustomGameEnemyCard::Create(_innerButtonContainer.get(), Vector2(0, 0));
  // Comes before Setup, because the card finds its wave by searching this list.
  _enemyWaveCards.emplace_back(card);
  card->Setup(this);
  // Keeps the child order the same as the order of Elements, with the button at the end.
  _addNewWaveButton->transform()->SetAsLastSibling();
  PlaceElements();
  SetupButtonNavigation();
  return card;
}

// Takes away the card only; the floor's waves are not touched here. A card that is not in the list
// is ignored.
void CustomGameFloorCard::RemoveEnemyWaveCard(CustomGameEnemyCard* enemyWaveCard) {
  auto it = std::find_if(_enemyWaveCards.begin(), _enemyWaveCards.end(),
                         [enemyWaveCard](const Ref<CustomGameEnemyCard>& c) { return c.get() == enemyWaveCard; });
  if (it == _enemyWaveCards.end()) return;
  const size_t at = static_cast<size_t>(it - _enemyWaveCards.begin());
  // Erased before the object is destroyed, so the layout and links below are built from the
  // remaining cards.
  _enemyWaveCards.erase(it);
  Object::DestroyImmediate(enemyWaveCard->gameObject());
  PlaceElements();
  SetupButtonNavigation();
  // The element after it: the next wave card, or the add-new-wave button.
  const std::vector<Button*> elements = Elements();
  // After the erase, index `at` holds the following element. With three cards, removing the second
  // (at = 1) selects the former third; removing the third (at = 2) selects the add button.
  if (_owner) _owner->SelectObject(elements[std::min(at, elements.size() - 1)]->gameObject());
}

std::vector<Button*> CustomGameFloorCard::Elements() const {
  std::vector<Button*> out;
  for (const Ref<CustomGameEnemyCard>& c : _enemyWaveCards)
    if (c) out.push_back(c->GetButton());
  out.push_back(_addNewWaveButton.get());
  return out;
}

// Rounds up to whole rows: 8 elements give 7 / 8 + 1 = 1 row, 9 give 8 / 8 + 1 = 2. Elements
// always holds the add button, so there is at least one row.
int CustomGameFloorCard::GetNumButtonRows() const { return (static_cast<int>(Elements().size()) - 1) / kColumns + 1; }

// One row gives 160 and two give 300; the extra 20 is a margin of 10 above and below, which
// PlaceElements counts on.
float CustomGameFloorCard::Height() const { return 20.0f + kCardHeight * static_cast<float>(GetNumButtonRows()); }

void CustomGameFloorCard::PlaceElements() {
  const std::vector<Button*> elements = Elements();
  const float h = Height();
  for (size_t k = 0; k < elements.size(); k++) {
    // Column a and row b of element k, filled left to right. With two rows (h = 300) the row
    // centres are 150 - 10 - 70 = 70 and 150 - 10 - 210 = -70, so the grid stays centred.
    const int a = static_cast<int>(k) % kColumns, b = static_cast<int>(k) / kColumns;
    if (auto* rt = elements[k]->GetComponent<RectTransform>())
      rt->SetAnchoredPosition(Vector2(-650.0f + kCardWidth * static_cast<float>(a),
                                      h * 0.5f - 10.0f - kCardHeight * (static_cast<float>(b) + 0.5f)));
  }
  if (auto* rt = GetComponent<RectTransform>()) rt->SetSizeDelta(Vector2(1760, h));
  // The border stays 10 larger than the card both ways, which leaves a rim of 5 on each side.
  if (auto* rt = _border->GetComponent<RectTransform>()) rt->SetSizeDelta(Vector2(1770, h + 10));
}

GameObject* CustomGameFloorCard::GetFirstObjectToSelect() const {
  return _enemyWaveCards.empty() ? _addNewWaveButton->gameObject() : _enemyWaveCards.front()->gameObject();
}

CustomGameEnemyCard* CustomGameFloorCard::LastEnemyWaveCard() const {
  return _enemyWaveCards.empty() ? nullptr : _enemyWaveCards.back().get();
}

void CustomGameFloorCard::SetIsHighlighted(bool isHighlighted) {
  _border->SetActive(isHighlighted);
  transform()->SetLocalScale(isHighlighted ? Vector3(1.02f, 1.02f, 1) : Vector3(1, 1, 1));
}

void CustomGameFloorCard::SetFloorNumber(int number) {
  gameObject()->SetName("Floor " + std::to_string(number) + " Card");
  _floorNumberText->SetText(std::to_string(number));
}

const std::string& CustomGameFloorCard::FloorNumberText() const { return _floorNumberText->text(); }

// Writes the links of this card's own buttons only; links leading in from a neighbouring floor are
// set by that neighbour's call. Neighbours are found by sibling order, so the card must already
// stand at its final place in the list.
void CustomGameFloorCard::SetupButtonNavigation() {
  const std::vector<Button*> elements = Elements();
  const int n = kColumns;
  const int m = static_cast<int>(elements.size());
  const int rows = GetNumButtonRows();
  Transform* list = transform()->parent();
  const int index = transform()->GetSiblingIndex();
  CustomGameFloorCard* above = nullptr;
  CustomGameFloorCard* below = nullptr;
  Selectable* overList = nullptr;
  if (list && index > 0) {
    GameObject* prev = list->GetChild(index - 1)->gameObject();
    above = prev->GetComponent<CustomGameFloorCard>();
    // For the topmost floor the sibling before it may be some other control; if it is selectable,
    // up from the first row leads there.
    if (!above) overList = prev->GetComponent<Selectable>();
  }
  if (list && index + 1 < list->childCount())
    below = list->GetChild(index + 1)->gameObject()->GetComponent<CustomGameFloorCard>();
  for (int k = 0; k < m; k++) {
    const int a = k % n, b = k / n;
    // The first column leads left to the delete button, the way to reach it by direction keys.
    Selectable* left =
        a > 0 ? static_cast<Selectable*>(elements[static_cast<size_t>(k - 1)]) : _deleteFloorButton.get();
    Selectable* right = nullptr;
    // At the end of a full row that is not the last, right stays null. The last element, which is
    // the add button, points to itself.
    if (a < n - 1 && k < m - 1) right = elements[static_cast<size_t>(k + 1)];
    else if (k == m - 1) right = _addNewWaveButton.get();
    Selectable* up = nullptr;
    if (b > 0) {
      up = elements[static_cast<size_t>(a + n * (b - 1))];
    } else if (above) {
      const std::vector<Button*> theirs = above->Elements();
      // Enters the floor above in its last row, same column, cut back to its last element. If it
      // has 10 elements, column 5 asks for 5 + 8 = 13 and gets 9.
      up = theirs[static_cast<size_t>(
          std::min(a + n * (above->GetNumButtonRows() - 1), static_cast<int>(theirs.size()) - 1))];
    } else {
      up = overList;
    }
    Selectable* down = nullptr;
    if (b < rows - 1) {
      // A short last row is clamped the same way: with m = 10, down from element 5 asks for 13 and
      // lands on 9.
      down = elements[static_cast<size_t>(std::min(a + n * (b + 1), m - 1))];
    } else if (below) {
      const std::vector<Button*> theirs = below->Elements();
      down = theirs[static_cast<size_t>(std::min(a, static_cast<int>(theirs.size()) - 1))];
    }
    elements[static_cast<size_t>(k)]->navigation.mode = NavigationMode::Explicit;
    UIExtensions::SetExplicitNavigation(elements[static_cast<size_t>(k)], up, down, left, right);
  }
  _deleteFloorButton->navigation.mode = NavigationMode::Explicit;
  // Its only way out is right, to the first wave card, or to the add button on an empty floor.
  UIExtensions::SetExplicitNavigation(_deleteFloorButton.get(), nullptr, nullptr, nullptr, elements.front());
}

void CustomGameFloorCard::HandleAddNewWaveButtonClicked() {
  if (_owner) _owner->ToggleEnemySelectMenu(true, true);
}

void CustomGameFloorCard::HandleDeleteFloorButtonClicked() {
  if (_owner) _owner->RemoveFloorCard(this);
}
