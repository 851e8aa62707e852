#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "../input/KeyEvent.h"
#include "engine/input/Input.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/services/LocalAdScreen.h"
#include "engine/services/Services.h"
#include "support/RenderTest.h"

namespace {
SDL_Event Key(SDL_Keycode key, bool down) { return KeyEvent(key, down); }
SDL_Event Click(bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 10;
  return e;
}

// Compares red, green and blue on the 0 to 255 scale with a slack of 3: a wanted 0.5 rounds to
// 128, so 125 to 131 pass. Alpha is not looked at.
bool Near(Color32 pixel, Color want) {
  auto close = [](uint8_t got, float w) {
    return std::abs(static_cast<int>(got) - static_cast<int>(std::lround(w * 255))) <= 3;
  };
  return close(pixel.r, want.r) && close(pixel.g, want.g) && close(pixel.b, want.b);
}

// The stand-ins attached to a small offscreen window over a red cube on a blue clear, as the
// windowed game attaches them.
class AdScreenTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function only, so without this check
    // the rest would run on a half-built render fixture.
    if (HasFatalFailure()) return;
    AppLifecycle::Reset();
    LocalAdSettings s;
    s.loadDelay = 0.5;
    s.rewardAfter = 2.0;
    Services::Reset(s);
    Services::AttachToFrameLoop(true);
    auto& m = Services::LocalMediation();
    // The cast to the shared base gives both list elements one pointer type, which a braced
    // range-for needs. The reward callback is added after the loop, for the rewarded format alone.
    for (auto* f : {&m.interstitial, static_cast<IMediationSdk::FullScreenCallbacks*>(&m.rewarded)}) {
      f->onAdLoaded.Add([this](const std::string&, const AdInfo&) { log.push_back("loaded"); });
      f->onAdDisplayed.Add([this](const std::string&, const AdInfo&) { log.push_back("displayed"); });
      f->onAdRevenuePaid.Add([this](const std::string&, const AdInfo& i) { log.push_back("revenue " + i.adFormat); });
      f->onAdHidden.Add([this](const std::string&, const AdInfo&) { log.push_back("hidden"); });
    }
    m.rewarded.onAdReceivedReward.Add(
        [this](const std::string&, const AdReward&, const AdInfo&) { log.push_back("reward"); });
    _pause = AppLifecycle::OnApplicationPause().Connect(
        [this](bool bg) { log.push_back(bg ? "background" : "foreground"); });

    GameObject* camera = GameObject::Create("Main Camera");
    // Five units back from the cube, which puts red in the centre of the picture and leaves the
    // blue clear at its left edge, the two places the pixel checks read.
    camera->transform()->SetPosition(Vector3(0, 0, -5));
    Camera* cam = camera->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::blue;
    GameObject* cube = Primitives::Create(PrimitiveType::Cube);
    cube->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Unlit, Color::red));
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the loop lets go of the services before the render
    // fixture is torn down.
    Services::DetachFromFrameLoop();
    AppLifecycle::Reset();
    RenderTest::TearDown();
  }
  // Frames of 1/60 s; real time runs on the frame clock.
  void Seconds(double s) { FrameLoop::RunFrames(static_cast<int>(std::lround(s * 60))); }
  // Down and up are both queued before a single frame runs, so the advert has to react within that
  // frame and a test can demand the close right after the call.
  void Press(const SDL_Event& down, const SDL_Event& up) {
    Input::InjectEvent(down);
    Input::InjectEvent(up);
    FrameLoop::RunFrames(1);
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  Signal<bool>::Token _pause;
};
}  // namespace

TEST_F(AdScreenTest, ShownAdvertStaysUntilEscOrAClickClosesItAtTimeScaleZero) {
  struct Case {
    const char* name;
    bool rewarded;
    SDL_Event down, up;
    std::vector<std::string> open, closed;
  };
  const Case cases[] = {
      {"interstitial closed by Esc",
       false,
       Key(SDLK_ESCAPE, true),
       Key(SDLK_ESCAPE, false),
       {"background", "displayed", "revenue INTER"},
       {"foreground", "hidden"}},
      {"interstitial closed by a click",
       false,
       Click(true),
       Click(false),
       {"background", "displayed", "revenue INTER"},
       {"foreground", "hidden"}},
      {"rewarded watched long enough, closed by Esc",
       true,
       Key(SDLK_ESCAPE, true),
       Key(SDLK_ESCAPE, false),
       {"background", "displayed", "revenue REWARDED", "reward"},
       {"foreground", "hidden"}},
  };
  auto& m = Services::LocalMediation();
  Time::SetTimeScale(0);
  for (const Case& c : cases) {
    if (c.rewarded) m.LoadRewardedAd("rv");
    else m.LoadInterstitial("inter");
    // Sixty frames, twice the 0.5 s load delay.
    Seconds(1);
    ASSERT_EQ(Take(), std::vector<std::string>{"loaded"}) << c.name;
    if (c.rewarded) m.ShowRewardedAd("rv");
    else m.ShowInterstitial("inter");
    // Three seconds pass the 2 s reward time, so the rewarded case logs its reward while still
    // open; the interstitials just stay up.
    Seconds(3);
    EXPECT_EQ(Take(), c.open) << c.name;
    ASSERT_NE(Services::AdDisplay().ShownAdvert(), nullptr) << c.name << ": nobody closed it yet";
    // Other keys leave it open.
    Press(Key(SDLK_SPACE, true), Key(SDLK_SPACE, false));
    ASSERT_NE(Services::AdDisplay().ShownAdvert(), nullptr) << c.name;

    Press(c.down, c.up);
    EXPECT_EQ(Take(), c.closed) << c.name << ": closed in the frame of the press";
    EXPECT_EQ(Services::AdDisplay().ShownAdvert(), nullptr) << c.name;
    EXPECT_FALSE(Services::AdDisplay().IsBusy()) << c.name;
    // Both mouse edges are checked because Press delivers them in the same frame.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0))
        << c.name << ": the press that closed the advert is not the game's";
  }
  // A case runs 60 + 180 + 1 + 1 = 242 frames, 726 for the three, and game time has still not left
  // zero.
  EXPECT_EQ(Time::time(), 0.0f) << "all of it ran on real time";
  Time::SetTimeScale(1);
}

TEST_F(AdScreenTest, PlaceholderCoversTheFrameAndBannersAreStrips) {
  auto& m = Services::LocalMediation();
  FrameLoop::RunFrames(1);
  ASSERT_TRUE(IsRed(Pixel(kWidth / 2, kHeight / 2)));

  m.LoadInterstitial("inter");
  Seconds(1);
  m.ShowInterstitial("inter");
  FrameLoop::RunFrames(1);
  ASSERT_NE(Services::AdDisplay().ShownAdvert(), nullptr);
  const Color panel = LocalAdScreen::kPanelColor;
  EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), panel)) << "the centre is the panel, not the cube";
  EXPECT_TRUE(Near(Pixel(0, 0), panel));
  EXPECT_TRUE(Near(Pixel(kWidth - 1, kHeight - 1), panel));
  // Rows count upward, so this scans the upper half. Asking for red and green both above 200 rules
  // out the cube's pure red and the blue clear.
  int light = 0;
  for (int y = kHeight / 2; y < kHeight; y++)
    for (int x = 0; x < kWidth; x++) light += Pixel(x, y).r > 200 && Pixel(x, y).g > 200;
  EXPECT_GT(light, 0) << "the format is written on the panel";

  Press(Key(SDLK_ESCAPE, true), Key(SDLK_ESCAPE, false));
  EXPECT_TRUE(IsRed(Pixel(kWidth / 2, kHeight / 2))) << "the game shows again in the frame of the close";

  m.CreateBanner("bottom", BannerPosition::BottomCenter);
  m.CreateBanner("top", BannerPosition::TopCenter);
  m.SetBannerBackgroundColor("top", AdColor{0, 1, 0, 1});
  Seconds(1);
  m.ShowBanner("bottom");
  m.ShowBanner("top");
  FrameLoop::RunFrames(1);
  // Row 1 is at the bottom edge and kHeight - 2 at the top. Column 1 lies beside the cube, so at
  // mid-height it shows the clear colour unless a banner reaches too far.
  EXPECT_TRUE(Near(Pixel(1, 1), LocalAdScreen::kBannerColor));
  EXPECT_TRUE(Near(Pixel(1, kHeight - 2), Color::green)) << "a banner's own background colour";
  EXPECT_TRUE(IsBlue(Pixel(1, kHeight / 2))) << "banners are strips";
  EXPECT_TRUE(IsRed(Pixel(kWidth / 2, kHeight / 2)));
  m.HideBanner("bottom");
  FrameLoop::RunFrames(1);
  EXPECT_TRUE(IsBlue(Pixel(1, 1)));
  EXPECT_TRUE(Near(Pixel(1, kHeight - 2), Color::green));
}
