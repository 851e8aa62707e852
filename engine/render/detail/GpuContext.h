#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// One vertex as the shaders read it.
struct GpuVertex {
  Vector3 position;
  Vector3 normal;
  Color color = Color::white;
  Vector2 uv;
};

// Whether a GL context is current, and which one: GPU objects made under an older context are
// never deleted through a newer one.
namespace GpuContext {
bool Available();
uint64_t Generation();
bool IsCurrent(uint64_t generation);
void Begin();  // a context was made current
void End();    // it is about to go
// Attribute layout of GpuVertex on the bound vertex array and buffer.
void SetVertexLayout();
// Shader source header for this context: desktop GL 3.3 or GLES 3.0.
const char* ShaderHeader();
void SetEmbedded(bool gles);
}  // namespace GpuContext
