/*
 * Renders small scenes for a frame or so and reads single pixels back to judge them. Most tests
 * set up a camera, one or more cubes and sometimes a light, run FrameLoop, then compare colours at
 * the centre, at a corner or at a projected world point. Settings such as fog and ambient light
 * are static, so a test sets those it depends on before its frame runs. Colours are judged with
 * tolerances or rough thresholds, except where a material's stored value is read directly.
 */
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/GL.h"
#include "engine/scene/MainCamera.h"
#include "support/RenderTest.h"

namespace {

// The cube stays at the origin unless moved, and gets a fresh material on each call. Unlit is the
// default so that a test can expect the plain colour without a light in the scene.
GameObject* MakeCube(Color color, ShaderKind shader = ShaderKind::Unlit) {
  GameObject* cube = Primitives::Create(PrimitiveType::Cube);
  cube->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(shader, color));
  return cube;
}
}  // namespace

TEST_F(RenderTest, RedCubeInFrontOfBlueClear) {
  SolidColorCamera(Color::blue);
  MakeCube(Color::red);
  FrameLoop::RunFrames(1);
  EXPECT_TRUE(IsRed(Pixel(kWidth / 2, kHeight / 2)));
  // Opposite corners must still show the clear colour, which proves that the cube covers the
  // middle and not the whole picture.
  EXPECT_TRUE(IsBlue(Pixel(0, 0)));
  EXPECT_TRUE(IsBlue(Pixel(kWidth - 1, kHeight - 1)));
}

TEST_F(RenderTest, DisabledRendererAndCulledLayerDrawNothing) {
  Camera* cam = SolidColorCamera(Color::blue);
  GameObject* cube = MakeCube(Color::red);
  cube->GetComponent<MeshRenderer>()->SetEnabled(false);
  FrameLoop::RunFrames(1);
  EXPECT_TRUE(IsBlue(Pixel(kWidth / 2, kHeight / 2)));

  cube->GetComponent<MeshRenderer>()->SetEnabled(true);
  cube->SetLayer(5);
  // Clears bit 5 and leaves the other bits set, so the camera skips just the layer the cube was
  // moved to.
  cam->cullingMask = ~(1 << 5);
  FrameLoop::RunFrames(1);
  EXPECT_TRUE(IsBlue(Pixel(kWidth / 2, kHeight / 2)));

  // All bits set: the cube on layer 5 is drawn again, which shows that the mask alone had hidden
  // it.
  cam->cullingMask = -1;
  FrameLoop::RunFrames(1);
  EXPECT_TRUE(IsRed(Pixel(kWidth / 2, kHeight / 2)));

  cube->SetActive(false);
  FrameLoop::RunFrames(1);
  EXPECT_TRUE(IsBlue(Pixel(kWidth / 2, kHeight / 2)));
  cube->SetActive(true);
  Object::Destroy(cube);
  // Destroy takes effect at the end of a frame, so the second frame is the one sure to be drawn
  // without the cube.
  FrameLoop::RunFrames(2);
  EXPECT_TRUE(IsBlue(Pixel(kWidth / 2, kHeight / 2)));
}

TEST_F(RenderTest, LitFaceIsBrighterTowardTheLightAndEmissionAdds) {
  SolidColorCamera(Color::black);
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

  // The sun still shines from behind, so the green added here comes on top of the ambient value
  // alone: 0.5 of 255 is about 128, with 6 steps allowed for rounding.
  cube->GetComponent<MeshRenderer>()->material()->SetColor("_EmissionColor", Color(0, 0.5f, 0));
  FrameLoop::RunFrames(1);
  Color32 glowing = Pixel(kWidth / 2, kHeight / 2);
  EXPECT_NEAR(glowing.g, away.g + 128, 6);
}

TEST_F(RenderTest, PerRendererMaterialLeavesTheSharedOneAlone) {
  SolidColorCamera(Color::black);
  auto shared = Material::Create(ShaderKind::Unlit, Color::red);
  GameObject* a = MakeCube(Color::red);
  GameObject* b = MakeCube(Color::red);
  a->GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
  b->GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
  a->transform()->SetPosition(Vector3(-1.2f, 0, 0));
  b->transform()->SetPosition(Vector3(1.2f, 0, 0));
  // Calling material() gives this renderer a material of its own, so the blue must reach neither
  // the shared one nor the left cube, which still uses it.
  b->GetComponent<MeshRenderer>()->material()->SetColor(Color::blue);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(shared->color().b, 0.0f);
  // The cubes are off centre, so their pixels are found by projecting their positions rather than
  // by fixed coordinates.
  Vector3 left = Camera::main()->WorldToScreenPoint(Vector3(-1.2f, 0, 0));
  Vector3 right = Camera::main()->WorldToScreenPoint(Vector3(1.2f, 0, 0));
  EXPECT_TRUE(IsRed(Pixel(static_cast<int>(left.x), static_cast<int>(left.y))));
  EXPECT_TRUE(IsBlue(Pixel(static_cast<int>(right.x), static_cast<int>(right.y))));
}

TEST_F(RenderTest, CameraIntoRenderTextureReadsBackAndEncodes) {
  Camera* cam = SolidColorCamera(Color::blue);
  MakeCube(Color::red);
  RenderTexture target(32, 16, 24);
  cam->targetTexture = Ref<RenderTexture>(&target);
  // Renders at once, without FrameLoop, so the target is filled before the lines below read it.
  cam->Render();
  // ReadPixels is given no source: it reads the active render texture, so the target has to be
  // made active first and is released again afterwards.
  RenderTexture::SetActive(&target);
  Texture2D tex(32, 16, TextureFormat::RGB24);
  tex.ReadPixels(Rect(0, 0, 32, 16), 0, 0);
  RenderTexture::SetActive(nullptr);
  EXPECT_TRUE(IsRed(tex.GetPixel(16, 8)));
  EXPECT_TRUE(IsBlue(tex.GetPixel(0, 0)));
  std::vector<uint8_t> png = tex.EncodeToPNG();
  // More than the 8 signature bytes must be there, which also keeps the indexing below within the
  // vector.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(png[2], 'N');
  EXPECT_EQ(png[3], 'G');
}

TEST_F(RenderTest, MainCameraIsTheEnabledTaggedOne) {
  EXPECT_EQ(MainCamera::Find(), nullptr);
  GameObject* other = GameObject::Create("Other");
  // An enabled camera without the tag. It must not be picked, either beside the tagged one or once
  // that one is disabled.
  other->AddComponent<Camera>();
  Camera* cam = SolidColorCamera(Color::blue);
  EXPECT_EQ(Camera::main(), cam);
  EXPECT_EQ(MainCamera::Find(), cam);
  cam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, ShadowCastersDarkenTheFloorBehindThem) {
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform()->SetPosition(Vector3(0, 10, 0));
  camObj->transform()->SetEulerAngles(Vector3(90, 0, 0));  // looking straight down
  Camera* cam = camObj->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 3;
  GameObject* floor = Primitives::Create(PrimitiveType::Plane);
  floor->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Lit, Color::white));
  GameObject* box = MakeCube(Color::red, ShaderKind::Lit);
  // The sun drops at 60 degrees, so a ray from the box's centre, 2 up, lands 2 / tan 60 = 1.15
  // further along z. The point at z = 1.2 is therefore in the shadow, yet clear of the box itself,
  // which ends at z = 0.5 when seen from above.
  box->transform()->SetPosition(Vector3(0, 2, 0));
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetEulerAngles(Vector3(60, 0, 0));  // down and toward +z
  Light* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
  light->shadows = LightShadows::Hard;
  light->shadowStrength = 1;
  FrameLoop::RunFrames(1);
  auto at = [&](Vector3 p) {
    Vector3 s = cam->WorldToScreenPoint(p);
    return Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  Color32 shaded = at(Vector3(0, 0, 1.2f)), open = at(Vector3(0, 0, -2));
  // The gap of 60 steps rules out a small shading difference; the floor at z = -2 lies on the
  // sun's side of the box and stays lit.
  EXPECT_LT(shaded.g + 60, open.g);

  // The box is still drawn but casts nothing, so the same floor point must come back to the open
  // floor's brightness.
  box->GetComponent<MeshRenderer>()->SetShadowCastingMode(ShadowCastingMode::Off);
  FrameLoop::RunFrames(1);
  EXPECT_NEAR(at(Vector3(0, 0, 1.2f)).g, open.g, 3);
}

TEST_F(RenderTest, FogAndSkyGradient) {
  Camera* cam = SolidColorCamera(Color::black);
  MakeCube(Color::red);
  RenderSettings::fog = true;
  RenderSettings::fogColor = Color::green;
  RenderSettings::fogStartDistance = 1;
  RenderSettings::fogEndDistance = 3;  // the cube's face is 4.5 away: all fog
  FrameLoop::RunFrames(1);
  Color32 c = Pixel(kWidth / 2, kHeight / 2);
  EXPECT_GT(c.g, 240);
  EXPECT_LT(c.r, 10);
  // The end is moved before the start, so the start stays below the end throughout. At 4.5 the
  // cube is now far short of 200 and shows no fog.
  RenderSettings::fogEndDistance = 300;
  RenderSettings::fogStartDistance = 200;
  FrameLoop::RunFrames(1);
  EXPECT_TRUE(IsRed(Pixel(kWidth / 2, kHeight / 2)));

  cam->clearFlags = CameraClearFlags::Skybox;
  RenderSettings::skyColorTop = Color::blue;
  RenderSettings::skyColorBottom = Color::red;
  FrameLoop::RunFrames(1);
  // Row 0 is the bottom of the picture, so the top colour is looked for at kHeight - 1.
  EXPECT_TRUE(IsBlue(Pixel(0, kHeight - 1)));
  EXPECT_TRUE(IsRed(Pixel(0, 0)));
}

// The interface layer's slot: drawn over every camera, under the screen overlay.
TEST_F(RenderTest, InterfacePassDrawsOverTheCamerasAndUnderTheOverlay) {
  SolidColorCamera(Color::blue);
  int passes = 0;
  RenderSystem::SetInterfacePass([&] {
    passes++;
    // A scissor box limits glClear, so this paints the left half green and leaves the camera's
    // blue on the right. The test has to be switched off again, or it would clip whatever is drawn
    // next.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, kWidth / 2, kHeight);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  });
  ScreenOverlay::AddPanel(Rect(0, 0, 8, 8), Color::red);
  FrameLoop::RunFrames(1);
  // The pass refers to the local counter, so it must be taken out before this function returns.
  RenderSystem::SetInterfacePass(nullptr);
  EXPECT_EQ(passes, 1);
  Color32 left = Pixel(kWidth / 4, kHeight / 2);
  EXPECT_TRUE(left.g > 150 && left.r < 80 && left.b < 80) << int(left.r) << "," << int(left.g) << "," << int(left.b);
  EXPECT_TRUE(IsBlue(Pixel(kWidth * 3 / 4, kHeight / 2)));
  // This pixel lies in both the green half and the 8 by 8 panel; red here proves that the overlay
  // came after the pass.
  EXPECT_TRUE(IsRed(Pixel(2, 2)));
}
