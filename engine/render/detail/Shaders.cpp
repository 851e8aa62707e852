/*
 * Holds the GLSL bodies for the main, sky and shadow programs and turns a pair of them into a
 * linked GL program. Link sends each stage through Compile, which puts the context's header in
 * front of the body, then attaches, links and drops the stage objects. A GL context must be
 * current. On failure the objects made so far are deleted, the driver's log is reported and 0
 * comes back.
 */
#include "engine/render/detail/Shaders.h"

#include <string>

#include "engine/base/Debug.h"
#include "engine/render/detail/GL.h"
#include "engine/render/detail/GpuContext.h"

namespace Shaders {

// In the usual GL view space, which looks down negative z, negating view.z gives a depth that
// grows with distance, and the fog reads it. The shadow matrix takes world positions, not model
// ones, so it need not change per object.
const char* const kMainVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform mat3 uNormalMatrix;
uniform mat4 uShadowMatrix;
out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUV;
out vec4 vShadowPos;
out float vViewDepth;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  vUV = aUV;
  vShadowPos = uShadowMatrix * world;
  vec4 view = uView * world;
  vViewDepth = -view.z;
  gl_Position = uProj * view;
}
)";

// Shadow coordinates outside the map count as fully lit; inside, nine depth tests are averaged, so
// 3 lit of 9 at strength 0.6 gives 0.6. uPointCount must stay within the 8-entry arrays. A point
// light at half its range contributes a quarter, since the falloff is squared. Emission is added
// after lighting but before fog, so fog hides it too: with start 10, end 50 and depth 20, f is
// 0.75 and a quarter of the result is fog colour.
const char* const kMainFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUV;
in vec4 vShadowPos;
in float vViewDepth;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uMainTex;
uniform int uHasTexture;
uniform int uSdf;
uniform vec4 uOutlineColor;
uniform float uOutlineWidth;
uniform float uSoftness;
uniform vec4 uChannelFactor;
uniform int uHasChannelFactor;
uniform int uLit;
uniform vec3 uAmbient;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform int uPointCount;
uniform vec4 uPointPosRange[8];
uniform vec3 uPointColor[8];
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform sampler2D uShadowMap;
uniform int uShadows;
uniform float uShadowStrength;
layout(location = 0) out vec4 fragColor;

float ShadowFactor(vec3 n) {
  if (uShadows == 0) return 1.0;
  vec3 p = vShadowPos.xyz / vShadowPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float bias = max(0.004 * (1.0 - dot(n, -uLightDir)), 0.0015);
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float lit = 0.0;
  for (int x = -1; x <= 1; x++)
    for (int y = -1; y <= 1; y++)
      lit += (p.z - bias > texture(uShadowMap, p.xy + vec2(float(x), float(y)) * texel).r) ? 0.0 : 1.0;
  lit /= 9.0;
  return mix(1.0, lit, uShadowStrength);
}

void main() {
  vec4 base = uColor * vColor;
  if (uSdf == 1) {
    float d = texture(uMainTex, vUV).r;
    float w = max(fwidth(d), 1e-4);
    // The outline lies between the glyph's edge and uOutlineWidth (distance units) outside it;
    // softness widens the edges' ramps.
    float fill = smoothstep(0.5 - w - uSoftness, 0.5 + w, d);
    if (uOutlineWidth > 0.0) {
      float edge = 0.5 - uOutlineWidth;
      base = vec4(mix(uOutlineColor.rgb, base.rgb, fill), base.a * smoothstep(edge - w - uSoftness, edge + w, d));
    } else {
      base.a *= fill;
    }
    if (base.a < 0.01) discard;
  } else if (uHasTexture == 1) {
    vec4 t = texture(uMainTex, vUV);
    if (uHasChannelFactor == 1) {
      float k = dot(t.rgb, uChannelFactor.xyz);
      t = vec4(k, k, k, t.a);
    }
    base *= t;
  }
  vec3 color = base.rgb;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0) * ShadowFactor(n);
    for (int i = 0; i < uPointCount; i++) {
      vec3 d = uPointPosRange[i].xyz - vWorldPos;
      float dist = length(d);
      float att = clamp(1.0 - dist / uPointPosRange[i].w, 0.0, 1.0);
      light += uPointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * att * att;
    }
    color *= light;
  }
  color += uEmission;
  if (uFog == 1) {
    float f = clamp((uFogEnd - vViewDepth) / max(uFogEnd - uFogStart, 1e-4), 0.0, 1.0);
    color = mix(uFogColor, color, f);
  }
  fragColor = vec4(color, base.a);
}
)";

// A full-screen triangle with a vertical gradient.
const char* const kSkyVertex = R"(
out float vHeight;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vHeight = p.y * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The triangle's top corner lies at y = 3, where vHeight is 2, but the visible part spans 0 to 1,
// so the gradient runs from uBottom to uTop exactly across the screen.
const char* const kSkyFragment = R"(
in float vHeight;
uniform vec3 uTop;
uniform vec3 uBottom;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0)), 1.0); }
)";

// Position sits at location 0 as in the main vertex body, so one vertex setup can serve both.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPosition, 1.0); }
)";

const char* const kShadowFragment = R"(
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

}  // namespace Shaders

namespace {
GLuint Compile(GLenum type, const char* body) {
  // GLSL wants a version line first, so the header precedes the body. GL copies the text in
  // glShaderSource, so src need only live until that call returns.
  std::string src = std::string(GpuContext::ShaderHeader()) + body;
  const char* p = src.c_str();
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Debug::LogError(std::string("render: shader compile failed: ") + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GLuint Shaders::Link(const char* vs, const char* fs) {
  GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
  // Both stages are compiled before this test, so one call logs the errors of both; a stage that
  // did compile is deleted here.
  if (!v || !f) {
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // Attached shaders are only flagged here and GL frees them with the program, so neither path
  // below has to.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    Debug::LogError(std::string("render: shader link failed: ") + log);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}
