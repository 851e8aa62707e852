/*
 * Builds a button that shows either an enemy kind or a wave stored in a floor's data, and reports
 * its clicks and selection to the FloorBuilderScreen. A wave card holds no pointer to its wave:
 * Refresh asks the floor card for it each time, then reuses the enemy-kind Setup for name and
 * picture. A card must therefore be in the floor card's list before it is set up from that floor.
 */
#include "flow/editor/CustomGameEnemyCard.h"

#include "building/CustomGameData.h"
#include "building/EnemyType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/editor/CustomGameFloorCard.h"
#include "flow/editor/CustomGameSetupUI.h"
#include "flow/editor/EditorWidgets.h"
#include "flow/editor/FloorBuilderScreen.h"

CO_REGISTER(CustomGameEnemyCard, Behaviour) {}

namespace EW = EditorWidgets;

namespace {
// Looked up at each event, so a card holds no builder pointer; null while there is no setup UI.
FloorBuilderScreen* Builder() {
  auto* setup = CustomGameSetupUI::Instance();
  return setup ? setup->GetFloorBuilderScreen() : nullptr;
}

// The entry point's short sign on a wave card.
const char* EntrySign(SpawnLocationType t) {
  switch (t) {
    case SpawnLocationType::Random: return "ANY";
    case SpawnLocationType::LeftWindow: return "< WIN";
    case SpawnLocationType::RightWindow: return "WIN >";
    case SpawnLocationType::AllWindows: return "<WIN>";
    case SpawnLocationType::Elevator: return "LIFT";
    case SpawnLocationType::WaitingOnFloor: return "FLOOR";
  }
  return "?";
}
}  // namespace

CustomGameEnemyCard* CustomGameEnemyCard::Create(Transform* parent, Vector2 position) {
  Button* button = EW::MakeButton(parent, "Enemy Card", "", position, Vector2(170, 130), 22);
  auto* card = button->gameObject()->AddComponent<CustomGameEnemyCard>();
  card->_button = Ref<Button>(button);
  card->_cardNameText = Ref<Text>(EW::ButtonLabel(button));
  // The label moves to the bottom strip of the 130-high card, since the icon fills the height from
  // -20 to 50.
  if (auto* rt = card->_cardNameText->GetComponent<RectTransform>()) rt->SetAnchoredPosition(Vector2(0, -45));
  card->_icon = Ref<Image>(EW::Panel(button->transform(), "Icon", Vector2(-30, 15), Vector2(70, 70), Color::white));
  card->_icon->raycastTarget = false;
  card->_enemyCountText =
      Ref<Text>(EW::Label(button->transform(), "Count", "", Vector2(45, 30), Vector2(80, 50), 34, EW::kAccent));
  Image* entry =
      EW::Panel(button->transform(), "Entry", Vector2(45, -8), Vector2(80, 34), Color(0.1f, 0.1f, 0.15f, 0.9f));
  entry->raycastTarget = false;
  card->_spawnLocationIconContainer = Ref<GameObject>(entry->gameObject());
  card->_spawnLocationText = Ref<Text>(EW::Label(entry->transform(), "Text", "", Vector2(0, 0), Vector2(80, 34), 20));
  // Hidden from the start because only Refresh can show it, and Refresh stops early on a picker
  // card.
  card->_spawnLocationIconContainer->SetActive(false);
  button->onClick().Add([card] { card->HandleClick(); });
  button->onSelect().Add([card] {
    if (FloorBuilderScreen* b = Builder(); b && card->IsWaveCard()) b->HandleEnemyWaveCardSelected(card);
  });
  return card;
}

void CustomGameEnemyCard::Setup(EnemyType* enemyType) {
  // Also reached from Refresh, so it leaves _floorCard alone; clearing it here would turn a wave
  // card into a picker card.
  _enemyType = Ref<EnemyType>(enemyType);
  const bool wait = enemyType && enemyType->name() == "Wait";
  // Falls back from the display name to the object's name, then to "?" for a null kind.
  _cardNameText->SetText(enemyType ? (enemyType->EnemyName().empty() ? enemyType->name() : enemyType->EnemyName())
                                   : std::string("?"));
  _icon->SetSprite(enemyType ? enemyType->PortraitIcon() : nullptr);
  _icon->SetColor(wait ? Color(0.5f, 0.8f, 1.0f, 1)
                       : (enemyType && enemyType->IsBoss() ? Color(1, 0.5f, 0.4f, 1) : Color::white));
}

void CustomGameEnemyCard::Setup(CustomGameFloorCard* floorCard) {
  // Must be stored before Refresh, which finds the wave through it; it is also what makes
  // IsWaveCard true.
  _floorCard = Ref<CustomGameFloorCard>(floorCard);
  Refresh();
}

CustomWaveData* CustomGameEnemyCard::WaveData() const { return _floorCard ? _floorCard->WaveOf(this) : nullptr; }

void CustomGameEnemyCard::Refresh() {
  const CustomWaveData* wave = WaveData();
  // Picker cards, and cards whose place has no wave in the data, keep what they show.
  if (!wave) return;
  // A kind the editor does not offer (a file changed by hand) shows its name and no icon.
  Setup(EnemyType::Find(wave->enemyType));
  if (!_enemyType) _cardNameText->SetText(wave->enemyType);
  if (_enemyType && _enemyType->FullBodyIcon()) _icon->SetSprite(_enemyType->FullBodyIcon());
  _enemyCountText->SetText("x" + std::to_string(wave->enemyCount));
  // Tests the stored string and not _enemyType, so the entry sign stays hidden for a wait even
  // when the kind was not found.
  const bool wait = wave->enemyType == "Wait";
  _spawnLocationIconContainer->SetActive(!wait);
  if (!wait) _spawnLocationText->SetText(EntrySign(wave->spawnLocationType));
}

const std::string& CustomGameEnemyCard::CountText() const { return _enemyCountText->text(); }
bool CustomGameEnemyCard::ShowsEntryPoint() const { return _spawnLocationIconContainer->activeSelf(); }

void CustomGameEnemyCard::HandleClick() {
  FloorBuilderScreen* builder = Builder();
  if (!builder) return;
  if (IsWaveCard()) builder->HandleEnemyWaveCardClicked(this);
  else builder->HandleEnemyTypeCardClicked(this);
}
