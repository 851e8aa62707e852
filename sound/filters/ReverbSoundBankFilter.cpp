/*
 * Holds a full set of reverb settings plus a preset and copies them onto an audio reverb
 * component. A filter is built from defaults, from a preset over those defaults, or from
 * individual values under the User preset. Push then selects the preset first and writes the
 * individual values after it.
 */
#include "sound/filters/ReverbSoundBankFilter.h"

ReverbSoundBankFilter::ReverbSoundBankFilter(AudioReverbPreset preset) : ComponentSoundBankFilter(true) {
  // Has to come before the assignment below, because Reset puts the preset back to User.
  Reset();
  reverbPreset = preset;
}

ReverbSoundBankFilter::ReverbSoundBankFilter(int dryLevel, int room, int roomHF, int roomLF, float decayTime,
                                             float decayHFRatio, int reflectionsLevel, float reflectionsDelay,
                                             int reverbLevel, float reverbDelay, int HFReference, int LFReference,
                                             float diffusion, float density)
    : ComponentSoundBankFilter(true),
      reverbPreset(AudioReverbPreset::User),
      dryLevel(dryLevel),
      room(room),
      roomHF(roomHF),
      roomLF(roomLF),
      decayTime(decayTime),
      decayHFRatio(decayHFRatio),
      reflectionsLevel(reflectionsLevel),
      reflectionsDelay(reflectionsDelay),
      reverbLevel(reverbLevel),
      reverbDelay(reverbDelay),
      HFReference(HFReference),
      LFReference(LFReference),
      diffusion(diffusion),
      density(density) {}

void ReverbSoundBankFilter::Reset() {
  reverbPreset = AudioReverbPreset::User;
  dryLevel = 0;
  room = 0;
  roomHF = 0;
  roomLF = 0;
  decayTime = 1.0f;
  decayHFRatio = 0.5f;
  // In millibels this is -100 dB, so the reflections are practically silent by default, while the
  // levels set to 0 are passed at full strength.
  reflectionsLevel = -10000;
  reflectionsDelay = 0.0f;
  reverbLevel = 0;
  reverbDelay = 0.04f;
  HFReference = 5000;
  LFReference = 250;
  diffusion = 100.0f;
  density = 100.0f;
}

void ReverbSoundBankFilter::Fields(FieldVisitor& v) {
  // Visits the enabled flag ahead of the reverb's own values.
  SoundBankFilter::Fields(v);
  v.Field("reverbPreset", reverbPreset);
  v.Field("dryLevel", dryLevel);
  v.Field("room", room);
  v.Field("roomHF", roomHF);
  v.Field("roomLF", roomLF);
  v.Field("decayTime", decayTime);
  v.Field("decayHFRatio", decayHFRatio);
  v.Field("reflectionsLevel", reflectionsLevel);
  v.Field("reflectionsDelay", reflectionsDelay);
  v.Field("reverbLevel", reverbLevel);
  v.Field("reverbDelay", reverbDelay);
  v.Field("HFReference", HFReference);
  v.Field("LFReference", LFReference);
  v.Field("diffusion", diffusion);
  v.Field("density", density);
}

void ReverbSoundBankFilter::Push(AudioReverbFilter& component) const {
  // Selected only when it differs, so repeated pushes do not set the same preset again. It comes
  // first so that the values below are the last thing written to the component, whichever preset
  // is chosen.
  if (component.reverbPreset() != reverbPreset) component.SetReverbPreset(reverbPreset);
  // Levels and reference frequencies are whole numbers here and floats on the component, hence the
  // casts.
  component.dryLevel = static_cast<float>(dryLevel);
  component.room = static_cast<float>(room);
  component.roomHF = static_cast<float>(roomHF);
  component.roomLF = static_cast<float>(roomLF);
  component.decayTime = decayTime;
  component.decayHFRatio = decayHFRatio;
  component.reflectionsLevel = static_cast<float>(reflectionsLevel);
  component.reflectionsDelay = reflectionsDelay;
  component.reverbLevel = static_cast<float>(reverbLevel);
  component.reverbDelay = reverbDelay;
  component.hfReference = static_cast<float>(HFReference);
  component.lfReference = static_cast<float>(LFReference);
  component.diffusion = diffusion;
  component.density = density;
}
