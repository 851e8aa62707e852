/*
 * Makes an offscreen colour target, with optional depth, when its GPU names are first asked for,
 * and remembers which GL context they belong to. Names from another context count as not created,
 * so Create makes new ones.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/render/detail/GL.h"
#include "engine/render/detail/GpuContext.h"

CO_REGISTER(RenderTexture, Object) {}

namespace {
RenderTexture* g_active = nullptr;
}

// Sizes are forced into 1..8192: 0 x 9000 becomes 1 x 8192.
RenderTexture::RenderTexture(int width, int height, int depth)
    : _width(std::clamp(width, 1, 8192)), _height(std::clamp(height, 1, 8192)), _depth(depth) {
  SetName("RenderTexture");
}

RenderTexture::~RenderTexture() {
  if (g_active == this) g_active = nullptr;
  Release();
}

bool RenderTexture::IsCreated() const { return _fbo && GpuContext::IsCurrent(_gpuGeneration); }

bool RenderTexture::Create() {
  if (IsCreated()) return true;
  if (!GpuContext::Available()) return false;
  _gpuGeneration = GpuContext::Generation();
  glGenTextures(1, &_color);
  glBindTexture(GL_TEXTURE_2D, _color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // No mipmaps are made, and GL's default minifying filter would need them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &_fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
  // Any positive depth gives the same 24-bit depth and 8-bit stencil buffer.
  if (_depth > 0) {
    glGenRenderbuffers(1, &_depthRb);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthRb);
  }
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) {
    Debug::LogError("render texture: framebuffer incomplete");
    // Clears the names, so IsCreated stays false and the next use tries again.
    Release();
  }
  return ok;
}

void RenderTexture::Release() {
  // In a newer context the old numbers may name other objects, so they are forgotten, not deleted.
  if (_fbo && GpuContext::IsCurrent(_gpuGeneration)) {
    glDeleteFramebuffers(1, &_fbo);
    glDeleteTextures(1, &_color);
    if (_depthRb) glDeleteRenderbuffers(1, &_depthRb);
  }
  _fbo = _color = _depthRb = 0;
}

RenderTexture* RenderTexture::active() { return g_active; }
void RenderTexture::SetActive(RenderTexture* target) { g_active = target; }

// The call that makes the target leaves framebuffer 0 bound, so fetch the name before binding a
// target.
unsigned RenderTexture::GpuFramebuffer() { return Create() ? _fbo : 0; }
unsigned RenderTexture::GpuColorTexture() { return Create() ? _color : 0; }
