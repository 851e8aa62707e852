// The music: one player through every scene, the muffled variant while the game is slowed, the
// victory track, and the settings' music switch with its stored choice.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "presentation/DisableSound.h"
#include "presentation/ExtraMusic.h"
#include "presentation/MusicManager.h"
#include "support/AuthoredFields.h"
#include "support/SoundTest.h"

namespace {
class MusicTest : public SoundTest {
 protected:
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) FrameLoop::RunFrame(1.0f / 60);
  }
  // The object stays inactive until its volume and clip are set, so the player wakes with both in
  // place. The 0.3 volume is the level the victory test later expects on the source that plays the
  // victory track.
  MusicManager* Player(AudioClip* track) {
    GameObject* go = GameObject::Create("Music");
    go->SetActive(false);
    go->AddComponent<AudioSource>()->SetVolume(0.3f);
    auto* music = go->AddComponent<MusicManager>();
    Author(*music, "_musicClip", track);
    go->SetActive(true);
    return music;
  }
  static float MusicDb() {
    float db = 0;
    AudioSystem::DefaultMixer().GetFloat("MusicVolume", db);
    return db;
  }
};
}  // namespace

TEST_F(MusicTest, TheFirstPlayerKeepsPlayingThroughASceneLoad) {
  AudioClip* track = Clip("Track", 10.0f);
  MusicManager* first = Player(track);
  ASSERT_EQ(MusicManager::Instance(), first);
  ASSERT_TRUE(first->CurrentSource()->isPlaying());
  // Half a second of play puts the position well above zero, so a track restarted by the scene
  // load, only about two frames old at the end, would fail the last check.
  Frames(30);
  const float at = first->CurrentSource()->time();
  ASSERT_TRUE(Resources::SetRoot(Resources::DefaultRoot()));
  Engine::LoadBuildList();
  SceneManager::LoadScene("EffectsTest");
  // The Ref turns false once the second player is destroyed, where a raw pointer would be left
  // dangling.
  Ref<MusicManager> second(Player(Clip("Other", 10.0f)));
  Frames(2);
  EXPECT_EQ(MusicManager::Instance(), first);
  EXPECT_FALSE(second) << "a second player is gone";
  EXPECT_EQ(first->CurrentClip(), track);
  EXPECT_GT(first->CurrentSource()->time(), at) << "still playing on, not restarted";
}

TEST_F(MusicTest, VictoryReplacesTheTrackAtOnce) {
  MusicManager* music = Player(Clip("Track", 10.0f));
  AudioClip* victory = Clip("Victory", 3.0f);
  Frames(10);
  // No frame runs between this call and the checks, so the switch has to happen inside the call
  // itself, with no cross-fade over later frames.
  music->FadeInVictory(victory, nullptr);
  EXPECT_FALSE(music->CurrentSource()->isPlaying());
  EXPECT_TRUE(music->TargetSource()->isPlaying());
  EXPECT_FALSE(music->TargetSource()->loop());
  EXPECT_EQ(music->TargetSource()->volume(), 0.3f);
  EXPECT_EQ(music->StingSource()->volume(), 0.4f);
  music->FadeOut();
  EXPECT_TRUE(music->IsFading());
  EXPECT_TRUE(music->TargetSource()->isPlaying()) << "a fade-out request changes nothing audible";
}

TEST_F(MusicTest, SlowedGameMuffledTrackAtTheSamePlace) {
  GameObject* go = GameObject::Create("Extra");
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>();
  auto* extra = go->AddComponent<ExtraMusic>();
  AudioClip* normal = Clip("Normal", 20.0f);
  AudioClip* muffled = Clip("Muffled", 20.0f);
  Author(*extra, "_musicClip", normal);
  Author(*extra, "_musicMenuClip", muffled);
  go->SetActive(true);
  // One second into a 20-second clip, a swap that restarted the track would land near 0 instead of
  // near 1 and miss the 0.02 tolerance below.
  Frames(60);
  struct Case {
    float scale;
    AudioClip* expected;
  };
  // Each case after the first swaps the clip: 0.31 is normal, 0.29 muffled, 0.3 normal again, so
  // the bound itself still counts as normal speed, and 0.02 is muffled.
  for (const Case c : {Case{0.31f, normal}, Case{0.29f, muffled}, Case{0.3f, normal}, Case{0.02f, muffled}}) {
    const float at = source->time();
    Time::SetTimeScale(c.scale);
    Frames(1);
    EXPECT_EQ(source->clip(), c.expected) << c.scale;
    EXPECT_NEAR(source->time(), at + 1.0f / 60, 0.02f) << c.scale;
  }
  Time::SetTimeScale(1.0f);
}

TEST_F(MusicTest, MusicSwitchStoresItsChoiceAndAFreshInstallKeepsTheMixer) {
  PlayerPrefs::DeleteKey("Settings_musicVolume");
  AudioSystem::DefaultMixer().SetFloat("MusicVolume", -6.0f);
  auto* toggle = GameObject::Create("Toggle")->AddComponent<DisableSound>();
  Frames(1);
  EXPECT_EQ(MusicDb(), -6.0f) << "nothing stored: the mixer stays as authored";
  EXPECT_FALSE(toggle->IsSoundOff());
  toggle->ToggleSound();
  EXPECT_EQ(MusicDb(), DisableSound::kMutedDb);
  EXPECT_EQ(PlayerPrefs::GetFloat("Settings_musicVolume", 0), DisableSound::kMutedDb);

  // The game starts again with the music muted: the switch shows it, and its first press turns it on.
  Engine::ResetForTests();
  // The reset leaves the stored choice in place but the old switch is gone. The mixer is moved off
  // the muted level here, so the muted reading below has to come from the new switch applying what
  // was stored.
  AudioSystem::DefaultMixer().SetFloat("MusicVolume", 0.0f);
  toggle = GameObject::Create("Toggle")->AddComponent<DisableSound>();
  Frames(1);
  EXPECT_TRUE(toggle->IsSoundOff());
  EXPECT_EQ(MusicDb(), DisableSound::kMutedDb);
  toggle->ToggleSound();
  EXPECT_FALSE(toggle->IsSoundOff());
  EXPECT_EQ(MusicDb(), DisableSound::kOnDb);
  // The stored choice outlives an engine reset, so it is removed to keep it from reaching later
  // tests.
  PlayerPrefs::DeleteKey("Settings_musicVolume");
}
