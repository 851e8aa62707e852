// Grabbing hands on bare bodies: a hand holds a hostile body within reach for its grab time, stuns
// it when told to, and an enemy's hand lets go of a smelly hero with the smell reaction instead.
#include "character/HandGrabber.h"
#include "engine/physics/ConfigurableJoint.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "support/DamagerTest.h"
#include "support/DriverAccess.h"

namespace {
class HandGrabberTest : public DamagerTest {
 protected:
  // A kinematic hand of `owner` at `at`, the grab point at its centre.
  static HandGrabber* Hand(const Fighter& owner, Vector3 at) {
    GameObject* hand = GameObject::Create("Hand");
    hand->SetLayer(owner.torso->gameObject()->layer());
    hand->transform()->SetParent(owner.movement->transform());
    hand->transform()->SetPosition(at);
    hand->AddComponent<SphereCollider>()->SetRadius(0.05f);
    hand->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* grabber = hand->AddComponent<HandGrabber>();
    DriverAccess::LeftHandGrabber(owner.movement) = Ref<HandGrabber>(grabber);
    return grabber;
  }
  // A small loose body of `faction` whose near face is 5 cm from the hand at (0.3, 1, 0).
  static Fighter Victim(FactionType faction) {
    Fighter v = Character("Victim", faction, Vector3(0.4f, 1, 0), Vector3(0.1f, 0.1f, 0.1f));
    v.torso->SetIsKinematic(false);
    v.torso->SetMass(2);
    return v;
  }
  // Each case on an empty world.
  static void Fresh() {
    FrameLoop::ResetWorld();
    Time::SetFixedDeltaTime(0.02f);
    GameObject::Create("Units")->AddComponent<UnitManager>();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(Time::fixedDeltaTime());
  }
  static int FramesFor(float seconds) { return static_cast<int>(std::lround(seconds / Time::fixedDeltaTime())); }
  static float Y(const Fighter& f) { return f.torso->transform()->position().y; }
};

// A hero's hand takes only bodies on the Enemy layer (enemies and workers), everyone else's only
// the heroes' bodies; what it takes hangs from it, stunned, until the time runs out.
TEST_F(HandGrabberTest, AHandHoldsOnlyAHostileLayersBodyForItsTime) {
  struct Case {
    FactionType grabber, victim;
    bool grabs;
  } cases[] = {
      {FactionType::Hero, FactionType::Enemy, true},     {FactionType::Hero, FactionType::Neutral, true},
      {FactionType::Hero, FactionType::Hero, false},     {FactionType::Enemy, FactionType::Hero, true},
      {FactionType::Enemy, FactionType::Enemy, false},   {FactionType::Neutral, FactionType::Hero, true},
      {FactionType::Neutral, FactionType::Enemy, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.grabber) << " grabs " << static_cast<int>(c.victim));
    Fresh();
    Fighter owner = Character("Grabber", c.grabber, Vector3(0, 1, 0));
    HandGrabber* hand = Hand(owner, Vector3(0.3f, 1, 0));
    hand->SetStunTime(3.0f);
    Fighter victim = Victim(c.victim);
    owner.movement->GrabWithBothHands(1.0f);
    Frames(FramesFor(0.9f));
    EXPECT_EQ(hand->HasGrabbed(), c.grabs);
    EXPECT_EQ(victim.movement->IsStunned(), c.grabs);
    if (c.grabs) EXPECT_NEAR(Y(victim), 1.0f, 0.05f);
    else EXPECT_LT(Y(victim), 0.5f);
    Frames(FramesFor(0.2f));
    EXPECT_FALSE(hand->HasGrabbed());
    EXPECT_FALSE(hand->GetComponent<ConfigurableJoint>());
    const float released = Y(victim);
    Frames(FramesFor(0.3f));
    EXPECT_LT(Y(victim), released - 0.2f);
  }
}

// A grab made in the step its time ran out ends in the next step instead of holding forever, and
// letting go drops the hold at once.
TEST_F(HandGrabberTest, AGrabEndsWithItsTimeEvenWhenMadeInItsLastStep) {
  for (bool release : {false, true}) {
    SCOPED_TRACE(release);
    Fresh();
    Fighter owner = Character("Grabber", FactionType::Hero, Vector3(0, 1, 0));
    HandGrabber* hand = Hand(owner, Vector3(0.3f, 1, 0));
    Victim(FactionType::Enemy);
    hand->TryGrab(0.5f * Time::fixedDeltaTime());
    Frames(1);
    ASSERT_TRUE(hand->HasGrabbed());
    if (release) {
      owner.movement->ReleaseGrab(false);
      EXPECT_FALSE(hand->HasGrabbed());
    }
    Frames(1);
    EXPECT_FALSE(hand->HasGrabbed());
    Frames(FramesFor(0.5f));
    EXPECT_FALSE(hand->HasGrabbed());
  }
}

// An enemy reaching for a hero whose player smells bad recoils (stunned, its grab time dropped)
// and holds nothing; without the passive it grabs.
TEST_F(HandGrabberTest, ASmellyHeroIsNotGrabbed) {
  for (bool smelly : {false, true}) {
    SCOPED_TRACE(smelly);
    Fresh();
    auto* card = ScriptableObject::CreateInstance<PassiveCards>();
    card->bodyOdour = smelly;
    GameObject::Create("Passives")->AddComponent<PassiveManager>()->activePassiveDictionary[0].emplace_back(card);
    Fighter owner = Character("Grabber", FactionType::Enemy, Vector3(0, 1, 0));
    HandGrabber* hand = Hand(owner, Vector3(0.3f, 1, 0));
    Victim(FactionType::Hero);
    owner.movement->GrabWithBothHands(1.0f);
    Frames(3);
    EXPECT_EQ(hand->HasGrabbed(), !smelly);
    EXPECT_EQ(owner.movement->IsStunned(), smelly);
    EXPECT_EQ(hand->GrabTime() > 0.0f, !smelly);
  }
}
}  // namespace
