/*
 * Runs the room where players pick a game mode and a second player can drop in or out. `Update`
 * reads the join key, slides the controls panel and starts the current mode on a melee press.
 * Joining and leaving are coroutines, and `_joining`, `_hasSpawnedPlayer2` and `_killPlayer2` keep
 * them from overlapping. `_input` holds the first hero's input and, after a join, the second's.
 */
#include "flow/GameModeSceneManager.h"

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ModeSelect.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "flow/SceneFadeOutWipe.h"
#include "progression/DataManager.h"
#include "progression/GameProgressManager.h"
#include "progression/GameState.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(GameModeSceneManager, SingletonBehaviour<GameModeSceneManager>) {}

namespace {
constexpr float kPanelSpeed = 1800.0f;
constexpr float kPanelHidden = -1080.0f;
// The keyboard counts as the first input device, the pads after it.
int InputDeviceCount() { return 1 + static_cast<int>(Gamepads::Devices().size()); }
void Play(const Ref<EffectSoundBank>& bank, const Transform* at) {
  if (EffectSoundBank* b = bank.get()) EffectSoundBankExtenstions::Play(b, at->position());
}
}  // namespace

void GameModeSceneManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_joinText", _joinText);
  v.Field("_playerControls", _playerControls);
  v.Field("_joinSound", _joinSound);
  v.Field("_useSound", _useSound);
  v.Field("_appearSound", _appearSound);
  v.Field("_suicideMovement", _suicideMovement);
}

void GameModeSceneManager::Start() {
  // The players walk here: the saved-run holder outlives the menus before, which set their own kind.
  if (auto* data = DataManager::Instance()) data->SetCurrentScence(CurrentScence::None);
  GameProgressManager::ClearProgress();
  if (auto* promotionMenu = PauseMenuContoller::Instance()) promotionMenu->gameObject()->SetActive(false);
  _input.clear();
  if (const auto* units = UnitManager::Instance())
    if (Unit* hero = units->GetHero(); hero && hero->Movement()) _input.emplace_back(hero->Movement()->Input());
  const int devices = InputDeviceCount();
  // More than one device means at least one pad, so the first element exists. A device that is
  // already chosen is kept.
  if (_inputDevice < 0 && devices > 1) _inputDevice = Gamepads::Devices()[0]->instanceId();
  // A second player still listed from before is removed, so the room opens with one.
  if (const auto* players = PlayerManager::Instance(); players && players->players.size() > 1) DestroyPlayer2();
  if (Text* t = _joinText.get()) {
    t->SetText(devices < 2 ? kJoinWithKey : kJoinWithPad);
    Debug::Log("Change Text");
  }
  Debug::Log("input devices " + std::to_string(devices));
}

void GameModeSceneManager::Update() {
  // A negative id means no pad was picked, which leaves only the X key for joining.
  const GamepadDevice* pad = _inputDevice < 0 ? nullptr : Gamepads::FindByInstance(_inputDevice);
  if (Input::GetKeyDown(KeyCode::X) || (pad && pad->action4().WasPressed())) JoinOrLeave();
  // The panel's place is its anchored position: the interface's layout owns the rest.
  if (RectTransform* panel = _playerControls.get()) {
    const Vector2 at = panel->anchoredPosition();
    // The full 1080 units take 0.6 seconds; at 60 frames per second a step is 30 units.
    // `MoveTowards` stops at the target, so the panel cannot overshoot.
    const float step = kPanelSpeed * Time::deltaTime();
    if (_hasSpawnedPlayer2 && at.y < 0.0f) panel->SetAnchoredPosition(Vector2::MoveTowards(at, Vector2(0, 0), step));
    else if (!_hasSpawnedPlayer2 && at.y > kPanelHidden)
      panel->SetAnchoredPosition(Vector2::MoveTowards(at, Vector2(0, kPanelHidden), step));
  }
  bool used = false;
  for (const Ref<CharacterInput>& in : _input) used |= in && in->PressMelee();
  // A melee press counts only while the current mode is triggered, so ordinary swings elsewhere in
  // the room start nothing.
  if (used && currentMode && currentMode->IsTriggered()) UseCurrentMode();
}

void GameModeSceneManager::JoinOrLeave() {
  // Presses during a join are dropped, and the `_killPlayer2` test below does the same during a
  // leave, so neither coroutine runs twice at once.
  if (_joining) return;
  if (!_hasSpawnedPlayer2) StartCoroutine(Player2Joined());
  else if (!_killPlayer2) StartCoroutine(Player2Unjoin());
}

void GameModeSceneManager::FollowRunPlayers() {
  const GameState* state = GameProgressManager::CurrentGameState();
  const bool two = state && state->NumPlayers() > 1;
  // A join in progress counts as in; otherwise a run already set for two would look like a
  // mismatch while the hero is still appearing.
  const bool in = _hasSpawnedPlayer2 || _joining;
  if (two != in && !_killPlayer2) JoinOrLeave();
}

void GameModeSceneManager::UseCurrentMode() {
  if (_used) return;
  // Latched before the fade, so further melee presses while the wipe runs cannot start the mode
  // again.
  _used = true;
  Play(_useSound, transform());
  if (RectTransform* panel = _playerControls.get()) panel->gameObject()->SetActive(false);
  // Stays null when there is no first player or torso, and the wipe is then given no target.
  Transform* follow = nullptr;
  if (const auto* players = PlayerManager::Instance(); players && !players->players.empty() && players->players[0])
    if (CharacterMovement* m = players->players[0]->Movement(); m && m->Torso()) follow = m->Torso()->transform();
  if (auto* wipe = SceneFadeOutWipe::Instance()) {
    wipe->SetNextScene(currentMode->NextScene());
    wipe->FadeOut(follow);
  } else {
    currentMode->NextScene().Load();
  }
}

void GameModeSceneManager::ShowJoinPrompt(bool on) const {
  if (Text* t = _joinText.get()) t->gameObject()->SetActive(on);
}

Routine GameModeSceneManager::Player2Joined() {
  Play(_joinSound, transform());
  auto* players = PlayerManager::Instance();
  if (!players) co_return;
  // The size before the spawn tells whether a new hero really registered; without growth, `back()`
  // would be the first player.
  const size_t before = players->players.size();
  // Set only after the manager is known to exist, because the early return above would otherwise
  // leave joining blocked.
  _joining = true;
  players->SecondPlayerGameModeSelect();
  ShowJoinPrompt(false);
  // The second hero registers with the players at its first frame.
  co_yield nullptr;
  Unit* second = players->players.size() > before ? players->players.back().get() : nullptr;
  if (CharacterMovement* m = second ? second->Movement() : nullptr) {
    _input.emplace_back(m->Input());
    m->SetXYWalking();
  }
  if (Health* health = second ? second->GetHealth() : nullptr) health->SetMaxHealth(100.0f);
  // The players panel may have set the run for two already.
  if (const GameState* state = GameProgressManager::CurrentGameState(); !state || state->NumPlayers() < 2)
    GameProgressManager::AddSecondPlayer(nullptr);
  _hasSpawnedPlayer2 = true;
  // Cleared after `_hasSpawnedPlayer2` is set, and before the sound's delay, so the player may
  // leave again during those 0.2 seconds.
  _joining = false;
  co_yield WaitForSeconds{0.2f};
  Play(_appearSound, transform());
}

Routine GameModeSceneManager::Player2Unjoin() {
  // Set before the wait and cleared at the very end, so the whole departure counts as one action.
  _killPlayer2 = true;
  auto* players = PlayerManager::Instance();
  Unit* second = players && players->players.size() > 1 ? players->players[1].get() : nullptr;
  // The hero may be destroyed during the wait, so it is reached through this reference afterwards
  // and not through the raw pointer.
  Ref<Unit> keep(second);
  if (CharacterMovement* m = second ? second->Movement() : nullptr)
    if (CharacterMovementState* leave = _suicideMovement.get()) m->PlayMovementState(leave, false);
  co_yield WaitForSeconds{1.0f};
  if (Unit* u = keep.get()) {
    Unit* first = players && !players->players.empty() ? players->players[0].get() : nullptr;
    // 200 is twice the maximum health of 100 given at the join. The first player is named as the
    // source.
    Damage damage(first, 200.0f, DamageType::OutOfBounds);
    if (Health* health = u->GetHealth()) health->TakeDamage(damage);
  }
  // Drops the second player's input and keeps the first; the size test stops `resize` from adding
  // an empty entry.
  if (_input.size() > 1) _input.resize(1);
  GameProgressManager::ClearProgress();
  if (players) players->LoadPlayerNumber();
  ShowJoinPrompt(true);
  _hasSpawnedPlayer2 = false;
  _killPlayer2 = false;
}

// The immediate counterpart of `Player2Unjoin`, without the leaving move, the wait or the damage.
void GameModeSceneManager::DestroyPlayer2() {
  auto* players = PlayerManager::Instance();
  if (!players || players->players.size() < 2) return;
  if (Unit* second = players->players[1].get()) {
    // Taken off the list before its object is destroyed, so `players` does not keep an entry for a
    // hero that is going away.
    players->RemovePlayer(second);
    Object::Destroy(second->gameObject());
  }
  if (_input.size() > 1) _input.resize(1);
  GameProgressManager::ClearProgress();
  players->LoadPlayerNumber();
  ShowJoinPrompt(true);
  _hasSpawnedPlayer2 = false;
}
