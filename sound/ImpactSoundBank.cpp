/*
 * Sets up a pooled impact instance whose volume follows the speed of the hit, while pitch is drawn
 * at random. It also copies the shared impact defaults into a bank and adds the velocity range to
 * the visited fields.
 */
#include "sound/ImpactSoundBank.h"

#include <algorithm>
#include <limits>

#include "core/attributes/ClampAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "engine/math/Mathf.h"
#include "mathlib/FloatRange.h"
#include "sound/DefaultSoundBankValues.h"
#include "sound/ISoundPool.h"
#include "sound/ImpactSoundInstance.h"

CO_REGISTER(ImpactSoundBank, SingleSoundBank) {}

ImpactSoundInstance* ImpactSoundBank::Fetch(ISoundPool* soundPool, float impactVelocity) {
  auto* instance = soundPool->FetchFromPool<ImpactSoundInstance>();
  instance->SetClip(GetNextClip());
  // A negative speed is stored as 0.
  instance->SetImpactVelocity(std::max(0.0f, impactVelocity));
  instance->SetVelocityRange(_velocityRange.Min(), _velocityRange.Max());
  instance->SetRolloffDistance(_rolloffDistance.Min(), _rolloffDistance.Max());
  instance->SetMixerGroup(_outputMixer.get());
  // Speed 6 in a range of 2 to 10 gives t = 0.5, so volumes 0.2 to 0.8 yield 0.5. Speeds outside
  // the range take the nearest end.
  float t = Mathf::InverseLerp(_velocityRange.Min(), _velocityRange.Max(), impactVelocity);
  instance->SetBaseVolume(Mathf::Lerp(_volumeRange.Min(), _volumeRange.Max(), t));
  instance->SetBasePitch(_pitchRange.ChooseRandom());
  AddFilters(instance);
  return instance;
}

void ImpactSoundBank::ApplyDefaultValues() {
  const ImpactSoundBankData& d = DefaultSoundBankValues::Instance()->ImpactBank();
  _volumeRange = d.VolumeRange;
  _pitchRange = d.PitchRange;
  _rolloffDistance = d.RolloffDistance;
  _velocityRange = d.VelocityRange;
  _cooldown = d.Cooldown;
  _outputMixer = d.OutputMixer;
  _clipSelection = d.ClipSelection;
}

void ImpactSoundBank::Fields(FieldVisitor& v) {
  SingleSoundBank::Fields(v);
  v.Field("_velocityRange", _velocityRange);
  // Applies to the field visited just before, so it must directly follow _velocityRange.
  AnnotateField(v, ClampAttribute(0, std::numeric_limits<float>::infinity()));
}
