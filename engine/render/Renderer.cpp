/*
 * Keeps the list of enabled renderers and each renderer's materials. Materials are shared until
 * material() or materials() is called, which swaps in a private clone and marks it in _ownCopy;
 * setting shared materials clears those marks. _ownCopy must keep the same length as _materials.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/base/HoleList.h"
#include "engine/render/Material.h"
#include "engine/render/detail/SharedAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/detail/SceneRuntime.h"

CO_ENUM_NAMES(ShadowCastingMode, {ShadowCastingMode::Off, "Off"}, {ShadowCastingMode::On, "On"},
              {ShadowCastingMode::TwoSided, "TwoSided"}, {ShadowCastingMode::ShadowsOnly, "ShadowsOnly"});

CO_REGISTER(Renderer, Component) {}

namespace {
// Enabled renderers in the order they came.
HoleList<Renderer>& Registry() {
  static HoleList<Renderer> r;
  return r;
}
}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() {
  if (_listed) Registry().Remove(_slot);
}

const std::vector<Renderer*>& Renderer::All() {
  return Registry().Closed([](Renderer* x) -> size_t& { return x->_slot; });
}

// _slot is valid only while _listed is true, so the flag guards each removal and makes repeated
// calls harmless.
void Renderer::OnEnable() {
  if (_listed) return;
  Registry().Add(this, _slot);
  _listed = true;
}
void Renderer::OnDisable() {
  if (!_listed) return;
  Registry().Remove(_slot);
  _listed = false;
}

void Renderer::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  SceneRuntime::EnabledChanged(this);
}

bool Renderer::isVisible() const { return _enabled && IsAlive() && gameObject() && gameObject()->activeInHierarchy(); }

std::shared_ptr<Material> Renderer::sharedMaterial() const { return _materials.empty() ? nullptr : _materials[0]; }

// Replaces the first material only and keeps the others.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (_materials.empty()) {
    _materials.push_back(std::move(m));
    _ownCopy.push_back(false);
  } else {
    _materials[0] = std::move(m);
    _ownCopy[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  _materials = std::move(m);
  _ownCopy.assign(_materials.size(), false);
}

// If two renderers share a material, the first call here clones it for this one and the other
// keeps the original; further calls return the same clone.
Material* Renderer::material() {
  if (_materials.empty()) SetSharedMaterial(Material::Create());
  if (!_ownCopy[0]) {
    _materials[0] = _materials[0] ? _materials[0]->Clone() : Material::Create();
    _ownCopy[0] = true;
  }
  return _materials[0].get();
}

// Unlike with material(), an empty list stays empty.
std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  for (size_t i = 0; i < _materials.size(); i++) {
    if (!_ownCopy[i]) {
      _materials[i] = _materials[i] ? _materials[i]->Clone() : Material::Create();
      _ownCopy[i] = true;
    }
    out.push_back(_materials[i].get());
  }
  return out;
}

Material* Renderer::MaterialAt(int i) const {
  if (_materials.empty()) return nullptr;
  // Indices out of range are clamped: with two materials, 5 gives the last and -3 the first.
  size_t k = std::min(static_cast<size_t>(std::max(i, 0)), _materials.size() - 1);
  return _materials[k].get();
}

void Renderer::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v.Field("enabled", _enabled);
  v.Field("shadowCastingMode", _shadowCasting);
  v.Field("receiveShadows", _receiveShadows);
  v.Field("sortingOrder", _sortingOrder);
  // Materials are shared assets: the list holds the same materials, by identity.
  std::vector<Material*> mats;
  for (auto& m : _materials) mats.push_back(m.get());
  v.Field("materials", mats);
  std::vector<std::shared_ptr<Material>> kept;
  for (Material* m : mats) kept.push_back(SharedAsset(m));
  // Assigning only on a real change keeps the _ownCopy marks when a visitor merely reads;
  // otherwise the next material() would clone again, and pointers already handed out could go
  // stale.
  if (kept != _materials) SetSharedMaterials(std::move(kept));
}
