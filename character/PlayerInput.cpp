#include "character/PlayerInput.h"

#include <array>
#include <initializer_list>

#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "progression/DataManager.h"

CO_REGISTER(PlayerInput, CharacterInput) { t.SetExecutionOrder(-100); }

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

// Set on the press edge, then cleared on the release edge.
void Follow(const Keys& keys, std::initializer_list<bool*> flags) {
  if (keys.Down())
    for (bool* f : flags) *f = true;
  if (keys.Up())
    for (bool* f : flags) *f = false;
}
}  // namespace

void PlayerInput::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_playerNumber", _playerNumber);
  v.Field("isDummy", isDummy);
  v.Field("upAndJumpTheSameIfKeyboard", upAndJumpTheSameIfKeyboard);
  v.Field("isControl", isControl);
}

void PlayerInput::Awake() { _playerInputs.clear(); }

void PlayerInput::Start() {
  // Gamepads join here once the pad layout is read.
  _playerInputs.push_back(Ref<PlayerInput>(this));
}

PlayerInput::Layout PlayerInput::ChooseLayout() const {
  if (PlayerManager::IsOnePlayer()) return Layout::S;
  if (isDummy) return Layout::B;
  if (_playerNumber == 0) return Layout::A;
  if (_playerNumber == 1) return Layout::B;
  return Layout::S;
}

void PlayerInput::ReadKeyboard(Layout layout) {
  const LayoutKeys& k = kLayouts[static_cast<size_t>(layout)];
  Follow(k.left, {&left});
  Follow(k.right, {&right});
  if (upAndJumpTheSameIfKeyboard) Follow(k.up, {&up, &jump});
  else Follow(k.up, {&up});
  Follow(k.down, {&down});
  Follow(k.primary, {&primary, &submit});
  Follow(k.secondary, {&secondary});
  Follow(k.melee, {&melee, &submit});
}

void PlayerInput::Update() {
  if (DataManager::SceneKind() == CurrentScence::Menu) return;
  if (!isControl) {
    jump = submit = melee = primary = secondary = false;
    left = right = up = down = false;
    return;
  }
  CharacterInput::Update();
  ReadKeyboard(ChooseLayout());
  if (PauseMenuContoller::MenuShown()) secondary = melee = primary = false;
}

bool PlayerInput::AnyPlayerPressesFire() {
  for (auto& p : _playerInputs)
    if (p && p->PressPrimary()) return true;
  return false;
}

bool PlayerInput::AnyPlayerPressesSecondaryFire() {
  for (auto& p : _playerInputs)
    if (p && p->PressSecondary()) return true;
  return false;
}
