/*
 * Moves the car along z each frame, shifts it back by one loop length when it passes the end, and
 * eases the engine volume according to the camera's x position.
 */
#include "building/LoopingCar.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/CameraManager.h"

CO_REGISTER(LoopingCar, Behaviour) {}

void LoopingCar::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_loopEndZ", _loopEndZ);
  v.Field("_zSpeed", _zSpeed);
  v.Field("_zLoopLength", _zLoopLength);
}

void LoopingCar::Start() { _audio = Ref<AudioSource>(GetComponentInChildren<AudioSource>()); }

void LoopingCar::Update() {
  const float dt = Time::deltaTime();
  Vector3 p = transform()->position();
  p.z += _zSpeed * dt;
  // Shifting by the loop length keeps the overshoot: at speed -10, end -2 and length 7, a car at
  // -2.1 continues from 4.9.
  if (_zSpeed < 0.0f && p.z < _loopEndZ) p.z += _zLoopLength;
  else if (_zSpeed >= 0.0f && p.z > _loopEndZ) p.z -= _zLoopLength;
  transform()->SetPosition(p);
  AudioSource* audio = _audio.get();
  if (!audio) return;
  const CameraManager* camera = CameraManager::Instance();
  const bool farRight = camera && camera->transform()->position().x > p.x + 10.0f;
  // Falling from 0.11 to silence takes 5.5 seconds, and rising back about 1.6. Without a camera
  // the volume heads for 0.11.
  audio->SetVolume(farRight ? Mathf::MoveTowards(audio->volume(), 0.0f, 0.02f * dt)
                            : Mathf::MoveTowards(audio->volume(), 0.11f, 0.07f * dt));
}
