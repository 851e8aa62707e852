/*
 * Covers particles, trails, gradients, sprites, debug lines, queued meshes and camera captures.
 * The simulation tests run headless and step the frame loop by a fixed 0.05 seconds, so particle
 * counts and ages can be worked out by hand. The drawing tests use the GL fixture instead: they
 * run a frame, turn world points into pixels through the main camera and read the colours there.
 * Things queued for one frame are checked again after a second frame to see that they are gone.
 */
#include <filesystem>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Gradient.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/RenderTest.h"
#include "support/TempDir.h"

namespace {
// Simulation needs no GL: a headless start-up plugs it into the frame.
class EffectsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RenderInit init;
    init.headless = true;
    ASSERT_TRUE(RenderSystem::Init(init));
  }
  void TearDown() override {
    EngineTest::TearDown();
    RenderSystem::Shutdown();
  }
};

}  // namespace

TEST_F(EffectsTest, EmitOverridesOnlyWhatItSets) {
  GameObject* go = GameObject::Create("Sparks");
  go->transform()->SetPosition(Vector3(5, 0, 0));
  ParticleSystem* ps = go->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.startSize = 0.25f;
  ps->main.startLifetime = 2;
  ps->main.startColor = Color::green;
  EmitParams p;
  p.position = Vector3(1, 2, 3);
  p.rotation3D = Vector3(0, 90, 45);
  p.velocity = Vector3(0, 1, 0);
  // Size, colour and lifetime are left unset in the parameters, so they must come from the
  // system's main settings, while position, rotation and velocity come from the parameters.
  ps->Emit(p, 3);
  ASSERT_EQ(ps->particleCount(), 3);
  const Particle& first = ps->GetParticles()[0];
  EXPECT_EQ(first.position, Vector3(1, 2, 3));
  EXPECT_EQ(first.rotation3D, Vector3(0, 90, 45));
  EXPECT_EQ(first.size, 0.25f);
  EXPECT_EQ(first.color, Color::green);
  EXPECT_EQ(first.startLifetime, 2.0f);
  // Without a position the shape (a sphere of radius 1 here) scatters around the object.
  ps->Clear();
  ps->Emit(10);
  // The small excess over 1 leaves room for rounding at the sphere's surface.
  for (const Particle& q : ps->GetParticles()) EXPECT_LE((q.position - Vector3(5, 0, 0)).magnitude(), 1.0001f);
  ps->main.maxParticles = 12;
  // Ten are alive and the limit is 12, so just two of these ten fit and the rest are dropped.
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 12);
}

TEST_F(EffectsTest, ParticlesFallAgeAndDie) {
  ParticleSystem* ps = GameObject::Create("Dust")->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.gravityModifier = 1;
  EmitParams p;
  p.position = Vector3::zero;
  p.velocity = Vector3::zero;
  p.startLifetime = 0.5f;
  ps->Emit(p, 1);
  // Six frames make 0.3 seconds, within the 0.5 second life. With gravity near 9.8 the speed
  // reaches about 2.94, just past the 2.9 checked below.
  FrameLoop::RunFrames(6, 0.05f);
  ASSERT_EQ(ps->particleCount(), 1);
  EXPECT_LT(ps->GetParticles()[0].position.y, -0.2f);
  EXPECT_LT(ps->GetParticles()[0].velocity.y, -2.9f);
  // Eleven frames in all make 0.55 seconds. Going one frame past 0.5 keeps the result from hanging
  // on rounding.
  FrameLoop::RunFrames(5, 0.05f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(EffectsTest, EmissionRateCanBeSwitchedOffAndOn) {
  ParticleSystem* ps = GameObject::Create("Rain")->AddComponent<ParticleSystem>();
  ps->emission.rateOverTime = 20;
  FrameLoop::RunFrames(10, 0.05f);  // plays on its own: 20 a second for half a second
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_TRUE(ps->isEmitting());
  ps->DisableEmission();
  FrameLoop::RunFrames(10, 0.05f);
  // Still the first ten: the half second without emission added none, and none has died of age
  // yet.
  EXPECT_EQ(ps->particleCount(), 20 - 10);
  EXPECT_FALSE(ps->isEmitting());
  ps->EnableEmission();
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
  FrameLoop::RunFrames(5, 0.05f);
  // Emission is enabled again, but a stopped system must stay empty until it is played.
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(EffectsTest, AnEndlessEmissionRateFillsTheSystemAndNoMore) {
  ParticleSystem* ps = GameObject::Create("Flood")->AddComponent<ParticleSystem>();
  // Rate times frame time is infinite, which no integer can hold, so the number to emit has to be
  // limited to the free room before it becomes a count.
  ps->emission.rateOverTime = std::numeric_limits<float>::infinity();
  FrameLoop::RunFrames(3, 0.05f);
  EXPECT_EQ(ps->particleCount(), ps->main.maxParticles);
}

TEST_F(EffectsTest, TrailDropsOldPointsAndStopsWhenNotEmitting) {
  GameObject* go = GameObject::Create("Slash");
  TrailRenderer* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.2f;
  // Far below the step of one unit per frame, so every move in the loop adds a point.
  trail->minVertexDistance = 0.01f;
  for (int i = 0; i < 5; i++) {
    go->transform()->SetPosition(Vector3(static_cast<float>(i), 0, 0));
    FrameLoop::RunFrames(1, 0.05f);
  }
  // The oldest point is now 0.2 seconds old, exactly the trail's time, and still counts.
  EXPECT_EQ(trail->positionCount(), 5);
  EXPECT_EQ(trail->GetPosition(4), Vector3(4, 0, 0));
  trail->emitting = false;
  go->transform()->SetPosition(Vector3(9, 0, 0));
  FrameLoop::RunFrames(2, 0.05f);
  // After 0.1 more seconds the points at x 0 and 1 are 0.3 and 0.25 old and gone. Those at 2, 3
  // and 4 remain, and the move to 9 added nothing because emitting is off.
  EXPECT_EQ(trail->positionCount(), 3);
  EXPECT_EQ(trail->GetPosition(0), Vector3(2, 0, 0));
  FrameLoop::RunFrames(4, 0.05f);
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST(RenderGradientTest, BlendsBetweenKeys) {
  Gradient g;
  // Colour and alpha have separate key lists: red turns to blue while alpha falls from 1 to 0.
  // Halfway, all of red, blue and alpha are 0.5.
  g.SetKeys({{Color::red, 0}, {Color::blue, 1}}, {{1, 0}, {0, 1}});
  Color mid = g.Evaluate(0.5f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.b, 0.5f);
  EXPECT_FLOAT_EQ(mid.a, 0.5f);
  // Times outside the keys hold the nearest end key instead of running on past it.
  EXPECT_EQ(g.Evaluate(-1), Color::red);
  EXPECT_EQ(g.Evaluate(2), Color(0, 0, 1, 0));
}

TEST_F(RenderTest, SpriteTintSizeAndDebugLineLastOneFrame) {
  SolidColorCamera(Color::black);
  GameObject* go = GameObject::Create("Sky");
  SpriteRenderer* sprite = go->AddComponent<SpriteRenderer>();
  sprite->SetColor(Color::red);
  sprite->SetSize(Vector2(1, 1));
  DebugLines::Add(Vector3(-10, -1.5f, 0), Vector3(10, -1.5f, 0), Color::blue);
  FrameLoop::RunFrames(1);
  Camera* cam = Camera::main();
  Vector3 centre = cam->WorldToScreenPoint(Vector3::zero);
  // x 0.8 lies outside a sprite one unit wide, which ends at 0.5, but inside one two units wide,
  // which ends at 1. The same pixel therefore shows whether the new size took effect.
  Vector3 edge = cam->WorldToScreenPoint(Vector3(0.8f, 0, 0));
  Vector3 line = cam->WorldToScreenPoint(Vector3(0, -1.5f, 0));
  EXPECT_TRUE(IsRed(Pixel(static_cast<int>(centre.x), static_cast<int>(centre.y))));
  EXPECT_EQ(Pixel(static_cast<int>(edge.x), static_cast<int>(edge.y)).r, 0);
  EXPECT_TRUE(IsBlue(Pixel(10, static_cast<int>(line.y))));
  sprite->SetSize(Vector2(2, 1));
  FrameLoop::RunFrames(1);
  EXPECT_TRUE(IsRed(Pixel(static_cast<int>(edge.x), static_cast<int>(edge.y))));
  EXPECT_EQ(Pixel(10, static_cast<int>(line.y)).b, 0);  // the line was for one frame
}

TEST_F(RenderTest, ParticlesAndTrailsDraw) {
  SolidColorCamera(Color::black);
  ParticleSystem* ps = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  EmitParams p;
  p.position = Vector3::zero;
  p.velocity = Vector3::zero;
  p.startSize = 1;
  p.startColor = Color::red;
  ps->Emit(p, 1);
  GameObject* blade = GameObject::Create("Blade");
  TrailRenderer* trail = blade->AddComponent<TrailRenderer>();
  trail->colorGradient = Gradient(Color::blue, Color::blue);
  trail->startWidth = trail->endWidth = 0.5f;
  blade->transform()->SetPosition(Vector3(-3, 1.2f, 0));
  // A frame has to run at each end of the blade's move, so that the trail has two points to draw a
  // strip between.
  FrameLoop::RunFrames(1);
  blade->transform()->SetPosition(Vector3(3, 1.2f, 0));
  FrameLoop::RunFrames(1);
  Camera* cam = Camera::main();
  Vector3 c = cam->WorldToScreenPoint(Vector3::zero);
  // Halfway between the two ends and 1.2 up, clear of the particle, which reaches only 0.5 from
  // the centre.
  Vector3 t = cam->WorldToScreenPoint(Vector3(0, 1.2f, 0));
  EXPECT_TRUE(IsRed(Pixel(static_cast<int>(c.x), static_cast<int>(c.y))));
  EXPECT_TRUE(IsBlue(Pixel(static_cast<int>(t.x), static_cast<int>(t.y))));
}

TEST_F(RenderTest, TimeLapseCaptureWritesTheCamerasViewAtItsOwnSize) {
  Camera* cam = SolidColorCamera(Color::blue);
  TempDir scratch;
  std::string path = scratch / "timelapse-0.png";
  ASSERT_TRUE(Screenshot::CaptureCamera(*cam, 40, 30, path));
  EXPECT_TRUE(std::filesystem::exists(path));
  // The capture must leave the camera without a target texture, or later frames would not reach
  // the screen.
  EXPECT_FALSE(cam->targetTexture);
  // A width of zero is refused and reported through the return value.
  EXPECT_FALSE(Screenshot::CaptureCamera(*cam, 0, 30, path + "x"));
}

TEST_F(RenderTest, QueuedMeshesDrawForOneFrameOnTheirLayerAndCamera) {
  SolidColorCamera(Color::black);
  auto red = Material::Create(ShaderKind::Unlit, Color::red);
  Graphics::DrawMesh(Primitives::GetMesh(PrimitiveType::Cube), Matrix4x4::identity, red, 0);
  FrameLoop::RunFrames(1);
  Camera* cam = Camera::main();
  Vector3 centre = cam->WorldToScreenPoint(Vector3::zero);
  EXPECT_TRUE(IsRed(Pixel(static_cast<int>(centre.x), static_cast<int>(centre.y))));
  FrameLoop::RunFrames(1);
  EXPECT_EQ(Pixel(static_cast<int>(centre.x), static_cast<int>(centre.y)).r, 0) << "one frame only";
  // The mask now holds layer 3 alone, so the cube queued on layer 0 must be skipped.
  cam->cullingMask = 1 << 3;
  Graphics::DrawMesh(Primitives::GetMesh(PrimitiveType::Cube), Matrix4x4::identity, red, 0);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(Pixel(static_cast<int>(centre.x), static_cast<int>(centre.y)).r, 0) << "a layer the camera does not draw";
}
