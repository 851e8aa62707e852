#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class ParticleSystem;
class TextMesh;

// Keeps a particle system's emission box as wide as a text, so particles rise from its letters.
class ParticlesFromText : public Behaviour {
  CO_OBJECT(ParticlesFromText, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  Ref<TextMesh> _text;
  float _textScale = 1.0f;
  Ref<ParticleSystem> _particles;
};
