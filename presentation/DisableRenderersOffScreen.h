#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Renderer;
class Transform;

// Keeps weak devices light: the renderers of an object far from the visible part of the building are
// switched off. It looks a few times a second on real time (hit-stops do not stop it), less often
// when the object is clearly on screen or far off.
class DisableRenderersOffScreen : public Behaviour {
  CO_OBJECT(DisableRenderersOffScreen, Behaviour)
 public:
  // Renderers already switched off by other code stay off when the object comes back.
  void SetVisible(bool isVisible);
  bool AreRenderersVisible() const { return _renderersAreVisible; }
  void Update() override;
  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Check();

  float delay = 0.33f;
  float _extraSize = 0.0f;
  Ref<Transform> _centerTransform;
  float counter = 0.0f;
  std::vector<Ref<Renderer>> _renderers;
  std::vector<Ref<Renderer>> _frozenRenderers;
  bool _renderersAreVisible = true;
};
