/*
 * Disables the renderer found on its own object, or does nothing without one.
 */
#include "presentation/HideRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(HideRenderer, Behaviour) {}

void HideRenderer::Start() {
  if (Renderer* r = GetComponent<Renderer>()) r->SetEnabled(false);
}
