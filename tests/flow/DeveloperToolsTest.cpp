// The developer capture tools: the time lapse's numbered shots and its chains, the every-other-frame
// capture, the frame-time readout, the sliding helper.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/PersistentData.h"
#include "engine/render/Camera.h"
#include "flow/FPSDisplay.h"
#include "flow/GIFControls.h"
#include "flow/ScreenShot.h"
#include "flow/Screenshotter.h"
#include "flow/testtttt.h"
#include "presentation/CameraManager.h"
#include "support/AuthoredFields.h"
#include "support/RenderTest.h"
#include "support/TempDir.h"

namespace {
// Points the persistent data directory at a temporary one, so the captures can be counted from an
// empty start.
class DeveloperToolsTest : public RenderTest {
 protected:
  TempDir dir;
  void SetUp() override {
    RenderTest::SetUp();
    ASSERT_TRUE(PersistentData::SetDataDir(dir.path()));
  }
  // The default directory is put back before `dir`, a member, is destroyed along with the fixture.
  void TearDown() override {
    PersistentData::UseDefaultDir();
    RenderTest::TearDown();
  }
  // The key is down for exactly one frame. The release is only queued and is taken by the next
  // frame that runs, so a check straight after Press sees the state of the press frame.
  static void Press(KeyCode key) {
    ASSERT_TRUE(Input::InjectKey(key, true));
    FrameLoop::RunFrame(1.0f / 60);
    ASSERT_TRUE(Input::InjectKey(key, false));
  }
  // Runs whole frames of 1/60 s; adding a half rounds to the nearest count, so 2.5 s is 150 frames
  // and a product just under a whole number does not lose one.
  static void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) FrameLoop::RunFrame(1.0f / 60);
  }
};
}  // namespace

TEST_F(DeveloperToolsTest, TimeLapseWritesNumberedShotsUntilStopped) {
  GameObject* cam = GameObject::Create("Camera");
  cam->transform()->SetPosition(Vector3(0, 0, -10));
  auto* camera = cam->AddComponent<Camera>();
  auto* lapse = GameObject::Create("Lapse")->AddComponent<ScreenShot>();
  Author(*lapse, "timelapseCam", camera);
  Author(*lapse, "resolution", Vector2(32, 16));
  // A path prefix below the data directory: the shot number and ".png" are appended, giving
  // lapse/shot0.png.
  Author(*lapse, "fileDirectory", std::string("lapse/shot"));
  Author(*lapse, "timelapseInterval", 1);
  Press(KeyCode::F5);
  ASSERT_TRUE(lapse->IsRecording());
  Seconds(2.5f);
  Press(KeyCode::F5);
  EXPECT_FALSE(lapse->IsRecording());
  // Long enough for the wait that was pending at the stop to end, so a shot wrongly taken after it
  // would show in the file count.
  Seconds(2.0f);
  // Shots at 0, 1 and 2 s; the chain ends at its first wait after the stop. The stopping press
  // starts a chain of its own that takes no shot but still counts once.
  EXPECT_EQ(Files::GetFiles(dir / "lapse").size(), 3u);
  EXPECT_TRUE(Files::FileExists(dir / "lapse/shot0.png"));
  EXPECT_TRUE(Files::FileExists(dir / "lapse/shot2.png"));
  // Three shots plus the one count from the stopping press.
  EXPECT_EQ(lapse->ScreenShotNumber(), 4);
}

TEST_F(DeveloperToolsTest, StoppingAndRestartingWithinAnIntervalRunsTwoChains) {
  GameObject* cam = GameObject::Create("Camera");
  auto* camera = cam->AddComponent<Camera>();
  auto* lapse = GameObject::Create("Lapse")->AddComponent<ScreenShot>();
  Author(*lapse, "timelapseCam", camera);
  Author(*lapse, "resolution", Vector2(8, 8));
  Author(*lapse, "timelapseInterval", 1);
  Press(KeyCode::F5);
  Press(KeyCode::F5);
  Press(KeyCode::F5);
  // Read after the presses, so whatever they counted themselves is left out of the difference.
  const int before = lapse->ScreenShotNumber();
  // Three chains over three full seconds make 9 counts. The extra 0.05 s is three frames of slack,
  // far short of a fourth round.
  Seconds(3.05f);
  // Every press started a chain, and with recording back on all three go on, each counting every
  // second.
  EXPECT_EQ(lapse->ScreenShotNumber() - before, 9);
}

TEST_F(DeveloperToolsTest, ScreenCaptureTakesEveryOtherFrame) {
  GameObject::Create("Camera")->AddComponent<Camera>();
  auto* capture = GameObject::Create("Capture")->AddComponent<Screenshotter>();
  Press(KeyCode::F5);
  // Press already ran one frame, so these make ten, and half of them is five.
  for (int i = 0; i < 9; ++i) FrameLoop::RunFrame(1.0f / 60);
  EXPECT_EQ(capture->Count(), 5);
  FrameLoop::RunFrame(1.0f / 60);
  EXPECT_EQ(Files::GetFiles(dir / "Screenshots").size(), 5u);
}

TEST_F(DeveloperToolsTest, FrameTimeSettlesOnTheFrameRate) {
  auto* fps = GameObject::Create("FPS")->AddComponent<FPSDisplay>();
  // The readout approaches the frame time gradually, so it gets 200 equal frames to settle. One
  // thirtieth of a second is 33.3 ms.
  for (int i = 0; i < 200; ++i) FrameLoop::RunFrame(1.0f / 30);
  EXPECT_NEAR(fps->DeltaTime(), 1.0f / 30, 1e-4f);
  EXPECT_EQ(fps->Text(), "33.3 ms (30 fps)");
}

TEST_F(DeveloperToolsTest, HoldingDSlidesTheObject) {
  GameObject* box = GameObject::Create("Box");
  box->transform()->SetPosition(Vector3(3, 2, 1));
  auto* slider = GameObject::Create("Slider")->AddComponent<testtttt>();
  Author(*slider, "obj", box->transform());
  FrameLoop::RunFrame(1.0f / 60);
  // Without the key the first frame already moves the box from (3, 2, 1) to the origin, so the
  // slide below is measured from x = 0.
  EXPECT_EQ(box->transform()->position(), Vector3::zero);
  ASSERT_TRUE(Input::InjectKey(KeyCode::D, true));
  for (int i = 0; i < 10; ++i) FrameLoop::RunFrame(1.0f / 60);
  ASSERT_TRUE(Input::InjectKey(KeyCode::D, false));
  FrameLoop::RunFrame(1.0f / 60);
  FrameLoop::RunFrame(1.0f / 60);
  // Ten held frames give 0.5, or 0.05 a frame, and the two frames after the release add nothing.
  EXPECT_NEAR(box->transform()->position().x, 0.5f, 1e-4f);
}

TEST_F(DeveloperToolsTest, F12HidesTheInterfaceLayersFromTheEffectsCamera) {
  GameObject* rig = GameObject::Create("Rig");
  // Inactive until the effects camera is authored, so CameraManager has it when it becomes active.
  rig->SetActive(false);
  auto* effects = GameObject::Create("Effects Camera")->AddComponent<Camera>();
  effects->cullingMask = 0xFF;
  auto* cameras = rig->AddComponent<CameraManager>();
  Author(*cameras, "_effectsCamera", effects);
  rig->SetActive(true);
  auto* gif = GameObject::Create("GIF")->AddComponent<GIFControls>();
  Author(*gif, "_cullingMaskNoUI", 0x0F);
  FrameLoop::RunFrame(1.0f / 60);
  Press(KeyCode::F12);
  EXPECT_TRUE(gif->IsHidingUI());
  // The result is not the authored mask itself: 0x0A is 0x0F with bits 0 and 2 cleared as well.
  EXPECT_EQ(effects->cullingMask, 0x0A);
  Press(KeyCode::F12);
  // The second press brings back the full mask the camera had before the first.
  EXPECT_EQ(effects->cullingMask, 0xFF);
}
