#pragma once
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

class Camera;
class Material;
struct DrawList;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Base of everything drawn: enabled flag, shadow flags, materials. material() makes this
// renderer's own copy on first use; sharedMaterial() is the one others may share.
class Renderer : public Component {
  CO_OBJECT(Renderer, Component)
 public:
  Renderer();
  ~Renderer() override;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object, and alive.
  bool isVisible() const;

  ShadowCastingMode shadowCastingMode() const { return _shadowCasting; }
  void SetShadowCastingMode(ShadowCastingMode m) { _shadowCasting = m; }
  bool receiveShadows() const { return _receiveShadows; }
  void SetReceiveShadows(bool r) { _receiveShadows = r; }
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int o) { _sortingOrder = o; }

  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);
  // This renderer's own copy of its first material (made from the shared one on first use).
  Material* material();
  void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
  // Own copies of every material.
  std::vector<Material*> materials();

  // World-space bounds of what it draws.
  virtual Bounds bounds() const { return Bounds(); }

  // Render layer: adds this frame's draws.
  virtual void CollectDraws(DrawList& /*out*/, const Camera& /*camera*/) {}

  void Fields(FieldVisitor& v) override;

  // Every renderer on an active object with its flag set, in enable order.
  static const std::vector<Renderer*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool IsEnabledFlag() const override { return _enabled; }
  // The draw material for slot i (the last one when there are fewer).
  Material* MaterialAt(int i) const;

 private:
  bool _enabled = true;
  bool _listed = false;
  size_t _slot = 0;  // in the list of enabled renderers
  ShadowCastingMode _shadowCasting = ShadowCastingMode::On;
  bool _receiveShadows = true;
  int _sortingOrder = 0;
  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<bool> _ownCopy;
};
