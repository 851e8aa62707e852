/*
 * Plays ambience, blend and sequence banks and checks the child sounds that each group drives. The
 * tests build a bank in code, start it through its Play extension, advance time with Frames at
 * 0.125 s a frame, and read the state through the returned handle. That handle tests false once
 * the group has ended, and its children go back to the shared pool with it. Entries hold a
 * ClipOrBank, so banks can nest, and several tests cover nested banks that cannot play.
 */
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/base/LibraryError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "sound/AmbienceSoundBankExtenstions.h"
#include "sound/BlendSoundBankExtenstions.h"
#include "sound/SequenceSoundBankExtenstions.h"
#include "support/SoundTest.h"

namespace {
// Sets just the sound and the rolloff. The volume variation keeps its default, which the first
// test relies on when it expects a multiplier of 0.5.
AmbienceSoundBank::LoopData LoopOf(AudioClip* clip) {
  AmbienceSoundBank::LoopData loop;
  loop.Sound = ClipOrBank::OfClip(clip);
  loop.RolloffDistance = FloatRange(2.0f, 20.0f);
  return loop;
}
// Groups hand out their children as the base type, while clip and looping state are read through
// this one. The result is null when the sound is of another kind.
EffectSoundInstance* AsEffect(SoundInstance* s) { return dynamic_cast<EffectSoundInstance*>(s); }
}  // namespace

TEST_F(SoundTest, AmbienceLoopLayerPlaysAtThePositionWithItsRolloff) {
  auto* bank = Bank<AmbienceSoundBank>();
  bank->Loops().push_back(LoopOf(Clip("hum", 1.0f)));
  auto amb = AmbienceSoundBankExtenstions::Play(bank, Vector3(2, 0, 1));
  ASSERT_TRUE(amb);
  Frames(2);
  ASSERT_EQ(amb->LoopSounds().size(), 1u);
  EffectSoundInstance* layer = AsEffect(amb->LoopSounds()[0]);
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(layer->IsLooping());
  EXPECT_TRUE(layer->audioSource()->isPlaying());
  EXPECT_EQ(layer->transform()->position(), Vector3(2, 0, 1));
  // The low end of the 2 to 20 rolloff range becomes the source's minimum distance.
  EXPECT_EQ(layer->audioSource()->minDistance(), 2.0f);
  EXPECT_EQ(layer->ParentVolumeMultiplier(), 0.5f) << "the default variation range";
}

TEST_F(SoundTest, AmbienceEffectsRecurOnTheirCooldown) {
  auto* bank = Bank<AmbienceSoundBank>();
  AmbienceSoundBank::EffectData effect;
  effect.Sound = ClipOrBank::OfClip(Clip("creak", 0.25f));
  // Equal ends pin the cooldown to 2 s, which is 16 frames, so the frame counts below can be
  // exact. The first occurrence comes after one full cooldown, not at the start.
  effect.Cooldown = FloatRange(2.0f, 2.0f);
  bank->Effects().push_back(effect);
  auto amb = AmbienceSoundBankExtenstions::Play(bank);
  // Taken before the first occurrence, so the equality further down shows that the ended effect
  // left nothing handed out.
  int handedOutBefore = static_cast<int>(Pool()->ActiveInstances().size());
  Frames(15);  // 1.875 s
  EXPECT_TRUE(amb->EffectSounds().empty());
  Frames(1);  // 2 s
  ASSERT_EQ(amb->EffectSounds().size(), 1u);
  // The 0.25 s clip lasts two frames; four leave room for its end and its return to the pool.
  Frames(4);
  EXPECT_TRUE(amb->EffectSounds().empty()) << "the occurrence ended and went back";
  EXPECT_EQ(static_cast<int>(Pool()->ActiveInstances().size()), handedOutBefore);
  // 15 + 1 + 4 + 12 = 32 frames, or 4 s. The second occurrence is due 2 s after the first began,
  // not 2 s after it ended.
  Frames(12);  // 4 s
  EXPECT_EQ(amb->EffectSounds().size(), 1u);
}

TEST_F(SoundTest, HemisphereOccurrencesStayWithinReachAndAbove) {
  auto* amb = Pool()->FetchFromPool<AmbienceSoundInstance>();
  AmbienceSoundBank::EffectData effect;
  effect.SpawnDistance = FloatRange(5.0f, 5.0f);
  for (int i = 0; i < 200; ++i) {
    Vector3 p = amb->GetEffectPosition(effect, Vector3::zero);
    // The distance is checked as an upper bound: a point may lie nearer than 5, but beyond it just
    // by the rounding margin.
    EXPECT_LE(p.magnitude(), 5.0f + 1e-4f);
    EXPECT_GE(p.y, 0.0f);
  }
}

TEST_F(SoundTest, UnplayableBanksPlayNothing) {
  EXPECT_FALSE(AmbienceSoundBankExtenstions::Play(Bank<AmbienceSoundBank>()));
  EXPECT_FALSE(BlendSoundBankExtenstions::Play(Bank<BlendSoundBank>()));
  EXPECT_FALSE(SequenceSoundBankExtenstions::Play(Bank<SequenceSoundBank>()));
  EXPECT_EQ(ClipOrBank().GetName(), "Empty");
}

TEST_F(SoundTest, NestedBankWithNothingToPlayIsSkipped) {
  auto* empty = Bank<AmbienceSoundBank>();
  AudioClip* clip = Clip("hum", 1.0f);
  auto* blend = Bank<BlendSoundBank>();
  blend->Layers().resize(2);
  blend->Layers()[0].Sound = ClipOrBank::OfBank(empty);
  blend->Layers()[1].Sound = ClipOrBank::OfClip(clip);
  auto b = BlendSoundBankExtenstions::Play(blend);
  ASSERT_TRUE(b);
  // Layers that cannot play are left out of the count, so 1 of 2 remains and the group still
  // starts. The sequence below counts its sections the same way.
  EXPECT_EQ(b->NumLayers(), 1);
  auto* seq = Bank<SequenceSoundBank>();
  seq->Sections().resize(2);
  seq->Sections()[0].Sound = ClipOrBank::OfBank(empty);
  seq->Sections()[1].Sound = ClipOrBank::OfClip(clip);
  auto s = SequenceSoundBankExtenstions::Play(seq);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetEffectiveSectionCount(), 1);
  auto* amb = Bank<AmbienceSoundBank>();
  AmbienceSoundBank::LoopData loop;
  loop.Sound = ClipOrBank::OfBank(empty);
  amb->Loops().push_back(loop);
  AmbienceSoundBank::EffectData effect;
  effect.Sound = ClipOrBank::OfBank(empty);
  // The cooldown is shorter than one 0.125 s frame, so the effect falls due within the three
  // frames and its nested empty bank is really tried.
  effect.Cooldown = FloatRange(0.1f, 0.1f);
  amb->Effects().push_back(effect);
  auto a = AmbienceSoundBankExtenstions::Play(amb);
  // An ambience that has entries starts even if none of them can sound, unlike the bank without
  // entries in the test before.
  ASSERT_TRUE(a);
  Frames(3);
  EXPECT_TRUE(a->LoopSounds().empty());
  EXPECT_TRUE(a->EffectSounds().empty());
}

TEST_F(SoundTest, AmbienceFollowingADestroyedTransformStops) {
  auto* bank = Bank<AmbienceSoundBank>();
  bank->Loops().push_back(LoopOf(Clip("hum", 1.0f)));
  GameObject* target = GameObject::Create("cart");
  auto amb = AmbienceSoundBankExtenstions::Play(bank, target->transform());
  Frames(2);
  ASSERT_TRUE(amb);
  // A handle, not a raw pointer: the instance outlives the play by going back to the pool, so a
  // pointer could not show that the play is over.
  auto layer = SoundHandle<SoundInstance>(amb->LoopSounds()[0]);
  Object::Destroy(target);
  Frames(2);
  EXPECT_FALSE(amb);
  EXPECT_FALSE(layer);
  EXPECT_TRUE(Pool()->ActiveInstances().empty());
}

TEST_F(SoundTest, BlendLayersFollowTheirCurves) {
  auto* bank = Bank<BlendSoundBank>();
  bank->Layers().resize(2);
  bank->Layers()[0].Sound = ClipOrBank::OfClip(Clip("calm", 1.0f));
  // This curve falls from 1 at parameter 0 to 0 at parameter 1. The other layer keeps its default
  // curve, which rises the opposite way, so a parameter of 0.25 gives 0.75 and 0.25.
  bank->Layers()[0].BlendCurve = AnimationCurve::Linear(0, 1, 1, 0);
  bank->Layers()[1].Sound = ClipOrBank::OfClip(Clip("tense", 1.0f));
  auto blend = BlendSoundBankExtenstions::Play(bank);
  Frames(1);
  auto layers = blend->Layers();
  EXPECT_EQ(layers[0]->ParentVolumeMultiplier(), 1.0f);
  EXPECT_EQ(layers[1]->ParentVolumeMultiplier(), 0.0f);
  blend->SetBlendParameter(0.25f);
  Frames(1);
  EXPECT_NEAR(layers[0]->ParentVolumeMultiplier(), 0.75f, 1e-5f);
  EXPECT_NEAR(layers[1]->ParentVolumeMultiplier(), 0.25f, 1e-5f);
  // 1.4 is clamped to 1. The setter returns the instance, so the value can be read in the same
  // expression.
  EXPECT_EQ(blend->SetBlendParameter(1.4f)->BlendParameter(), 1.0f);
  EXPECT_TRUE(AsEffect(layers[0])->IsLooping());
  blend->SetBlendParameter(0.5f);
  // No frame passes between the setter and this read, so the status has to reflect the new
  // parameter at once.
  EXPECT_EQ(blend->GetStatusString(), "calm (50%)\ntense (50%)");
}

TEST_F(SoundTest, SequenceWalksEffectivePositions) {
  AudioClip* A = Clip("A", 0.25f);
  AudioClip* B = Clip("B", 0.25f);
  AudioClip* C = Clip("C", 0.25f);
  auto* bank = Bank<SequenceSoundBank>();
  bank->Sections().resize(3);
  bank->Sections()[0].Sound = ClipOrBank::OfClip(A);
  bank->Sections()[1].Sound = ClipOrBank::OfClip(B);
  bank->Sections()[1].Repititions = 3;
  bank->Sections()[2].Sound = ClipOrBank::OfClip(C);
  bank->Sections()[2].Loop = true;
  auto seq = SequenceSoundBankExtenstions::Play(bank);
  // Repetitions count as sections of their own: 1 + 3 + 1 = 5, with A at index 0, B at 1 to 3 and
  // C at 4. The looping section counts once.
  ASSERT_EQ(seq->GetEffectiveSectionCount(), 5);
  EXPECT_FALSE(seq->HasPreviousSection());
  std::vector<AudioClip*> heard;
  // The limit of 40 frames, 5 s, makes a stuck sequence fail instead of hanging the test.
  for (int i = 0; i < 40 && seq->EffectiveSectionIndex() < 4; ++i) {
    Frames(1);
    AudioClip* now = AsEffect(seq->GetCurrentSound())->Clip();
    // The list is up to date when its size is the index plus one. With three entries and index 3
    // the left side is 4, so B is added again; comparing clips instead would merge the three Bs
    // into one.
    if (heard.empty() || seq->EffectiveSectionIndex() + 1 != static_cast<int>(heard.size())) heard.push_back(now);
  }
  EXPECT_EQ(heard, (std::vector<AudioClip*>{A, B, B, B, C}));
  EXPECT_FALSE(seq->HasNextSection());
  Frames(20);
  EXPECT_TRUE(seq) << "a looping last section never finishes";
}

TEST_F(SoundTest, SequenceSectionWithNegativeDelayStartsEarly) {
  auto* bank = Bank<SequenceSoundBank>();
  bank->Sections().resize(2);
  bank->Sections()[0].Sound = ClipOrBank::OfClip(Clip("first", 2.0f));
  bank->Sections()[1].Sound = ClipOrBank::OfClip(Clip("second", 1.0f));
  // A negative delay makes the sections overlap: the second starts when 0.5 s of the 2 s first
  // clip remain, at about 1.5 s.
  bank->Sections()[1].Delay = -0.5f;
  int finished = 0;
  auto seq = SequenceSoundBankExtenstions::Play(bank);
  seq->OnFinish([&] { ++finished; });
  Frames(1);
  // Fetched before the index advances, because GetCurrentSound gives the second section's sound
  // from then on.
  auto* first = AsEffect(seq->GetCurrentSound());
  while (seq->EffectiveSectionIndex() == 0) Frames(1);
  // Seen within a frame of the point where 0.5 s remain (the source then plays one more frame).
  EXPECT_LT(first->TimeRemaining(), 0.5f);
  // Allows two frames of 0.125 s, so between 0.25 and 0.5 s must remain.
  EXPECT_GT(first->TimeRemaining(), 0.5f - 2 * 0.125f - 1e-4f);
  EXPECT_TRUE(first->audioSource()->isPlaying()) << "the first plays on to its end";
  // Sixteen frames are 2 s, enough for the 1 s second clip and the rest of the first.
  Frames(16);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(seq) << "finished and returned with its children";
}

TEST_F(SoundTest, UnknownNestedBankKindIsRefused) {
  // Derives straight from SoundBank and so matches none of the kinds that Fetch can serve. That is
  // an error and throws, whereas a known bank with nothing to play is skipped.
  struct OddBank : SoundBank {};
  OddBank odd;
  ClipOrBank slot = ClipOrBank::OfBank(&odd);
  EXPECT_THROW(slot.Fetch(Pool()), LibraryError);
}

TEST_F(SoundTest, ABankThatContainsItselfStopsNesting) {
  auto* bank = Bank<BlendSoundBank>();
  bank->Layers().resize(2);
  // Each level would open the next without end. The depth limit stops this with a single log
  // entry, and the clip in the second layer keeps the group playable.
  bank->Layers()[0].Sound = ClipOrBank::OfBank(bank);
  bank->Layers()[1].Sound = ClipOrBank::OfClip(Clip("hum", 1.0f));
  LogCapture log;
  auto blend = BlendSoundBankExtenstions::Play(bank);
  ASSERT_TRUE(blend);
  EXPECT_EQ(log.Count("nested too deep"), 1);
  blend.StopAndDestroy();
  EXPECT_TRUE(Pool()->ActiveInstances().empty()) << "every nested level goes back";
}
