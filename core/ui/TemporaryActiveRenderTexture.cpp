/*
 * Saves the active render target before switching to another, so that destruction restores it and
 * nested scopes unwind in order.
 */
#include "core/ui/TemporaryActiveRenderTexture.h"

#include "engine/render/RenderTexture.h"

TemporaryActiveRenderTexture::TemporaryActiveRenderTexture(RenderTexture* target)
    : _originalRenderTexture(RenderTexture::active()) {
  RenderTexture::SetActive(target);
}

TemporaryActiveRenderTexture::~TemporaryActiveRenderTexture() { RenderTexture::SetActive(_originalRenderTexture); }
