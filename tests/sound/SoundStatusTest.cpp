/*
 * Checks the short texts that describe a playing sound, for effect, impact, sequence and ambience
 * banks, and the lookup of an instance's clip in its bank. The texts are read right after Play,
 * before any update has run, so they have to be correct from the first moment.
 */
#include "sound/AmbienceSoundBankExtenstions.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "sound/ImpactSoundBank.h"
#include "sound/ImpactSoundBankExtenstions.h"
#include "sound/SequenceSoundBankExtenstions.h"
#include "support/SoundTest.h"

TEST_F(SoundTest, StatusTextsForDebugDisplays) {
  AudioClip* punch = Clip("punch", 1.0f);
  auto* effect = EffectBank({punch});
  EXPECT_EQ(EffectSoundBankExtenstions::Play(effect)->GetStatusString(), "punch (Volume: 0.50, Pitch: 1.00)");
  auto* impact = Bank<ImpactSoundBank>();
  impact->SetClips(std::vector<AudioClip*>{punch});
  impact->VolumeRange() = FloatRange(0.2f, 0.8f);
  EXPECT_EQ(ImpactSoundBankExtenstions::Play(impact, 3.5f)->GetStatusString(),
            "punch (Velocity: 50%, Volume: 0.50, Pitch: 1.00)");
  EXPECT_EQ(Pool()->FetchFromPool<EffectSoundInstance>()->GetStatusString(), "No clip");

  auto* seq = Bank<SequenceSoundBank>();
  seq->Sections().resize(2);
  seq->Sections()[0].Sound = ClipOrBank::OfClip(punch);
  seq->Sections()[1].Sound = ClipOrBank::OfBank(effect);
  // One play of the first section and two of this one make the total of 3 in the text.
  seq->Sections()[1].Repititions = 2;
  // Differs from the clip's name only by its capital, which shows that a section made from a bank
  // reports the bank's name.
  effect->SetName("Punch");
  auto s = SequenceSoundBankExtenstions::Play(seq);
  EXPECT_EQ(s->GetStatusString(), "punch (1/3)");
  s->PlayNextSection();
  EXPECT_EQ(s->GetStatusString(), "Punch (2/3)");

  auto* amb = Bank<AmbienceSoundBank>();
  AmbienceSoundBank::EffectData occasional;
  occasional.Sound = ClipOrBank::OfClip(punch);
  amb->Effects().push_back(occasional);
  // The effect is listed in the bank but is not sounding yet, so it does not count.
  EXPECT_EQ(AmbienceSoundBankExtenstions::Play(amb)->GetStatusString(), "No effects or loops");
}

TEST_F(SoundTest, IndexOfFindsTheClipOnTheInstance) {
  AudioClip* a = Clip("a", 1.0f);
  AudioClip* b = Clip("b", 1.0f);
  auto* bank = EffectBank({a, nullptr, b});
  bank->SetClipSelection(ClipSelectionMode::LoopingSequence);
  auto first = EffectSoundBankExtenstions::Play(bank);
  Frames(1);
  auto second = EffectSoundBankExtenstions::Play(bank);
  EXPECT_EQ(EffectSoundBankExtenstions::IndexOf(bank, first.get()), 0);
  // The sequence skips the empty entry, so the second play uses b, whose index in the full list is
  // 2.
  EXPECT_EQ(EffectSoundBankExtenstions::IndexOf(bank, second.get()), 2);
  EXPECT_EQ(EffectSoundBankExtenstions::IndexOf(bank, Pool()->FetchFromPool<EffectSoundInstance>()), 1)
      << "no clip matches the first empty entry";
}
