/*
 * Stateless helpers over transforms, registered types, rectangles, bounds, raw bytes and text.
 * Each call computes its answer from its arguments and the current state of the engine, and
 * nothing is kept between calls. The current-assembly type query logs a line and then hands over
 * to the script-assembly one; the others do not depend on each other.
 */
#include "core/extensions/MiscExtensions.h"

#include <algorithm>

#include "core/strings/Utf8.h"
#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace MiscExtensions {
std::vector<Transform*> GetChildren(const Transform* transform) {
  std::vector<Transform*> out;
  out.reserve(static_cast<size_t>(transform->childCount()));
  for (int i = 0; i < transform->childCount(); i++) out.push_back(transform->GetChild(i));
  return out;
}

void SmartDestroy(Object* obj) { Object::Destroy(obj); }

std::vector<const TypeInfo*> GetAllSubtypesInScriptAssemblies(const TypeInfo& type) {
  std::vector<const TypeInfo*> out;
  // The registry's answer can include the queried type itself, which is dropped by comparing
  // descriptor addresses, not names.
  for (const TypeInfo* t : TypeInfo::AllAssignableTo(type))
    if (t != &type) out.push_back(t);
  return out;
}

std::vector<const TypeInfo*> GetAllSubtypesInCurrentAssembly(const TypeInfo& type) {
  // Every registered type lives in the one program.
  Debug::Log("corner-office");
  return GetAllSubtypesInScriptAssemblies(type);
}

std::string GetPath(const GameObject* go) {
  // The null test has to come first, since IsAlive is called through the pointer.
  if (!go || !go->IsAlive()) return "NULL";
  std::vector<const GameObject*> chain;
  for (const Transform* t = go->transform(); t; t = t->parent()) chain.push_back(t->gameObject());
  Scene* scene = go->scene();
  std::string path = scene ? scene->name() : std::string();
  // The climb gathered the object first and the root last, so reading it backwards gives
  // root-to-object order. Object C under B under root A in scene S gives "S/A/B/C"; without a
  // scene it is "/A/B/C".
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += "/" + (*it)->name();
  return path;
}

// Nothing is clamped: with xMin 10 and width 20, x = 15 gives 0.25 and x = 40 gives 1.5. Width and
// height must not be zero.
Vector2 GetNormalizedPosition(const Rect& rect, const Vector2& position) {
  return Vector2((position.x - rect.xMin()) / rect.width, (position.y - rect.yMin()) / rect.height);
}

float GetVolume(const Bounds& bounds) {
  const Vector3 size = bounds.size();
  return size.x * size.y * size.z;
}

bool AreBytesTheSame(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  if (&a == &b) return true;
  // This has to precede std::equal, which reads as many bytes from b as a holds.
  if (a.size() != b.size()) return false;
  return std::equal(a.begin(), a.end(), b.begin());
}

bool ContainsCaseInsensitive(const std::string& text, const std::string& part) {
  auto upper = [](const std::string& s) {
    // Whole code points are mapped, so a character of several bytes is never split.
    auto cps = Utf8::Decode(s);
    for (auto& c : cps) c = Utf8::ToUpper(c);
    return cps;
  };
  const auto t = upper(text), p = upper(part);
  return std::search(t.begin(), t.end(), p.begin(), p.end()) != t.end();
}

std::string ToStringUnformatted(const std::array<uint8_t, 16>& guid) {
  static const char* const kHex = "0123456789abcdef";
  std::string out;
  out.reserve(32);
  // The high half of each byte goes first, so 0x3f becomes "3f".
  for (uint8_t b : guid) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}
}  // namespace MiscExtensions
