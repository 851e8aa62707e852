/*
 * Each frame turns elapsed time into a 0 to 1 progress and sets volume and pitch from the curves
 * at that point.
 */
#include "presentation/SoundToCurve.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

CO_REGISTER(SoundToCurve, Behaviour) {}

void SoundToCurve::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_volumeCurve", _volumeCurve);
  v.Field("_pitchCurve", _pitchCurve);
  v.Field("_time", _time);
}

void SoundToCurve::Start() { _audioSource = Ref<AudioSource>(GetComponent<AudioSource>()); }

void SoundToCurve::Update() {
  // Tested before counting, so the curves' end values are applied a frame before the switch-off,
  // and a zero _time stops here without a division.
  if (_counter >= _time) {
    SetEnabled(false);
    return;
  }
  _counter += Time::deltaTime();
  const float p = Mathf::Clamp01(_counter / _time);
  if (AudioSource* audio = _audioSource.get()) {
    audio->SetVolume(_volumeCurve.Evaluate(p));
    audio->SetPitch(_pitchCurve.Evaluate(p));
  }
}
