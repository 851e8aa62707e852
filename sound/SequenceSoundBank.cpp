/*
 * Builds a playing sequence from the bank's sections. Fetch takes one SequenceSoundInstance from
 * the pool, adds the sections in order, then applies the mixer group and filters.
 */
#include "sound/SequenceSoundBank.h"

#include <limits>

#include "core/attributes/ClampAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "mathlib/FloatRange.h"
#include "sound/DefaultSoundBankValues.h"
#include "sound/ISoundPool.h"
#include "sound/SequenceSoundInstance.h"

CO_REGISTER(SequenceSoundBank, SoundBank) {}

void SequenceSoundBank::SectionData::Fields(FieldVisitor& v) {
  v.Field("Sound", Sound);
  v.Field("RolloffDistance", RolloffDistance);
  // Applies to RolloffDistance above, with no upper limit.
  AnnotateField(v, ClampAttribute(0, std::numeric_limits<float>::infinity()));
  v.Field("Loop", Loop);
  v.Field("Repititions", Repititions);
  v.Field("Delay", Delay);
  v.Field("_initialized", _initialized);
}

bool SequenceSoundBank::IsPlayable() const {
  for (const auto& s : _sections)
    if (s.Sound.HasValue()) return true;
  return false;
}

SequenceSoundInstance* SequenceSoundBank::Fetch(ISoundPool* soundPool) {
  // Checked before the pool is touched, so a bank with nothing to play takes no instance out.
  if (!IsPlayable()) return nullptr;
  auto* instance = soundPool->FetchFromPool<SequenceSoundInstance>();
  for (auto& s : _sections)
    if (!s.Sound.IsEmpty()) instance->AddSection(s);
  // Must follow the sections, because SetMixerGroup reaches only children already registered.
  // Without a group the children keep their own.
  if (AudioMixerGroup* group = _outputMixer.get()) instance->SetMixerGroup(group);
  AddFilters(instance);
  return instance;
}

void SequenceSoundBank::ApplyDefaultValues() {
  _outputMixer = DefaultSoundBankValues::Instance()->SequenceBank().OutputMixer;
}

void SequenceSoundBank::Fields(FieldVisitor& v) {
  SoundBank::Fields(v);
  _outputMixer.Visit(v, "_outputMixer");
  v.Field("_sections", _sections);
}
