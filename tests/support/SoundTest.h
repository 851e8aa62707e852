#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Random.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundInstance.h"
#include "sound/RuntimeSoundPool.h"
#include "support/EngineTest.h"

// Scenes, clocks, the mixer and loaded assets start clean; the mix is captured in memory.
class SoundTest : public EngineTest {
 protected:
  static constexpr int kRate = AudioSystem::kSampleRate;

  void SetUp() override {
    EngineTest::SetUp();
    AudioSystem::ResetState();
    AudioSystem::SetCapture(true);
    Random::InitState(1234);
  }
  void TearDown() override {
    FrameLoop::ResetWorld();
    Resources::UnloadAll();
    AudioSystem::ResetState();
    EngineTest::TearDown();
  }

  // A mono clip holding `value` in every sample.
  AudioClip* Clip(const std::string& name, float seconds, float value = 0.5f) {
    auto clip = AudioClip::Create(name, static_cast<int>(seconds * kRate), 1, kRate);
    for (float& x : clip->mutableData()) x = value;
    _clips.push_back(std::move(clip));
    return _clips.back().get();
  }

  template <class T>
  T* Bank() {
    return ScriptableObject::CreateInstance<T>();
  }
  EffectSoundBank* EffectBank(std::vector<AudioClip*> clips) {
    auto* bank = Bank<EffectSoundBank>();
    bank->SetClips(clips);
    return bank;
  }

  static RuntimeSoundPool* Pool() { return RuntimeSoundPool::Instance(); }
  static int IdleCount() { return Pool()->InactiveInstances().GetCount(); }

  // Frames of 1/8 s: the sound library's timings come out exact.
  static void Frames(int n, float dt = 0.125f) { FrameLoop::RunFrames(n, dt); }

  // Mean of the captured left channel over frames [from, to).
  static double Mean(size_t from, size_t to) {
    const auto& c = AudioSystem::Captured();
    double sum = 0;
    size_t n = 0;
    for (size_t i = from; i < to && 2 * i < c.size(); ++i, ++n) sum += c[2 * i];
    return n ? sum / static_cast<double>(n) : 0.0;
  }

 private:
  std::vector<std::unique_ptr<AudioClip>> _clips;
};
