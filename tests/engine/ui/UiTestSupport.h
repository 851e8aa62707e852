/*
 * Brings up the renderer, input layer, UI system, an event system and a canvas for each test, and
 * turns simple calls into SDL events. Tests give positions with y pointing up from the bottom of
 * the screen, and the mouse helpers flip them into SDL's downward y. Mouse, Button_, Key and Type
 * only inject an event, so the caller has to run a frame before checking its effect. Click and Tap
 * run the frames themselves.
 */
#pragma once
#include <SDL.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTweens.h"
#include "support/EngineTest.h"

// Interface tests: a canvas whose reference units are screen pixels, an event system with the
// shared input module, and pointer and key events fed through the input layer.
class UiTest : public EngineTest {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;

  void SetUp() override { StartUi(true, kWidth, kHeight); }
  // The engine fixture goes first, then the UI, input and renderer in the reverse of the order
  // StartUi started them.
  void TearDown() override {
    EngineTest::TearDown();
    UiSystem::Stop();
    Input::Stop();
    RenderSystem::Shutdown();
  }

  // Takes the mode and size as arguments so that a derived fixture can start differently from the
  // headless 320 x 200 default. A failed renderer start returns from here with `events` and
  // `canvas` still null.
  void StartUi(bool headless, int w, int h) {
    EngineTest::SetUp();
    // The last argument 0 keeps a driver already chosen in the environment. It has to be set
    // before the renderer starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    RenderInit init;
    init.headless = headless;
    init.width = w;
    init.height = h;
    init.vsync = false;
    init.resizable = false;
    ASSERT_TRUE(RenderSystem::Init(init));
    Input::Start(false);
    UiSystem::Start();
    GameObject* es = GameObject::Create("EventSystem");
    events = es->AddComponent<EventSystem>();
    es->AddComponent<StandaloneInputModule>();
    canvas = MakeCanvas("Canvas");
  }

  Canvas* MakeCanvas(const std::string& name) {
    Canvas* c = GameObject::Create(name)->AddComponent<Canvas>();
    // Reads the live screen size instead of kWidth and kHeight, so one unit stays one pixel when
    // StartUi was given another size.
    c->referenceResolution = Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    c->UpdateLayout();
    return c;
  }

  // An element at `pos` (its bottom-left corner, pixels from the canvas's bottom left) of `size`.
  template <class T = Image>
  T* Element(const std::string& name, Vector2 pos, Vector2 size, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent((parent ? parent : canvas->gameObject())->transform(), false);
    RectTransform* rt = EnsureRectTransform(go);
    // With both anchors and the pivot at (0, 0), the anchored position is the offset between the
    // two bottom-left corners. Given a parent, `pos` therefore counts from the parent's corner,
    // not the canvas's.
    rt->SetAnchorMin(Vector2(0, 0));
    rt->SetAnchorMax(Vector2(0, 0));
    rt->SetPivot(Vector2(0, 0));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go->AddComponent<T>();
  }

  Button* MakeButton(const std::string& name, Vector2 pos, Vector2 size = Vector2(40, 20),
                     GameObject* parent = nullptr) {
    Image* img = Element<Image>(name, pos, size, parent);
    return img->gameObject()->AddComponent<Button>();
  }

  static void Mouse(float x, float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Sint32>(x);
    // On a screen 200 high, y = 40 becomes SDL row 159 and y = 0 becomes the last row, 199.
    e.motion.y = static_cast<Sint32>(Screen::height() - 1 - y);
    Input::InjectEvent(e);
  }
  // A negative coordinate, the default, falls back to the current mouse position, separately for x
  // and y. That position also has y upward, so both sources go through the same flip.
  static void Button_(bool down, int button = SDL_BUTTON_LEFT, float x = -1, float y = -1) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(button);
    Vector3 m = Input::mousePosition();
    e.button.x = static_cast<Sint32>(x >= 0 ? x : m.x);
    e.button.y = static_cast<Sint32>(Screen::height() - 1 - (y >= 0 ? y : m.y));
    Input::InjectEvent(e);
  }
  // Move there, press, release: three frames.
  static void Click(float x, float y, int button = SDL_BUTTON_LEFT) {
    // The move gets a frame of its own, so the pointer is already over the target when the press
    // arrives.
    Mouse(x, y);
    FrameLoop::RunFrames(1);
    Button_(true, button, x, y);
    FrameLoop::RunFrames(1);
    Button_(false, button, x, y);
    FrameLoop::RunFrames(1);
  }
  static void Key(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    Input::InjectEvent(e);
  }
  // Press and release fall in separate frames, so one frame sees the key held and the next sees it
  // up.
  static void Tap(SDL_Keycode k) {
    Key(k, true);
    FrameLoop::RunFrames(1);
    Key(k, false);
    FrameLoop::RunFrames(1);
  }
  // Sends the whole string as one text event. SDL's buffer is fixed in size, so longer text is cut
  // to fit with its terminator.
  static void Type(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", text.c_str());
    Input::InjectEvent(e);
  }

  EventSystem* events = nullptr;
  Canvas* canvas = nullptr;
};
