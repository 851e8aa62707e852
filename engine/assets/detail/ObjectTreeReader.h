#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class AssetRefCodec;
class Component;
class GameObject;
class Transform;

// Builds object trees from template and scene files. An object is
//   {"name", "tag", "layer", "active", "transform": {"position", "rotation", "scale"},
//    "components": [{"$type": "Health", "$enabled": true, <fields>}], "children": [...]}
// and a nested template is {"template": "Templates/Hand", <the same members, which replace or add>,
//   "overrides": [{"target": "Finger", "component": "Health", "fields": {...}, "active": false}]}.
// Building is two passes: the objects and components first, then every field (so "#path"
// references can point anywhere in the file). Nothing runs hooks: the trees belong to no scene.
class ObjectTreeReader {
 public:
  explicit ObjectTreeReader(std::string source);

  // Pass one: nullptr when the object is left out (reported).
  std::unique_ptr<GameObject> Build(const nlohmann::ordered_json& node);
  // Pass two.
  void ReadFields(AssetRefCodec& refs);
  int Errors() const { return _errors; }

  // Loads and registers a template file's tree; nullptr (registered as broken) when it can't be built.
  static GameObject* LoadTemplate(const std::string& path, const nlohmann::ordered_json& file);
  static bool IsBuilding(const std::string& path);
  // Puts a tree that belongs to nothing under `parent`, keeping its local pose.
  static void Adopt(std::unique_ptr<GameObject> child, Transform* parent);

 private:
  struct Pending {
    Component* component;
    const nlohmann::ordered_json* fields;
    std::string where;
  };
  std::unique_ptr<GameObject> BuildAt(const nlohmann::ordered_json& node, const std::string& path, int depth);
  void Apply(GameObject& go, const nlohmann::ordered_json& node, const std::string& path, int depth, bool nested);
  void ApplyOverrides(GameObject& root, const nlohmann::ordered_json& list, const std::string& path);
  void Fail(const std::string& where, const std::string& problem);

  std::string _source;
  std::vector<Pending> _pending;
  int _errors = 0;
};
