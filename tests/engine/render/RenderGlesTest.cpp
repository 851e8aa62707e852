/*
 * Starts the renderer with a GLES context, draws a lit cube and a text for one frame and reads the
 * pixels back. It skips itself where the machine gives another kind of context.
 */
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "support/EngineTest.h"

// The Android port runs GLES 3.0: the same shaders must build and draw there.
TEST_F(EngineTest, RenderGlesContextDrawsTheSameScene) {
  // The last argument, 0, keeps a video driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  RenderInit init;
  init.width = 32;
  init.height = 32;
  init.gles = true;
  ASSERT_TRUE(RenderSystem::Init(init));
  if (!RenderSystem::IsGles()) {
    // GTEST_SKIP returns from the test at once, so the renderer has to be shut down first.
    RenderSystem::Shutdown();
    GTEST_SKIP() << "no GLES 3.0 context here";
  }
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->transform()->SetPosition(Vector3(0, 0, -5));
  Camera* cam = camObj->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::blue;
  GameObject* cube = Primitives::Create(PrimitiveType::Cube);
  cube->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Lit, Color::red));
  GameObject::Create("Text")->AddComponent<TextMesh>()->SetText("ok");
  FrameLoop::RunFrames(1);
  int w, h;
  auto px = RenderSystem::ReadScreenPixels(w, h);
  ASSERT_EQ(w, 32);
  EXPECT_GT(px[0 * 4 + 2], 150);  // a corner is the blue clear colour
  // The world goes before the renderer, while the GL context its objects drew with still exists.
  FrameLoop::ResetWorld();
  RenderSystem::Shutdown();
}
