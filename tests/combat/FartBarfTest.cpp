// The fart and the barf on real fighters: the fart's propulsion, its push behind the character and
// its cloud; the barf's stream per physics step and its end.
#include <gtest/gtest.h>

#include <vector>

#include "character/AddForceForTime.h"
#include "character/UnitManager.h"
#include "combat/AnimationMessageData.h"
#include "combat/Health.h"
#include "engine/base/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/EffectsController.h"
#include "support/DebugLogOn.h"
#include "support/RigEventTest.h"

namespace {
class FartBarfTest : public RigEventTest {
 protected:
  void SetUp() override {
    RigEventTest::SetUp();
    Units();
  }
  static void Units() { GameObject::Create("Units")->AddComponent<UnitManager>(); }
  // The scene's effects, with a barf emitter whose particles outlive the test and a cloud body
  // without gravity.
  static EffectsController* Effects() {
    GameObject* go = GameObject::Create("Effects");
    auto* e = go->AddComponent<EffectsController>();
    GameObject* barf = GameObject::Create("Barf");
    barf->transform()->SetParent(go->transform());
    auto* ps = barf->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 100;
    ps->main.maxParticles = 100000;
    ps->DisableEmission();
    e->barfParticles = Ref<ParticleSystem>(ps);
    GameObject* cloud = GameObject::Create("Cloud");
    cloud->AddComponent<Rigidbody>()->SetUseGravity(false);
    e->fartCloud = Ref<GameObject>(cloud);
    return e;
  }
  // The cloud a fart left under the effects object.
  static Rigidbody* LastCloud(EffectsController* e) {
    Rigidbody* found = nullptr;
    for (Rigidbody* rb : e->GetComponentsInChildren<Rigidbody>()) found = rb;
    return found;
  }
};
}  // namespace

// A kick needs an instant force longer than 0.1: it then stops a fall of the torso and adds the
// mirrored force to every body, 2 m/s more upward for a special fart on the ground, whose cloud
// also rises at 2 m/s instead of the authored direction.
TEST_F(FartBarfTest, TheKickStopsAFallAndASpecialFartOnTheGroundRisesHigher) {
  struct Case {
    const char* name;
    Vector3 instantForce;
    bool special, onGround;
    Vector3 kick;  // the head's velocity change
    float cloudY;
  };
  const Case cases[] = {
      {"too small to kick", Vector3(0.03f, 0.04f, 0), false, true, Vector3(0, 0, 0), -1},
      {"plain", Vector3(2, 5, 0), false, true, Vector3(-2, 5, 0), -1},
      {"special on the ground", Vector3(2, 5, 0), true, true, Vector3(-2, 7, 0), 2},
      {"special in the air", Vector3(2, 5, 0), true, false, Vector3(-2, 5, 0), -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Reset(0.008f);
    Units();
    EffectsController* effects = Effects();
    if (!k.onGround) GameObject::DestroyImmediate(GameObject::Find("Floor"));
    CharacterMovement* c = Fighter("Enemy");
    ASSERT_TRUE(c);
    c->ForceFacingDirection(-1);
    c->Torso()->SetVelocity(Vector3(0, -3, 0));
    const Vector3 head = c->Head()->velocity();
    AnimationMessageData data;
    data.instantForce = k.instantForce;
    data.specialEffect = k.special;
    data.force = Vector3(1, 0, 0);
    data.time = 0.2f;
    data.direction = Vector3(0, -1, 0);
    Rig(c)->MakeFart(&data);
    ExpectVector(c->Head()->velocity() - head, k.kick);
    const bool kicked = k.instantForce.magnitude() > 0.1f;
    EXPECT_FLOAT_EQ(c->Torso()->velocity().y, kicked ? k.kick.y : -3.0f);
    Rigidbody* cloud = LastCloud(effects);
    ASSERT_TRUE(cloud);
    EXPECT_NEAR(cloud->velocity().y, k.cloudY, 0.5f);
  }
}

// The push goes to whoever stands behind the farting character, not in front, and the character
// faces the way it did.
TEST_F(FartBarfTest, TheFartBlowsAwayWhoeverIsBehind) {
  CharacterMovement* hero = Fighter("Hero");
  CharacterMovement* behind = Fighter("Enemy", -1.2f);
  CharacterMovement* ahead = Fighter("Enemy", 1.2f);
  ASSERT_TRUE(hero && behind && ahead);
  hero->ForceFacingDirection(1);
  Frames(2);
  AnimationMessageData data;
  data.time = 0.2f;
  Rig(hero)->MakeFart(&data);
  EXPECT_TRUE(behind->IsStunned());
  EXPECT_FALSE(ahead->IsStunned());
  EXPECT_EQ(hero->FacingDirection(), 1);
}

// With a forward force the second push request finds the first one on the torso and turns it into
// the torso's frame, acting low on its front; without one the push stays in world axes.
TEST_F(FartBarfTest, AForwardForceTurnsTheTorsoPushIntoTheTorsosFrame) {
  for (float forwardForce : {0.0f, 5.0f}) {
    SCOPED_TRACE(forwardForce);
    Reset(0.008f);
    Units();
    CharacterMovement* c = Fighter("Enemy");
    ASSERT_TRUE(c);
    c->ForceFacingDirection(1);
    AnimationMessageData data;
    data.force = Vector3(10, 2, 0);
    data.time = 0.5f;
    data.forwardForce = forwardForce;
    Rig(c)->MakeFart(&data);
    std::vector<AddForceForTime*> pushes = On<AddForceForTime>(c->Torso());
    ASSERT_EQ(pushes.size(), 1u);
    ExpectVector(pushes[0]->Force(), Vector3(20, 4, 0));
    const JsonFields::json fields = JsonFields::ToJson(*pushes[0]);
    EXPECT_EQ(fields["useLocalDirection"].get<bool>(), forwardForce != 0.0f);
    if (forwardForce != 0.0f) {
      ExpectVector(VectorField(*pushes[0], "localOffset"), Vector3(1, -0.2f, 0));
    }
  }
}

// A barf of 1 s at a step of 1/64 s: six particles a step for the first five steps, then every
// second step; six per emission for the first half second, four for the next quarter, two after;
// nothing once the time is up, and nothing more once the character dies.
TEST_F(FartBarfTest, ABarfStreamsPerStepThinsOutAndStopsAtTheEndOrAtDeath) {
  constexpr float kStep = 1.0f / 64.0f;
  for (bool dies : {false, true}) {
    SCOPED_TRACE(dies ? "dies" : "lives");
    Reset(kStep);
    Units();
    EffectsController* effects = Effects();
    CharacterMovement* c = Fighter("Enemy");
    ASSERT_TRUE(c);
    ParticleSystem* ps = effects->barfParticles.get();
    AnimationMessageData data;
    data.time = 1;
    data.speed = 10;
    DebugLogOn debugLines;
    LogCapture log;
    int seen = ps->particleCount();
    Rig(c)->Barf(&data);
    EXPECT_EQ(log.Count(LogLevel::Debug, "Barf routine "), 1);
    std::vector<int> perStep;  // what each pass of the routine emitted, the first at the call
    perStep.push_back(ps->particleCount() - seen);
    seen = ps->particleCount();
    for (int i = 0; i < 80; i++) {
      if (dies && i == 10) c->GetHealth()->SetCurrentHealth(0);
      FrameLoop::RunFrame(kStep);
      perStep.push_back(ps->particleCount() - seen);
      seen = ps->particleCount();
    }
    for (int i = 0; i < 5; i++) EXPECT_EQ(perStep[i], 6) << i;
    EXPECT_EQ(perStep[5], 0);
    for (size_t i = 6; i < perStep.size(); i++) {
      const float t = static_cast<float>(i + 1) * kStep;  // time spent after this pass
      int want = (i % 2 == 0) ? (t < 0.5f ? 6 : t < 0.75f ? 4 : 2) : 0;
      if (t > 1.0f || (dies && i >= 11)) want = 0;  // death comes before the 12th pass
      EXPECT_EQ(perStep[i], want) << "pass " << i + 1;
    }
  }
}
