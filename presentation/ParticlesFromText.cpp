/*
 * Reads the text's bounds every frame and writes their width into the particle shape, so a change
 * of wording is followed without any call from outside.
 */
#include "presentation/ParticlesFromText.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Bounds.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(ParticlesFromText, Behaviour) {}

void ParticlesFromText::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_text", _text);
  v.Field("_textScale", _textScale);
}

void ParticlesFromText::Start() { _particles = Ref<ParticleSystem>(GetComponent<ParticleSystem>()); }

void ParticlesFromText::Update() {
  ParticleSystem* particles = _particles.get();
  TextMesh* text = _text.get();
  if (!particles || !text) return;
  // Only x is written: a text 4 wide with a scale of 0.5 gives a box 2 wide.
  particles->shape.boxSize.x = text->textBounds().size().x * _textScale;
}
