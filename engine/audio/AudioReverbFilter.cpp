/*
 * Keeps the reverb's settings as plain fields and copies the whole set into one persistent stage
 * at each sync. A preset is a bulk write into those fields, so a later edit to one field is heard
 * while the stored preset name stays the same.
 */
#include "engine/audio/AudioReverbFilter.h"

#include "engine/base/FieldVisitor.h"

CO_REGISTER(AudioReverbFilter, AudioFilter) {}

void AudioReverbFilter::SetReverbPreset(AudioReverbPreset preset) {
  _reverbPreset = preset;
  // User writes nothing, so switching to it keeps the previous preset's values as a starting
  // point.
  if (preset == AudioReverbPreset::User) return;
  ReverbEffect::Parameters p = ReverbEffect::ForPreset(preset);
  dryLevel = p.dryLevel;
  room = p.room;
  roomHF = p.roomHF;
  roomLF = p.roomLF;
  decayTime = p.decayTime;
  decayHFRatio = p.decayHFRatio;
  reflectionsLevel = p.reflectionsLevel;
  reflectionsDelay = p.reflectionsDelay;
  reverbLevel = p.reverbLevel;
  reverbDelay = p.reverbDelay;
  hfReference = p.hfReference;
  lfReference = p.lfReference;
  diffusion = p.diffusion;
  density = p.density;
}

void AudioReverbFilter::Fields(FieldVisitor& v) {
  AudioFilter::Fields(v);
  // If this came after decayTime, a file giving both would lose its own decayTime to the preset's.
  v.Property("reverbPreset", _reverbPreset, [this](AudioReverbPreset p) { SetReverbPreset(p); });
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
  v.Field("hfReference", hfReference);
  v.Field("lfReference", lfReference);
  v.Field("diffusion", diffusion);
  v.Field("density", density);
}

AudioEffect* AudioReverbFilter::SyncedEffect() {
  // A new setting must be copied here as well as in SetReverbPreset() and Fields(), or the stage
  // gets that parameter's default.
  ReverbEffect::Parameters p;
  p.dryLevel = dryLevel;
  p.room = room;
  p.roomHF = roomHF;
  p.roomLF = roomLF;
  p.decayTime = decayTime;
  p.decayHFRatio = decayHFRatio;
  p.reflectionsLevel = reflectionsLevel;
  p.reflectionsDelay = reflectionsDelay;
  p.reverbLevel = reverbLevel;
  p.reverbDelay = reverbDelay;
  p.hfReference = hfReference;
  p.lfReference = lfReference;
  p.diffusion = diffusion;
  p.density = density;
  _stage.SetParameters(p);
  return &_stage;
}
