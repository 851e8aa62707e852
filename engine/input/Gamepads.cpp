/*
 * Turns raw controller events into per-frame stick and button state, and tracks which devices are
 * attached and which was used last. Values enter through the setters, which update one device and
 * mark it active when the input is strong enough. BeginFrame has to run before a frame's events
 * are fed in, because it clears the press and release edges that those events set. One list owns
 * the devices and a second holds plain pointers in attach order; Attach and Detach keep the two in
 * step.
 */
#include "engine/input/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
std::vector<std::unique_ptr<GamepadDevice>>& Owned() {
  static std::vector<std::unique_ptr<GamepadDevice>> d;
  return d;
}
std::vector<GamepadDevice*>& List() {
  static std::vector<GamepadDevice*> d;
  return d;
}
GamepadDevice* g_active = nullptr;
// A stick counts as used for choosing the active device beyond this.
constexpr float kActivityThreshold = 0.5f;
}  // namespace

// Edges add up until BeginFrame: down then up within one frame leaves both pressed and released
// set with held false, so a quick tap is not lost. Repeating the current state sets no edge.
void GamepadButton::Set(bool down) {
  if (down && !_held) _pressed = true;
  if (!down && _held) _released = true;
  _held = down;
}

GamepadDevice::GamepadDevice(int instanceId, std::string name, SDL_GameController* handle)
    : _instanceId(instanceId), _name(std::move(name)), _handle(handle) {}

// The device owns its handle, which is null when no SDL controller backs it.
GamepadDevice::~GamepadDevice() {
  if (_handle) SDL_GameControllerClose(_handle);
}

bool GamepadDevice::AnyButtonWasPressed() const {
  for (auto& a : _actions)
    if (a.WasPressed()) return true;
  return _command.WasPressed();
}

void GamepadDevice::BeginFrame() {
  for (GamepadStick* s : {&_left, &_right, &_dpad}) s->_last = s->_value;
  for (auto& a : _actions) a._pressed = a._released = false;
  _command._pressed = _command._released = false;
}

void GamepadDevice::SetAxis(int axis, int raw) {
  // SDL's lowest raw value, -32768, divides to just below -1, hence the clamp.
  float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: _left._value.x = v; break;
    case SDL_CONTROLLER_AXIS_LEFTY: _left._value.y = -v; break;  // the platform's y grows downward
    case SDL_CONTROLLER_AXIS_RIGHTX: _right._value.x = v; break;
    case SDL_CONTROLLER_AXIS_RIGHTY: _right._value.y = -v; break;
    // Other axes, such as the triggers, leave before the activity test.
    default: return;
  }
  // Raw 16384 gives just over 0.5 and marks the device; 16383 does not, so slight drift cannot
  // take over.
  if (std::fabs(v) > kActivityThreshold) Gamepads::MarkActive(this);
}

void GamepadDevice::SetButton(int button, bool down) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: _actions[0].Set(down); break;
    case SDL_CONTROLLER_BUTTON_B: _actions[1].Set(down); break;
    case SDL_CONTROLLER_BUTTON_X: _actions[2].Set(down); break;
    case SDL_CONTROLLER_BUTTON_Y: _actions[3].Set(down); break;
    case SDL_CONTROLLER_BUTTON_START: _command.Set(down); break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      _dpadUp = down;
      UpdateDPad();
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      _dpadDown = down;
      UpdateDPad();
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      _dpadLeft = down;
      UpdateDPad();
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      _dpadRight = down;
      UpdateDPad();
      break;
    default: return;
  }
  // Only a press changes the active device, not a release.
  if (down) Gamepads::MarkActive(this);
}

void GamepadDevice::SetStick(GamepadStickId stick, Vector2 value) {
  Vector2 v(std::clamp(value.x, -1.0f, 1.0f), std::clamp(value.y, -1.0f, 1.0f));
  switch (stick) {
    case GamepadStickId::Left: _left._value = v; break;
    case GamepadStickId::Right: _right._value = v; break;
    case GamepadStickId::DPad:
      // Only the sign counts: (0.2, -0.7) reads as (1, -1).
      _dpadLeft = v.x < 0;
      _dpadRight = v.x > 0;
      _dpadDown = v.y < 0;
      _dpadUp = v.y > 0;
      UpdateDPad();
      break;
  }
  if (std::fabs(v.x) > kActivityThreshold || std::fabs(v.y) > kActivityThreshold) Gamepads::MarkActive(this);
}

void GamepadDevice::SetButton(GamepadButtonId button, bool down) {
  switch (button) {
    case GamepadButtonId::Action1: SetButton(SDL_CONTROLLER_BUTTON_A, down); break;
    case GamepadButtonId::Action2: SetButton(SDL_CONTROLLER_BUTTON_B, down); break;
    case GamepadButtonId::Action3: SetButton(SDL_CONTROLLER_BUTTON_X, down); break;
    case GamepadButtonId::Action4: SetButton(SDL_CONTROLLER_BUTTON_Y, down); break;
    case GamepadButtonId::Command: SetButton(SDL_CONTROLLER_BUTTON_START, down); break;
  }
}

void GamepadDevice::UpdateDPad() {
  // Opposite directions held together cancel to 0, and letting one go brings the other back, since
  // each has its own flag.
  _dpad._value = Vector2(static_cast<float>(_dpadRight) - static_cast<float>(_dpadLeft),
                         static_cast<float>(_dpadUp) - static_cast<float>(_dpadDown));
}

namespace Gamepads {
const std::vector<GamepadDevice*>& Devices() { return List(); }

GamepadDevice* ActiveDevice() {
  // Until a device is used, or after the active one is detached, the first attached stands in.
  if (g_active) return g_active;
  return List().empty() ? nullptr : List().front();
}

GamepadDevice* FindByInstance(int instanceId) {
  for (GamepadDevice* d : List())
    if (d->instanceId() == instanceId) return d;
  return nullptr;
}

Signal<GamepadDevice*>& onDeviceAttached() {
  static Signal<GamepadDevice*> s;
  return s;
}
Signal<GamepadDevice*>& onDeviceDetached() {
  static Signal<GamepadDevice*> s;
  return s;
}

GamepadDevice* Attach(int instanceId, const std::string& name, SDL_GameController* handle) {
  if (GamepadDevice* d = FindByInstance(instanceId)) {
    // Attach takes over the handle in either case, so a duplicate's is closed here and the
    // existing device keeps its own.
    if (handle) SDL_GameControllerClose(handle);  // already open under this id
    return d;
  }
  Owned().push_back(std::make_unique<GamepadDevice>(instanceId, name, handle));
  GamepadDevice* d = Owned().back().get();
  List().push_back(d);
  onDeviceAttached()(d);
  return d;
}

void Detach(int instanceId) {
  GamepadDevice* d = FindByInstance(instanceId);
  if (!d) return;
  // Handlers run while the device is still listed and alive; they must not keep the pointer, which
  // dangles once Detach returns.
  onDeviceDetached()(d);
  if (g_active == d) g_active = nullptr;
  auto& l = List();
  l.erase(std::remove(l.begin(), l.end(), d), l.end());
  auto& o = Owned();
  o.erase(std::remove_if(o.begin(), o.end(), [&](auto& p) { return p.get() == d; }), o.end());
}

void MarkActive(GamepadDevice* device) { g_active = device; }

void BeginFrame() {
  for (GamepadDevice* d : List()) d->BeginFrame();
}

// Detach shrinks the list, so the last entry is read afresh each time instead of iterating.
void DetachAll() {
  while (!List().empty()) Detach(List().back()->instanceId());
}
}  // namespace Gamepads
