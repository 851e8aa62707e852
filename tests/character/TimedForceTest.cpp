#include <cmath>

#include "character/AddForceForTime.h"
#include "character/AddTorqueForTime.h"
#include "character/AlterAnimationSpeed.h"
#include "character/PlayFromSeconds.h"
#include "character/SlowAngularVelocityForTime.h"
#include "character/SlowXForTime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/SphereCollider.h"
#include "support/FighterTest.h"

namespace {
// Steps and times that are exact in binary, so a count of steps is exact too.
constexpr float kStep = 1.0f / 64;

class TimedForceTest : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    SetStep(kStep);
  }
  // A free-floating ball: nothing acts on it but the component under test.
  static Rigidbody* Ball(float mass = 2) {
    GameObject* go = GameObject::Create("Ball");
    go->AddComponent<SphereCollider>()->SetRadius(0.2f);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0);
    return rb;
  }
};
}  // namespace

TEST_F(TimedForceTest, APushActsEveryStepOfItsTimeThenRemovesItself) {
  Rigidbody* ball = Ball(2);
  auto* push = AddForceForTime::AddForce(ball->gameObject(), Vector3(64, 0, 0), 0.125f, false);
  ASSERT_TRUE(push);
  Frames(8);
  // Eight impulses of 64 x dt = 1 on 2 kg, the last in the step in which the time ran out.
  EXPECT_NEAR(ball->velocity().x, 4, 1e-4f);
  EXPECT_FALSE(ball->GetComponent<AddForceForTime>());
  EXPECT_TRUE(ball->GetComponent<SphereCollider>());
  Frames(4);
  EXPECT_NEAR(ball->velocity().x, 4, 1e-4f);
}

TEST_F(TimedForceTest, APushWaitsForItsDelay) {
  Rigidbody* ball = Ball(1);
  AddForceForTime::AddForce(ball->gameObject(), Vector3(64, 0, 0), 0.125f, true)->SetDelay(0.0625f);
  Frames(4);
  EXPECT_EQ(ball->velocity().x, 0);
  Frames(8);
  // Velocity-change mode: 64 x dt = 1 per step whatever the mass, for eight steps.
  EXPECT_NEAR(ball->velocity().x, 8, 1e-4f);
  EXPECT_FALSE(ball->GetComponent<AddForceForTime>());
}

TEST_F(TimedForceTest, ASecondPlainPushIsDroppedButAnOffsetPushJoinsIt) {
  Rigidbody* ball = Ball(1);
  AddForceForTime* first = AddForceForTime::AddForce(ball->gameObject(), Vector3(64, 0, 0), 0.125f, false);
  EXPECT_EQ(AddForceForTime::AddForce(ball->gameObject(), Vector3(0, 64, 0), 0.5f, false), first);
  EXPECT_EQ(ball->GetComponents<AddForceForTime>().size(), 1u);
  AddForceForTime* second =
      AddForceForTime::AddForce(ball->gameObject(), Vector3(0, 64, 0), Vector3::zero, 0.125f, false);
  EXPECT_NE(second, first);
  Frames(8);
  EXPECT_NEAR(ball->velocity().x, 8, 1e-4f);
  EXPECT_NEAR(ball->velocity().y, 8, 1e-4f);
}

TEST_F(TimedForceTest, ASlowActsOneStepLessThanItsTime) {
  Rigidbody* ball = Ball();
  ball->SetVelocity(Vector3(1, 1, 0));
  SlowXForTime::Slow(ball->gameObject(), 0.125f, 8);
  Frames(8);
  // (1 - dt x 8) seven times; the eighth step only removes it. Only x slows.
  EXPECT_NEAR(ball->velocity().x, std::pow(0.875f, 7), 1e-5f);
  EXPECT_NEAR(ball->velocity().y, 1, 1e-5f);
  EXPECT_FALSE(ball->GetComponent<SlowXForTime>());
}

TEST_F(TimedForceTest, ASpinSlowDampsTheAngularVelocity) {
  Rigidbody* ball = Ball();
  ball->SetAngularVelocity(Vector3(0, 2, 0));
  SlowAngularVelocityForTime::Slow(ball->gameObject(), 0.0625f, 16);
  Frames(4);
  EXPECT_NEAR(ball->angularVelocity().y, 2 * std::pow(0.75f, 3), 1e-4f);
  EXPECT_FALSE(ball->GetComponent<SlowAngularVelocityForTime>());
}

// X spins about the body's right axis, Z about its forward axis, anything else about its up axis.
TEST_F(TimedForceTest, ATorqueSpinsAboutTheAxisItNames) {
  struct Case {
    int axis;
    Vector3 about;
  } cases[] = {{AddTorqueForTime::kAxisX, Vector3::right},
               {AddTorqueForTime::kAxisY, Vector3::up},
               {AddTorqueForTime::kAxisZ, Vector3::forward},
               {7, Vector3::up}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    Rigidbody* ball = Ball();
    AddTorqueForTime::AddTorque(ball->gameObject(), c.axis, 5, 0.125f, 0);
    Frames(8);
    const Vector3 w = ball->angularVelocity();
    EXPECT_GT(Vector3::Dot(w.normalized(), c.about), 0.999f);
    EXPECT_FALSE(ball->GetComponent<AddTorqueForTime>());
    Object::DestroyImmediate(ball->gameObject());
  }
}

TEST_F(TimedForceTest, TheAnimatorSpeedIsPinnedEveryFrame) {
  CharacterPhysics* body = Fighter();
  ASSERT_TRUE(body);
  Animator* animator = body->GetAnimator();
  animator->gameObject()->AddComponent<AlterAnimationSpeed>();
  Frames(1);
  EXPECT_FLOAT_EQ(animator->speed(), 1.2f);
  animator->SetSpeed(3);
  Frames(1);
  EXPECT_FLOAT_EQ(animator->speed(), 1.2f);
}

TEST_F(TimedForceTest, ASourceStartsPartWayIntoItsClip) {
  auto clip = AudioClip::Create("bed", 44100 * 30, 1, 44100);
  for (bool playOnAwake : {false, true}) {
    GameObject* go = GameObject::Create("Music");
    AudioSource* source = go->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    if (playOnAwake) source->Play();
    go->AddComponent<PlayFromSeconds>();
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 15.0f, 0.1f) << "playing already: " << playOnAwake;
    Object::DestroyImmediate(go);
  }
}

// Removal waits for the frame's end; the steps left in that frame must not push again.
TEST_F(TimedForceTest, APushThatEndsMidFramePushesNoMoreThatFrame) {
  Rigidbody* ball = Ball(1);
  AddForceForTime::AddForce(ball->gameObject(), Vector3(64, 0, 0), 0.125f, false);
  FrameLoop::RunFrame(12 * kStep);
  EXPECT_NEAR(ball->velocity().x, 8, 1e-4f);
  EXPECT_FALSE(ball->GetComponent<AddForceForTime>());
}
