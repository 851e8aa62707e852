/*
 * Supplies neutral sound filter behaviour: empty hooks and volume and pitch multipliers of 1, so a
 * subclass defines only what it changes.
 */
#include "audio/filters/SoundBankFilter.h"

#include "engine/base/FieldVisitor.h"

void SoundBankFilter::OnAdded(EffectSoundInstance*) {}
void SoundBankFilter::OnRemoved(EffectSoundInstance*) {}
void SoundBankFilter::Update(float) {}
void SoundBankFilter::Reset() {}
float SoundBankFilter::GetVolumeMultiplier(float, float) { return 1.0f; }
float SoundBankFilter::GetPitchMultiplier(float, float) { return 1.0f; }
void SoundBankFilter::Fields(FieldVisitor& v) { v.Field("_isEnabled", _isEnabled); }
