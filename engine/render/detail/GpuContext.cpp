/*
 * Holds what the render layer knows of its GL context: whether there is one, a count that Begin
 * raises, and whether shaders need the embedded header.
 */
#include "engine/render/detail/GpuContext.h"

#include <cstddef>

#include "engine/render/detail/GL.h"

namespace {
bool g_available = false;
uint64_t g_generation = 0;
bool g_gles = false;
}  // namespace

namespace GpuContext {
bool Available() { return g_available; }
uint64_t Generation() { return g_generation; }
// Objects made under generation 1 fail this test after End, and again after the next Begin, which
// makes the count 2.
bool IsCurrent(uint64_t generation) { return g_available && generation == g_generation; }
void Begin() {
  g_available = true;
  g_generation++;
}
void End() { g_available = false; }

// The vertex array remembers the buffer bound during these calls, so refilling that buffer later
// needs no new layout.
void SetVertexLayout() {
  const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
}

const char* ShaderHeader() {
  return g_gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}
void SetEmbedded(bool gles) { g_gles = gles; }
}  // namespace GpuContext
