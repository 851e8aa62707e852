#pragma once
#include <string>
#include <vector>

#include "engine/input/Gamepads.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

union SDL_Event;

// Per-frame keyboard, mouse and touch state. Update (run in the frame's Input phase) starts a new
// frame and applies the platform's events in order, so a key pressed and released within one
// frame reads as both pressed and released in that frame.
struct Input {
  // With `usePlatform` the platform's event queue and gamepads are read; without, only injected
  // events arrive (headless runs and tests).
  static void Start(bool usePlatform);
  static void Stop();
  static bool IsStarted();
  static void Update();
  // Queues an event for the next Update, as if the platform had sent it.
  static void InjectEvent(const SDL_Event& event);
  // Queues a key's press or release as the platform's keyboard event; false for a key that has no
  // keyboard event (mouse and joystick buttons, None).
  static bool InjectKey(KeyCode key, bool down);
  // Whether the platform's keyboard sends this key (InjectKey can deliver it).
  static bool IsKeyboardKey(KeyCode key);
  // The same without platform events, for the layers above the engine: a key edge, and the
  // pointer moved to a screen position (with wheel notches).
  static void SimulateKey(KeyCode key, bool pressed);
  static void SimulateMouse(Vector2 screenPosition, Vector2 scroll = Vector2(0, 0));
  // A mouse button's edge (0 left, 1 right, 2 middle) at the pointer's current position.
  static void SimulateMouseButton(int button, bool down);
  // A connected pad's stick (or d-pad) moved to `value`, and a pad button's edge; a pad that is
  // gone by the next Update is skipped.
  static void SimulatePadStick(int instanceId, GamepadStickId stick, Vector2 value);
  static void SimulatePadButton(int instanceId, GamepadButtonId button, bool down);

  // The window was closed (also reported to AppLifecycle::Quit; focus and background changes go
  // to AppLifecycle too).
  static bool quitRequested();
  static void ClearQuitRequest();
  static bool hasFocus();
  // The mouse pointer shown over the window (a menu that takes the mouse shows it).
  static void SetCursorVisible(bool visible);
  static bool cursorVisible();

  // The developer key that sends the app to the background and back again (AppLifecycle), as
  // leaving and re-entering the app does on a phone.
  static constexpr KeyCode kBackgroundToggleKey = KeyCode::F9;

  // Hides this frame's press of `key` (or of a mouse button, Mouse0-Mouse2) from everyone who
  // reads input later: something drawn over the game took it. Its release then goes unseen too.
  static void ConsumePress(KeyCode key);
  // Hides this frame's key presses (not the mouse buttons) the same way: a focused text field
  // took them, so they never reach game hotkeys.
  static void ConsumeKeyPresses();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  // Text typed this frame (UTF-8); backspace is '\b', return is '\n'.
  static const std::string& inputString();

  // Buttons 0 left, 1 right, 2 middle.
  static bool mousePresent();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Pixels from the bottom left of the screen; z is 0.
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();
  // "Mouse X", "Mouse Y" (motion this frame, 0.1 per pixel, up positive) and "Mouse ScrollWheel"
  // (0.1 per notch). Unknown names give 0 and log once.
  static float GetAxis(const std::string& axisName);
  static float GetAxisRaw(const std::string& axisName);

  static bool touchSupported();
  static int touchCount();
  // Touch `index` of this frame; a default touch when out of range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  // The left mouse button acts as finger 0 (desktop testing of touch controls).
  static void EnableMouseAsTouch(bool on);
  static bool mouseActsAsTouch();
};
