#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class AudioSource;

// A cut scene that ends by itself: after its delay (counted from a tenth of a second into the
// scene) the wipe closes around the hero, and the scene's sound sinks while it closes.
class SkipSceneAfterTime : public Behaviour {
  CO_OBJECT(SkipSceneAfterTime, Behaviour)
 public:
  bool HasSkipped() const { return _hasSkipped; }
  void Fields(FieldVisitor& v) override;
  void Update() override;

 private:
  float delay = 10.0f;
  bool _hasSkipped = false;
  std::vector<Ref<AudioSource>> _audioSources;
};
