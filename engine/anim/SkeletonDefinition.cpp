/*
 * Reads a skeleton file into a flat bone list and builds scene objects from that list. Parse
 * accepts a bone only if its parent is already in the list, so parents come before children.
 * Instantiate relies on that order to link each new object to one it has already made, in a single
 * pass.
 */
#include "engine/anim/SkeletonDefinition.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonFields.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

using json = nlohmann::ordered_json;

namespace {
// Returns false only for a value that is present but malformed. In that case, as with a missing
// key, out is not touched.
bool ReadVector(const json& obj, const char* key, Vector3& out) {
  auto it = obj.find(key);
  if (it == obj.end()) return true;  // optional, stays as given
  if (!it->is_array() || it->size() != 3) return false;
  for (auto& c : *it)
    if (!c.is_number() || !std::isfinite(c.get<float>())) return false;
  out = Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
  return true;
}
}  // namespace

int SkeletonDefinition::IndexOf(const std::string& boneName) const {
  for (size_t i = 0; i < bones.size(); i++)
    if (bones[i].name == boneName) return static_cast<int>(i);
  return -1;
}

void SkeletonDefinition::Instantiate(Transform* parent) const {
  // Runs parallel to bones: made[i] is the transform of bones[i], which lets a parent index be
  // used directly.
  std::vector<Transform*> made;
  made.reserve(bones.size());
  for (auto& b : bones) {
    // The new object goes into the parent's scene; with a null parent, null is passed as the scene
    // and the root bone stays without a parent.
    GameObject* go = GameObject::Create(b.name, parent ? parent->gameObject()->scene() : nullptr);
    Transform* t = go->transform();
    // The parent index must be below the current one, or made is read past its end. With bones
    // hips (-1), spine (0), head (1), head is attached to made[1], the spine.
    t->SetParent(b.parent >= 0 ? made[b.parent] : parent, false);
    t->SetLocalPosition(b.position);
    t->SetLocalRotation(b.rotation);
    made.push_back(t);
  }
}

std::shared_ptr<SkeletonDefinition> SkeletonDefinition::Parse(const std::string& jsonText,
                                                              const std::string& skeletonName, std::string& error) {
  error.clear();
  auto fail = [&](const std::string& what) {
    error = "skeleton '" + skeletonName + "': " + what;
    return nullptr;
  };
  json doc;
  if (Status parsed = JsonFields::Parse(jsonText, "line", doc); !parsed)
    return fail("not valid JSON at " + parsed.message);
  // On a document that is not an object, list is just end(); the test below stops at its first
  // condition, before list is dereferenced.
  auto list = doc.is_object() ? doc.find("bones") : doc.end();
  if (!doc.is_object() || list == doc.end() || !list->is_array() || list->empty())
    return fail("needs a non-empty \"bones\" list");

  auto skeleton = std::make_shared<SkeletonDefinition>();
  skeleton->name = skeletonName;
  for (size_t i = 0; i < list->size(); i++) {
    const json& b = (*list)[i];
    std::string where = "bone " + std::to_string(i);
    if (!b.is_object()) return fail(where + " must be an object");
    Bone bone;
    auto name = b.find("name");
    if (name == b.end() || !name->is_string() || name->get<std::string>().empty()) return fail(where + " needs a name");
    bone.name = name->get<std::string>();
    // Parents are looked up by name, so a duplicate would make the lookup ambiguous.
    if (skeleton->IndexOf(bone.name) >= 0) return fail("bone '" + bone.name + "' appears twice");
    if (auto p = b.find("parent"); p != b.end()) {
      if (!p->is_string()) return fail("bone '" + bone.name + "': \"parent\" must be a bone name");
      // The current bone is not in the list yet, so naming itself or a later bone gives -1 and
      // fails. That rules out cycles. The first bone fails with any parent, since the list is
      // still empty.
      bone.parent = skeleton->IndexOf(p->get<std::string>());
      if (bone.parent < 0) return fail("bone '" + bone.name + "': parent must be listed before it");
    } else if (i > 0) {
      // Together with the parent check this leaves exactly one root, at index 0.
      return fail("bone '" + bone.name + "' needs a parent; only the first bone is the root");
    }
    Vector3 euler;
    if (!ReadVector(b, "position", bone.position) || !ReadVector(b, "rotation", euler) ||
        !ReadVector(b, "tip", bone.tip))
      return fail("bone '" + bone.name + "': position, rotation and tip are [x, y, z]");
    bone.rotation = Quaternion::Euler(euler);
    // Unknown keys are refused, so a misspelt optional key such as "positon" is an error and not
    // silently ignored.
    for (auto& [key, value] : b.items())
      if (key != "name" && key != "parent" && key != "position" && key != "rotation" && key != "tip")
        return fail("bone '" + bone.name + "': unknown key '" + key + "'");
    skeleton->bones.push_back(std::move(bone));
  }
  return skeleton;
}
