/*
 * Turns platform, injected and simulated input into one per-frame snapshot that the getters read.
 * Input::Update drives it: BeginFrame drops last frame's edges, then queued events and callbacks
 * run, then the platform's queue is drained through Handle, and last the touches are copied out.
 * SetKey, SetMouseButton and the Touch helpers do the state changes, so every source follows the
 * same edge rules. All of it lives in the single State behind S(), without locking, so calls
 * belong on one thread. Start and Stop replace that State, keeping just the mouse-as-touch choice.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <array>
#include <bitset>
#include <cmath>
#include <functional>
#include <set>

#include "engine/base/Debug.h"
#include "engine/input/Gamepads.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace {
// A live touch plus what is needed to spread a very short tap over two frames; only the Touch part
// is copied out to readers.
struct TouchState {
  Touch touch;
  bool endPending = false;  // ended in the frame it began: show Began now, Ended next frame
  // How a pending end will be reported next frame: Canceled when true, Ended when false. It has
  // meaning only while endPending is set.
  bool canceled = false;
};

struct State {
  bool started = false;
  // True only once SDL's subsystems started. It gates polling, opening gamepads and the matching
  // SDL_QuitSubSystem in Stop.
  bool platform = false;
  // Stays set across frames until ClearQuitRequest, Start or Stop; BeginFrame leaves it alone.
  bool quit = false;
  bool focus = true;
  // Indexed by KeyCode value. held lasts across frames, while down and up are edges of the current
  // frame and may both be set for a quick tap.
  std::bitset<kKeyCodeCount> held, down, up;
  std::string text;
  // Indexed 0 left, 1 right, 2 middle. SetMouseButton mirrors each change into the key tables
  // above.
  std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
  Vector2 mouse;
  Vector2 mouseDelta;
  Vector2 scroll;
  bool mouseSeen = false;
  bool cursorVisible = true;
  bool mouseAsTouch = false;
  // Set by the first finger event, so touchSupported turns true even if no touch device was
  // reported before.
  bool platformTouch = false;
  // The working list that events modify during Update; touches below is the copy readers get,
  // rebuilt at the end of each Update.
  std::vector<TouchState> touchStates;
  std::vector<Touch> touches;
  std::vector<SDL_Event> injected;
  // Key edges and pointer moves queued by code that does not speak the platform's events (tests
  // of the layers above the engine).
  std::vector<std::function<void()>> simulated;
  // Axis names already reported, so a lookup made every frame logs its error once rather than each
  // time.
  std::set<std::string> unknownAxes;
};
// The module's state, made on first use.
State& S() {
  static State s;
  return s;
}

// Finger id of the mouse when it acts as a touch. Real fingers are numbered from 1 in Handle, so
// the two cannot collide.
constexpr int kMouseFinger = 0;

// Maps an SDL key to a KeyCode, or None if there is no match. PlatformKeyOf searches through this
// function, so a special key added here must also go into its kSpecial table to be injectable.
KeyCode Translate(SDL_Keycode k) {
  // In this range the two numberings agree, as both follow ASCII. Capitals fold to the lower-case
  // key: 'D' (68) becomes 'd' (100).
  if (k >= 8 && k <= 127) {
    if (k >= 'A' && k <= 'Z') return static_cast<KeyCode>(k - 'A' + 'a');
    return static_cast<KeyCode>(k);
  }
  switch (k) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_NUMLOCKCLEAR: return KeyCode::Numlock;
    case SDLK_CAPSLOCK: return KeyCode::CapsLock;
    case SDLK_SCROLLLOCK: return KeyCode::ScrollLock;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
#ifdef __APPLE__
    case SDLK_RGUI: return KeyCode::RightCommand;
    case SDLK_LGUI: return KeyCode::LeftCommand;
#else
    case SDLK_RGUI: return KeyCode::RightWindows;
    case SDLK_LGUI: return KeyCode::LeftWindows;
#endif
    case SDLK_MODE: return KeyCode::AltGr;
    case SDLK_HELP: return KeyCode::Help;
    case SDLK_PRINTSCREEN: return KeyCode::Print;
    case SDLK_SYSREQ: return KeyCode::SysReq;
    case SDLK_PAUSE: return KeyCode::Pause;
    case SDLK_MENU: return KeyCode::Menu;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
    default: break;
  }
  // SDL numbers F1 to F12 in one run and F13 to F15 in another, hence two ranges. The offset works
  // only while the KeyCode entries are consecutive as well: SDLK_F3 gives F1 + 2.
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  if (k >= SDLK_F13 && k <= SDLK_F15) return static_cast<KeyCode>(static_cast<int>(KeyCode::F13) + (k - SDLK_F13));
  // SDL places keypad 0 after keypad 9, so it cannot share the offset sum used for 1 to 9.
  if (k == SDLK_KP_0) return KeyCode::Keypad0;
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
  return KeyCode::None;
}

// The platform key that Translate turns into `key`; 0 when none does. Scripted input goes through
// the same event path as the keyboard, so it needs the platform's number for each key.
SDL_Keycode PlatformKeyOf(KeyCode key) {
  const int k = static_cast<int>(key);
  // The round trip through Translate rejects numbers that no key press yields: 65 ('A') comes back
  // as 97, so it has no platform key.
  if (k >= 8 && k <= 127) return Translate(k) == key ? static_cast<SDL_Keycode>(k) : 0;
  static const SDL_Keycode kSpecial[] = {
      SDLK_UP,      SDLK_DOWN,     SDLK_RIGHT,     SDLK_LEFT,         SDLK_INSERT,      SDLK_HOME,
      SDLK_END,     SDLK_PAGEUP,   SDLK_PAGEDOWN,  SDLK_NUMLOCKCLEAR, SDLK_CAPSLOCK,    SDLK_SCROLLLOCK,
      SDLK_RSHIFT,  SDLK_LSHIFT,   SDLK_RCTRL,     SDLK_LCTRL,        SDLK_RALT,        SDLK_LALT,
      SDLK_RGUI,    SDLK_LGUI,     SDLK_MODE,      SDLK_HELP,         SDLK_PRINTSCREEN, SDLK_SYSREQ,
      SDLK_PAUSE,   SDLK_MENU,     SDLK_KP_PERIOD, SDLK_KP_DIVIDE,    SDLK_KP_MULTIPLY, SDLK_KP_MINUS,
      SDLK_KP_PLUS, SDLK_KP_ENTER, SDLK_KP_EQUALS, SDLK_F1,           SDLK_F2,          SDLK_F3,
      SDLK_F4,      SDLK_F5,       SDLK_F6,        SDLK_F7,           SDLK_F8,          SDLK_F9,
      SDLK_F10,     SDLK_F11,      SDLK_F12,       SDLK_F13,          SDLK_F14,         SDLK_F15,
      SDLK_KP_0,    SDLK_KP_1,     SDLK_KP_2,      SDLK_KP_3,         SDLK_KP_4,        SDLK_KP_5,
      SDLK_KP_6,    SDLK_KP_7,     SDLK_KP_8,      SDLK_KP_9};
  // Asking Translate keeps both directions in agreement, including the Command or Windows choice,
  // which depends on the platform built for.
  for (SDL_Keycode c : kSpecial)
    if (Translate(c) == key) return c;
  return 0;
}

// Sets a key's held state and records an edge only when that state changes. A second press without
// a release adds no new down edge, and a release of a key that is not held adds no up edge. Codes
// outside the tables are ignored.
void SetKey(KeyCode key, bool pressed) {
  int i = static_cast<int>(key);
  if (i <= 0 || i >= kKeyCodeCount) return;
  if (pressed && !S().held[i]) S().down[i] = true;
  if (!pressed && S().held[i]) S().up[i] = true;
  S().held[i] = pressed;
}

// The caller must pass 0, 1 or 2, as b indexes the arrays unchecked.
void SetMouseButton(int b, bool pressed) {
  if (pressed && !S().mouseHeld[b]) S().mouseDown[b] = true;
  if (!pressed && S().mouseHeld[b]) S().mouseUp[b] = true;
  S().mouseHeld[b] = pressed;
  // The button also counts as a key, which lets GetKey, anyKeyDown and ConsumePress work with
  // Mouse0 to Mouse2.
  SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + b), pressed);
}

// Window coordinates (y down) to screen pixels (y up).
Vector2 ToScreen(float wx, float wy) {
  // The scale stays 1 without a window or while its size is zero, which avoids a division by zero.
  // It matters when the screen has more pixels than the window has units.
  float sx = 1, sy = 1;
  if (SDL_Window* w = Window::handle()) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0 && wh > 0) {
      sx = static_cast<float>(Screen::width()) / ww;
      sy = static_cast<float>(Screen::height()) / wh;
    }
  }
  // The extra -1 puts the window's top row on the last pixel row. With an 800x600 window and a
  // 1600x1200 screen, (100, 50) becomes (200, 1200 - 1 - 100) = (200, 1099).
  return Vector2(wx * sx, static_cast<float>(Screen::height()) - 1.0f - wy * sy);
}

// The pointer leads into touchStates, so it must not be kept past a TouchBegan or BeginFrame,
// which can move the elements.
TouchState* FindTouch(int id) {
  for (auto& t : S().touchStates)
    if (t.touch.fingerId == id) return &t;
  return nullptr;
}

void TouchBegan(int id, Vector2 p) {
  // An id still in the list keeps its existing touch, so ids stay unique and FindTouch has one
  // answer.
  if (FindTouch(id)) return;
  TouchState t;
  t.touch.fingerId = id;
  t.touch.position = t.touch.rawPosition = p;
  t.touch.phase = TouchPhase::Began;
  S().touchStates.push_back(t);
}

// Unknown ids are ignored, such as a finger whose start was never seen.
void TouchMoved(int id, Vector2 p) {
  TouchState* t = FindTouch(id);
  if (!t) return;
  // Deltas add up over the frame: moves from x 10 to 14 to 20 leave a delta of 10, not 6.
  t->touch.deltaPosition = t->touch.deltaPosition + (p - t->touch.position);
  t->touch.position = p;
  // A touch that began this frame stays Began although it moved, so readers do not miss its start.
  if (t->touch.phase == TouchPhase::Stationary) t->touch.phase = TouchPhase::Moved;
}

void TouchEnded(int id, Vector2 p, bool canceled) {
  TouchState* t = FindTouch(id);
  if (!t) return;
  // Applies the final position first, so the last bit of travel is in the delta. The phase it may
  // set is replaced below.
  TouchMoved(id, p);
  if (t->touch.phase == TouchPhase::Began) {
    // Began is kept for this frame and BeginFrame turns it into the end. A tap wholly inside frame
    // 5 reads Began in 5, Ended in 6 and is gone in 7.
    t->endPending = true;
    t->canceled = canceled;
  } else {
    t->touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  }
}

// Clears what belongs to one frame only; held keys, held buttons and the pointer position carry
// over. It has to run before any event of the new frame is applied, or those edges would be wiped.
void BeginFrame() {
  S().down.reset();
  S().up.reset();
  S().text.clear();
  S().mouseDown.fill(false);
  S().mouseUp.fill(false);
  S().mouseDelta = Vector2(0, 0);
  S().scroll = Vector2(0, 0);
  // Touches that ended last frame go; the rest stand still until they move.
  std::vector<TouchState> kept;
  for (auto& t : S().touchStates) {
    if (t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled) continue;
    if (t.endPending) {
      t.touch.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      t.endPending = false;
    } else {
      t.touch.phase = TouchPhase::Stationary;
    }
    t.touch.deltaPosition = Vector2(0, 0);
    kept.push_back(t);
  }
  S().touchStates = std::move(kept);
  Gamepads::BeginFrame();
}

void Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      S().quit = true;
      AppLifecycle::Quit();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped here, so a held Backspace or Return adds its character to the text
      // once.
      if (e.key.repeat) break;
      bool pressed = e.type == SDL_KEYDOWN;
      KeyCode k = Translate(e.key.keysym.sym);
      SetKey(k, pressed);
      if (pressed && k == Input::kBackgroundToggleKey) AppLifecycle::ToggleBackground();
      // These keys send no SDL_TEXTINPUT event, so their characters are added by hand for
      // inputString.
      if (pressed && k == KeyCode::Backspace) S().text += '\b';
      if (pressed && (k == KeyCode::Return || k == KeyCode::KeypadEnter)) S().text += '\n';
      break;
    }
    case SDL_TEXTINPUT: S().text += e.text.text; break;
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // the platform's copy of a finger
      S().mouseSeen = true;
      Vector2 p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      // Summed because several motion events can arrive in one frame; y is negated as SDL counts
      // it downwards.
      S().mouseDelta = S().mouseDelta + Vector2(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel));
      S().mouse = p;
      // Motion only drags the finger while the left button is down; a hovering mouse is no touch.
      if (S().mouseAsTouch && S().mouseHeld[0]) TouchMoved(kMouseFinger, p);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      S().mouseSeen = true;
      // SDL orders the buttons left, middle, right, so they are mapped by name. Any other button
      // gives -1: it still updates the pointer position but changes no button state.
      int b = e.button.button == SDL_BUTTON_LEFT     ? 0
              : e.button.button == SDL_BUTTON_RIGHT  ? 1
              : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                     : -1;
      bool pressed = e.type == SDL_MOUSEBUTTONDOWN;
      Vector2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      S().mouse = p;
      if (b >= 0) SetMouseButton(b, pressed);
      if (b == 0 && S().mouseAsTouch) {
        if (pressed) TouchBegan(kMouseFinger, p);
        else TouchEnded(kMouseFinger, p, false);
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      S().scroll = S().scroll + Vector2(e.wheel.preciseX, e.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      S().platformTouch = true;
      // Finger ids above the mouse's own finger 0.
      int id = static_cast<int>(e.tfinger.fingerId & 0x3fffffff) + 1;
      // Finger positions arrive as fractions of the window with y down. At a height of 1080, y =
      // 0.25 gives 0.75 * 1080 - 1 = 809.
      Vector2 p(e.tfinger.x * static_cast<float>(Screen::width()),
                (1.0f - e.tfinger.y) * static_cast<float>(Screen::height()) - 1.0f);
      if (e.type == SDL_FINGERDOWN) TouchBegan(id, p);
      else if (e.type == SDL_FINGERMOTION) TouchMoved(id, p);
      else TouchEnded(id, p, false);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      // Without the platform running there is no controller subsystem to open the pad from, so an
      // injected event of this kind does nothing.
      if (!S().platform) break;
      SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
      if (!gc) {
        Debug::LogWarning(std::string("input: cannot open gamepad: ") + SDL_GetError());
        break;
      }
      // In this event `which` is a device index, but the remove, axis and button events carry the
      // instance id, so the pad is registered under the latter.
      int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
      const char* name = SDL_GameControllerName(gc);
      Gamepads::Attach(id, name ? name : "Gamepad", gc);
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: Gamepads::Detach(e.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION:
      if (GamepadDevice* d = Gamepads::FindByInstance(e.caxis.which)) d->SetAxis(e.caxis.axis, e.caxis.value);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (GamepadDevice* d = Gamepads::FindByInstance(e.cbutton.which))
        d->SetButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          // The check against the stored state means AppLifecycle hears of each change once, even
          // if SDL repeats the event.
          if (!S().focus) {
            S().focus = true;
            AppLifecycle::NotifyWindowFocus(true);
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (S().focus) {
            S().focus = false;
            // Keys held while focus goes never get their release.
            for (int i = 0; i < kKeyCodeCount; i++)
              if (S().held[i]) SetKey(static_cast<KeyCode>(i), false);
            // Sent after the keys are let go, so code that reacts to the focus change already sees
            // them as released.
            AppLifecycle::NotifyWindowFocus(false);
          }
          break;
        // SDL can send both events for one resize, so NotifyResized may run twice in a row.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: Window::NotifyResized(); break;
        case SDL_WINDOWEVENT_CLOSE:
          S().quit = true;
          AppLifecycle::Quit();
          break;
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND: AppLifecycle::SetInBackground(true); break;
    case SDL_APP_DIDENTERFOREGROUND: AppLifecycle::SetInBackground(false); break;
    default: break;
  }
}

// Serves GetAxis and GetAxisRaw alike, without smoothing. A 12 pixel move to the right in one
// frame reads as 1.2 on "Mouse X".
float AxisValue(const std::string& name) {
  if (name == "Mouse X") return S().mouseDelta.x * 0.1f;
  if (name == "Mouse Y") return S().mouseDelta.y * 0.1f;
  if (name == "Mouse ScrollWheel") return S().scroll.y * 0.1f;
  if (S().unknownAxes.insert(name).second) Debug::LogError("input: no axis named '" + name + "'");
  return 0.0f;
}
}  // namespace

void Input::Start(bool usePlatform) {
  if (S().started) return;
  bool asTouch = S().mouseAsTouch;  // may be chosen before start-up
  // Starts from a clean state, which also discards anything injected or simulated before this
  // call.
  S() = State();
  S().mouseAsTouch = asTouch;
  S().started = true;
  if (usePlatform) {
    // If this fails, the module still counts as started and runs on injected and simulated input
    // alone.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0) {
      S().platform = true;
      // Stops SDL from making mouse events out of touches; otherwise one finger would arrive
      // twice. Handle also skips such events by their SDL_TOUCH_MOUSEID.
      SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
      SDL_GameControllerEventState(SDL_ENABLE);
    } else {
      Debug::LogWarning(std::string("input: no platform events: ") + SDL_GetError());
    }
  }
}

void Input::Stop() {
  if (!S().started) return;
  // Pads go first, while the controller subsystem that their handles come from is still running.
  Gamepads::DetachAll();
  if (S().platform) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
  bool asTouch = S().mouseAsTouch;
  S() = State();
  S().mouseAsTouch = asTouch;
}

void Input::Update() {
  BeginFrame();
  std::vector<SDL_Event> injected;
  // Swapping the queue out lets a handler queue more input without changing the list being walked;
  // the additions wait for the next Update. The simulated queue below works the same way.
  injected.swap(S().injected);
  for (const SDL_Event& e : injected) Handle(e);
  std::vector<std::function<void()>> simulated;
  simulated.swap(S().simulated);
  for (auto& f : simulated) f();
  if (S().platform) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
  }
  // Copied last, so readers see the result of all the frame's events and the list stays the same
  // until the next Update.
  S().touches.clear();
  for (auto& t : S().touchStates) S().touches.push_back(t.touch);
}

void Input::InjectEvent(const SDL_Event& event) { S().injected.push_back(event); }

bool Input::IsKeyboardKey(KeyCode key) { return PlatformKeyOf(key) != 0; }

bool Input::InjectKey(KeyCode key, bool down) {
  const SDL_Keycode k = PlatformKeyOf(key);
  // Nothing is queued for such a key; SimulateKey can still set it, as it bypasses the platform's
  // numbering.
  if (k == 0) return false;
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = k;
  InjectEvent(e);
  // A letter, digit or space also types its character, as the keyboard's own press does.
  if (down && ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9) || k == SDLK_SPACE)) {
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    // The event is zeroed, so this single character is already a terminated string. Return and
    // Backspace are left out above because Handle adds their characters itself.
    t.text.text[0] = static_cast<char>(k);
    InjectEvent(t);
  }
  return true;
}

void Input::SimulateMouseButton(int button, bool down) {
  if (button < 0 || button > 2) return;
  S().simulated.push_back([button, down] {
    S().mouseSeen = true;
    SetMouseButton(button, down);
  });
}

// Sets only the key state: unlike InjectKey it adds no text and does not trigger the background
// toggle.
void Input::SimulateKey(KeyCode key, bool pressed) {
  S().simulated.push_back([key, pressed] { SetKey(key, pressed); });
}

void Input::SimulateMouse(Vector2 screenPosition, Vector2 scroll) {
  S().simulated.push_back([screenPosition, scroll] {
    S().mouseSeen = true;
    // The delta is taken when the callback runs, from where the pointer is by then. Queued moves
    // from x 100 to 110 and then 130 add up to 30.
    S().mouseDelta = S().mouseDelta + (screenPosition - S().mouse);
    S().mouse = screenPosition;
    S().scroll = S().scroll + scroll;
  });
}

void Input::SimulatePadStick(int instanceId, GamepadStickId stick, Vector2 value) {
  S().simulated.push_back([=] {
    // The pad is looked up by id at this point because a device pointer taken at queue time might
    // no longer be valid.
    if (GamepadDevice* d = Gamepads::FindByInstance(instanceId)) d->SetStick(stick, value);
  });
}

void Input::SimulatePadButton(int instanceId, GamepadButtonId button, bool down) {
  S().simulated.push_back([=] {
    if (GamepadDevice* d = Gamepads::FindByInstance(instanceId)) d->SetButton(button, down);
  });
}

void Input::ConsumePress(KeyCode key) {
  int i = static_cast<int>(key);
  // Only a press made this frame can be consumed; a key held since an earlier frame is left alone.
  if (i <= 0 || i >= kKeyCodeCount || !S().down[i]) return;
  // A release in the same frame belongs to this press.
  S().down[i] = S().up[i] = S().held[i] = false;
  // Mouse buttons are stored twice, so the copy in the mouse arrays is cleared too. With held
  // cleared, the later release makes no up edge in SetKey or SetMouseButton.
  int button = i - static_cast<int>(KeyCode::Mouse0);
  if (button >= 0 && button < 3) {
    auto b = static_cast<size_t>(button);
    S().mouseDown[b] = S().mouseUp[b] = S().mouseHeld[b] = false;
  }
}

void Input::ConsumeKeyPresses() {
  // Relies on the keyboard's codes lying below Mouse0 in KeyCode.
  for (int i = 1; i < static_cast<int>(KeyCode::Mouse0) && i < kKeyCodeCount; i++)
    if (S().down[i]) ConsumePress(static_cast<KeyCode>(i));
}

bool Input::quitRequested() { return S().quit; }
void Input::ClearQuitRequest() { S().quit = false; }
bool Input::hasFocus() { return S().focus; }

void Input::SetCursorVisible(bool visible) {
  // The wish is stored even when there is no video to show a cursor, so cursorVisible returns what
  // was asked for.
  S().cursorVisible = visible;
  if (S().platform && SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Input::cursorVisible() { return S().cursorVisible; }
bool Input::IsStarted() { return S().started; }

static bool InRange(KeyCode k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeyCodeCount; }
bool Input::GetKey(KeyCode key) { return InRange(key) && S().held[static_cast<int>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return InRange(key) && S().down[static_cast<int>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return InRange(key) && S().up[static_cast<int>(key)]; }
// Mouse buttons count here and in anyKeyDown, since they are mirrored into the key tables.
bool Input::anyKey() { return S().held.any(); }
bool Input::anyKeyDown() { return S().down.any(); }
const std::string& Input::inputString() { return S().text; }

bool Input::mousePresent() { return S().mouseSeen || S().platform; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseHeld[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[static_cast<size_t>(b)]; }
Vector3 Input::mousePosition() { return Vector3(S().mouse.x, S().mouse.y, 0); }
Vector2 Input::mouseScrollDelta() { return S().scroll; }
float Input::GetAxis(const std::string& axisName) { return AxisValue(axisName); }
float Input::GetAxisRaw(const std::string& axisName) { return AxisValue(axisName); }

bool Input::touchSupported() { return S().platformTouch || S().mouseAsTouch || SDL_GetNumTouchDevices() > 0; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// The index is a position in this frame's list, not a finger id; it can shift as other touches
// end.
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) return Touch();
  return S().touches[static_cast<size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return S().touches; }
void Input::EnableMouseAsTouch(bool on) { S().mouseAsTouch = on; }
bool Input::mouseActsAsTouch() { return S().mouseAsTouch; }
