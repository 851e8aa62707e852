/*
 * Checks that Device reports the size being drawn: with a window, after a resize event has gone
 * through a frame, and headless, where the size comes from the init values and then from
 * SetResolution.
 */
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "support/RenderTest.h"

TEST_F(RenderTest, DeviceScreenIsTheWindowsAndFollowsAResize) {
  EXPECT_EQ(Device::screenWidth(), kWidth);
  EXPECT_EQ(Device::screenHeight(), kHeight);
  EXPECT_GT(Device::screenDpi(), 0.0f);

  SDL_SetWindowSize(Window::handle(), 120, 80);
  // The size change is also injected by hand, so the frame below has the event to handle whatever
  // the window system delivers.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 120;
  e.window.data2 = 80;
  Input::InjectEvent(e);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(Screen::width(), 120);
  EXPECT_EQ(Device::screenWidth(), 120);
  EXPECT_EQ(Device::screenHeight(), 80);
}

TEST(PlatformDevice, HeadlessScreenIsTheSizeTheRunDrawsAt) {
  RenderInit init;
  init.headless = true;
  init.width = 320;
  init.height = 180;
  ASSERT_TRUE(RenderSystem::Init(init));
  EXPECT_EQ(Device::screenWidth(), 320);
  EXPECT_EQ(Device::screenHeight(), 180);
  EXPECT_EQ(Device::screenDpi(), 96.0f);
  Screen::SetResolution(640, 360, false);
  EXPECT_EQ(Device::screenWidth(), 640);
  EXPECT_EQ(Device::screenHeight(), 360);
  RenderSystem::Shutdown();
}
