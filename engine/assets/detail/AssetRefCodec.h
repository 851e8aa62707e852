#pragma once
#include <string>
#include <vector>

#include "engine/assets/detail/RefCodec.h"

class GameObject;

// References in asset files: data assets and templates by asset path ("DamageData/Punch",
// "Templates/Enemy"), objects of the same template or scene by "#" and their path: from the
// template's root ("#Torso/Spine1"; "#" is the root itself), or in a scene from a root object's
// name ("#Player/Torso").
class AssetRefCodec : public RefCodec {
 public:
  explicit AssetRefCodec(std::string source) : _source(std::move(source)) {}
  void SetTemplateRoot(GameObject* root) {
    _roots = {root};
    _scene = false;
  }
  void SetSceneRoots(std::vector<GameObject*> roots) {
    _roots = std::move(roots);
    _scene = true;
  }

  nlohmann::ordered_json Encode(Object* obj) override;
  bool Decode(const nlohmann::ordered_json& value, const TypeInfo& type, Object*& out, std::string& error) override;

  // The object or component of `type` on `go`; nullptr with a reason when it has none.
  static Object* Pick(GameObject* go, const TypeInfo& type, const std::string& what, std::string& error);

 private:
  GameObject* Resolve(const std::string& path) const;
  bool PathInContext(GameObject* go, std::string& path) const;
  std::string _source;
  std::vector<GameObject*> _roots;
  bool _scene = false;
};
