#pragma once
#include <cstdint>

#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"

// An offscreen colour target with a depth buffer, drawn into by a camera.
class RenderTexture : public Object {
  CO_OBJECT(RenderTexture, Object)
 public:
  RenderTexture() : RenderTexture(256, 256, 24) {}
  RenderTexture(int width, int height, int depth);
  ~RenderTexture() override;

  int width() const { return _width; }
  int height() const { return _height; }
  int depth() const { return _depth; }
  // Makes the GPU target; false without GL.
  bool Create();
  void Release();
  bool IsCreated() const;

  // The target that pixel reads come from; nullptr is the screen.
  static RenderTexture* active();
  static void SetActive(RenderTexture* target);

  // Render layer.
  unsigned GpuFramebuffer();
  unsigned GpuColorTexture();

 private:
  int _width, _height, _depth;
  unsigned _fbo = 0, _color = 0, _depthRb = 0;
  uint64_t _gpuGeneration = 0;
};
