/*
 * Start builds the archetype screen in a fixed order: game state, panels, cards, then input for
 * one or several players, with the first card's details filled in. After that the cards drive it:
 * a selected card calls UpdateMoves and ShowLines for its player, and a finished choice calls
 * LoadNextScene. Text and icon widgets are looked up by player number, and a missing one is
 * skipped. Each player's move images are kept so the next selection can remove them.
 */
#include "progression/ArchetypeManager.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/HeroBot.h"
#include "flow/HeroBotKeyboardRoad.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/MultiInputModule.h"
#include "flow/PlayerCursor.h"
#include "progression/ArchetypeCard.h"
#include "progression/ArchetypeScreenTransition.h"
#include "progression/DataManager.h"
#include "progression/GameProgressManager.h"
#include "progression/GameState.h"
#include "progression/OfficeArchitype.h"
#include "progression/PassiveCards.h"
#include "progression/UnlockManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(ArchetypeManager, SingletonBehaviour<ArchetypeManager>) {}

namespace {
template <class T>
T* At(const std::vector<Ref<T>>& list, int i) {
  // Negative or too large player numbers give null, which the callers test.
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}
}  // namespace

void ArchetypeManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_transition", _transition);
  v.Field("emptyArchetypeCard", emptyArchetypeCard);
  v.Field("emptyMoveCard", emptyMoveCard);
  v.Field("movesParent", movesParent);
  v.Field("architypesParent", architypesParent);
  v.Field("secretArchitypesParent", secretArchitypesParent);
  v.Field("playerCursorPrefab", playerCursorPrefab);
  v.Field("archetypeName", archetypeName);
  v.Field("archetypeDescription", archetypeDescription);
  v.Field("_appearSound", _appearSound);
  v.Field("_passiveDescription", _passiveDescription);
  v.Field("_passiveIcon", _passiveIcon);
  v.Field("_passiveHeading", _passiveHeading);
  v.Field("_secretArchitype", _secretArchitype);
  v.Field("_playerPanels", _playerPanels);
}

std::string ArchetypeManager::ChoicePrefix(int index) {
  if (index < 0) index = 0;
  // Index 2 gives C; 15 and above give P.
  return std::string(1, static_cast<char>('A' + (index < 15 ? index : 15)));
}

GameObject* ArchetypeManager::MakeCard(Transform* parent, OfficeArchitype* archetype, int number,
                                       const std::string& prefix) {
  GameObject* go = Instantiate(emptyArchetypeCard.get(), transform()->position(), transform()->rotation());
  if (!go) return nullptr;
  go->SetName("Archetype Card: " + archetype->name());
  _cardObjects.emplace_back(go);
  if (parent) go->transform()->SetParent(parent, false);
  // The card's Start reads these values, so they must be set before it runs.
  if (auto* card = go->GetComponent<ArchetypeCard>()) card->Configure(archetype, number, prefix);
  go->transform()->SetLocalScale(Vector3::one);
  return go;
}

void ArchetypeManager::Start() {
  // The data holder outlives the menus before, which set their kind: two players' cursors read
  // their own input, which a menu-kind scene ignores.
  if (auto* data = DataManager::Instance()) data->SetCurrentScence(CurrentScence::None);
  eventSystem = Ref<EventSystem>(EventSystem::current());
  // The player count needs a game state, so it is read again after the reset; if there still is
  // none, one player is assumed.
  if (!GameProgressManager::CurrentGameState()) GameProgressManager::ClearProgress();
  const GameState* state = GameProgressManager::CurrentGameState();
  const int players = state ? state->NumPlayers() : 1;
  Debug::Log("archetype screen players " + std::to_string(players));
  for (size_t p = 0; p < _playerPanels.size(); p++)
    if (GameObject* panel = _playerPanels[p].get()) panel->SetActive(static_cast<int>(p) < players);
  for (int p = 0; p < players; p++) {
    AddArchitypeMoves(p);
    Debug::LogDebug("archetype screen player " + std::to_string(p));
  }
  if (!emptyArchetypeCard) {
    Debug::LogError("archetype screen: no card template");
    return;
  }
  const UnlockManager* unlocks = UnlockManager::Instance();
  const std::vector<Ref<OfficeArchitype>> none;
  // Without an unlock manager the screen shows no ordinary cards.
  const auto& list = unlocks ? unlocks->Archetypes() : none;
  for (size_t i = 0; i < list.size(); i++) {
    // An empty entry is skipped but still uses up its number, so a card's number remains its index
    // in the unlock list, which NameLine relies on.
    if (!list[i]) continue;
    GameObject* go =
        MakeCard(architypesParent.get(), list[i].get(), static_cast<int>(i), ChoicePrefix(static_cast<int>(i)));
    // Entry 0 is the one that starts selected; later cards do not replace it.
    if (i == 0) _firstArchetypeCard = Ref<GameObject>(go);
  }
  // The secret card appears once the stored value is above 0. It is numbered one past the list and
  // placed at its own parent's origin.
  if (PlayerPrefs::GetInt(OfficeArchitype::kGorvaldTrainingComplete) > 0 && _secretArchitype) {
    if (GameObject* go =
            MakeCard(secretArchitypesParent.get(), _secretArchitype.get(), static_cast<int>(list.size()), "?")) {
      go->transform()->SetLocalPosition(Vector3::zero);
      go->transform()->SetLocalRotation(Quaternion::identity);
    }
  }
  if (EffectSoundBank* s = _appearSound.get()) EffectSoundBankExtenstions::Play(s, transform()->position());
  GameObject* first = _firstArchetypeCard.get();
  const ArchetypeCard* firstCard = first ? first->GetComponent<ArchetypeCard>() : nullptr;
  if (players >= 2) {
    // The shared input module goes, since from here each player has a controller of their own.
    if (EventSystem* events = eventSystem.get())
      if (auto* shared = events->GetComponent<MultiInputModule>()) Object::Destroy(shared);
    for (int p = 0; p < players; p++) {
      GameObject* host = GameObject::Create("_Player " + std::to_string(p) + " UI Controller");
      auto* controller = host->AddComponent<IndividualPlayerUIController>();
      controller->Setup(p);
      _controllers.emplace_back(controller);
      controller->SetFocus(playerCursorPrefab.get(), first ? first->GetComponent<Selectable>() : nullptr, nullptr);
      if (firstCard) {
        // Fills the player's panel now, without waiting for a first selection event.
        UpdateMoves(firstCard->Archetype(), p);
        ShowLines(p, firstCard->NameLine(), firstCard->DescriptionLine());
      }
    }
  } else if (first) {
    if (EventSystem* events = eventSystem.get()) {
      events->firstSelectedGameObject = Ref<GameObject>(first);
      events->SetSelectedGameObject(first);
    }
    if (firstCard) {
      UpdateMoves(firstCard->Archetype(), 0);
      ShowLines(0, firstCard->NameLine(), firstCard->DescriptionLine());
    }
  }
  // The cards load the next scene once every player holds an archetype, so choices from an earlier
  // visit must not remain when clicking starts.
  GameProgressManager::ClearArchetypes();
}

void ArchetypeManager::Update() {
  // Stops once the transition has been asked for, so the bot does not choose again.
  if (!HeroBot::Enabled() || _hasExited) return;
  // No controllers means a single player, driven through the event system's selection.
  if (_controllers.empty()) HeroBotKeyboardRoad::SubmitSelection();
  else HeroBotKeyboardRoad::ChooseWithCursors(_controllers, _cardObjects);
}

void ArchetypeManager::ShowLines(int p, const std::string& name, const std::string& description) {
  if (Text* t = At(archetypeName, p)) t->SetText(name);
  if (Text* t = At(archetypeDescription, p)) t->SetText(description);
}

// Indexing creates the player's list when it is missing, so this also serves as setup.
void ArchetypeManager::AddArchitypeMoves(int playerNumber) { _architypeMoves[playerNumber].clear(); }

size_t ArchetypeManager::MoveCardCount(int playerNumber) const {
  // Uses find because indexing would insert an entry; an unknown player counts 0.
  auto it = _architypeMoves.find(playerNumber);
  return it == _architypeMoves.end() ? 0 : it->second.size();
}

// Rebuilds one player's row from scratch: the old move cards are destroyed, then one is made for
// each starting move that is set. A null archetype leaves the row empty.
void ArchetypeManager::UpdateMoves(OfficeArchitype* archetype, int p) {
  std::vector<Ref<Image>>& cards = _architypeMoves[p];
  for (const Ref<Image>& image : cards)
    if (image) Object::Destroy(image->gameObject());
  cards.clear();
  if (!archetype) return;
  Transform* parent = At(movesParent, p);
  for (const Ref<CharacterMovementState>& move : archetype->StartingMoves()) {
    if (!move || !emptyMoveCard) continue;
    GameObject* go = Instantiate(emptyMoveCard.get(), transform()->position(), transform()->rotation());
    if (!go) continue;
    if (parent) go->transform()->SetParent(parent, false);
    std::vector<Image*> images = go->GetComponentsInChildren<Image>(true);
    // The second image found in the template takes the move's icon; the first is stored below as
    // the handle by which the card is later destroyed.
    if (images.size() > 1) images[1]->SetSprite(move->iconNew());
    go->transform()->SetLocalScale(Vector3::one);
    if (!images.empty()) cards.emplace_back(images[0]);
  }
  Text* heading = At(_passiveHeading, p);
  Text* text = At(_passiveDescription, p);
  Image* iconImage = At(_passiveIcon, p);
  const bool has = !archetype->startingPassives.empty();
  for (Behaviour* b : std::initializer_list<Behaviour*>{heading, text, iconImage})
    if (b) b->gameObject()->SetActive(has);
  if (!has) return;
  // Of several passives the first is shown; an empty entry blanks the text and leaves the icon as
  // it was.
  const PassiveCards* passive = archetype->startingPassives.front().get();
  if (text) text->SetText(passive ? passive->name() : "");
  if (iconImage && passive && passive->passiveIcon) iconImage->SetSprite(passive->passiveIcon->mainTexture());
}

void ArchetypeManager::LoadNextScene() {
  // Set even without a transition object, so Update stays quiet from here on.
  _hasExited = true;
  if (ArchetypeScreenTransition* t = _transition.get()) t->StartTransition();
}
