#include "sound/SingleSoundBank.h"

#include <algorithm>
#include <limits>

#include "core/attributes/ClampAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "engine/audio/AudioClip.h"
#include "mathlib/FloatRange.h"
#include "mathlib/MathUtils.h"
#include "mathlib/RandomUtils.h"
#include "sound/SoundClips.h"

CO_REGISTER(SingleSoundBank, SoundBank) {}

void SingleSoundBank::SetClips(const std::vector<AudioClip*>& audioClips) {
  _audioClips.clear();
  for (AudioClip* clip : audioClips) _audioClips.emplace_back(clip);
}

// The choice must end: a clamped sequence that has reached an empty last entry (or an unknown
// mode) would never yield a clip, so after count + 1 tries there is none. A random draw hits a
// clip with a chance of at least 1/count each time; it gets more tries, so a list with gaps does
// not fall silent by bad luck (64 x count tries miss with a chance below e^-64).
AudioClip* SingleSoundBank::GetNextClip() {
  bool anyClip = std::any_of(_audioClips.begin(), _audioClips.end(), [](const Ref<AudioClip>& c) { return bool(c); });
  if (!anyClip) return nullptr;
  const size_t count = _audioClips.size();
  const size_t tries = _clipSelection == ClipSelectionMode::Random ? 64 * count : count + 1;
  for (size_t i = 0; i < tries; ++i)
    if (AudioClip* clip = ChooseClip(_audioClips)) return clip;
  return nullptr;
}

AudioClip* SingleSoundBank::ChooseClip(const std::vector<Ref<AudioClip>>& clips) {
  const int count = static_cast<int>(clips.size());
  switch (_clipSelection) {
    case ClipSelectionMode::Random: return RandomUtils::Choose(clips).get();
    case ClipSelectionMode::Shuffle:
      if (!_shuffleBag) _shuffleBag = std::make_unique<ShuffleBag<Ref<AudioClip>>>(clips);
      return _shuffleBag->GetNext().get();
    case ClipSelectionMode::ClampedSequence: {
      int i = _clipIndex++;
      return clips[static_cast<size_t>(std::min(i, count - 1))].get();
    }
    case ClipSelectionMode::LoopingSequence: {
      int i = _clipIndex++;
      return clips[static_cast<size_t>(MathUtils::WrapIndex(i, count))].get();
    }
  }
  return nullptr;
}

void SingleSoundBank::OnValidate() {
  _shuffleBag.reset();
  _clipIndex = 0;
}

void SingleSoundBank::OnEnable() {
  SoundBank::OnEnable();
  _shuffleBag.reset();
  _clipIndex = 0;
}

void SingleSoundBank::Fields(FieldVisitor& v) {
  SoundBank::Fields(v);
  v.Field("_volumeRange", _volumeRange);
  AnnotateField(v, ClampAttribute(0, 1));
  v.Field("_pitchRange", _pitchRange);
  v.Field("_rolloffDistance", _rolloffDistance);
  AnnotateField(v, ClampAttribute(0, std::numeric_limits<float>::infinity()));
  v.Field("_cooldown", _cooldown);
  _outputMixer.Visit(v, "_outputMixer");
  v.Field("_clipSelection", _clipSelection);
  SoundClips::Visit(v, "_audioClips", _audioClips);
  v.Field("audioText", audioText);
}
