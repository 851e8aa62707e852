/*
 * Stores a material's shader kind, blend mode and queue as members and its other properties in
 * maps keyed by name. Getters fall back to a default for names not set, so callers need not check
 * first. Materials come from Create, from Clone, from JSON files through the registered provider,
 * or from a shared set kept by name.
 */
#include "engine/render/Material.h"

#include <map>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/FileAssets.h"

CO_ENUM_NAMES(ShaderKind, {ShaderKind::Lit, "Lit"}, {ShaderKind::Unlit, "Unlit"});
CO_ENUM_NAMES(BlendMode, {BlendMode::Opaque, "Opaque"}, {BlendMode::Transparent, "Transparent"},
              {BlendMode::Additive, "Additive"});

CO_REGISTER(Material, Object) {}

namespace {
// Materials authored as files ("Materials/HeroBody"), shared by every renderer that names them.
[[maybe_unused]] const bool kMaterialProvider =
    FileAssets<Material>::ProvideJson([](const nlohmann::ordered_json& j, const std::string& path) {
      // The name comes from the last part of the path and is set before the JSON fields are
      // applied.
      auto m = Material::Create();
      m->SetName(AssetPaths::BaseName(path));
      JsonFields::FromJson(j, *m, path + ".json");
      return m;
    });
}  // namespace

void Material::Fields(FieldVisitor& v) {
  v.Field("shader", _shader);
  v.Field("blendMode", _blend);
  v.Field("renderQueue", _renderQueue);
  // Colour and emission live in the colour map rather than in members of their own, so they are
  // visited through a getter value and a setter.
  v.Property("color", color(), [this](Color c) { SetColor(c); });
  v.Property("emission", GetColor("_EmissionColor"), [this](Color c) { SetColor("_EmissionColor", c); });
}

Material::Material() { SetName("Material"); }
Material::Material(ShaderKind shader, Color color) : Material() {
  _shader = shader;
  SetColor(color);
}
Material::~Material() = default;

std::shared_ptr<Material> Material::Create(ShaderKind shader, Color color) {
  return std::make_shared<Material>(shader, color);
}

// Returns the same material for the same name, so a change made through one holder shows for all
// of them. The static map keeps a reference, and the material outlives its users.
std::shared_ptr<Material> Material::SharedTransparentUnlit(const std::string& name) {
  static std::map<std::string, std::shared_ptr<Material>> made;
  // Indexing inserts a null entry for a new name, and the reference lets the code below fill that
  // entry in place.
  std::shared_ptr<Material>& m = made[name];
  if (!m) {
    m = Create(ShaderKind::Unlit);
    m->SetName(name);
    m->SetBlendMode(BlendMode::Transparent);
  }
  return m;
}

// The property maps are copied, so later edits to either material leave the other alone, but the
// textures themselves stay shared. A new property member must be added here too or clones will
// lose it. "Body" becomes "Body (Instance)".
std::shared_ptr<Material> Material::Clone() const {
  auto m = std::make_shared<Material>();
  m->SetName(name() + " (Instance)");
  m->_shader = _shader;
  m->_blend = _blend;
  m->_renderQueue = _renderQueue;
  m->_colors = _colors;
  m->_vectors = _vectors;
  m->_floats = _floats;
  m->_textures = _textures;
  m->_keywords = _keywords;
  return m;
}

bool Material::HasProperty(const std::string& name) const {
  // These four names count as present even when nothing has been stored under them.
  return name == "_Color" || name == "_MainTex" || name == "_EmissionColor" || name == "_ChannelFactor" ||
         _colors.count(name) || _vectors.count(name) || _floats.count(name) || _textures.count(name);
}

Color Material::GetColor(const std::string& name) const {
  auto it = _colors.find(name);
  if (it != _colors.end()) return it->second;
  // An unset "_Color" reads as white, so it does not tint; other unset colours, emission included,
  // read as zero.
  return name == "_Color" ? Color::white : Color(0, 0, 0, 0);
}
void Material::SetColor(const std::string& name, Color c) { _colors[name] = c; }

Vector4 Material::GetVector(const std::string& name) const {
  auto it = _vectors.find(name);
  return it != _vectors.end() ? it->second : Vector4();
}
void Material::SetVector(const std::string& name, Vector4 v) { _vectors[name] = v; }

float Material::GetFloat(const std::string& name) const {
  auto it = _floats.find(name);
  return it != _floats.end() ? it->second : 0.0f;
}
void Material::SetFloat(const std::string& name, float v) { _floats[name] = v; }

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& name) const {
  auto it = _textures.find(name);
  // Null stands both for a name never set and for one set to null, though HasProperty reports true
  // for the latter because its entry exists.
  return it != _textures.end() ? it->second : nullptr;
}
void Material::SetTexture(const std::string& name, std::shared_ptr<Texture2D> t) { _textures[name] = std::move(t); }

void Material::EnableKeyword(const std::string& keyword) { _keywords[keyword] = true; }
// Stores false instead of erasing, which IsKeywordEnabled treats the same as a keyword never
// mentioned.
void Material::DisableKeyword(const std::string& keyword) { _keywords[keyword] = false; }
bool Material::IsKeywordEnabled(const std::string& keyword) const {
  auto it = _keywords.find(keyword);
  return it != _keywords.end() && it->second;
}
