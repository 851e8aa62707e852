/*
 * Turns the stored layers of a blend bank into a pooled instance ready to be started. Fetch checks
 * that something can play, then adds the filled layers, the mixer group and the filters.
 */
#include "sound/BlendSoundBank.h"

#include <limits>

#include "core/attributes/ClampAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "mathlib/FloatRange.h"
#include "sound/BlendSoundInstance.h"
#include "sound/DefaultSoundBankValues.h"
#include "sound/ISoundPool.h"

CO_REGISTER(BlendSoundBank, SoundBank) {}

void BlendSoundBank::LayerData::Fields(FieldVisitor& v) {
  v.Field("Sound", Sound);
  v.Field("BlendCurve", BlendCurve);
  v.Field("RolloffDistance", RolloffDistance);
  // Annotates the field visited just before it, so this must stay directly after RolloffDistance.
  AnnotateField(v, ClampAttribute(0, std::numeric_limits<float>::infinity()));
  v.Field("Loop", Loop);
  v.Field("_initialized", _initialized);
}

bool BlendSoundBank::IsPlayable() const {
  for (const auto& l : _layers)
    if (l.Sound.HasValue()) return true;
  return false;
}

BlendSoundInstance* BlendSoundBank::Fetch(ISoundPool* soundPool) {
  // Checked before the pool is asked, so an empty bank takes no instance out of it.
  if (!IsPlayable()) return nullptr;
  auto* instance = soundPool->FetchFromPool<BlendSoundInstance>();
  for (auto& l : _layers)
    if (!l.Sound.IsEmpty()) instance->AddLayer(l);
  // With no group assigned the instance's own setting is left untouched.
  if (AudioMixerGroup* group = _outputMixer.get()) instance->SetMixerGroup(group);
  AddFilters(instance);
  return instance;
}

void BlendSoundBank::ApplyDefaultValues() {
  _outputMixer = DefaultSoundBankValues::Instance()->BlendBank().OutputMixer;
}

void BlendSoundBank::Fields(FieldVisitor& v) {
  SoundBank::Fields(v);
  _outputMixer.Visit(v, "_outputMixer");
  v.Field("_layers", _layers);
}
