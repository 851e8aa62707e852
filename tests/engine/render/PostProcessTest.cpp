// The screen's post effects: volumes weighed in by weight, priority and place; colour grading,
// ambient occlusion and camera motion blur as drawn.
#include <cstdlib>
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/render/AmbientOcclusion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Primitives.h"
#include "support/RenderTest.h"

namespace {
PostProcessProfile* Look(float saturation, float exposure = 0.0f) {
  auto* p = ScriptableObject::CreateInstance<PostProcessProfile>();
  p->saturation = saturation;
  p->exposure = exposure;
  return p;
}
PostProcessVolume* Volume(PostProcessProfile* look, float weight, bool global = true, float priority = 0.0f) {
  auto* v = GameObject::Create("Volume")->AddComponent<PostProcessVolume>();
  v->profile = Ref<PostProcessProfile>(look);
  v->weight = weight;
  v->isGlobal = global;
  v->priority = priority;
  return v;
}

class PostProcessTest : public RenderTest {
 protected:
  static GameObject* Box(Color color, Vector3 at, Vector3 scale) {
    GameObject* cube = Primitives::Create(PrimitiveType::Cube);
    cube->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Unlit, color));
    cube->transform()->SetPosition(at);
    cube->transform()->SetLocalScale(scale);
    return cube;
  }
  static int Brightness(Color32 c) { return c.r + c.g + c.b; }
};
}  // namespace

// Which volumes count where, and how much.
TEST_F(PostProcessTest, VolumesWeighInByWeightPriorityAndPlace) {
  struct Case {
    const char* name;
    void (*arrange)();
    Vector3 eye;
    float saturation;
  };
  const Case cases[] = {
      {"no volume", [] {}, Vector3::zero, 0.0f},
      {"a global volume", [] { Volume(Look(-1), 1); }, Vector3::zero, -1.0f},
      {"at half weight", [] { Volume(Look(-1), 0.5f); }, Vector3::zero, -0.5f},
      {"weight past one counts as one", [] { Volume(Look(-1), 3); }, Vector3::zero, -1.0f},
      {"a local volume around the eye", [] { Volume(Look(-1), 1, false)->size = Vector3(4, 4, 4); }, Vector3(1, 1, 1),
       -1.0f},
      {"a local volume beside it", [] { Volume(Look(-1), 1, false)->size = Vector3(4, 4, 4); }, Vector3(3, 0, 0), 0.0f},
      {"the higher priority goes last",
       [] {
         Volume(Look(1), 1, true, 2);
         Volume(Look(-1), 1, true, 1);
       },
       Vector3::zero, 1.0f},
      {"a disabled volume", [] { Volume(Look(-1), 1)->SetEnabled(false); }, Vector3::zero, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::ResetForTests();
    c.arrange();
    EXPECT_NEAR(PostProcessVolume::Evaluate(c.eye).saturation, c.saturation, 1e-5f);
  }
}

// A switched-off blur blends toward none, as does a profile without one.
TEST_F(PostProcessTest, OnlyAnEnabledBlurBlurs) {
  PostProcessProfile* look = Look(0);
  Volume(look, 1);
  EXPECT_TRUE(PostProcessVolume::Evaluate(Vector3::zero).IsNeutral());
  look->hasMotionBlur = true;
  look->motionBlurShutter = 0.8f;
  EXPECT_FLOAT_EQ(PostProcessVolume::Evaluate(Vector3::zero).motionBlur, 0.8f);
  look->motionBlurEnabled = false;
  EXPECT_TRUE(PostProcessVolume::Evaluate(Vector3::zero).IsNeutral());
}

// Grading as drawn: no saturation leaves grey, exposure scales the light, the vignette darkens the
// corners and leaves the centre.
TEST_F(PostProcessTest, GradingChangesTheDrawnColours) {
  SolidColorCamera(Color(0.25f, 0.25f, 0.5f));
  Box(Color(0.8f, 0.1f, 0.1f), Vector3::zero, Vector3::one);
  FrameLoop::RunFrames(1);
  const Color32 plain = Pixel(kWidth / 2, kHeight / 2);
  const Color32 plainCorner = Pixel(1, 1);
  ASSERT_TRUE(IsRed(plain));

  PostProcessProfile* look = Look(-1);
  Volume(look, 1);
  FrameLoop::RunFrames(1);
  const Color32 grey = Pixel(kWidth / 2, kHeight / 2);
  EXPECT_LE(std::abs(grey.r - grey.g), 2);
  EXPECT_LE(std::abs(grey.g - grey.b), 2);

  look->saturation = 0.0f;
  look->exposure = 1.0f;
  FrameLoop::RunFrames(1);
  EXPECT_NEAR(Pixel(1, 1).b, std::min(255, 2 * plainCorner.b), 3);

  look->exposure = 0.0f;
  look->vignette = 1.0f;
  FrameLoop::RunFrames(1);
  EXPECT_LT(Brightness(Pixel(0, 0)), Brightness(plainCorner) / 2);
  EXPECT_NEAR(Pixel(kWidth / 2, kHeight / 2).r, plain.r, 2);
}

// A wall with a box standing out of it: with occlusion on, the wall darkens right around the box and
// stays as it was far from it; the box's own front is flat and stays too.
TEST_F(PostProcessTest, OcclusionDarkensTheWallAroundABox) {
  Camera* cam = SolidColorCamera(Color::black);
  Box(Color::white, Vector3(0, 0, 2.5f), Vector3(20, 20, 1));
  Box(Color(0.8f, 0.8f, 0.8f), Vector3(0, 0, 1.5f), Vector3(1, 1, 1));
  FrameLoop::RunFrames(1);
  // The box's right edge, in pixels: the last of its grey before the white wall.
  int edge = kWidth / 2;
  while (edge < kWidth - 1 && Brightness(Pixel(edge + 1, kHeight / 2)) < 700) edge++;
  ASSERT_LT(edge, kWidth - 8);
  const Color32 nearBefore = Pixel(edge + 2, kHeight / 2);
  const Color32 boxBefore = Pixel(kWidth / 2, kHeight / 2);
  const Color32 farBefore = Pixel(kWidth - 3, kHeight - 3);
  auto* ao = cam->gameObject()->AddComponent<AmbientOcclusion>();
  ao->intensity = 1.0f;
  ao->exponent = 2.0f;
  ao->bias = 0.05f;
  ao->offset = 0.6f;
  FrameLoop::RunFrames(1);
  EXPECT_LT(Brightness(Pixel(edge + 2, kHeight / 2)), Brightness(nearBefore) - 60);
  EXPECT_NEAR(Brightness(Pixel(kWidth - 3, kHeight - 3)), Brightness(farBefore), 6);
  EXPECT_NEAR(Brightness(Pixel(kWidth / 2, kHeight / 2)), Brightness(boxBefore), 6);
  ao->SetEnabled(false);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(Brightness(Pixel(edge + 2, kHeight / 2)), Brightness(nearBefore));
}

// A camera sweeping past a thin bar smears it: the background shows through the bar (the blur
// gathers along each pixel's own motion, and the far background hardly moves); the same sweep with
// the blur switched off leaves the bar solid.
TEST_F(PostProcessTest, ACameraSweepSmearsOnlyWithTheBlurOn) {
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "blur on" : "blur off");
    Engine::ResetForTests();
    Camera* cam = SolidColorCamera(Color::blue);
    Box(Color::red, Vector3::zero, Vector3(0.2f, 4, 1));
    PostProcessProfile* look = Look(0);
    look->hasMotionBlur = true;
    look->motionBlurShutter = 1.0f;
    look->motionBlurEnabled = enabled;
    Volume(look, 1);
    FrameLoop::RunFrames(1);
    cam->transform()->SetPosition(Vector3(0.4f, 0, -5));
    FrameLoop::RunFrames(1);
    // The reddest pixel of the middle row is the bar's.
    Color32 bar = Pixel(0, kHeight / 2);
    for (int x = 1; x < kWidth; x++)
      if (Pixel(x, kHeight / 2).r > bar.r) bar = Pixel(x, kHeight / 2);
    EXPECT_GT(bar.r, 60);
    if (enabled) EXPECT_GT(bar.b, 20);
    else EXPECT_LT(bar.b, 10);
    // Standing still, nothing smears.
    FrameLoop::RunFrames(1);
    bar = Pixel(0, kHeight / 2);
    for (int x = 1; x < kWidth; x++)
      if (Pixel(x, kHeight / 2).r > bar.r) bar = Pixel(x, kHeight / 2);
    EXPECT_LT(bar.b, 10);
  }
}
