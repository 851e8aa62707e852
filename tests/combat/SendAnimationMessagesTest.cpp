// The rig's animation-event receiver on real fighters: events reach their handlers through the
// Animator with each argument kind, and the limb, control and body-tuning handlers do what the
// clips rely on.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/AddForceForTime.h"
#include "character/AddTorqueForTime.h"
#include "character/CharacterPhysics.h"
#include "character/HandGrabber.h"
#include "combat/AnimationMessageData.h"
#include "combat/AnimationMessageForcesData.h"
#include "combat/AnimationMessageSpeachData.h"
#include "combat/EarthquakeCollisionTriggerer.h"
#include "combat/Health.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/assets/JsonFields.h"
#include "engine/base/Debug.h"
#include "states/RollingBall.h"
#include "support/DebugLogOn.h"
#include "support/DriverAccess.h"
#include "support/RigEventTest.h"

namespace {
// The fixture gives each test a fighter's animation-event receiver and a private set of assets for
// events to name. Its resolver answers asset paths from a map that Asset fills, and PlayEvents
// turns a JSON event list into a clip and starts it on the rig's Animator, so the next frame
// delivers the events. Only the first test takes that route; the others call handlers straight on
// the rig and then read the forces, timers or log lines left behind. Tests that loop over cases
// call Reset before building each case's fighter.
class SendAnimationMessagesTest : public RigEventTest {
 protected:
  void SetUp() override {
    RigEventTest::SetUp();
    // The resolver is set through a static call and captures this fixture, so the former one is
    // kept to be put back. A path that was never registered resolves to null.
    _previousResolver = AnimationEvents::SetAssetResolver([this](const std::string& path) -> Object* {
      auto it = _assets.find(path);
      return it == _assets.end() ? nullptr : it->second;
    });
  }
  void TearDown() override {
    // This must happen before the fixture is destroyed, because the installed lambda still reads
    // _assets through its captured pointer.
    AnimationEvents::SetAssetResolver(_previousResolver);
    RigEventTest::TearDown();
  }

  // Plays a one-shot clip of these events (JSON list) on the fighter's rig, beside its own states.
  static void PlayEvents(CharacterMovement* c, const std::string& eventsJson) {
    std::string error;
    // The event list is spliced in as the value of "events", so it has to be a complete JSON
    // array, brackets included.
    std::shared_ptr<AnimationClip> clip =
        AnimationClip::Parse(R"({"length": 0.5, "events": )" + eventsJson + "}", "Events", error);
    // A fatal assertion leaves only this helper; the calling test carries on and would then fail
    // on its own expectations.
    ASSERT_TRUE(clip) << error;
    Animator* animator = c->GetCharacterPhysics()->GetAnimator();
    // The new controller takes over every state of the current one before gaining "Events", so the
    // rig's own states can still be played by name after the swap.
    auto controller = std::make_shared<AnimatorController>();
    for (const AnimatorController::State& s : animator->controller()->States())
      controller->AddState(s.name, s.clip, s.speed);
    controller->AddState("Events", clip);
    animator->SetController(controller);
    // Starting at 0 puts events with "t" 0 inside the first frame that runs. The controller has to
    // be set first, since the state exists only there.
    animator->Play("Events", 0, 0.0f);
  }
  template <class T>
  T* Asset(const std::string& path) {
    // The fixture owns the object and the caller gets a raw pointer, valid until the fixture goes.
    // Registering a path again redirects the map entry, while the earlier object stays alive in
    // _owned.
    auto asset = std::make_unique<T>();
    T* raw = asset.get();
    _owned.push_back(std::move(asset));
    _assets[path] = raw;
    return raw;
  }

 private:
  std::vector<std::unique_ptr<Object>> _owned;
  std::map<std::string, Object*> _assets;
  AnimationEvents::AssetResolver _previousResolver;
};
}  // namespace

TEST_F(SendAnimationMessagesTest, EachArgumentKindReachesItsHandlerThroughTheAnimator) {
  CharacterMovement* enemy = Fighter("Enemy");
  ASSERT_TRUE(enemy && Rig(enemy));
  CharacterPhysics* body = enemy->GetCharacterPhysics();
  // The two assets differ in type on purpose: the same handler is later sent both, and only the
  // forces asset is of the kind it takes.
  Asset<AnimationMessageForcesData>("Forces/Half")->armsForcesM = 0.5f;
  Asset<AnimationMessageData>("Messages/Punch");
  const float spineBefore = body->SpineStrengthM();
  LogCapture log;
  // All events sit at time 0, so a single frame delivers the whole list.
  PlayEvents(enemy, R"([
      {"t": 0, "fn": "WeakenSpineForces"},
      {"t": 0, "fn": "SetStunInvulnerabilityTime", "float": 0.75},
      {"t": 0, "fn": "ShowWeapon", "int": 3},
      {"t": 0, "fn": "SetupEarthquakeSlam"},
      {"t": 0, "fn": "MultiplyCharacterPhysicsForces", "asset": "Forces/Half"},
      {"t": 0, "fn": "MultiplyCharacterPhysicsForces", "asset": "Messages/Punch"},
      {"t": 0, "fn": "NoSuchHandler"}])");
  Frames(1);
  // The factor is checked against the strength read beforehand, so the test does not depend on the
  // rig's starting value.
  EXPECT_FLOAT_EQ(body->SpineStrengthM(), spineBefore * 0.3f);
  EXPECT_FLOAT_EQ(DriverAccess::StunInvulnerabilityTime(enemy), 0.75f);
  EXPECT_EQ(enemy->CurrentMovementState()->showWeaponType, WeaponType::MachineGun);
  // A handler without an argument: the quake triggers go on the limbs.
  EXPECT_EQ(On<EarthquakeCollisionTriggerer>(enemy->RightHand()).size(), 1u);
  // The data asset of the wrong kind arrives as none and changes nothing.
  EXPECT_FLOAT_EQ(body->ArmsStrengthM(), 0.5f);
  EXPECT_EQ(log.Count(LogLevel::Warning, "does not take an asset like 'Messages/Punch'"), 1);

  // Played again: the handlers run again, the unknown name stays logged once, and no handler is
  // left unbuilt.
  enemy->GetCharacterPhysics()->GetAnimator()->Play("Events", 0, 0.0f);
  Frames(1);
  // The multiplier acts on the current strength: 0.5 after the first play, then 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(body->ArmsStrengthM(), 0.25f);
  // The capture has been open since before the first play, so a count of 1 covers both passes.
  EXPECT_EQ(log.Count(LogLevel::Warning, "'NoSuchHandler' has no handler"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "not built yet"), 0);
}

TEST_F(SendAnimationMessagesTest, EveryClipNameHasAHandler) {
  CharacterMovement* enemy = Fighter("Enemy");
  ASSERT_TRUE(enemy && Rig(enemy));
  // Only the size of the handler table is compared, so adding or removing a handler means changing
  // this number.
  EXPECT_EQ(Rig(enemy)->AnimationHandlers().size(), 107u);
}

TEST_F(SendAnimationMessagesTest, APunchFacingLeftIsMirroredAndTheRightFistRisesByOne) {
  struct Case {
    const char* handler;
    bool left;
    float forearmLift;
  };
  // The data's upward force is 10. The left forearm gets all of it, while the right one gets 1
  // whatever the data says here.
  for (const Case& k : {Case{"PunchLeftHand", true, 10.0f}, Case{"PunchRightHand", false, 1.0f}}) {
    SCOPED_TRACE(k.handler);
    Reset(0.008f);
    CharacterMovement* hero = Fighter("Hero");
    ASSERT_TRUE(hero && Rig(hero));
    // Facing -1 negates the x of both vectors and leaves y alone: (20, 10) pushes as -20 sideways,
    // and (2, 1) kicks as (-2, 1).
    hero->ForceFacingDirection(-1);
    AnimationMessageData data;
    data.force = Vector3(20, 10, 0);
    data.instantForce = Vector3(2, 1, 0);
    Rigidbody* forearm = k.left ? hero->LeftHand() : hero->RightHand();
    // The torso may already carry pushes, so the test counts them first and later expects exactly
    // one more, at the end of the list.
    const size_t torsoPushes = On<AddForceForTime>(hero->Torso()).size();
    const Vector3 before = forearm->velocity();
    if (k.left) Rig(hero)->PunchLeftHand(&data);
    else Rig(hero)->PunchRightHand(&data);

    // No frame runs between the two readings, so gravity and joints have no part in the
    // difference: it is the instant force alone.
    ExpectVector(forearm->velocity() - before, Vector3(-2, 1, 0));
    std::vector<AddForceForTime*> arm = On<AddForceForTime>(forearm);
    ASSERT_EQ(arm.size(), 1u);
    ExpectVector(arm[0]->Force(), Vector3(-20, k.forearmLift, 0));
    ExpectVector(VectorField(*arm[0], "localOffset"), Vector3(0, 0.3f, 0));
    EXPECT_FLOAT_EQ(arm[0]->Time(), 0.2f);
    std::vector<AddForceForTime*> torso = On<AddForceForTime>(hero->Torso());
    ASSERT_EQ(torso.size(), torsoPushes + 1);
    // The torso is only lifted: the punch's sideways force does not reach it, whichever hand
    // strikes.
    ExpectVector(torso.back()->Force(), Vector3(0, 10, 0));
    EXPECT_FLOAT_EQ(torso.back()->Time(), 0.12f);
  }
}

TEST_F(SendAnimationMessagesTest, AStepPushesTurnsAndLiftsTheShinScaledByTheWalkForces) {
  for (float walk : {1.0f, 0.5f}) {
    SCOPED_TRACE(walk);
    Reset(0.008f);
    CharacterMovement* enemy = Fighter("Enemy");
    ASSERT_TRUE(enemy && Rig(enemy));
    // The field is set by its serialized name, as an asset would set it.
    ASSERT_TRUE(JsonFields::FromJson({{"_walkForcesM", walk}}, *Rig(enemy), "test"));
    Rig(enemy)->StepLeftLeg(0.5f);
    std::vector<AddForceForTime*> pushes = On<AddForceForTime>(enemy->LeftLeg());
    std::vector<AddTorqueForTime*> torques = On<AddTorqueForTime>(enemy->LeftLeg());
    // The checks below rely on the order of adding: the forward push comes first, the lift second.
    ASSERT_EQ(pushes.size(), 2u);
    ASSERT_EQ(torques.size(), 1u);
    // With walk at 0.5 the forward push is 22.5 and the lift 15.
    ExpectVector(pushes[0]->Force(), Vector3(45 * walk, 0, 0));
    ExpectVector(VectorField(*pushes[0], "localOffset"), Vector3(0, 0.3f, 0));
    EXPECT_FLOAT_EQ(pushes[0]->Time(), 0.5f);
    EXPECT_EQ(torques[0]->Axis(), AddTorqueForTime::kAxisX);
    // The torque keeps its strength and its own 0.33 s for both walk values; only the two pushes
    // scale, and they last for the time passed in.
    EXPECT_FLOAT_EQ(torques[0]->Torque(), -17.0f);
    EXPECT_FLOAT_EQ(torques[0]->Time(), 0.33f);
    ExpectVector(pushes[1]->Force(), Vector3(0, 30 * walk, 0));
    ExpectVector(VectorField(*pushes[1], "localOffset"), Vector3(0, -0.3f, 0));
    EXPECT_FLOAT_EQ(pushes[1]->Time(), 0.5f);
    EXPECT_TRUE(On<AddForceForTime>(enemy->RightLeg()).empty());
  }
}

TEST_F(SendAnimationMessagesTest, ALegPushWithoutSpeedStillPushesAndKicksTheShin) {
  CharacterMovement* enemy = Fighter("Enemy");
  ASSERT_TRUE(enemy && Rig(enemy));
  enemy->ForceFacingDirection(-1);
  AnimationMessageData data;
  data.force = Vector3(10, 5, 0);
  data.instantForce = Vector3(3, 0, 0);
  data.time = 0.25f;
  Rigidbody* shin = enemy->RightLeg();
  const float before = shin->velocity().x;
  Rig(enemy)->PushRightLeg(&data);
  // Unlike a step, this push adds no torque to the shin.
  EXPECT_TRUE(On<AddTorqueForTime>(shin).empty());
  std::vector<AddForceForTime*> pushes = On<AddForceForTime>(shin);
  ASSERT_EQ(pushes.size(), 1u);
  ExpectVector(pushes[0]->Force(), Vector3(-10, 5, 0));
  EXPECT_FLOAT_EQ(pushes[0]->Time(), 0.25f);
  // The velocity change acts beside the shin's centre, so most of it moves the shin itself.
  EXPECT_LT(shin->velocity().x - before, -1.5f);
  // A null message is ignored, so the shin still has just the push from the first call.
  Rig(enemy)->PushRightLeg(nullptr);
  EXPECT_EQ(On<AddForceForTime>(shin).size(), 1u);
}

TEST_F(SendAnimationMessagesTest, WeakeningTheSpineTwiceCompounds) {
  CharacterMovement* enemy = Fighter("Enemy");
  ASSERT_TRUE(enemy && Rig(enemy));
  CharacterPhysics* body = enemy->GetCharacterPhysics();
  // A known base makes the result traceable: 2 * 0.3 = 0.6, then 0.6 * 0.3 = 0.18.
  body->SetSpineJointForces(2.0f);
  DebugLogOn debugLines;
  LogCapture log;
  Rig(enemy)->WeakenSpineForces();
  Rig(enemy)->WeakenSpineForces();
  EXPECT_FLOAT_EQ(body->SpineStrengthM(), 2.0f * 0.09f);
  // This variant writes the same log line but leaves the strength at 0.18, hence three lines for
  // two changes.
  Rig(enemy)->WeakenSpineForces1();
  EXPECT_FLOAT_EQ(body->SpineStrengthM(), 2.0f * 0.09f);
  EXPECT_EQ(log.Count(LogLevel::Debug, "Weaken spine forces"), 3);
}

TEST_F(SendAnimationMessagesTest, OnlyAHeroGetsControlBackDuringAMove) {
  for (const char* name : {"Hero", "Enemy"}) {
    SCOPED_TRACE(name);
    Reset(0.008f);
    CharacterMovement* c = Fighter(name);
    ASSERT_TRUE(c && Rig(c));
    CharacterMovementState* running = c->CurrentMovementState();
    ASSERT_TRUE(running);
    // The flag is raised by hand, so if it is down afterwards the handler lowered it. The hero's
    // must be cleared and the enemy's must stay.
    running->takeFullControl = true;
    Rig(c)->ReleaseControlOnMovementState();
    EXPECT_EQ(running->takeFullControl, std::string(name) != "Hero");
  }
}

TEST_F(SendAnimationMessagesTest, ShakingOffReleasesEachGrabbingEnemyOnce) {
  CharacterMovement* hero = Fighter("Hero");
  CharacterMovement* front = Fighter("Enemy", 0.7f);
  CharacterMovement* back = Fighter("Enemy", -0.7f);
  CharacterMovement* far = Fighter("Enemy", 6.0f);
  ASSERT_TRUE(hero && front && back && far);
  // Each enemy gets a new grabber holding for 2 s, wired in as its left-hand one. No frames run
  // afterwards, so the grab times change only through the shake and can be compared exactly.
  auto grab = [](CharacterMovement* c, bool breakable) {
    HandGrabber* g = c->LeftHand()->gameObject()->AddComponent<HandGrabber>();
    g->SetCanBeBroken(breakable);
    g->TryGrab(2.0f);
    DriverAccess::LeftHandGrabber(c) = Ref<HandGrabber>(g);
    return g;
  };
  HandGrabber* frontHand = grab(front, true);
  HandGrabber* backHand = grab(back, false);
  HandGrabber* farHand = grab(far, true);

  Rig(hero)->ShakeOffGrabbedEnemies();
  const std::vector<Ref<CharacterMovement>>& released = Rig(hero)->ShakenOff();
  // The enemy behind counts as shaken off even though its unbreakable grip keeps its time. The one
  // 6 units away is out of reach and is not listed.
  ASSERT_EQ(released.size(), 2u);
  // The order in which enemies are found is not part of the contract, so both orders pass.
  EXPECT_TRUE((released[0].get() == front && released[1].get() == back) ||
              (released[0].get() == back && released[1].get() == front));
  EXPECT_EQ(frontHand->GrabTime(), 0.0f);
  EXPECT_EQ(backHand->GrabTime(), 2.0f);  // a grip that cannot be broken holds
  EXPECT_EQ(farHand->GrabTime(), 2.0f);

  // The teleport's form breaks every grip.
  Rig(hero)->ShakeOffGrabbedEnemies(true);
  // Still two, not four: the list holds the latest shake's enemies and does not grow from call to
  // call.
  EXPECT_EQ(Rig(hero)->ShakenOff().size(), 2u);
  EXPECT_EQ(backHand->GrabTime(), 0.0f);
  EXPECT_EQ(farHand->GrabTime(), 2.0f);
}

TEST_F(SendAnimationMessagesTest, TimersAndHealingReachTheCharacter) {
  CharacterMovement* hero = Fighter("Hero");
  ASSERT_TRUE(hero && Rig(hero));
  Health* health = hero->GetHealth();
  ASSERT_TRUE(health);
  const float full = health->CurrentHealth();
  DebugLogOn debugLines;
  LogCapture log;
  Rig(hero)->SetInvulnerabilityTime(1.5f);
  EXPECT_FLOAT_EQ(health->InvulnerabilityTime(), 1.5f);
  EXPECT_EQ(log.Count(LogLevel::Debug, "Set invulnerable"), 1);
  // At full health the snort heals nothing and still protects.
  Rig(hero)->SnortCocaine();
  EXPECT_FLOAT_EQ(health->CurrentHealth(), full);
  // The snort moves the timer from 1.5 to 2.7 s, and no frame has run to count it down.
  EXPECT_FLOAT_EQ(health->InvulnerabilityTime(), 2.7f);
}

TEST_F(SendAnimationMessagesTest, AMissingTargetIsLoggedOnceAndARigWithoutACharacterDoesNothing) {
  CharacterMovement* enemy = Fighter("Enemy");
  ASSERT_TRUE(enemy && Rig(enemy));
  // A character built without a rolling ball.
  DriverAccess::Ball(enemy) = nullptr;
  LogCapture log;
  Rig(enemy)->RollForward(nullptr);
  Rig(enemy)->RollForward(nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning, "RollForward: the character has no RollingBall"), 1);

  GameObject* loose = GameObject::Create("Loose rig");
  SendAnimationMessages* rig = loose->AddComponent<SendAnimationMessages>();
  // The bare rig gets a frame of its own before its handlers are called.
  Frames(1);
  AnimationMessageData data;
  // Getting through these calls without a crash is most of the test, as there is no character for
  // them to act on.
  rig->StepLeftLeg(0.3f);
  rig->PunchLeftHand(&data);
  rig->ShakeOffGrabbedEnemies();
  rig->WeakenSpineForces();
  rig->ExitState();
  EXPECT_TRUE(rig->ShakenOff().empty());
}

TEST(AnimationMessageSpeachDataTest, LinesComeInOrderThenTheLastRepeats) {
  AnimationMessageSpeachData speach;
  speach.phrases = {"one", "two", "three"};
  std::vector<std::string> said;
  // Five calls on three phrases run two past the end. The talk count follows the calls, not the
  // list, and so reaches 5.
  for (int i = 0; i < 5; i++) said.push_back(speach.GetNextPhrase());
  EXPECT_EQ(said, (std::vector<std::string>{"one", "two", "three", "three", "three"}));
  EXPECT_EQ(speach.TalkCount(), 5);

  AnimationMessageSpeachData silent;
  LogCapture log;
  // An asset without phrases is a normal case: it returns an empty line and logs nothing.
  EXPECT_EQ(silent.GetNextPhrase(), "");
  EXPECT_TRUE(log.Lines().empty());
}
