/*
 * Plays sections in order by moving _effectiveSectionIndex over effective positions, where a
 * section takes one position per repetition. SectionAt turns a position into an index for
 * _sectionSounds and _sectionData, which AddSection fills in step. UpdateSound drives playback: it
 * moves on when the current child ends, or earlier for a negative delay, and finishes after the
 * last position.
 */
#include "sound/SequenceSoundInstance.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "sound/EffectSoundInstance.h"

CO_REGISTER(SequenceSoundInstance, MultiSoundInstance) {}

SequenceSoundInstance* SequenceSoundInstance::AddSection(const SectionData& sectionData) {
  SoundInstance* sound = sectionData.Sound.Fetch(_soundPool);
  // A nested grouped bank with nothing to play gives no section.
  if (!sound) return this;
  auto* effect = dynamic_cast<EffectSoundInstance*>(sound);
  if (effect) effect->SetLooping(sectionData.Loop);
  sound->SetDelay(sectionData.Delay);
  // The child must stay with the sequence after it ends, since a repetition or a step back plays
  // it again.
  sound->SetAutoDestroy(false);
  // Only a plain clip takes the section's rolloff; a sound fetched from a bank keeps its own.
  if (sectionData.Sound.IsClip() && effect)
    effect->SetRolloffDistance(sectionData.RolloffDistance.Min(), sectionData.RolloffDistance.Max());
  // Both lists grow together, and only after a successful fetch, so one index fits both.
  _sectionSounds.emplace_back(sound);
  _sectionData.push_back(sectionData);
  RegisterChildSound(sound);
  return this;
}

int SequenceSoundInstance::GetEffectiveSectionCount() const {
  int count = 0;
  // Repetitions of 2 and 3 with a looping section between them give 2 + 1 + 3 = 6 positions.
  for (const auto& s : _sectionData) count += s.EffectiveRepititions();
  return count;
}

int SequenceSoundInstance::SectionAt(int n) const {
  int total = 0;
  for (size_t k = 0; k < _sectionData.size(); ++k) {
    total += _sectionData[k].EffectiveRepititions();
    // With counts 2, 1 and 3, positions 0 and 1 give section 0, position 2 gives 1, positions 3 to
    // 5 give 2, and 6 gives -1.
    if (total > n) return static_cast<int>(k);
  }
  return -1;
}

SoundInstance* SequenceSoundInstance::GetCurrentSound() const {
  int k = SectionAt(_effectiveSectionIndex);
  // Can be null for a valid position too, when the child has gone back to the pool.
  return k < 0 ? nullptr : _sectionSounds[static_cast<size_t>(k)].get();
}

const SequenceSoundInstance::SectionData* SequenceSoundInstance::GetCurrentData() const {
  int k = SectionAt(_effectiveSectionIndex);
  return k < 0 ? nullptr : &_sectionData[static_cast<size_t>(k)];
}

const SequenceSoundInstance::SectionData* SequenceSoundInstance::GetNextData() const {
  // The next position may be the same section again, when it has repetitions left.
  int k = SectionAt(_effectiveSectionIndex + 1);
  return k < 0 ? nullptr : &_sectionData[static_cast<size_t>(k)];
}

void SequenceSoundInstance::PlayCurrent() {
  if (SoundInstance* current = GetCurrentSound())
    current->Play(_positionMode, _followTransform.get(), transform()->position());
}

void SequenceSoundInstance::PlayNextSection() {
  if (_effectiveSectionIndex >= GetEffectiveSectionCount() - 1) return;
  if (SoundInstance* current = GetCurrentSound()) {
    // Rewound before the index moves, because GetCurrentSound depends on the index and the next
    // position may replay this very child.
    current->Pause();
    current->Rewind();
  }
  ++_effectiveSectionIndex;
  PlayCurrent();
}

void SequenceSoundInstance::PlayPreviousSection() {
  if (_effectiveSectionIndex <= 0) return;
  if (SoundInstance* current = GetCurrentSound()) {
    current->Pause();
    current->Rewind();
  }
  --_effectiveSectionIndex;
  PlayCurrent();
}

void SequenceSoundInstance::Reset() {
  MultiSoundInstance::Reset();
  _sectionSounds.clear();
  _sectionData.clear();
  _effectiveSectionIndex = 0;
}

void SequenceSoundInstance::UpdateSound(float deltaTime) {
  MultiSoundInstance::UpdateSound(deltaTime);
  // The base update or a lost follow target may have ended this sound, and its sections must not
  // be driven after that.
  if (IsPooled() || StopIfFollowTargetLost()) return;
  if (_state == State::Playing) {
    SoundInstance* current = GetCurrentSound();
    const int n = _effectiveSectionIndex;
    const int count = GetEffectiveSectionCount();
    // A section whose child went back to the pool on its own counts as finished.
    const bool currentFinished = !current || current->HasFinished();
    if (currentFinished) {
      if (n < count - 1) PlayNextSection();
      else Finish();
    } else if (n < count - 1) {
      const SectionData* next = GetNextData();
      auto* effect = dynamic_cast<EffectSoundInstance*>(current);
      // With a next delay of -0.5, the next section starts once less than 0.5 seconds remain. The
      // current child is not paused, so the two overlap. A child that is not an effect instance
      // has no such early start.
      if (next && next->Delay < 0.0f && effect && effect->TimeRemaining() < std::fabs(next->Delay)) {
        ++_effectiveSectionIndex;
        PlayCurrent();
      }
    }
    if (!_hasFinished) {
      // Looked up again because the index may have moved above.
      if (SoundInstance* now = GetCurrentSound()) {
        if (!now->IsPlaying()) now->Play(_positionMode, _followTransform.get(), transform()->position());
        // Refreshed on each update so that changes to the group reach the current child: 0.5 under
        // a parent at 0.8 gives 0.4.
        now->SetParentMultipliers(_volumeMultiplier * _parentVolumeMultiplier,
                                  _pitchMultiplier * _parentPitchMultiplier);
      }
    }
  }
  if (IsPooled()) return;
  // Without auto-destroy, a finished sequence stays handed out and can be stepped back.
  if (_hasFinished && _autoDestroy) StopAndDestroy();
}

std::string SequenceSoundInstance::GetStatusString() {
  const SectionData* data = GetCurrentData();
  const int count = GetEffectiveSectionCount();
  if (!data) return _effectiveSectionIndex < count ? "No sections" : "Finished";
  return data->Sound.GetName() + " (" + std::to_string(_effectiveSectionIndex + 1) + "/" + std::to_string(count) + ")";
}
