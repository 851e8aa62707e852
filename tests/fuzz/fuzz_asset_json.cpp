// Feeds arbitrary bytes to the JSON asset loader: as a data asset's fields, as a record, and as a
// template object tree. Every input must be reported or read, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/detail/AssetRefCodec.h"
#include "engine/assets/detail/ObjectTreeReader.h"
#include "engine/base/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace {
// A small enum for the asset's enum field. Its names are registered outside the unnamed namespace,
// and input text other than "A" or "B" tries the unknown-name path.
enum class FuzzKind { A, B };
}
CO_ENUM_NAMES(FuzzKind, {FuzzKind::A, "A"}, {FuzzKind::B, "B"});

namespace {
// A plain record without a base class. It is read on its own as a whole document, and also nested
// in the asset, singly and in a list.
struct FuzzRange {
  float min = 0, max = 0;
  void Fields(FieldVisitor& v) {
    v.Field("min", min);
    v.Field("max", max);
  }
};
}  // namespace

// Covers many kinds of field in one asset: numbers, text, an enum, vectors, colours, records,
// nested lists, a fixed-size array and a reference to another asset.
class FuzzAsset : public ScriptableObject {
  CO_OBJECT(FuzzAsset, ScriptableObject)
 public:
  bool b = false;
  int i = 0;
  uint8_t u = 0;
  float f = 0;
  std::string s;
  FuzzKind k = FuzzKind::A;
  Vector3 v;
  Color c;
  Color32 c32;
  Vector2Int cell;
  FuzzRange r;
  std::vector<FuzzRange> rs;
  std::vector<std::vector<int>> nested;
  std::array<float, 2> pair{};
  Ref<FuzzAsset> other;
  void Fields(FieldVisitor& vis) override {
    vis.Field("b", b);
    vis.Field("i", i);
    vis.Field("u", u);
    vis.Field("f", f);
    vis.Field("s", s);
    vis.Field("k", k);
    vis.Field("v", v);
    vis.Field("c", c);
    vis.Field("c32", c32);
    vis.Field("cell", cell);
    vis.Field("r", r);
    vis.Field("rs", rs);
    vis.Field("nested", nested);
    vis.Field("pair", pair);
    vis.Field("other", other);
  }
};
CO_REGISTER(FuzzAsset, ScriptableObject) {}

// A component for the object tree, with references to a transform and a game object as well as a
// plain number.
class FuzzPart : public Behaviour {
  CO_OBJECT(FuzzPart, Behaviour)
 public:
  int hp = 0;
  Ref<Transform> target;
  Ref<GameObject> spawn;
  void Fields(FieldVisitor& v) override {
    v.Field("hp", hp);
    v.Field("target", target);
    v.Field("spawn", spawn);
  }
};
CO_REGISTER(FuzzPart, Behaviour) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The static's initializer runs once per process, so the log echo is turned off for the first
  // input and stays off.
  static bool quiet = [] {
    Debug::SetEcho(false);
    return true;
  }();
  (void)quiet;
  // The input is not null-terminated, so the length is passed along; zero bytes inside it are
  // kept.
  std::string text(reinterpret_cast<const char*>(data), size);
  nlohmann::ordered_json j;
  if (!JsonFields::Parse(text, "fuzz.json", j)) return 0;

  auto* asset = ScriptableObject::CreateInstance<FuzzAsset>();
  // The one parsed document is read in three ways whatever its shape, so mismatched types and
  // missing fields are part of the test.
  JsonFields::FromJson(j, *asset, "fuzz.json");
  FuzzRange r;
  JsonFields::FromJson(j, r, "fuzz.json");
  JsonFields::ToText(JsonFields::ToJson(*asset));

  ObjectTreeReader reader("fuzz.json");
  if (auto root = reader.Build(j)) {
    AssetRefCodec refs("fuzz.json");
    // Set after the tree is built and before its fields are read, so that references into the tree
    // have a root to be looked up from.
    refs.SetTemplateRoot(root.get());
    reader.ReadFields(refs);
    Object::DestroyImmediate(root.get());
  }
  // One process runs a great many inputs, so the objects made for each are destroyed before
  // returning.
  Object::DestroyImmediate(asset);
  return 0;
}
