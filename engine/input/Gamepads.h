#pragma once
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/math/Vector2.h"

typedef struct _SDL_GameController SDL_GameController;

// The controls by name, for code that does not speak the platform's numbering (the simulated
// pads of the layers above the engine).
enum class GamepadStickId { Left, Right, DPad };
enum class GamepadButtonId { Action1, Action2, Action3, Action4, Command };

// A two-axis control (stick or directional pad) with this frame's and last frame's values;
// up and right are positive.
class GamepadStick {
 public:
  Vector2 value() const { return _value; }
  Vector2 lastValue() const { return _last; }
  float x() const { return _value.x; }
  float y() const { return _value.y; }
  float lastX() const { return _last.x; }
  float lastY() const { return _last.y; }

 private:
  friend class GamepadDevice;
  Vector2 _value, _last;
};

// A button: held now, pressed this frame, released this frame (a tap inside one frame shows
// both edges).
class GamepadButton {
 public:
  bool IsPressed() const { return _held; }
  bool WasPressed() const { return _pressed; }
  bool WasReleased() const { return _released; }

 private:
  friend class GamepadDevice;
  void Set(bool down);
  bool _held = false, _pressed = false, _released = false;
};

// One connected gamepad, read through the platform's controller mapping database.
class GamepadDevice {
 public:
  GamepadDevice(int instanceId, std::string name, SDL_GameController* handle);
  ~GamepadDevice();
  GamepadDevice(const GamepadDevice&) = delete;
  GamepadDevice& operator=(const GamepadDevice&) = delete;

  int instanceId() const { return _instanceId; }
  const std::string& name() const { return _name; }
  const GamepadStick& leftStick() const { return _left; }
  const GamepadStick& rightStick() const { return _right; }
  const GamepadStick& dPad() const { return _dpad; }
  // Bottom, right, left and top face buttons.
  const GamepadButton& action1() const { return _actions[0]; }
  const GamepadButton& action2() const { return _actions[1]; }
  const GamepadButton& action3() const { return _actions[2]; }
  const GamepadButton& action4() const { return _actions[3]; }
  // Start / menu button.
  const GamepadButton& command() const { return _command; }
  bool AnyButtonWasPressed() const;

  // Input layer.
  void BeginFrame();
  // Axis in the platform's numbering (0 left x, 1 left y, 2 right x, 3 right y), raw -32768..32767.
  void SetAxis(int axis, int raw);
  // Button in the platform's numbering (0 south, 1 east, 2 west, 3 north, 6 start, 11-14 d-pad).
  void SetButton(int button, bool down);
  // The same by name; a d-pad value presses the directions its signs point to.
  void SetStick(GamepadStickId stick, Vector2 value);
  void SetButton(GamepadButtonId button, bool down);

 private:
  void UpdateDPad();
  int _instanceId;
  std::string _name;
  SDL_GameController* _handle;
  GamepadStick _left, _right, _dpad;
  GamepadButton _actions[4];
  GamepadButton _command;
  bool _dpadUp = false, _dpadDown = false, _dpadLeft = false, _dpadRight = false;
};

// Connected gamepads in connection order, with hot-plug, and the one used last.
namespace Gamepads {
const std::vector<GamepadDevice*>& Devices();
// The device that last had a button pressed or a stick pushed; the first one until then; nullptr
// when none is connected.
GamepadDevice* ActiveDevice();
GamepadDevice* FindByInstance(int instanceId);
Signal<GamepadDevice*>& onDeviceAttached();
Signal<GamepadDevice*>& onDeviceDetached();

// Input layer and tests: add a device (no platform handle) or remove one.
GamepadDevice* Attach(int instanceId, const std::string& name, SDL_GameController* handle = nullptr);
void Detach(int instanceId);
void MarkActive(GamepadDevice* device);
void BeginFrame();
void DetachAll();
}  // namespace Gamepads
