#pragma once
#include <vector>

#include "sound/MultiSoundInstance.h"
#include "sound/SequenceSoundBank.h"

// The playing form of a sequence bank: one child per section (repetitions replay the same
// child), walked through in effective positions.
class SequenceSoundInstance : public MultiSoundInstance {
  CO_OBJECT(SequenceSoundInstance, MultiSoundInstance)
 public:
  using SectionData = SequenceSoundBank::SectionData;

  SequenceSoundInstance() = default;

  SequenceSoundInstance* AddSection(const SectionData& sectionData);
  int GetEffectiveSectionCount() const;
  int EffectiveSectionIndex() const { return _effectiveSectionIndex; }
  bool HasNextSection() const { return _effectiveSectionIndex < GetEffectiveSectionCount() - 1; }
  bool HasPreviousSection() const { return _effectiveSectionIndex > 0; }
  SoundInstance* GetCurrentSound() const;
  const SectionData* GetCurrentData() const;
  const SectionData* GetNextData() const;
  void PlayNextSection();
  void PlayPreviousSection();

  void Reset() override;
  void UpdateSound(float deltaTime) override;
  std::string GetStatusString() override;

 private:
  // The section at effective position `n`, or -1.
  int SectionAt(int n) const;
  void PlayCurrent();

  std::vector<SoundHandle<SoundInstance>> _sectionSounds;
  std::vector<SectionData> _sectionData;
  int _effectiveSectionIndex = 0;
};
