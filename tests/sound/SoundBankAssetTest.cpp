/*
 * Loads sound banks from resource files and checks that their clips, nested banks and mixer groups
 * resolve and that playing them produces output. One test walks the authored banks, one applies
 * the defaults asset to a bank made in code, and one loads a fixture with bad names from a
 * different resource root.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/Debug.h"
#include "sound/AmbienceSoundBank.h"
#include "sound/DefaultSoundBankValues.h"
#include "sound/SequenceSoundBank.h"
#include "sound/SoundBankExtenstions.h"
#include "support/Fixtures.h"
#include "support/SoundTest.h"

TEST_F(SoundTest, EveryAuthoredBankLoadsCleanlyAndIsHeard) {
  LogCapture log;
  std::vector<SoundBank*> banks = Resources::LoadAll<SoundBank>("SoundBanks/");
  ASSERT_GE(banks.size(), 10u);
  // Anything logged while loading counts as a failure, with the logged text as its message.
  for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
  for (SoundBank* bank : banks) {
    SCOPED_TRACE(bank->name());
    // Group banks hold their sounds in layers, loops or sections, so the clip and mixer checks are
    // for single banks.
    if (auto* single = dynamic_cast<SingleSoundBank*>(bank)) {
      ASSERT_FALSE(single->AudioClips().empty());
      for (const auto& clip : single->AudioClips()) EXPECT_TRUE(clip) << "every recipe resolves";
      EXPECT_NE(single->OutputMixer(), nullptr);
    }
    AudioSystem::ClearCaptured();
    Frames(1);
    auto sound = SoundBankExtenstions::Play(bank, Vector3::zero);
    ASSERT_TRUE(sound);
    Frames(3);
    double energy = 0;
    // Squares cannot cancel out as samples of opposite sign would, so one nonzero sample is
    // enough.
    for (float x : AudioSystem::Captured()) energy += double(x) * x;
    EXPECT_GT(energy, 0.0) << "something is heard";
    sound.StopAndDestroy();
    // Starts the next bank from an empty world, so leftover sound cannot pass for its output.
    FrameLoop::ResetWorld();
  }
  auto* ambience = Resources::Load<AmbienceSoundBank>("SoundBanks/OfficeAmbience");
  ASSERT_NE(ambience, nullptr);
  EXPECT_EQ(ambience->Effects()[1].Sound.GetName(), "Footsteps") << "a nested bank by asset path";
}

TEST_F(SoundTest, DefaultsAssetRoutesNewBanksToTheEffectsGroup) {
  auto* bank = Bank<EffectSoundBank>();
  EXPECT_EQ(bank->RolloffDistance().Max(), 100.0f) << "a bank made in code keeps its own defaults";
  bank->ApplyDefaultValues();
  // Down from 100 to 10: the values of the defaults asset arrive with the explicit call, not on
  // creation.
  EXPECT_EQ(bank->RolloffDistance().Max(), 10.0f);
  ASSERT_NE(bank->OutputMixer(), nullptr);
  EXPECT_EQ(bank->OutputMixer(), AudioSystem::DefaultMixer().FindGroup("SFX"));
}

TEST_F(SoundTest, BadClipNamesInABankFileAreReportedAndLeftEmpty) {
  Status root = Resources::SetRoot(FixturesDir() + "/soundbanks");
  ASSERT_TRUE(root.ok) << root.message;
  LogCapture log;
  auto* bank = Resources::Load<EffectSoundBank>("SoundBanks/BadClips");
  ASSERT_NE(bank, nullptr);
  // Bad entries keep their place, so the good clip stays at index 2.
  ASSERT_EQ(bank->AudioClips().size(), 3u);
  EXPECT_FALSE(bank->AudioClips()[0]);
  EXPECT_FALSE(bank->AudioClips()[1]) << "names stay inside the recipe folder";
  EXPECT_TRUE(bank->AudioClips()[2]);
  EXPECT_EQ(log.Count("NoSuchRecipe"), 1);
  EXPECT_EQ(log.Count("../Sounds/Tick"), 1);
  EXPECT_EQ(bank->GetNextClip(), bank->AudioClips()[2].get()) << "empty entries are skipped";
  EXPECT_EQ(bank->OutputMixer(), nullptr);
  EXPECT_EQ(log.Count("NoSuchGroup"), 1);
  // The root is shared by the whole program, so it is put back for the tests that follow.
  ASSERT_TRUE(Resources::SetRoot(Resources::DefaultRoot()));
}
