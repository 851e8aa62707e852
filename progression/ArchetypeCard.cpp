/*
 * Configure hands the card its archetype, and Start paints it as open or locked and connects the
 * button. From then on a selection fills the player's text panel, enlarges the card and may send
 * it to another place in the row, while a click either is refused or stores the choice. Both input
 * routes share the same helpers, and hasIncreased keeps enlarging and shrinking paired when select
 * or deselect events repeat.
 */
#include "progression/ArchetypeCard.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/Ease.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/PlayerCursor.h"
#include "presentation/UIShake.h"
#include "progression/ArchetypeManager.h"
#include "progression/GameProgressManager.h"
#include "progression/GameState.h"
#include "progression/OfficeArchitype.h"
#include "progression/PlayerPromotion.h"
#include "progression/UnlockManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(ArchetypeCard, Behaviour) {}
// Far in the past, so the first hover after a reset passes the 0.1 second test.
CO_RESET_STATICS(ArchetypeCard) { _avoidedTime = -1000.0f; }

namespace {
constexpr float kScaledUp = 1.2f;
constexpr float kTween = 0.25f;
int PlayersInRun() {
  const GameState* state = GameProgressManager::CurrentGameState();
  return state ? state->NumPlayers() : 1;
}
}  // namespace

void ArchetypeCard::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("officeArchitype", officeArchitype);
  v.Field("choicePrefix", choicePrefix);
  v.Field("_border", _border);
  v.Field("_clickSound", _clickSound);
  v.Field("_hoverOverSound", _hoverOverSound);
  v.Field("_noClickSound", _noClickSound);
  v.Field("_avoidSound", _avoidSound);
  v.Field("architypeNumber", architypeNumber);
  v.Field("lockedColor", lockedColor);
  v.Field("unlockedColor", unlockedColor);
  v.Field("selectedColors", selectedColors);
  v.Field("_trophy", _trophy);
  v.Field("icon", icon);
  v.Field("_label", _label);
}

// Must come before Start, which reads the archetype and prefix once to paint the card.
void ArchetypeCard::Configure(OfficeArchitype* archetype, int number, std::string prefix) {
  officeArchitype = Ref<OfficeArchitype>(archetype);
  architypeNumber = number;
  choicePrefix = std::move(prefix);
}

void ArchetypeCard::Awake() {
  if (GameObject* b = _border.get()) b->SetActive(false);
}

void ArchetypeCard::Start() {
  const OfficeArchitype* a = officeArchitype.get();
  // Without an archetype the button stays unconnected, so the card does not react to the single
  // player's selection.
  if (!a) return;
  if (Image* i = icon.get()) {
    if (a->Icon()) i->SetSprite(a->Icon()->mainTexture());
  }
  numberOfMoves = static_cast<int>(a->StartingMoves().size());
  Image* card = GetComponent<Image>();
  // A secret card counts as open whatever its unlock state. Open and locked cards take the same
  // base colour and differ in opacity, 1.0 against 0.5.
  if (a->IsSecret() || a->IsUnlocked()) {
    if (card) card->SetColor(Color(unlockedColor.r, unlockedColor.g, unlockedColor.b, 1.0f));
    // Our icons are flat colours: an open card shows the archetype's own.
    if (Image* i = icon.get()) i->SetColor(a->Icon() ? a->Icon()->color() : Color::white);
    isUnlocked = true;
  } else {
    if (Image* i = icon.get()) i->SetColor(lockedColor);
    if (card) card->SetColor(Color(unlockedColor.r, unlockedColor.g, unlockedColor.b, 0.5f));
    isUnlocked = false;
  }
  if (GameObject* t = _trophy.get()) t->SetActive(a->GetTrophy() >= 0);
  if (Text* label = _label.get()) label->SetText(choicePrefix + ") " + a->name());
  if (Button* b = GetComponent<Button>()) {
    _tokens.push_back(b->onSelect().Connect([this] { OnSelectOne(); }));
    _tokens.push_back(b->onDeselect().Connect([this] { OnDeselectOne(); }));
    _tokens.push_back(b->onClick().Connect([this] { OnClick(); }));
  }
}

std::string ArchetypeCard::NameLine() const {
  const OfficeArchitype* a = officeArchitype.get();
  if (!a) return "";
  const UnlockManager* unlocks = UnlockManager::Instance();
  // Asks the unlock manager by card number, while Start and RefuseIfLocked ask the archetype;
  // without a manager a card that is not secret reads as locked.
  if (a->IsSecret() || (unlocks && unlocks->IsUnlocked(architypeNumber))) return choicePrefix + ") " + a->name();
  return kLocked;
}

std::string ArchetypeCard::DescriptionLine() const {
  const OfficeArchitype* a = officeArchitype.get();
  if (!a) return "";
  if (NameLine() != kLocked) return a->Description();
  const int career = PlayerPromotion::overallPromotionLevel;
  // With 5 promotions needed, a career of 0 reads "Get 5 Promotions To Unlock" and a career of 2
  // reads "2 out of 5 Promotions To Unlock".
  if (a->IsPromotionUnlock() && career < 1)
    return "Get " + std::to_string(a->PromotionLevel() - career) + " Promotions To Unlock";
  if (a->IsPromotionUnlock())
    return std::to_string(career) + " out of " + std::to_string(a->PromotionLevel()) + " Promotions To Unlock";
  return a->LockedDescription() + " To Unlock";
}

void ArchetypeCard::ShowLines(int playerNumber) {
  if (auto* manager = ArchetypeManager::Instance()) {
    manager->UpdateMoves(officeArchitype.get(), playerNumber);
    manager->ShowLines(playerNumber, NameLine(), DescriptionLine());
  }
}

void ArchetypeCard::PlayAt(const Ref<EffectSoundBank>& bank) const {
  if (EffectSoundBank* b = bank.get()) EffectSoundBankExtenstions::Play(b, transform()->position());
}

bool ArchetypeCard::RunAwayStillRunning() const {
  const OfficeArchitype* a = officeArchitype.get();
  return isUnlocked && a && a->AvoidWorking() && avoidedSelectionCount < kRunAways;
}

int ArchetypeCard::RunAway() {
  const OfficeArchitype* a = officeArchitype.get();
  // The fifth dart raises the count to 5, and from then on the card stays put.
  if (!isUnlocked || !a || !a->AvoidWorking() || avoidedSelectionCount > kRunAways - 1) return -1;
  _avoidedTime = Time::time();
  PlayAt(_avoidSound);
  avoidedSelectionCount++;
  Transform* t = transform();
  const int old = t->GetSiblingIndex();
  // Crosses to the other part of the row: index 6 goes to the front, index 2 to 5 or beyond.
  const int to = old > 4 ? Random::Range(0, 4) : Random::Range(5, 9);
  t->SetSiblingIndex(to);
  return old;
}

void ArchetypeCard::ScaleTo(float scale) {
  // The duration follows the time scale: 0.25 at normal speed, 0.125 at half.
  Tweens::Scale(transform(), scale, kTween * Time::timeScale())->SetEase(Ease::OutQuad);
}

void ArchetypeCard::OnSelectOne() {
  // With more players the cursors call OnSelect, so the button's own signal is ignored.
  if (PlayersInRun() != 1) return;
  ShowLines(0);
  if (GameObject* b = _border.get()) b->SetActive(true);
  // The selection stays at the old place, on whichever card has moved into it.
  if (const int old = RunAway(); old >= 0) StartCoroutine(DelayedSelectSibling(old));
  if (hasIncreased) return;
  ScaleTo(kScaledUp);
  hasIncreased = true;
  // The time stamp is shared by all cards, so the card that takes the place of one that just fled
  // keeps quiet too. It also covers the fifth dart, after which RunAwayStillRunning is already
  // false.
  if (Time::time() - _avoidedTime > 0.1f && !RunAwayStillRunning()) PlayAt(_hoverOverSound);
}

void ArchetypeCard::OnSelect(int playerNumber) {
  ShowLines(playerNumber);
  if (GameObject* b = _border.get()) b->SetActive(true);
  if (GameObject* t = _trophy.get()) t->transform()->SetAsLastSibling();
  if (const int old = RunAway(); old >= 0) {
    Transform* parent = transform()->parent();
    // The card has moved by now, so the old index names the neighbour that slid into its place;
    // this player's cursor is sent there.
    Transform* standIn = parent && old < parent->childCount() ? parent->GetChild(old) : nullptr;
    for (IndividualPlayerUIController* c : FindObjectsOfType<IndividualPlayerUIController>())
      if (c->PlayerNumber() == playerNumber && standIn)
        if (auto* s = standIn->GetComponent<Selectable>()) c->Select(s);
  }
  if (!hasIncreased) {
    ScaleTo(kScaledUp);
    hasIncreased = true;
  }
  if (Time::time() - _avoidedTime > 0.1f && !RunAwayStillRunning()) PlayAt(_hoverOverSound);
}

Routine ArchetypeCard::DelayedSelectSibling(int index) {
  // Waiting lets the select event that started this finish before the selection changes again.
  co_yield WaitForEndOfFrame{};
  Transform* parent = transform()->parent();
  if (!parent || index >= parent->childCount()) co_return;
  if (EventSystem* events = EventSystem::current())
    events->SetSelectedGameObject(parent->GetChild(index)->gameObject());
}

void ArchetypeCard::OnDeselectOne() { OnDeselect(0); }

void ArchetypeCard::OnDeselect(int) {
  // After a choice has shrunk the card this returns at once, so the per-player OnClick hides the
  // border itself.
  if (!hasIncreased) return;
  ScaleTo(1.0f);
  hasIncreased = false;
  if (GameObject* b = _border.get()) b->SetActive(false);
}

bool ArchetypeCard::RefuseIfLocked() {
  const OfficeArchitype* a = officeArchitype.get();
  // A card without an archetype is refused as well.
  if (a && (a->IsSecret() || a->IsUnlocked())) return false;
  PlayAt(_noClickSound);
  // The last 1.0 is the distance factor: full strength wherever the card is.
  if (auto* shake = UIShake::Instance()) shake->ShakeRumble(0.2f, 0.5f, 2.0f, 1.0f);
  return true;
}

void ArchetypeCard::OnClick() {
  if (RefuseIfLocked()) return;
  PlayAt(_clickSound);
  if (Image* card = GetComponent<Image>(); card && !selectedColors.empty()) card->SetColor(selectedColors[0]);
  GameProgressManager::SaveArchitype(0, officeArchitype.get());
  if (auto* manager = ArchetypeManager::Instance()) manager->LoadNextScene();
}

void ArchetypeCard::OnClick(int playerNumber) {
  if (RefuseIfLocked()) return;
  PlayAt(_clickSound);
  GameProgressManager::SaveArchitype(playerNumber, officeArchitype.get());
  if (const GameState* state = GameProgressManager::CurrentGameState()) {
    // The choice was saved first, so it is counted: with two players the first click gives 1 of 2
    // and stays, the second loads the next scene.
    int chosen = 0;
    for (const auto& p : state->playerList) chosen += p.architype ? 1 : 0;
    if (chosen == state->NumPlayers())
      if (auto* manager = ArchetypeManager::Instance()) manager->LoadNextScene();
  }
  auto* own = GetComponent<Selectable>();
  // Counted before this player's cursor lets go, so 1 means nobody else is on the card; with
  // another cursor there it stays enlarged.
  if (IndividualPlayerUIController::SelectionCount(own) <= 1) {
    ScaleTo(1.0f);
    hasIncreased = false;
  }
  // The player has chosen: their cursor leaves the screen.
  for (IndividualPlayerUIController* c : FindObjectsOfType<IndividualPlayerUIController>()) {
    if (c->PlayerNumber() != playerNumber || c->CurrentSelection() != own) continue;
    c->DeselectCurrentSelection();
    if (PlayerCursor* cursor = c->Cursor()) Object::Destroy(cursor->gameObject());
  }
  // A player without an entry in selectedColors leaves the colour as it is.
  if (Image* card = GetComponent<Image>();
      card && playerNumber >= 0 && static_cast<size_t>(playerNumber) < selectedColors.size())
    card->SetColor(selectedColors[static_cast<size_t>(playerNumber)]);
  if (GameObject* b = _border.get()) b->SetActive(false);
}
