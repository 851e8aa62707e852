/*
 * Rewrites the cloth's per-vertex distance limits once, at start.
 */
#include "character/ClothHack.h"

#include <vector>

#include "engine/base/Debug.h"
#include "engine/physics/Cloth.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(ClothHack, Behaviour) {}

void ClothHack::Start() {
  Cloth* cloth = GetComponent<Cloth>();
  if (!cloth) {
    Debug::LogWarning("cloth hack: no cloth on this object", this);
    return;
  }
  // Edits a local copy, which takes effect only through SetCoefficients below. The loop runs to
  // its size, so a smaller cloth is never indexed past its end.
  std::vector<ClothSkinningCoefficient> coefficients = cloth->coefficients();
  for (size_t i = 0; i < coefficients.size(); i++) {
    const bool pinned = i == 0 || i == 1 || i == 4 || i == 5;
    coefficients[i].maxDistance = pinned ? 0.0f : kFreeDistance;
  }
  cloth->SetCoefficients(std::move(coefficients));
}
