#include "core/extensions/MiscExtensions.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace MiscExtensions {
std::vector<Transform*> GetChildren(const Transform* transform) {
  std::vector<Transform*> out;
  out.reserve(static_cast<size_t>(transform->childCount()));
  for (int i = 0; i < transform->childCount(); i++) out.push_back(transform->GetChild(i));
  return out;
}

void SmartDestroy(Object* obj) { Object::Destroy(obj); }
}  // namespace MiscExtensions
