#pragma once
#include <cstdlib>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

// The main camera 5 units in front of the origin, clearing to one colour.
inline Camera* SolidColorCamera(Color background) {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition(Vector3(0, 0, -5));
  Camera* cam = go->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = background;
  return cam;
}

// Scene tests that draw: a small offscreen window (no X server needed with the offscreen driver).
class RenderTest : public EngineTest {
 protected:
  static constexpr int kWidth = 96;
  static constexpr int kHeight = 64;

  void SetUp() override {
    EngineTest::SetUp();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    RenderSettings::Reset();
    RenderInit init;
    init.width = kWidth;
    init.height = kHeight;
    init.vsync = false;
    ASSERT_TRUE(RenderSystem::Init(init)) << "no offscreen GL context";
    Input::Start(true);
  }
  void TearDown() override {
    EngineTest::TearDown();
    Input::Stop();
    RenderSystem::Shutdown();
  }

  // The screen after the last frame; (0, 0) is the bottom-left pixel.
  Color32 Pixel(int x, int y) {
    if (_w == 0 || _frame != RenderSystem::FramesRendered()) {
      _pixels = RenderSystem::ReadScreenPixels(_w, _h);
      _frame = RenderSystem::FramesRendered();
    }
    size_t i = (static_cast<size_t>(_h - 1 - y) * _w + x) * 4;
    return {_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]};
  }

  static bool IsRed(Color32 c) { return c.r > 150 && c.g < 80 && c.b < 80; }
  static bool IsBlue(Color32 c) { return c.b > 150 && c.r < 80 && c.g < 80; }

 private:
  std::vector<uint8_t> _pixels;
  int _w = 0, _h = 0, _frame = -1;
};
