#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

class Texture2D;

// How a material is shaded: lit by the scene's lights and fog, or flat.
enum class ShaderKind { Lit, Unlit };
// How it is blended: opaque, alpha-blended or added.
enum class BlendMode { Opaque, Transparent, Additive };

// Shading settings and named properties ("_Color", "_MainTex", "_EmissionColor", "_ChannelFactor").
// Shared between renderers through std::shared_ptr; a renderer's material() is its own copy.
class Material : public Object, public std::enable_shared_from_this<Material> {
  CO_OBJECT(Material, Object)
 public:
  Material();
  explicit Material(ShaderKind shader, Color color = Color::white);
  ~Material() override;

  static std::shared_ptr<Material> Create(ShaderKind shader = ShaderKind::Lit, Color color = Color::white);
  // The engine's own see-through unlit material of that name (particles, sprites, text, trails,
  // overlay), made once and shared.
  static std::shared_ptr<Material> SharedTransparentUnlit(const std::string& name);
  std::shared_ptr<Material> Clone() const;
  // A material file ("Materials/HeroBody.json", no "$type"): "shader", "blendMode", "renderQueue",
  // "color" and "emission" ("_EmissionColor"); reference fields load it by its asset path.
  void Fields(FieldVisitor& v) override;

  ShaderKind shader() const { return _shader; }
  void SetShader(ShaderKind s) { _shader = s; }
  BlendMode blendMode() const { return _blend; }
  void SetBlendMode(BlendMode b) { _blend = b; }
  bool isTransparent() const { return _blend != BlendMode::Opaque; }
  // Draw order within the transparent pass; larger later.
  int renderQueue() const { return _renderQueue; }
  void SetRenderQueue(int q) { _renderQueue = q; }

  // "_Color".
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  // "_MainTex".
  std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }

  bool HasProperty(const std::string& name) const;
  // Unset properties read as their defaults: white for "_Color", else black / zero / none.
  Color GetColor(const std::string& name) const;
  void SetColor(const std::string& name, Color c);
  Vector4 GetVector(const std::string& name) const;
  void SetVector(const std::string& name, Vector4 v);
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float v);
  std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;
  void SetTexture(const std::string& name, std::shared_ptr<Texture2D> t);

  void EnableKeyword(const std::string& keyword);
  void DisableKeyword(const std::string& keyword);
  bool IsKeywordEnabled(const std::string& keyword) const;

  bool HasVector(const std::string& name) const { return _vectors.count(name) != 0; }

 private:
  ShaderKind _shader = ShaderKind::Lit;
  BlendMode _blend = BlendMode::Opaque;
  int _renderQueue = 0;
  std::map<std::string, Color> _colors;
  std::map<std::string, Vector4> _vectors;
  std::map<std::string, float> _floats;
  std::map<std::string, std::shared_ptr<Texture2D>> _textures;
  std::map<std::string, bool> _keywords;
};
