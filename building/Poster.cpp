#include "building/Poster.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(Poster, Behaviour) {}

void Poster::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_upperPosters", _upperPosters);
  v.Field("_lowerPosters", _lowerPosters);
  v.Field("_isUpperLevel", _isUpperLevel);
}

// Picks its picture once; the component has nothing to do afterwards, so it switches itself off
// (the poster stays on the wall).
void Poster::Start() {
  const std::vector<std::shared_ptr<Material>>& pictures = _isUpperLevel ? _upperPosters : _lowerPosters;
  if (Renderer* renderer = GetComponent<Renderer>(); renderer && !pictures.empty())
    renderer->SetSharedMaterial(pictures[static_cast<size_t>(Random::Range(0, static_cast<int>(pictures.size())))]);
  SetEnabled(false);
}
