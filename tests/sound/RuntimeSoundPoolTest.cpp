/*
 * Follows sound instances as they are fetched from the shared pool, played, returned and handed
 * out again. The pool starts with 15 idle effect instances and makes more when none of the wanted
 * type is idle. Since the same objects are reused, the tests keep raw pointers to check identity
 * and handles to check whether a given play is still going on. Scene changes, switching sound off
 * and destroying an instance from outside also move instances between the active and idle sets.
 */
#include <algorithm>
#include <vector>

#include "core/extensions/MiscExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "sound/ImpactSoundInstance.h"
#include "support/SoundTest.h"

TEST_F(SoundTest, FirstSoundMakesThePoolWithFifteenInstancesThatSurvivesSceneChanges) {
  SceneManager::RegisterScene(0, "Lobby", [](Scene&) {});
  SceneManager::RegisterScene(1, "Floor", [](Scene&) {});
  SceneManager::LoadScene(0);
  auto* bank = EffectBank({Clip("a", 1.0f)});
  ASSERT_TRUE(EffectSoundBankExtenstions::Play(bank));
  GameObject* go = GameObject::Find("Runtime Sound Pool");
  ASSERT_NE(go, nullptr);
  auto children = MiscExtensions::GetChildren(go->transform());
  ASSERT_EQ(children.size(), 15u);
  for (Transform* child : children) EXPECT_EQ(child->gameObject()->name(), "Sound Instance");
  // One of the fifteen is playing.
  EXPECT_EQ(IdleCount(), 14);
  SceneManager::LoadScene(1);
  EXPECT_EQ(GameObject::Find("Runtime Sound Pool"), go);
  EXPECT_EQ(IdleCount(), 15) << "the scene change took the sound back";
}

TEST_F(SoundTest, PoolHandsOutTheInstanceIdleLongestAndGrowsPastFifteen) {
  RuntimeSoundPool* pool = Pool();
  auto* a = pool->FetchFromPool<EffectSoundInstance>();
  auto* b = pool->FetchFromPool<EffectSoundInstance>();
  b->StopAndDestroy();
  a->StopAndDestroy();
  std::vector<EffectSoundInstance*> taken;
  // Two of the fifteen have been used and returned, which leaves 13 unused ones at the front of
  // the queue. The returned ones wait behind them in order of return, b and then a.
  for (int i = 0; i < 13; ++i) taken.push_back(pool->FetchFromPool<EffectSoundInstance>());
  for (auto* s : taken) EXPECT_TRUE(s != a && s != b) << "never-used instances have been idle longer";
  EXPECT_EQ(pool->FetchFromPool<EffectSoundInstance>(), b) << "returned before a";
  EXPECT_EQ(pool->FetchFromPool<EffectSoundInstance>(), a);
  EXPECT_EQ(IdleCount(), 0);
  // Nothing is idle now, so the pool has to make a new child. It stays in the pool afterwards,
  // which is why 16 are idle at the end.
  auto* sixteenth = pool->FetchFromPool<EffectSoundInstance>();
  EXPECT_EQ(MiscExtensions::GetChildren(pool->transform()).size(), 16u);
  sixteenth->StopAndDestroy();
  for (auto* s : taken) s->StopAndDestroy();
  a->StopAndDestroy();
  b->StopAndDestroy();
  EXPECT_EQ(IdleCount(), 16);
}

TEST_F(SoundTest, ImpactFetchMakesAnImpactInstanceWhileEffectsAreIdle) {
  RuntimeSoundPool* pool = Pool();
  auto* impact = pool->FetchFromPool<ImpactSoundInstance>();
  ASSERT_NE(impact, nullptr);
  // The 15 idle effect instances do not serve a request for the impact type, so a sixteenth child
  // is made.
  EXPECT_EQ(MiscExtensions::GetChildren(pool->transform()).size(), 16u);
  impact->StopAndDestroy();
  EXPECT_EQ(pool->InactiveInstances().GetCount<ImpactSoundInstance>(), 1);
}

TEST_F(SoundTest, SceneChangeStopsOnlyNonPersistentSounds) {
  SceneManager::RegisterScene(0, "Lobby", [](Scene&) {});
  SceneManager::RegisterScene(1, "Floor", [](Scene&) {});
  SceneManager::LoadScene(0);
  auto* bank = EffectBank({Clip("loop", 1.0f)});
  std::vector<SoundHandle<EffectSoundInstance>> sounds;
  for (int i = 0; i < 4; ++i) {
    sounds.push_back(EffectSoundBankExtenstions::Play(bank));
    sounds.back()->SetLooping(true);
    // Lets the bank's cooldown pass; without it the next play would be refused and the handle
    // would be empty.
    Frames(1);
  }
  sounds[2]->SetPersistant(true);
  SceneManager::LoadScene(1);
  EXPECT_FALSE(sounds[0]);
  EXPECT_FALSE(sounds[1]);
  EXPECT_FALSE(sounds[3]);
  ASSERT_TRUE(sounds[2]);
  Frames(2);
  EXPECT_TRUE(sounds[2]->audioSource()->isPlaying());
}

TEST_F(SoundTest, StaleHandlesNeverReachTheNextSound) {
  auto* bank = EffectBank({Clip("loop", 1.0f)});
  auto kept = EffectSoundBankExtenstions::Play(bank);
  kept->SetLooping(true);
  // Kept for identity: the handle stops leading to the instance once the play is over, but the
  // object lives on in the pool.
  EffectSoundInstance* instance = kept.get();
  auto copy = kept;
  Frames(1);
  EXPECT_EQ(kept.StopAndDestroy(), nullptr);
  EXPECT_FALSE(copy) << "the play is over";
  // The instance is handed to another sound.
  while (Pool()->InactiveInstances().GetFirstInstance<EffectSoundInstance>() != instance)
    Pool()->FetchFromPool<EffectSoundInstance>();
  // The loop above has drained the queue until this instance is at its front, so the next fetch
  // must give it out.
  auto* other = Pool()->FetchFromPool<EffectSoundInstance>();
  ASSERT_EQ(other, instance);
  other->SetClip(Clip("other", 5.0f))->SetLooping(true)->Play2D();
  copy.StopAndDestroy();
  EXPECT_FALSE(other->IsPooled()) << "an old handle leaves the new sound alone";
}

TEST_F(SoundTest, AnInstanceIsNeverReturnedTwice) {
  RuntimeSoundPool* pool = Pool();
  auto* s = pool->FetchFromPool<EffectSoundInstance>();
  s->StopAndDestroy();
  s->StopAndDestroy();
  // The first stop has already returned the instance. The second stop and this direct return must
  // leave the idle list as it is, or two later fetches could share one instance.
  pool->ReturnToPool(s);
  EXPECT_EQ(IdleCount(), 15);
  EXPECT_EQ(pool->InactiveInstances().GetInstances<EffectSoundInstance>().size(), 15u);
  std::vector<EffectSoundInstance*> all;
  for (int i = 0; i < 15; ++i) all.push_back(pool->FetchFromPool<EffectSoundInstance>());
  std::sort(all.begin(), all.end());
  // Sorting puts equal pointers side by side, so unique reaches the end just when all 15 differ.
  EXPECT_EQ(std::unique(all.begin(), all.end()), all.end()) << "no instance handed out twice";
}

TEST_F(SoundTest, SoundOffRefusesPlaysAndSoundOnResumesLoops) {
  auto* loopBank = EffectBank({Clip("loop", 1.0f)});
  auto* shotBank = EffectBank({Clip("shot", 3.0f)});
  auto loop = EffectSoundBankExtenstions::Play(loopBank);
  loop->SetLooping(true);
  auto shot = EffectSoundBankExtenstions::Play(shotBank);
  Frames(2);
  ASSERT_TRUE(loop->audioSource()->isPlaying());
  Pool()->ClearSound(false);
  EXPECT_FALSE(loop->audioSource()->isPlaying()) << "cut off at once";
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    // A frame passes before each attempt, so it is the switched-off sound that refuses and not the
    // bank's cooldown.
    EXPECT_FALSE(EffectSoundBankExtenstions::Play(shotBank));
  }
  EXPECT_EQ(MiscExtensions::GetChildren(Pool()->transform()).size(), 15u) << "no growth while off";
  Pool()->ClearSound(true);
  Frames(1);
  ASSERT_TRUE(loop);
  EXPECT_TRUE(loop->audioSource()->isPlaying()) << "the kept loop plays on";
  // 2 + 20 + 1 frames are 2.875 s, short of the 3 s clip, so the shot is gone because it was cut
  // and not because it ran out. The loop's handle stays valid through the same pause.
  EXPECT_FALSE(shot) << "the cut one-shot went back to the pool";
  Frames(1);
  EXPECT_TRUE(EffectSoundBankExtenstions::Play(shotBank));
}

TEST_F(SoundTest, SoundOnRightAfterCreationChangesNothingAudible) {
  // Sound is already on here, so switching it on again must have no effect on later plays.
  Pool()->ClearSound(true);
  auto* bank = EffectBank({Clip("dc", 1.0f, 1.0f)});
  auto s = EffectSoundBankExtenstions::Play(bank);
  ASSERT_TRUE(s);
  Frames(2);
  EXPECT_TRUE(s->audioSource()->isPlaying());
}

TEST_F(SoundTest, AnInstanceDestroyedFromOutsideLeavesThePool) {
  RuntimeSoundPool* pool = Pool();
  auto* busy = pool->FetchFromPool<EffectSoundInstance>();
  auto* idle = pool->InactiveInstances().GetFirstInstance<EffectSoundInstance>();
  // Destroying the object bypasses the normal return, so the pool has to drop the instance from
  // its active set, and the idle one below from its idle set.
  Object::DestroyImmediate(busy->gameObject());
  Object::DestroyImmediate(idle->gameObject());
  EXPECT_TRUE(pool->ActiveInstances().empty());
  // 15 less the busy one and the idle one.
  EXPECT_EQ(IdleCount(), 13);
  // 13 fetches use up the idle instances and the fourteenth makes a new one. A leftover entry for
  // a destroyed instance would show up here.
  for (int i = 0; i < 14; ++i) ASSERT_NE(pool->FetchFromPool<EffectSoundInstance>(), nullptr);
  pool->StopNonPersistantSounds();
  EXPECT_EQ(IdleCount(), 14);
}
