/*
 * Turns gamepad, keyboard and touch panel edges into the held flags that the rest of the character
 * reads. Start assigns a pad and adds the instance to a shared list, which the two AnyPlayer
 * queries search. Update clears the flags while control is off, hands over to the bot if there is
 * one, and otherwise reads the pad and then the keyboard into the same flags. A flag changes only
 * on an edge, so it keeps its value between press and release.
 */
#include "character/PlayerInput.h"

#include <array>
#include <initializer_list>

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "flow/ControlHero.h"
#include "flow/HeroBot.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "progression/DataManager.h"

CO_REGISTER(PlayerInput, CharacterInput) { t.SetExecutionOrder(-100); }
CO_RESET_STATICS(PlayerInput) {
  _playerInputs.clear();
  _stickThreshold = 0.5f;
}

namespace {
// Up to two keys per flag in a layout; None fills the gap.
struct Keys {
  KeyCode a = KeyCode::None, b = KeyCode::None;
  bool Down() const { return Input::GetKeyDown(a) || Input::GetKeyDown(b); }
  bool Up() const { return Input::GetKeyUp(a) || Input::GetKeyUp(b); }
};
struct LayoutKeys {
  Keys left, right, up, down, primary, secondary, melee;
};
constexpr KeyCode N = KeyCode::None;
// Indexed by the Layout value from ChooseLayout, so the rows must keep the order of that enum.
const std::array<LayoutKeys, 3> kLayouts = {{
    // A: the first of two players.
    {{KeyCode::A, N},
     {KeyCode::D, N},
     {KeyCode::W, N},
     {KeyCode::S, N},
     {KeyCode::Space, N},
     {KeyCode::Q, N},
     {KeyCode::E, N}},
    // B: the second of two players.
    {{KeyCode::LeftArrow, N},
     {KeyCode::RightArrow, N},
     {KeyCode::UpArrow, N},
     {KeyCode::DownArrow, N},
     {KeyCode::I, N},
     {KeyCode::O, N},
     {KeyCode::Return, N}},
    // S: one player.
    {{KeyCode::A, KeyCode::LeftArrow},
     {KeyCode::D, KeyCode::RightArrow},
     {KeyCode::W, KeyCode::UpArrow},
     {KeyCode::S, KeyCode::DownArrow},
     {KeyCode::Space, KeyCode::Z},
     {KeyCode::X, N},
     {KeyCode::C, KeyCode::Return}},
}};

void SetAll(std::initializer_list<bool*> flags, bool value) {
  for (bool* f : flags) *f = value;
}

// Set on the press edge, then cleared on the release edge. A pending touch state (1 pressed,
// -1 released) counts as either edge and is consumed when it acts.
void Follow(const Keys& keys, int* touch, std::initializer_list<bool*> flags) {
  if (keys.Down() || (touch && *touch == 1)) {
    SetAll(flags, true);
    if (touch) *touch = 0;
  }
  // Tested after the press, so a key that goes down and up within one frame ends up cleared.
  if (keys.Up() || (touch && *touch == -1)) {
    SetAll(flags, false);
    if (touch) *touch = 0;
  }
}

// Which way one axis crossed the threshold t between last frame (l) and now (v).
struct Crossing {
  bool outBelow = false, backBelow = false, outAbove = false, backAbove = false;
  // With t = 0.5, going from 0.3 to 0.7 is outAbove and from 0.7 to 0.5 is backAbove; from 0.7 to
  // 0.8 nothing is crossed. Results are or-ed, so several sticks can be added to one Crossing.
  void Add(float l, float v, float t) {
    outBelow |= l >= -t && v < -t;
    backBelow |= l < -t && v >= -t;
    outAbove |= l <= t && v > t;
    backAbove |= l > t && v <= t;
  }
};

// A direction pair follows the crossings: the set test runs before the clear test.
void FollowCrossings(const Crossing& c, bool& below, bool& above) {
  // A flick from 0.8 to -0.8 in one frame crosses both thresholds: it sets below and clears above.
  if (c.outBelow) below = true;
  if (c.backBelow) below = false;
  if (c.outAbove) above = true;
  if (c.backAbove) above = false;
}

void FollowButton(const GamepadButton& button, std::initializer_list<bool*> flags) {
  if (button.WasPressed()) SetAll(flags, true);
  if (button.WasReleased()) SetAll(flags, false);
}
}  // namespace

void PlayerInput::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_playerNumber", _playerNumber);
  v.Field("isDummy", isDummy);
  v.Field("upAndJumpTheSameIfKeyboard", upAndJumpTheSameIfKeyboard);
  v.Field("isControl", isControl);
}

// The list is shared by all instances; each adds itself later, in Start.
void PlayerInput::Awake() { _playerInputs.clear(); }

GamepadDevice* PlayerInput::InputDevice() const {
  // Only the id is kept, so the pad is looked up again on each call and no pointer to it is held
  // between frames.
  return _inputDevice == kNoDevice ? nullptr : Gamepads::FindByInstance(_inputDevice);
}

void PlayerInput::SetInputDevice(GamepadDevice* device) { _inputDevice = device ? device->instanceId() : kNoDevice; }

void PlayerInput::Start() {
  // A device assigned before Start is kept. Otherwise a dummy takes the second pad and a player
  // the pad at its own number, so with one pad connected player 1 gets none and relies on the
  // keyboard.
  if (!InputDevice()) {
    const std::vector<GamepadDevice*>& pads = Gamepads::Devices();
    if (isDummy) {
      if (pads.size() >= 2) SetInputDevice(pads[1]);
    } else if (_playerNumber >= 0 && pads.size() > static_cast<size_t>(_playerNumber)) {
      SetInputDevice(pads[static_cast<size_t>(_playerNumber)]);
      Debug::Log("AddController");
    }
  }
  _playerInputs.push_back(Ref<PlayerInput>(this));
  if (HeroBot::Enabled() && !_bot) {
    // A bot already on the object is reused, so a second one is not added.
    _bot = Ref<HeroBot>(GetComponent<HeroBot>());
    if (!_bot) _bot = Ref<HeroBot>(gameObject()->AddComponent<HeroBot>());
  }
}

PlayerInput::Layout PlayerInput::ChooseLayout() const {
  // Playing alone gives both key sets to the one player, whatever its number. Without a
  // PlayerManager the choice falls through to the number.
  if (const PlayerManager* players = PlayerManager::Instance(); players && players->totalPlayers < 2) return Layout::S;
  if (isDummy) return Layout::B;
  if (_playerNumber == 0) return Layout::A;
  if (_playerNumber == 1) return Layout::B;
  return Layout::S;
}

void PlayerInput::ReadGamepad(const GamepadDevice& pad) {
  const float t = _stickThreshold;
  Crossing horizontal, vertical;
  for (const GamepadStick* s : {&pad.leftStick(), &pad.rightStick(), &pad.dPad()}) {
    horizontal.Add(s->lastX(), s->x(), t);
    vertical.Add(s->lastY(), s->y(), t);
  }
  // Negative x is left and negative y is down, hence the order of each pair.
  FollowCrossings(horizontal, left, right);
  FollowCrossings(vertical, down, up);
  FollowButton(pad.action1(), {&jump, &submit});
  FollowButton(pad.action2(), {&melee});
  FollowButton(pad.action3(), {&primary});
  FollowButton(pad.action4(), {&secondary});
}

void PlayerInput::ReadKeyboard(Layout layout, ControlHero* panel) {
  const LayoutKeys& k = kLayouts[static_cast<size_t>(layout)];
  // The touch panel belongs to the one-player layout.
  ControlHero* touch = layout == Layout::S ? panel : nullptr;
  Follow(k.left, touch ? &touch->leftPress : nullptr, {&left});
  Follow(k.right, touch ? &touch->rightPress : nullptr, {&right});
  // Up also drives jump here, so one key or upward touch serves both; a gamepad keeps them apart.
  if (upAndJumpTheSameIfKeyboard) Follow(k.up, touch ? &touch->upPress : nullptr, {&up, &jump});
  else Follow(k.up, touch ? &touch->upPress : nullptr, {&up});
  Follow(k.down, touch ? &touch->downPress : nullptr, {&down});
  Follow(k.primary, nullptr, {&primary, &submit});
  Follow(k.secondary, nullptr, {&secondary});
  Follow(k.melee, nullptr, {&melee, &submit});
  // One tap on the attack button reaches both attack readers; the panel clears it after the update.
  if (touch && touch->attackPress == 1) SetAll({&primary, &melee, &submit}, true);
  // Unlike the direction states, attackPress is only read here, because Follow would consume it at
  // the first flag group.
  if (touch && touch->attackPress == -1) SetAll({&primary, &melee, &submit}, false);
}

void PlayerInput::Update() {
  // In a menu scene the flags are left exactly as they were.
  if (DataManager::SceneKind() == CurrentScence::Menu) return;
  if (!isControl) {
    // Held clear during an attack; the touch panel's pending states wait for control to return.
    jump = submit = melee = primary = secondary = false;
    left = right = up = down = false;
    return;
  }
  CharacterInput::Update();
  // The bot replaces the pad, keyboard and touch panel for this frame.
  if (HeroBot* bot = _bot.get()) {
    bot->Drive(*this);
    return;
  }
  if (GamepadDevice* pad = InputDevice()) ReadGamepad(*pad);
  ControlHero* panel = ControlHero::Instance();
  // Runs after the pad, so a key edge wins over a pad edge in the same frame; without a key edge
  // the pad's result stands.
  ReadKeyboard(ChooseLayout(), panel);
  // Comes after both readers so that it overrides them. An open menu blocks the attacks but leaves
  // submit and the directions working.
  if (const PauseMenuContoller* menu = PauseMenuContoller::Instance(); menu && menu->IsMenuOpen())
    secondary = melee = primary = false;
  // Left at 1, it would set the attack flags again on the next update.
  if (panel) panel->attackPress = 0;
}

bool PlayerInput::AnyPlayerPressesFire() {
  // Entries whose component is gone are skipped and count as not pressing.
  for (auto& p : _playerInputs)
    if (p && p->PressPrimary()) return true;
  return false;
}

bool PlayerInput::AnyPlayerPressesSecondaryFire() {
  for (auto& p : _playerInputs)
    if (p && p->PressSecondary()) return true;
  return false;
}
