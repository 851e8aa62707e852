/*
 * Applies a camera's screen effects with one full-screen triangle. Start links the program, and
 * Apply then gathers the settings, copies the camera's rectangle of colour and depth into a
 * texture target, and draws back over the screen target while reading the copy. The program, the
 * copy and the last views used for motion blur sit in one static state, which Stop frees and
 * resets. All of it needs the GL context to be current.
 */
#include "engine/render/detail/PostPass.h"

#include <algorithm>
#include <array>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/AmbientOcclusion.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/detail/GL.h"
#include "engine/render/detail/Shaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// Vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3): one triangle that covers the whole
// viewport with no vertex buffer and no diagonal seam.
const char* const kVertex = R"(
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Everything in one pass: the copy is read once per tap, and a camera with no effect skips it.
const char* const kFragment = R"(
uniform sampler2D uColor;
uniform sampler2D uDepth;
uniform vec2 uScreen;
uniform vec4 uRect;
uniform mat4 uInvProj;
uniform mat4 uProj;
uniform mat4 uInvViewProj;
uniform mat4 uPrevViewProj;
uniform int uAo;
uniform float uAoIntensity;
uniform float uAoExponent;
uniform float uAoBias;
uniform float uAoRadius;
uniform float uAoBleed;
uniform float uExposure;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uFilter;
uniform float uVignette;
uniform float uBlur;
layout(location = 0) out vec4 fragColor;

vec3 ViewPos(vec2 uv) {
  float d = texture(uDepth, uv).r;
  vec4 p = uInvProj * vec4(uv * 2.0 - 1.0, d * 2.0 - 1.0, 1.0);
  return p.xyz / p.w;
}

float Occlusion(vec2 uv) {
  float d = texture(uDepth, uv).r;
  if (d >= 1.0) return 0.0;
  vec3 p = ViewPos(uv);
  vec4 q = uProj * vec4(p + vec3(uAoRadius, 0.0, 0.0), 1.0);
  float r = abs((q.x / q.w) * 0.5 + 0.5 - uv.x);
  // A small rotation per pixel of a 4 x 4 tile breaks the taps' pattern up.
  vec2 cell = mod(floor(gl_FragCoord.xy), 4.0);
  float a0 = (cell.x * 4.0 + cell.y) * 0.3927;
  float occ = 0.0;
  for (int i = 0; i < 8; i++) {
    float a = a0 + float(i) * 2.3999;
    float s = (float(i) + 1.0) / 8.0;
    vec2 off = vec2(cos(a), sin(a)) * r * s * vec2(1.0, uScreen.x / uScreen.y);
    vec3 sp = ViewPos(uv + off);
    float dz = sp.z - p.z;
    if (dz > uAoBias && dz < uAoRadius * uAoBleed) occ += clamp((dz - uAoBias) / uAoRadius, 0.0, 1.0);
  }
  return occ / 8.0;
}

void main() {
  vec2 uv = gl_FragCoord.xy / uScreen;
  vec3 c = texture(uColor, uv).rgb;
  if (uBlur > 0.0) {
    float d = texture(uDepth, uv).r;
    vec4 world = uInvViewProj * vec4(uv * 2.0 - 1.0, d * 2.0 - 1.0, 1.0);
    vec4 prev = uPrevViewProj * vec4(world.xyz / world.w, 1.0);
    vec2 v = (uv - (prev.xy / prev.w * 0.5 + 0.5)) * uBlur;
    float len = length(v);
    if (len > 0.04) v *= 0.04 / len;
    vec2 lo = uRect.xy / uScreen, hi = (uRect.xy + uRect.zw) / uScreen;
    vec3 sum = c;
    for (int i = 1; i < 8; i++) sum += texture(uColor, clamp(uv - v * (float(i) / 7.0 - 0.5), lo, hi)).rgb;
    c = sum / 8.0;
  }
  if (uAo != 0) c *= mix(1.0, pow(1.0 - Occlusion(uv), uAoExponent), uAoIntensity);
  c *= exp2(uExposure) * uFilter;
  float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
  c = mix(vec3(luma), c, 1.0 + uSaturation);
  c = (c - 0.5) * (1.0 + uContrast) + 0.5;
  vec2 local = (gl_FragCoord.xy - uRect.xy) / uRect.zw - 0.5;
  c *= 1.0 - uVignette * smoothstep(0.3, 0.75, length(local));
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// The id stays 0 until the program links, and Apply does nothing while it is 0. The locations have
// no value before Start fills them.
struct Program {
  GLuint id = 0;
  GLint color, depth, screen, rect, invProj, proj, invViewProj, prevViewProj, ao, aoIntensity, aoExponent, aoBias,
      aoRadius, aoBleed, exposure, contrast, saturation, filter, vignette, blur;
};

// Last frame's view of each camera that drew with motion blur; cameras are few.
struct PreviousView {
  int camera = 0;
  Matrix4x4 viewProj;
};

struct State {
  Program p;
  GLuint vao = 0;
  GLuint fbo = 0, colorTex = 0, depthTex = 0;
  int w = 0, h = 0;
  // Slots are filled in turn, so a ninth camera replaces the one that took its slot longest ago.
  std::array<PreviousView, 8> previous{};
  size_t previousNext = 0;
};
State& S() {
  static State s;
  return s;
}

// GL reads sixteen floats in a row from m00, column by column, so the matrix has to keep that
// memory order.
void UniformMatrix(GLint loc, const Matrix4x4& m) { glUniformMatrix4fv(loc, 1, GL_FALSE, &m.m00); }

GLuint Texture(GLint internal, GLenum format, GLenum type, int w, int h) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, type, nullptr);
  // Only level 0 exists. The default minifying filter expects mipmaps and would leave the texture
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

void FreeTarget() {
  if (S().fbo) glDeleteFramebuffers(1, &S().fbo);
  if (S().colorTex) glDeleteTextures(1, &S().colorTex);
  if (S().depthTex) glDeleteTextures(1, &S().depthTex);
  // Zeroed names make a second call harmless and tell EnsureTarget to build again.
  S().fbo = S().colorTex = S().depthTex = 0;
  S().w = S().h = 0;
}

// The copy the pass reads, as large as the screen target.
void EnsureTarget(int w, int h) {
  // The textures are remade only when the screen size changes, not for each camera.
  if (S().fbo && S().w == w && S().h == h) return;
  FreeTarget();
  S().w = w;
  S().h = h;
  S().colorTex = Texture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, w, h);
  // A depth blit needs equal formats on both sides, so this has to match the depth format of the
  // pipeline's screen target.
  S().depthTex = Texture(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, w, h);
  glGenFramebuffers(1, &S().fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, S().fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, S().colorTex, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, S().depthTex, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Last frame's view of the camera (this frame's on its first), and this frame's kept for the next.
Matrix4x4 SwapPreviousView(int camera, const Matrix4x4& now) {
  for (PreviousView& v : S().previous)
    if (v.camera == camera) {
      const Matrix4x4 before = v.viewProj;
      v.viewProj = now;
      return before;
    }
  PreviousView& slot = S().previous[S().previousNext];
  S().previousNext = (S().previousNext + 1) % S().previous.size();
  slot = {camera, now};
  // With no earlier view the camera gets its current one, so the shader finds no motion and the
  // first frame has no blur.
  return now;
}

}  // namespace

namespace PostPass {

bool Start() {
  Program& p = S().p;
  p.id = Shaders::Link(kVertex, kFragment);
  if (!p.id) return false;
  // A uniform that the GLSL compiler dropped gives -1, and GL ignores values set at -1.
  auto L = [&](const char* n) { return glGetUniformLocation(p.id, n); };
  p.color = L("uColor");
  p.depth = L("uDepth");
  p.screen = L("uScreen");
  p.rect = L("uRect");
  p.invProj = L("uInvProj");
  p.proj = L("uProj");
  p.invViewProj = L("uInvViewProj");
  p.prevViewProj = L("uPrevViewProj");
  p.ao = L("uAo");
  p.aoIntensity = L("uAoIntensity");
  p.aoExponent = L("uAoExponent");
  p.aoBias = L("uAoBias");
  p.aoRadius = L("uAoRadius");
  p.aoBleed = L("uAoBleed");
  p.exposure = L("uExposure");
  p.contrast = L("uContrast");
  p.saturation = L("uSaturation");
  p.filter = L("uFilter");
  p.vignette = L("uVignette");
  p.blur = L("uBlur");
  // Holds no attributes, but a core profile context draws only with a vertex array bound.
  glGenVertexArrays(1, &S().vao);
  return true;
}

void Stop() {
  if (S().p.id) glDeleteProgram(S().p.id);
  if (S().vao) glDeleteVertexArrays(1, &S().vao);
  FreeTarget();
  // Also clears the program id and the remembered views, so Apply does nothing until the next
  // Start.
  S() = State();
}

void Apply(const Camera& cam, unsigned screenFbo, int screenW, int screenH, const Rect& pr) {
  if (!S().p.id) return;
  const PostProcessSettings s = PostProcessVolume::Evaluate(cam.transform()->position());
  const AmbientOcclusion* ao = cam.gameObject()->GetComponent<AmbientOcclusion>();
  const bool occlusion = ao && ao->IsActive();
  const Matrix4x4 proj = cam.projectionMatrix();
  const Matrix4x4 viewProj = proj * cam.worldToCameraMatrix();
  // Done before the early return below, so the stored view stays fresh while no effect is on.
  // Otherwise, switching blur on would compare with a view from long ago and smear the first
  // frame.
  const Matrix4x4 previous = SwapPreviousView(cam.GetInstanceID(), viewProj);
  if (!occlusion && s.IsNeutral()) return;

  EnsureTarget(screenW, screenH);
  const GLint x = static_cast<GLint>(pr.x), y = static_cast<GLint>(pr.y);
  // The far edges are truncated, not the size: x 10.5 with width 20.5 covers 10 to 31, and a
  // neighbour starting at 31 meets it without a gap.
  const GLint x1 = static_cast<GLint>(pr.x + pr.width), y1 = static_cast<GLint>(pr.y + pr.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, S().fbo);
  // A pass can't sample the target it draws to, hence the copy. Both rectangles are the same, so
  // the shader finds its pixel at gl_FragCoord / uScreen. A blit that includes depth has to use
  // GL_NEAREST.
  glBlitFramebuffer(x, y, x1, y1, x, y, x1, y1, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
  glViewport(x, y, x1 - x, y1 - y);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  // The result replaces the camera's pixels instead of mixing with them.
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);

  const Program& p = S().p;
  glUseProgram(p.id);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, S().colorTex);
  glUniform1i(p.color, 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, S().depthTex);
  glUniform1i(p.depth, 1);
  glUniform2f(p.screen, static_cast<float>(screenW), static_cast<float>(screenH));
  glUniform4f(p.rect, pr.x, pr.y, pr.width, pr.height);
  UniformMatrix(p.invProj, proj.inverse());
  UniformMatrix(p.proj, proj);
  UniformMatrix(p.invViewProj, viewProj.inverse());
  // The shader rebuilds a pixel's world position from its depth and projects it with this matrix;
  // the shift on screen is the motion to blur along. Only camera movement shows up, as the world
  // point is taken to be at rest.
  UniformMatrix(p.prevViewProj, previous);
  glUniform1i(p.ao, occlusion ? 1 : 0);
  // Without occlusion, ao may be null and the shader skips the branch that reads these.
  if (occlusion) {
    glUniform1f(p.aoIntensity, std::clamp(ao->intensity, 0.0f, 1.0f));
    glUniform1f(p.aoExponent, std::max(ao->exponent, 0.0f));
    glUniform1f(p.aoBias, ao->bias);
    // The shader divides by the radius, so it is kept above zero.
    glUniform1f(p.aoRadius, std::max(ao->offset, 1e-3f));
    glUniform1f(p.aoBleed, std::max(ao->bleed, 1.0f));
  }
  // Neutral values are 0 here: exposure 1 doubles the colour, contrast spreads it around 0.5, and
  // saturation -1 leaves only grey.
  glUniform1f(p.exposure, s.exposure);
  glUniform1f(p.contrast, s.contrast);
  glUniform1f(p.saturation, s.saturation);
  glUniform3f(p.filter, s.colorFilter.r, s.colorFilter.g, s.colorFilter.b);
  glUniform1f(p.vignette, s.vignette);
  // At 0 the blur is skipped. Otherwise eight samples are averaged along the motion, which is cut
  // to 0.04 of the screen's texture range.
  glUniform1f(p.blur, s.motionBlur);
  glBindVertexArray(S().vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Unit 0 is made active again because later texture binds, such as those in Texture, go to
  // whichever unit is active.
  glActiveTexture(GL_TEXTURE0);
  // Depth writes have to be on again, since a later depth clear obeys the mask.
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace PostPass
