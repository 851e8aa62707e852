/*
 * Renders small scenes and judges them by single pixels read back: clear colour, culling,
 * lighting, materials, rendering into a texture and the choice of main camera. The helpers place a
 * camera at z = -5 and make cubes with one flat colour, so the centre pixel tells whether the cube
 * was drawn and a corner shows the background. After changing the scene a test runs another frame
 * before it samples again; the render texture test calls the camera directly instead.
 */
#include <cmath>

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/MainCamera.h"

namespace {
// The camera keeps its default rotation and looks along +z at the origin. The tag is what lets
// Camera::main find it, and the solid clear gives uncovered pixels a known colour.
Camera* MakeCamera(Color background) {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition(Vector3(0, 0, -5));
  Camera* cam = go->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = background;
  return cam;
}

// Unlit by default, so the pixel shows the material's colour whatever the lights do. Each call
// creates its own material.
GameObject* MakeCube(Color color, ShaderKind shader = ShaderKind::Unlit) {
  GameObject* cube = Primitives::Create(PrimitiveType::Cube);
  cube->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(shader, color));
  return cube;
}
}  // namespace

TEST_F(RenderTest, RedCubeInFrontOfBlueClear) {
  MakeCamera(Color::blue);
  MakeCube(Color::red);
  FrameLoop::RunFrames(1);
  EXPECT_TRUE(IsRed(Pixel(kWidth / 2, kHeight / 2)));
  EXPECT_TRUE(IsBlue(Pixel(0, 0)));
  EXPECT_TRUE(IsBlue(Pixel(kWidth - 1, kHeight - 1)));
}

TEST_F(RenderTest, DisabledRendererAndCulledLayerDrawNothing) {
  Camera* cam = MakeCamera(Color::blue);
  GameObject* cube = MakeCube(Color::red);
  cube->GetComponent<MeshRenderer>()->SetEnabled(false);
  FrameLoop::RunFrames(1);
  EXPECT_TRUE(IsBlue(Pixel(kWidth / 2, kHeight / 2)));

  cube->GetComponent<MeshRenderer>()->SetEnabled(true);
  cube->SetLayer(5);
  // All bits set except bit 5, the cube's layer. The renderer was enabled again first, so only the
  // mask can hide the cube here.
  cam->cullingMask = ~(1 << 5);
  FrameLoop::RunFrames(1);
  EXPECT_TRUE(IsBlue(Pixel(kWidth / 2, kHeight / 2)));

  // -1 sets every bit, layer 5 included; the cube's return shows that the mask alone hid it.
  cam->cullingMask = -1;
  FrameLoop::RunFrames(1);
  EXPECT_TRUE(IsRed(Pixel(kWidth / 2, kHeight / 2)));
}

TEST_F(RenderTest, LitFaceIsBrighterTowardTheLightAndEmissionAdds) {
  MakeCamera(Color::black);
  // A tenth of white is about 26 of 255, which stays under the limit of 40 used for the face
  // turned from the light.
  RenderSettings::ambientLight = Color(0.1f, 0.1f, 0.1f);
  GameObject* cube = MakeCube(Color::white, ShaderKind::Lit);
  GameObject* sun = GameObject::Create("Sun");
  Light* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
  // Travelling along +z: straight onto the face the camera sees.
  sun->transform()->SetForward(Vector3::forward);
  FrameLoop::RunFrames(1);
  Color32 facing = Pixel(kWidth / 2, kHeight / 2);
  EXPECT_GT(facing.r, 200);

  sun->transform()->SetForward(Vector3::back);  // from behind: ambient only
  FrameLoop::RunFrames(1);
  Color32 away = Pixel(kWidth / 2, kHeight / 2);
  EXPECT_LT(away.r, 40);

  // Emission is added to the light already there: 0.5 of 255 is about 128 more green than the
  // ambient-only reading.
  cube->GetComponent<MeshRenderer>()->material()->SetColor("_EmissionColor", Color(0, 0.5f, 0));
  FrameLoop::RunFrames(1);
  Color32 glowing = Pixel(kWidth / 2, kHeight / 2);
  EXPECT_NEAR(glowing.g, away.g + 128, 6);
}

TEST_F(RenderTest, PerRendererMaterialLeavesTheSharedOneAlone) {
  MakeCamera(Color::black);
  auto shared = Material::Create(ShaderKind::Unlit, Color::red);
  GameObject* a = MakeCube(Color::red);
  GameObject* b = MakeCube(Color::red);
  a->GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
  b->GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
  a->transform()->SetPosition(Vector3(-1.2f, 0, 0));
  b->transform()->SetPosition(Vector3(1.2f, 0, 0));
  // material() gives this renderer a copy of its own. Setting the colour on the shared material
  // would turn both cubes blue.
  b->GetComponent<MeshRenderer>()->material()->SetColor(Color::blue);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(shared->color().b, 0.0f);
  Vector3 left = Camera::main()->WorldToScreenPoint(Vector3(-1.2f, 0, 0));
  Vector3 right = Camera::main()->WorldToScreenPoint(Vector3(1.2f, 0, 0));
  EXPECT_TRUE(IsRed(Pixel(static_cast<int>(left.x), static_cast<int>(left.y))));
  EXPECT_TRUE(IsBlue(Pixel(static_cast<int>(right.x), static_cast<int>(right.y))));
}

TEST_F(RenderTest, CameraIntoRenderTextureReadsBackAndEncodes) {
  Camera* cam = MakeCamera(Color::blue);
  MakeCube(Color::red);
  RenderTexture target(32, 16, 24);
  cam->targetTexture = &target;
  cam->Render();
  // ReadPixels takes its pixels from the active render texture. It is reset after reading because
  // target is a local of this test.
  RenderTexture::SetActive(&target);
  Texture2D tex(32, 16, TextureFormat::RGB24);
  tex.ReadPixels(Rect(0, 0, 32, 16), 0, 0);
  RenderTexture::SetActive(nullptr);
  EXPECT_TRUE(IsRed(tex.GetPixel(16, 8)));
  EXPECT_TRUE(IsBlue(tex.GetPixel(0, 0)));
  std::vector<uint8_t> png = tex.EncodeToPNG();
  // A PNG starts with an 8-byte signature whose bytes 1 to 3 spell PNG; the size check guards the
  // indexing below.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(png[2], 'N');
  EXPECT_EQ(png[3], 'G');
}

TEST_F(RenderTest, MainCameraIsTheEnabledTaggedOne) {
  EXPECT_EQ(MainCamera::Find(), nullptr);
  // Enabled but untagged, and created first, so neither being enabled nor being older is enough to
  // become the main camera.
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<Camera>();
  Camera* cam = MakeCamera(Color::blue);
  EXPECT_EQ(Camera::main(), cam);
  EXPECT_EQ(MainCamera::Find(), cam);
  // The untagged camera is still enabled here, yet it does not step in.
  cam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}
