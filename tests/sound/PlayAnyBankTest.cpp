/*
 * Covers starting a bank without naming its kind, both directly through SoundBankExtenstions::Play
 * and through the PlaySoundOnStart component. Play chooses the instance from the bank's own kind
 * and the position mode from its second argument: none, a point or a transform. The component
 * calls on a bank when it starts or is enabled, depending on its flags, and the tests observe it
 * through the pool's active instances.
 */
#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "sound/ImpactSoundBank.h"
#include "sound/PlaySoundOnStart.h"
#include "sound/SoundBankExtenstions.h"
#include "support/SoundTest.h"

TEST_F(SoundTest, AnyBankPlaysThroughItsKindWithTheSamePlacement) {
  auto* bank = EffectBank({Clip("a", 5.0f)});
  GameObject* mover = GameObject::Create("mover");
  mover->transform()->SetPosition(Vector3(1, 1, 1));
  auto flat = SoundBankExtenstions::Play(bank);
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->positionMode(), SoundInstance::PositionMode::TwoDimensional);
  // The bank refuses a second play in the same frame, so a frame has to pass between plays. None
  // passes before the last attempt on this bank, which is therefore refused.
  Frames(1);
  auto fixed = SoundBankExtenstions::Play(bank, Vector3(7, 0, 0));
  EXPECT_EQ(fixed->positionMode(), SoundInstance::PositionMode::FixedPosition);
  EXPECT_EQ(fixed->transform()->position(), Vector3(7, 0, 0));
  Frames(1);
  auto follow = SoundBankExtenstions::Play(bank, mover->transform());
  EXPECT_EQ(follow->positionMode(), SoundInstance::PositionMode::FollowingTransform);
  EXPECT_FALSE(SoundBankExtenstions::Play(bank)) << "cooldown refuses, and no other kind stands in";
  EXPECT_FALSE(SoundBankExtenstions::Play(nullptr));
}

TEST_F(SoundTest, ImpactBankWithoutVelocityPlaysLoudAndSaysSo) {
  auto* bank = Bank<ImpactSoundBank>();
  bank->SetClips(std::vector<AudioClip*>{Clip("thud", 1.0f)});
  bank->VolumeRange() = FloatRange(0.2f, 0.8f);
  LogCapture log;
  auto sound = SoundBankExtenstions::Play(bank, Vector3::zero);
  ASSERT_TRUE(sound);
  // With no velocity to scale by, the volume is the top of the 0.2 to 0.8 range.
  EXPECT_NEAR(sound.As<EffectSoundInstance>()->BaseVolume(), 0.8f, 1e-6f);
  EXPECT_EQ(log.Count("No velocity for impact sound"), 1);
}

TEST_F(SoundTest, PlaySoundOnStartPlaysAtStartAndOnLaterEnables) {
  auto* bank = EffectBank({Clip("a", 5.0f)});
  struct Case {
    bool onEnable, subsequently;
    int afterStart, afterReenable;
  } cases[] = {{false, true, 1, 2}, {false, false, 1, 1}, {true, false, 2, 3}};
  for (const Case& c : cases) {
    FrameLoop::ResetWorld();
    bank->OnEnable();  // the clocks started over: so does the bank's play stamp
    GameObject* go = GameObject::Create("speaker");
    // Kept inactive while it is set up, so that the first enable already sees the bank and the
    // flags.
    go->SetActive(false);
    auto* player = go->AddComponent<PlaySoundOnStart>();
    player->SetSoundBank(bank);
    player->SetOnEnable(c.onEnable);
    player->SetSubsequentlyOnEnable(c.subsequently);
    // Looping keeps earlier sounds active, so the number of active instances equals the number of
    // plays.
    player->SetLoop(true);
    go->SetActive(true);
    Frames(1);
    auto count = [] {
      // A pool that does not exist yet counts as zero.
      return RuntimeSoundPool::HasInstance() ? static_cast<int>(Pool()->ActiveInstances().size()) : 0;
    };
    EXPECT_EQ(count(), c.afterStart) << "onEnable " << c.onEnable;
    player->SetEnabled(false);
    Frames(1);
    player->SetEnabled(true);
    // Read without a frame in between: a later enable plays at once.
    EXPECT_EQ(count(), c.afterReenable);
  }
}

TEST_F(SoundTest, PlaySoundOnStartLoopsAndFadesEffectSounds) {
  auto* bank = EffectBank({Clip("a", 0.5f)});
  GameObject* go = GameObject::Create("speaker");
  go->transform()->SetPosition(Vector3(0, 3, 0));
  auto* player = go->AddComponent<PlaySoundOnStart>();
  player->SetSoundBank(bank);
  player->SetLoop(true);
  player->SetFadeInDuration(1.0f);
  player->SetPosition(PlaySoundOnStart::SoundPosition::TransformPosition);
  Frames(1);
  ASSERT_EQ(Pool()->ActiveInstances().size(), 1u);
  auto* sound = dynamic_cast<EffectSoundInstance*>(Pool()->ActiveInstances()[0]);
  EXPECT_TRUE(sound->IsLooping());
  EXPECT_TRUE(sound->IsFadingIn());
  go->transform()->SetPosition(Vector3(9, 9, 9));
  Frames(8);
  EXPECT_EQ(sound->transform()->position(), Vector3(0, 3, 0)) << "stays where the object started";
  // Nine frames are more than 1 s, over twice the 0.5 s clip, so the sound can still be out of the
  // pool just because it loops.
  EXPECT_FALSE(sound->IsPooled());
}
