// A character's body part knocking on the floor: which bank plays, the fragile head's one damaging
// hit, and the dodging body that stays quiet.
#include <gtest/gtest.h>

#include <cmath>

#include "character/CharacterMovement.h"
#include "character/ImpactFloorSounds.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "combat/Health.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/FrameLoop.h"
#include "sound/ImpactSoundBank.h"
#include "states/CharacterMovementState.h"
#include "support/DriverAccess.h"
#include "support/PhysicsTest.h"
#include "support/SoundTest.h"

namespace {
// A running state that reads as a dodge.
class DodgeTestState : public CharacterMovementState {
  CO_OBJECT(DodgeTestState, CharacterMovementState)
 public:
  bool IsDodging() override { return true; }
};
CO_REGISTER(DodgeTestState, CharacterMovementState) {}

class ImpactFloorSoundsTest : public SoundTest {
 protected:
  ImpactSoundBank *soft = nullptr, *hard = nullptr, *damaging = nullptr;
  GameObject* head = nullptr;
  ImpactFloorSounds* knock = nullptr;
  ContactRecorder* contacts = nullptr;
  CharacterMovement* character = nullptr;
  Health* health = nullptr;

  // The range runs ten up from the minimum: soft takes 0.5 to 10.5, hard and damaging 3 to 13. A
  // hit at about 6 lies inside all three, so the ranges alone do not decide which bank plays.
  ImpactSoundBank* ImpactBank(float minimumSpeed) {
    auto* bank = Bank<ImpactSoundBank>();
    bank->SetClips(std::vector<AudioClip*>{Clip("knock", 0.05f)});
    bank->VelocityRange().SetMin(minimumSpeed);
    bank->VelocityRange().SetMax(minimumSpeed + 10.0f);
    return bank;
  }

  void SetUp() override {
    SoundTest::SetUp();
    Time::SetFixedDeltaTime(0.02f);
    soft = ImpactBank(0.5f);
    hard = ImpactBank(3.0f);
    damaging = ImpactBank(3.0f);
    GameObject* floor = GameObject::Create("Floor");
    floor->SetLayer(LayerMasks::kGroundLayer);
    floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(20, 1, 20));

    GameObject* root = GameObject::Create("Fighter");
    // The fighter stays inactive until its health, banks and contact recorder are all in place, so
    // the part starts complete.
    root->SetActive(false);
    root->AddComponent<Unit>()->AssignNewFaction(FactionType::Enemy, 0.0f);
    health = root->AddComponent<Health>();
    health->maxHealth = 10.0f;
    character = root->AddComponent<CharacterMovement>();
    head = GameObject::Create("Head");
    head->SetLayer(LayerMasks::kEnemyLayer);
    head->transform()->SetParent(root->transform());
    // High enough that the fragility test never reaches the floor: 2.6 s of free fall takes the
    // head down only some 33 m.
    head->transform()->SetPosition(Vector3(0, 100, 0));
    head->AddComponent<BoxCollider>()->SetSize(Vector3(0.2f, 0.2f, 0.2f));
    head->AddComponent<Rigidbody>()->SetMass(5.0f);
    knock = head->AddComponent<ImpactFloorSounds>();
    knock->SetImpactSounds(soft, hard, damaging);
    contacts = head->AddComponent<ContactRecorder>();
    root->SetActive(true);
  }

  // Drops the head from `height` until it first touches the floor; its impact speed is returned.
  float DropFrom(float height) {
    // The height is the centre's, and the underside is 0.1 lower. From 2.0 the head falls 1.9 and
    // lands at about 6 m/s; from 0.15 it falls 0.05 and lands at about 1 m/s, below the hard
    // bank's minimum of 3.
    head->transform()->SetPosition(Vector3(0, height, 0));
    // Stops in the frame of the first contact, so a velocity read afterwards is the one the hit
    // left. 200 frames of 0.02 s cap the wait at 4 s.
    for (int i = 0; i < 200 && contacts->enters.empty(); i++) FrameLoop::RunFrame(0.02f);
    EXPECT_FALSE(contacts->enters.empty()) << "the head never reached the floor";
    return contacts->enters.empty() ? 0.0f : contacts->enters[0].relativeVelocity().magnitude();
  }

  // A bank that has not played holds a non-finite time.
  static bool Played(const ImpactSoundBank* bank) { return std::isfinite(bank->LastPlayedTime()); }
};

TEST_F(ImpactFloorSoundsTest, AHardFallPlaysTheHardSoundAndBouncesThePartUnhurt) {
  const float speed = DropFrom(2.0f);
  ASSERT_GT(speed, 3.0f);
  EXPECT_TRUE(Played(hard));
  EXPECT_FALSE(Played(soft));
  EXPECT_GT(head->GetComponent<Rigidbody>()->velocity().y, 4.0f) << "a hard hit bounces the part up";
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 10.0f) << "only a fragile part is hurt";
}

TEST_F(ImpactFloorSoundsTest, AFragileHeadHittingTwiceWithinATenthIsDamagedOnce) {
  knock->BecomeFragile();
  DropFrom(2.0f);
  EXPECT_TRUE(Played(damaging));
  EXPECT_FALSE(Played(hard));
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 9.0f);
  EXPECT_FALSE(knock->IsFragile()) << "the first damaging hit ends the fragility";
  // The same knock again at once: a normal hard hit with no second bounce or damage.
  const float upward = head->GetComponent<Rigidbody>()->velocity().y;
  // The recorded contact goes straight to the handler with no frame run in between, so no time has
  // passed and the speed is the same. Fragility is spent, so the hard bank answers now.
  knock->OnCollisionEnter(contacts->enters[0]);
  EXPECT_TRUE(Played(hard));
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 9.0f);
  EXPECT_FLOAT_EQ(head->GetComponent<Rigidbody>()->velocity().y, upward);
}

TEST_F(ImpactFloorSoundsTest, AFragileHeadMakesTheDamageSoundEvenOnASoftTouch) {
  knock->BecomeFragile();
  const float speed = DropFrom(0.15f);
  ASSERT_LT(speed, 3.0f);
  EXPECT_TRUE(Played(damaging));
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 9.0f);
}

TEST_F(ImpactFloorSoundsTest, ADodgingBodyPlaysOnlyTheSoftSoundAndKeepsItsFall) {
  auto* dodge = ScriptableObject::CreateInstance<DodgeTestState>();
  // Written straight into the character rather than played. The part is also fragile and lands
  // faster than 3 m/s, so the test shows that dodging outranks both.
  DriverAccess::CurrentMovementState(character) = Ref<CharacterMovementState>(dodge);
  knock->BecomeFragile();
  DropFrom(2.0f);
  EXPECT_TRUE(Played(soft));
  EXPECT_FALSE(Played(hard));
  EXPECT_FALSE(Played(damaging));
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 10.0f);
  EXPECT_LT(head->GetComponent<Rigidbody>()->velocity().y, 4.0f) << "no bounce for a dodge";
  DriverAccess::CurrentMovementState(character) = nullptr;
}

TEST_F(ImpactFloorSoundsTest, FragilityLastsTwoPointSixSeconds) {
  knock->BecomeFragile();
  // 125 frames of 0.02 s make 2.5 s, still fragile; five more make 2.6 s, when it has ended.
  FrameLoop::RunFrames(125, 0.02f);
  EXPECT_TRUE(knock->IsFragile());
  FrameLoop::RunFrames(5, 0.02f);
  EXPECT_FALSE(knock->IsFragile());
}
}  // namespace
