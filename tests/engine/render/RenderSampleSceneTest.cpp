/*
 * Drives the screenshot queue through whole frames: a request is accepted or refused at once, but
 * the file, or the failure, comes when a frame runs. The first test also checks the picture's
 * content, the second the ways a request can fail.
 */
#include <filesystem>
#include <fstream>

#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"
#include "support/RenderTest.h"
#include "support/SampleScene.h"
#include "support/TempDir.h"

TEST_F(RenderTest, ScreenshotOfTheSampleSceneAtTheRequestedFrame) {
  SceneManager::RegisterScene(0, "Sample", [](Scene& s) { SampleScene::Build(s); });
  SceneManager::LoadScene(0);
  TempDir scratch;
  std::string path = scratch / "render-sample.png";
  ASSERT_TRUE(Screenshot::Request(path, 3));
  FrameLoop::RunFrames(2);
  // The request names frame 3, so after two frames no file may exist; one more frame must write
  // it.
  EXPECT_FALSE(std::filesystem::exists(path));
  FrameLoop::RunFrames(1);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(Screenshot::PendingCount(), 0);
  std::ifstream in(path, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  // A PNG starts with one non-letter byte, so the name is read from offset 1.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");

  // The red desk is lit: brighter on the sun's side than ambient alone would give.
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  Vector3 desk = cam->WorldToScreenPoint(Vector3(-1.5f, 0.6f, -0.5f));
  Color32 c = Pixel(static_cast<int>(desk.x), static_cast<int>(desk.y));
  EXPECT_GT(c.r, 120);
  EXPECT_GT(c.r, c.g * 2);
}

TEST_F(RenderTest, ScreenshotRequestsThatCannotBeMetSayWhy) {
  LogCapture logs;
  EXPECT_FALSE(Screenshot::Request("", 3));
  EXPECT_FALSE(Screenshot::Request("x.png", 0));
  EXPECT_EQ(Screenshot::PendingCount(), 0);
  // A frame that has already gone is reported, not silently dropped.
  FrameLoop::RunFrames(2);
  TempDir scratch;
  // Being late does not refuse the request; the next frame drops it with an error.
  ASSERT_TRUE(Screenshot::Request(scratch / "late.png", 1));
  FrameLoop::RunFrames(1);
  EXPECT_EQ(Screenshot::PendingCount(), 0);
  EXPECT_EQ(logs.Count(LogLevel::Error, "has passed"), 1);
  // An unwritable place fails cleanly.
  ASSERT_TRUE(Screenshot::CaptureScreenshot("/proc/forbidden/shot.png"));
  // Earlier failures may already be counted, so the test looks at the difference.
  int failed = Screenshot::FailedCount();
  FrameLoop::RunFrames(1);
  EXPECT_EQ(Screenshot::FailedCount(), failed + 1);
}
