#pragma once
class RenderTexture;

// Makes a render target active for a scope and puts back the one that was active before.
class TemporaryActiveRenderTexture {
 public:
  explicit TemporaryActiveRenderTexture(RenderTexture* target);
  ~TemporaryActiveRenderTexture();
  TemporaryActiveRenderTexture(const TemporaryActiveRenderTexture&) = delete;
  TemporaryActiveRenderTexture& operator=(const TemporaryActiveRenderTexture&) = delete;

 private:
  RenderTexture* _originalRenderTexture;
};
