/*
 * Draws the frame into an offscreen screen target and copies it to the window at the end.
 * RenderAll goes through the active cameras by depth; for each, RenderCamera collects a draw list,
 * renders the sun's shadow map, clears the target, draws opaque and then transparent items, and
 * applies the post effects. The interface callback and the overlay follow, and Present does the
 * final copy. GL objects live in one static state between Start and Stop, and the passes hand GL
 * state on to each other, so their order matters.
 */
#include "engine/render/detail/RenderPipeline.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/GL.h"
#include "engine/render/detail/GpuContext.h"
#include "engine/render/detail/OverlayList.h"
#include "engine/render/detail/PostPass.h"
#include "engine/render/detail/Shaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// Uniform locations of the one program that draws both scene and screen items. They have no value
// until Start has linked it.
struct MainProgram {
  GLuint id = 0;
  GLint model, view, proj, normalMatrix, shadowMatrix, color, emission, mainTex, hasTexture, sdf, outlineColor,
      outlineWidth, softness, channelFactor, hasChannelFactor, lit, ambient, lightDir, lightColor, pointCount,
      pointPosRange, pointColor, fog, fogColor, fogStart, fogEnd, shadowMap, shadows, shadowStrength;
};

struct State {
  bool started = false;
  MainProgram main;
  GLuint sky = 0, skyTop = 0, skyBottom = 0;
  GLuint shadow = 0;
  GLint shadowModel = 0, shadowViewProj = 0;
  GLuint emptyVao = 0;
  // One set of buffers for all frame geometry: each upload replaces the last, so a draw has to be
  // issued before the next upload.
  GLuint dynVao = 0, dynVbo = 0, dynEbo = 0;
  GLuint whiteTex = 0;
  GLuint screenFbo = 0, screenColor = 0, screenDepth = 0;
  int screenW = 0, screenH = 0;
  GLuint shadowFbo = 0, shadowTex = 0;
  static constexpr int kShadowSize = 2048;
};
// The module's state, made on first use.
State& S() {
  static State s;
  return s;
}

void MakeScreenTarget(int w, int h) {
  // Storage can't keep its content across a resize, so the old target goes and the new one starts
  // black.
  if (S().screenFbo) {
    glDeleteFramebuffers(1, &S().screenFbo);
    glDeleteRenderbuffers(1, &S().screenColor);
    glDeleteRenderbuffers(1, &S().screenDepth);
  }
  // A window may report a size of 0, for which no complete framebuffer could be made.
  S().screenW = std::max(w, 1);
  S().screenH = std::max(h, 1);
  glGenFramebuffers(1, &S().screenFbo);
  glGenRenderbuffers(1, &S().screenColor);
  glGenRenderbuffers(1, &S().screenDepth);
  glBindRenderbuffer(GL_RENDERBUFFER, S().screenColor);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, S().screenW, S().screenH);
  glBindRenderbuffer(GL_RENDERBUFFER, S().screenDepth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, S().screenW, S().screenH);
  glBindFramebuffer(GL_FRAMEBUFFER, S().screenFbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, S().screenColor);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, S().screenDepth);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void MakeShadowTarget() {
  glGenTextures(1, &S().shadowTex);
  glBindTexture(GL_TEXTURE_2D, S().shadowTex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, State::kShadowSize, State::kShadowSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &S().shadowFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, S().shadowFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, S().shadowTex, 0);
  GLenum none = GL_NONE;
  // There is no colour attachment, so colour output and reads are switched off to make a
  // depth-only framebuffer complete.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// No transpose: the matrix is already in the column order that GL expects, starting at m00.
void UniformMatrix(GLint loc, const Matrix4x4& m) { glUniformMatrix4fv(loc, 1, GL_FALSE, &m.m00); }

void UniformNormalMatrix(GLint loc, const Matrix4x4& model) {
  // The inverse transpose keeps normals at right angles to surfaces under uneven scale: a scale of
  // (2, 1, 1) halves a normal's x where the model matrix would double it. The shift by translation
  // drops out with the fourth row and column.
  Matrix4x4 n = model.inverse().transpose();
  float m3[9] = {n.m00, n.m10, n.m20, n.m01, n.m11, n.m21, n.m02, n.m12, n.m22};
  glUniformMatrix3fv(loc, 1, GL_FALSE, m3);
}

// Mask 5 has bits 0 and 2 set, so layer 2 passes (5 >> 2 = 1) and layer 1 doesn't. The & 31 keeps
// the shift within the word's width.
bool InMask(int mask, int layer) { return (static_cast<unsigned>(mask) >> (layer & 31)) & 1u; }

// Binds a draw's geometry; returns the index count and sets the offset (bytes).
int BindGeometry(const DrawItem& d, const DrawList& list, size_t& offsetBytes) {
  offsetBytes = 0;
  if (d.mesh) {
    GLuint vao = d.mesh->GpuVertexArray();
    if (!vao) return 0;
    glBindVertexArray(vao);
    // The mesh counts in indices but glDrawElements wants bytes: index 300 starts at byte 1200.
    offsetBytes = static_cast<size_t>(d.mesh->GpuIndexOffset(d.subMesh)) * sizeof(uint32_t);
    return d.mesh->GpuIndexCount(d.subMesh);
  }
  // Neither mesh nor frame geometry: the count of 0 tells callers to skip the draw.
  if (d.geometry < 0) return 0;
  const FrameGeometry& fg = list.geometry[static_cast<size_t>(d.geometry)];
  if (fg.indices.empty()) return 0;
  glBindVertexArray(S().dynVao);
  glBindBuffer(GL_ARRAY_BUFFER, S().dynVbo);
  // New storage on each upload lets an earlier draw finish with the old data.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(fg.vertices.size() * sizeof(GpuVertex)), fg.vertices.data(),
               GL_STREAM_DRAW);
  // The index buffer binding is part of the bound vertex array, which is why the array is bound
  // first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, S().dynEbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(fg.indices.size() * sizeof(uint32_t)),
               fg.indices.data(), GL_STREAM_DRAW);
  return static_cast<int>(fg.indices.size());
}

// The defaults mean no sun and no shadows, which is what DrawScreenItems passes for screen items.
struct LightSetup {
  Light* sun = nullptr;
  Matrix4x4 shadowViewProj = Matrix4x4::identity;
  bool shadows = false;
};

LightSetup ChooseLights() {
  LightSetup s;
  // Starts below zero so that a directional light of intensity 0 can still be chosen. On a tie the
  // first light found stays.
  float best = -1;
  for (Light* l : Light::All())
    if (l->IsAlive() && l->type == LightType::Directional && l->intensity > best) {
      best = l->intensity;
      s.sun = l;
    }
  return s;
}

void ShadowPass(LightSetup& ls, const Camera& cam, const DrawList& list) {
  // Leaves ls.shadows false, and ApplyItemState then turns shadows off for the items.
  if (!ls.sun || ls.sun->shadows == LightShadows::None) return;
  // Fit a light-space box around the part of the view near the camera.
  float reach = std::min(cam.farClipPlane, 40.0f);
  Vector3 centre = cam.transform()->position() + cam.transform()->forward() * (reach * 0.5f);
  // A far plane of 1000 gives reach 40, a centre 20 units ahead of the camera and a box 60 units
  // wide.
  float radius = reach * 0.75f;
  Vector3 dir = ls.sun->transform()->forward().normalized();
  // A light pointing almost straight up or down is nearly parallel to the up axis and would leave
  // the rotation undefined, so another axis steps in.
  Vector3 up = std::fabs(dir.y) > 0.99f ? Vector3::forward : Vector3::up;
  // Two radii behind the centre, with a depth range of four, puts the centre in the middle: for
  // radius 30, 60 units back out of 120.
  Matrix4x4 lightPose = Matrix4x4::TRS(centre - dir * (radius * 2.0f), Quaternion::LookRotation(dir, up), Vector3::one);
  // The engine looks along +z and GL view space along -z, hence the flip after the inverse pose.
  Matrix4x4 view = Matrix4x4::Scale(Vector3(1, 1, -1)) * lightPose.inverse();
  Matrix4x4 proj = Matrix4x4::Ortho(-radius, radius, -radius, radius, 0.05f, radius * 4.0f);
  ls.shadowViewProj = proj * view;
  ls.shadows = true;

  glBindFramebuffer(GL_FRAMEBUFFER, S().shadowFbo);
  glViewport(0, 0, State::kShadowSize, State::kShadowSize);
  glDisable(GL_SCISSOR_TEST);
  // A clear obeys the scissor and the depth mask, so both are set before it; otherwise parts of
  // the last shadow map could remain.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(S().shadow);
  UniformMatrix(S().shadowViewProj, ls.shadowViewProj);
  for (const DrawItem& d : list.items) {
    // Only opaque meshes cast shadows. Frame geometry such as trails or text has no mesh and is
    // left out whatever its flag says.
    if (!d.castShadows || !d.mesh || !d.material || d.material->isTransparent()) continue;
    size_t off;
    int count = BindGeometry(d, list, off);
    if (!count) continue;
    UniformMatrix(S().shadowModel, d.model);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(off));
  }
}

// Uniforms, texture and blending of one draw.
void ApplyItemState(const DrawItem* d, const LightSetup& ls) {
  // The uniform calls go to the program in use, so the caller has to have made the main program
  // current.
  const MainProgram& p = S().main;
  Material* mat = d->material;
  UniformMatrix(p.model, d->model);
  UniformNormalMatrix(p.normalMatrix, d->model);
  Color c = mat->color();
  glUniform4f(p.color, c.r, c.g, c.b, c.a);
  Color e = mat->GetColor("_EmissionColor");
  glUniform3f(p.emission, e.r, e.g, e.b);
  // Lines are drawn unlit even with a lit material; debug lines, for one, carry zero normals.
  glUniform1i(p.lit, mat->shader() == ShaderKind::Lit && !d->lines ? 1 : 0);
  glUniform1i(p.shadows, ls.shadows && d->receiveShadows ? 1 : 0);
  glUniform1i(p.sdf, d->sdfText ? 1 : 0);
  if (d->sdfText) {
    Color oc = mat->GetColor("_OutlineColor");
    glUniform4f(p.outlineColor, oc.r, oc.g, oc.b, oc.a);
    glUniform1f(p.outlineWidth, std::clamp(mat->GetFloat("_OutlineWidth"), 0.0f, 0.49f));
    glUniform1f(p.softness, std::clamp(mat->GetFloat("_Softness"), 0.0f, 0.5f));
  }
  // The raw texture comes first, then the item's own, then the material's.
  GLuint tex = d->rawTexture;
  if (!tex) {
    Texture2D* t = d->texture ? d->texture : mat->mainTexture().get();
    if (t) tex = t->GpuTexture();
  }
  glActiveTexture(GL_TEXTURE0);
  // The white texel takes the unit when there is no texture, so a texture from the previous draw
  // doesn't stay bound.
  glBindTexture(GL_TEXTURE_2D, tex ? tex : S().whiteTex);
  glUniform1i(p.hasTexture, tex ? 1 : 0);
  bool cf = mat->HasVector("_ChannelFactor");
  Vector4 f = mat->GetVector("_ChannelFactor");
  glUniform1i(p.hasChannelFactor, cf ? 1 : 0);
  glUniform4f(p.channelFactor, f.x, f.y, f.z, f.w);
  switch (mat->blendMode()) {
    case BlendMode::Opaque: glDisable(GL_BLEND); break;
    case BlendMode::Transparent:
      glEnable(GL_BLEND);
      // Alpha is blended apart so that coverage adds up: 0.5 over 0.5 gives 0.75, while the colour
      // factors would give 0.5. This matters for targets whose alpha is read later.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
  }
}

void DrawItems(const std::vector<const DrawItem*>& items, const DrawList& list, const LightSetup& ls) {
  for (const DrawItem* d : items) {
    size_t off;
    int count = BindGeometry(*d, list, off);
    // Skipped before any state is set, so an empty item costs no uniform updates.
    if (!count) continue;
    ApplyItemState(d, ls);
    glDrawElements(d->lines ? GL_LINES : GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(off));
  }
}

void DrawSky(const Camera&) {
  glUseProgram(S().sky);
  Color t = RenderSettings::skyColorTop, b = RenderSettings::skyColorBottom;
  glUniform3f(S().skyTop, t.r, t.g, t.b);
  glUniform3f(S().skyBottom, b.r, b.g, b.b);
  // The sky neither tests nor writes depth, so the cleared depth stays at its far value and all
  // geometry draws over it. The test stays off on return; OpaquePass turns it on.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glBindVertexArray(S().emptyVao);
  // The vertices come from the vertex id alone, so an array without attributes is enough.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

void CollectDebugLines(DrawList& list) {
  // The lines are read but not cleared, because each camera collects them again; RenderAll clears
  // them after the last one.
  auto& lines = DebugLines::Pending();
  if (lines.empty()) return;
  FrameGeometry fg;
  for (auto& l : lines) {
    uint32_t i = static_cast<uint32_t>(fg.vertices.size());
    fg.vertices.push_back({l.start, Vector3::zero, l.color, {}});
    fg.vertices.push_back({l.end, Vector3::zero, l.color, {}});
    fg.indices.push_back(i);
    fg.indices.push_back(i + 1);
  }
  // Kept in a static, since the draw item holds only a raw pointer.
  static std::shared_ptr<Material> lineMat = [] {
    auto m = Material::Create(ShaderKind::Unlit);
    m->SetName("Debug Lines");
    return m;
  }();
  DrawItem d;
  d.geometry = list.AddGeometry(std::move(fg));
  d.material = lineMat.get();
  d.lines = true;
  d.castShadows = false;
  d.receiveShadows = false;
  list.items.push_back(d);
}

// The overlay pass: the screen overlay, in pixels over the whole screen target, after every
// camera and the interface.
void OverlayPass() {
  // The projection maps pixels straight to the target with y running up from the bottom: on a 1920
  // x 1080 target, (960, 540) is the centre.
  RenderPipeline::DrawScreenItems(
      BuildOverlayList(), Matrix4x4::identity,
      Matrix4x4::Ortho(0, static_cast<float>(S().screenW), 0, static_cast<float>(S().screenH), -1, 1));
}

// What the camera sees: every visible renderer in its culling mask and frustum, and the debug lines.
DrawList CollectDraws(Camera& cam) {
  DrawList list;
  auto planes = cam.CalculateFrustumPlanes();
  for (Renderer* r : Renderer::All()) {
    if (!r->isVisible() || !InMask(cam.cullingMask, r->gameObject()->layer())) continue;
    Bounds b = r->bounds();
    // Bounds of no size skip the frustum test, so a trail without points, whose box is just its
    // position, still gets its CollectDraws call. The shadow pass uses this same list, so
    // renderers culled here cast no shadow for this camera either.
    if (b.extents.sqrMagnitude() > 0 && !GeometryUtility::TestPlanesAABB(planes, b)) continue;
    r->CollectDraws(list, cam);
  }
  for (const QueuedMesh& q : Graphics::Queued()) {
    // A queued mesh without a camera goes to every camera whose mask has its layer.
    if ((q.camera && q.camera != &cam) || !InMask(cam.cullingMask, q.layer)) continue;
    DrawItem d;
    d.mesh = q.mesh.get();
    d.subMesh = q.subMesh;
    d.model = q.matrix;
    d.material = q.material.get();
    // The mesh's origin in world space stands for the whole mesh when transparent items are
    // sorted.
    d.sortPoint = q.matrix.MultiplyPoint3x4(Vector3::zero);
    list.items.push_back(d);
  }
  CollectDebugLines(list);
  return list;
}

// The camera's target and rectangle, cleared as the camera asks.
void BeginCamera(const Camera& cam, GLuint fbo, Rect pr) {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  GLint x = static_cast<GLint>(pr.x), y = static_cast<GLint>(pr.y);
  GLsizei w = static_cast<GLsizei>(pr.width), h = static_cast<GLsizei>(pr.height);
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  // glClear ignores the viewport but obeys the scissor, so a camera that covers part of the target
  // clears only its own part.
  glEnable(GL_SCISSOR_TEST);
  // With depth writes off, the depth clears below would have no effect.
  glDepthMask(GL_TRUE);
  switch (cam.clearFlags) {
    case CameraClearFlags::Skybox:
      // Colour needs no clear, because the sky paints every pixel of the rectangle.
      glClear(GL_DEPTH_BUFFER_BIT);
      DrawSky(cam);
      break;
    case CameraClearFlags::SolidColor: {
      Color c = cam.backgroundColor;
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    // Keeps the colour of earlier cameras, so this one draws on top of their picture.
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }
}

// The main program's camera, lights and fog.
void SetCameraUniforms(const Camera& cam, const LightSetup& ls) {
  const MainProgram& p = S().main;
  glUseProgram(p.id);
  UniformMatrix(p.view, cam.worldToCameraMatrix());
  UniformMatrix(p.proj, cam.projectionMatrix());
  UniformMatrix(p.shadowMatrix, ls.shadowViewProj);
  glUniform1i(p.mainTex, 0);
  glUniform1i(p.shadowMap, 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, S().shadowTex);
  // ApplyItemState binds item textures to unit 0; the shadow map stays on unit 1 for the whole
  // camera.
  glActiveTexture(GL_TEXTURE0);
  Color amb = RenderSettings::ambientLight;
  glUniform3f(p.ambient, amb.r, amb.g, amb.b);
  if (ls.sun) {
    Vector3 d = ls.sun->transform()->forward().normalized();
    Color c = ls.sun->color;
    float k = ls.sun->intensity;
    glUniform3f(p.lightDir, d.x, d.y, d.z);
    // Intensity is multiplied into the colour, so the shader gets one value for both.
    glUniform3f(p.lightColor, c.r * k, c.g * k, c.b * k);
    glUniform1f(p.shadowStrength, std::clamp(ls.sun->shadowStrength, 0.0f, 1.0f));
  } else {
    glUniform3f(p.lightDir, 0, -1, 0);
    glUniform3f(p.lightColor, 0, 0, 0);
    glUniform1f(p.shadowStrength, 0);
  }
  // The nearest point lights to the camera.
  std::vector<Light*> points;
  for (Light* l : Light::All())
    if (l->IsAlive() && l->type == LightType::Point && l->intensity > 0 && l->range > 0) points.push_back(l);
  Vector3 eye = cam.transform()->position();
  std::sort(points.begin(), points.end(), [&](Light* a, Light* b) {
    return (a->transform()->position() - eye).sqrMagnitude() < (b->transform()->position() - eye).sqrMagnitude();
  });
  // Sorted by distance first, so the cut keeps the nearest eight, the size of the shader arrays
  // filled below.
  if (points.size() > 8) points.resize(8);
  // Four floats for each of eight lights, and three for each colour: the range of light 2 lands in
  // posRange[11]. Unused entries stay zero, as the full arrays are uploaded.
  float posRange[32] = {}, colors[24] = {};
  for (size_t i = 0; i < points.size(); i++) {
    Vector3 lp = points[i]->transform()->position();
    posRange[i * 4] = lp.x;
    posRange[i * 4 + 1] = lp.y;
    posRange[i * 4 + 2] = lp.z;
    posRange[i * 4 + 3] = points[i]->range;
    Color c = points[i]->color;
    float k = points[i]->intensity;
    colors[i * 3] = c.r * k;
    colors[i * 3 + 1] = c.g * k;
    colors[i * 3 + 2] = c.b * k;
  }
  glUniform1i(p.pointCount, static_cast<GLint>(points.size()));
  glUniform4fv(p.pointPosRange, 8, posRange);
  glUniform3fv(p.pointColor, 8, colors);
  glUniform1i(p.fog, RenderSettings::fog ? 1 : 0);
  Color fc = RenderSettings::fogColor;
  glUniform3f(p.fogColor, fc.r, fc.g, fc.b);
  glUniform1f(p.fogStart, RenderSettings::fogStartDistance);
  glUniform1f(p.fogEnd, RenderSettings::fogEndDistance);
}

void OpaquePass(const std::vector<const DrawItem*>& opaque, const DrawList& list, const LightSetup& ls) {
  // The sky or a post pass may have changed depth and culling state, so all of it is set again
  // here.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  DrawItems(opaque, list, ls);
}

// Back to front within each render queue and sorting order, without writing depth.
void TransparentPass(std::vector<const DrawItem*>& transparent, const DrawList& list, const LightSetup& ls,
                     const Camera& cam) {
  Vector3 eye = cam.transform()->position();
  Vector3 fwd = cam.transform()->forward();
  std::stable_sort(transparent.begin(), transparent.end(), [&](const DrawItem* a, const DrawItem* b) {
    int qa = a->material->renderQueue(), qb = b->material->renderQueue();
    if (qa != qb) return qa < qb;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // Depth is measured along the view direction, not as straight distance, so items on a plane
    // facing the camera count as equal. The stable sort keeps equal items in the order they were
    // collected. Sorting order wins over depth: an item of order 1 at depth 10 draws after one of
    // order 0 at depth 2.
    return Vector3::Dot(a->sortPoint - eye, fwd) > Vector3::Dot(b->sortPoint - eye, fwd);
  });
  // The depth test stays on, so opaque surfaces hide these items, but they don't hide each other.
  glDepthMask(GL_FALSE);
  DrawItems(transparent, list, ls);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace

namespace RenderPipeline {

bool Start(int width, int height, bool gles) {
  // A second call changes nothing, not even the size; ResizeScreen is for that.
  if (S().started) return true;
  // Set before the first program is linked, so that ShaderHeader already answers for this kind of
  // context.
  GpuContext::SetEmbedded(gles);
  GpuContext::Begin();
  MainProgram& p = S().main;
  p.id = Shaders::Link(Shaders::kMainVertex, Shaders::kMainFragment);
  S().sky = Shaders::Link(Shaders::kSkyVertex, Shaders::kSkyFragment);
  S().shadow = Shaders::Link(Shaders::kShadowVertex, Shaders::kShadowFragment);
  // The post pass starts only once the three programs have linked.
  if (!p.id || !S().sky || !S().shadow || !PostPass::Start()) {
    GpuContext::End();
    return false;
  }
  auto L = [&](const char* n) { return glGetUniformLocation(p.id, n); };
  p.model = L("uModel");
  p.view = L("uView");
  p.proj = L("uProj");
  p.normalMatrix = L("uNormalMatrix");
  p.shadowMatrix = L("uShadowMatrix");
  p.color = L("uColor");
  p.emission = L("uEmission");
  p.mainTex = L("uMainTex");
  p.hasTexture = L("uHasTexture");
  p.sdf = L("uSdf");
  p.outlineColor = L("uOutlineColor");
  p.outlineWidth = L("uOutlineWidth");
  p.softness = L("uSoftness");
  p.channelFactor = L("uChannelFactor");
  p.hasChannelFactor = L("uHasChannelFactor");
  p.lit = L("uLit");
  p.ambient = L("uAmbient");
  p.lightDir = L("uLightDir");
  p.lightColor = L("uLightColor");
  p.pointCount = L("uPointCount");
  p.pointPosRange = L("uPointPosRange");
  p.pointColor = L("uPointColor");
  p.fog = L("uFog");
  p.fogColor = L("uFogColor");
  p.fogStart = L("uFogStart");
  p.fogEnd = L("uFogEnd");
  p.shadowMap = L("uShadowMap");
  p.shadows = L("uShadows");
  p.shadowStrength = L("uShadowStrength");
  S().skyTop = glGetUniformLocation(S().sky, "uTop");
  S().skyBottom = glGetUniformLocation(S().sky, "uBottom");
  S().shadowModel = glGetUniformLocation(S().shadow, "uModel");
  S().shadowViewProj = glGetUniformLocation(S().shadow, "uLightViewProj");

  glGenVertexArrays(1, &S().emptyVao);
  glGenVertexArrays(1, &S().dynVao);
  glGenBuffers(1, &S().dynVbo);
  glGenBuffers(1, &S().dynEbo);
  glBindVertexArray(S().dynVao);
  glBindBuffer(GL_ARRAY_BUFFER, S().dynVbo);
  // The bound vertex array records this index buffer and the layout that follows, so later draws
  // only bind the array and refill the buffers.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, S().dynEbo);
  GpuContext::SetVertexLayout();
  glBindVertexArray(0);

  glGenTextures(1, &S().whiteTex);
  glBindTexture(GL_TEXTURE_2D, S().whiteTex);
  const uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  MakeScreenTarget(width, height);
  MakeShadowTarget();
  S().started = true;
  return true;
}

void Stop() {
  if (!S().started) return;
  // GL objects are deleted while their context is still current, and GpuContext::End comes last.
  PostPass::Stop();
  glDeleteProgram(S().main.id);
  glDeleteProgram(S().sky);
  glDeleteProgram(S().shadow);
  glDeleteVertexArrays(1, &S().emptyVao);
  glDeleteVertexArrays(1, &S().dynVao);
  glDeleteBuffers(1, &S().dynVbo);
  glDeleteBuffers(1, &S().dynEbo);
  glDeleteTextures(1, &S().whiteTex);
  glDeleteFramebuffers(1, &S().screenFbo);
  glDeleteRenderbuffers(1, &S().screenColor);
  glDeleteRenderbuffers(1, &S().screenDepth);
  glDeleteFramebuffers(1, &S().shadowFbo);
  glDeleteTextures(1, &S().shadowTex);
  // Clears the names and the started flag, so Start can build everything anew.
  S() = State();
  GpuContext::End();
}

bool IsStarted() { return S().started; }

void ResizeScreen(int width, int height) {
  // The target is remade only on a real change, because its picture is lost with it.
  if (!S().started || (width == S().screenW && height == S().screenH)) return;
  MakeScreenTarget(width, height);
}

unsigned ScreenFramebuffer() { return S().screenFbo; }

void RenderCamera(Camera& cam) {
  if (!S().started || !cam.gameObject()) return;
  RenderTexture* rt = cam.targetTexture.get();
  GLuint fbo = rt ? rt->GpuFramebuffer() : S().screenFbo;
  // Without this, framebuffer 0 would be bound and the camera would draw straight into the window.
  if (rt && !fbo) return;
  Rect pr = cam.pixelRect();
  if (pr.width < 1 || pr.height < 1) return;

  DrawList list = CollectDraws(cam);
  LightSetup ls = ChooseLights();
  // Comes before BeginCamera because it binds its own framebuffer and viewport, which BeginCamera
  // then replaces.
  ShadowPass(ls, cam, list);
  BeginCamera(cam, fbo, pr);
  SetCameraUniforms(cam, ls);
  // These point into list.items, so nothing may be added to the list from here on.
  std::vector<const DrawItem*> opaque, transparent;
  for (const DrawItem& d : list.items) {
    if (!d.material) continue;
    (d.material->isTransparent() ? transparent : opaque).push_back(&d);
  }
  OpaquePass(opaque, list, ls);
  TransparentPass(transparent, list, ls, cam);
  // Post effects read the screen's own copy; offscreen targets (previews, captures) draw plain.
  if (!rt) PostPass::Apply(cam, S().screenFbo, S().screenW, S().screenH, pr);
  // The scissor would otherwise clip later clears and the copy to the window.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderAll(const std::function<void()>& interfacePass) {
  if (!S().started) return;
  std::vector<Camera*> cams;
  for (Camera* c : Camera::allCameras())
    if (c->IsAlive() && c->isActiveAndEnabled()) cams.push_back(c);
  // Lower depth draws first, and cameras of equal depth keep their listed order.
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  bool screenDrawn = false;
  for (Camera* c : cams) screenDrawn |= !c->targetTexture;
  // When no camera draws to the screen, nothing would clear it and last frame's picture would
  // remain under the interface.
  if (!screenDrawn) {
    glBindFramebuffer(GL_FRAMEBUFFER, S().screenFbo);
    glViewport(0, 0, S().screenW, S().screenH);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  // Per camera: shadow, opaque and transparent passes.
  for (Camera* c : cams) RenderCamera(*c);
  // Lines and queued meshes last for one frame; they go only now, after every camera has had the
  // chance to collect them.
  DebugLines::Clear();
  Graphics::ClearQueue();
  // The interface layer draws over every camera, into the screen target.
  if (interfacePass) {
    glBindFramebuffer(GL_FRAMEBUFFER, S().screenFbo);
    glViewport(0, 0, S().screenW, S().screenH);
    interfacePass();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  OverlayPass();
  ScreenOverlay::Clear();
}

void DrawScreenItems(const DrawList& list, const Matrix4x4& view, const Matrix4x4& proj) {
  if (!S().started || list.items.empty()) return;
  // All the list's geometry goes up at once (a canvas is hundreds of small draws); each draw is a
  // range of it.
  std::vector<GpuVertex> vertices;
  std::vector<uint32_t> indices;
  // One entry per item: byte offset and index count. A count of 0 marks an item left out, so
  // positions still match list.items.
  std::vector<std::pair<size_t, int>> ranges(list.items.size(), {0, 0});
  for (size_t i = 0; i < list.items.size(); i++) {
    const DrawItem& d = list.items[i];
    if (d.mesh || d.geometry < 0 || !d.material) continue;
    const FrameGeometry& fg = list.geometry[static_cast<size_t>(d.geometry)];
    // Indices are shifted past the vertices already stored: after a panel of 4 vertices and 6
    // indices, the next item's 0, 1, 2 become 4, 5, 6 and its range starts at byte 24.
    auto base = static_cast<uint32_t>(vertices.size());
    ranges[i] = {indices.size() * sizeof(uint32_t), static_cast<int>(fg.indices.size())};
    vertices.insert(vertices.end(), fg.vertices.begin(), fg.vertices.end());
    for (uint32_t k : fg.indices) indices.push_back(base + k);
  }
  if (indices.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, S().screenFbo);
  glViewport(0, 0, S().screenW, S().screenH);
  glDisable(GL_SCISSOR_TEST);
  // Screen items have no depth order; later items in the list cover earlier ones.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  const MainProgram& p = S().main;
  glUseProgram(p.id);
  UniformMatrix(p.view, view);
  UniformMatrix(p.proj, proj);
  UniformMatrix(p.shadowMatrix, Matrix4x4::identity);
  glUniform1i(p.mainTex, 0);
  // The main program still holds the last camera's values, so fog and point lights are switched
  // off for screen items.
  glUniform1i(p.fog, 0);
  glUniform1i(p.pointCount, 0);
  glBindVertexArray(S().dynVao);
  glBindBuffer(GL_ARRAY_BUFFER, S().dynVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, S().dynEbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STREAM_DRAW);
  for (size_t i = 0; i < list.items.size(); i++) {
    const DrawItem& d = list.items[i];
    if (ranges[i].second == 0) continue;
    if (d.scissor) {
      const Rect& r = d.scissorRect;
      // An empty clip rectangle hides the item, so it isn't drawn at all.
      if (r.width <= 0 || r.height <= 0) continue;
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(std::floor(r.x)), static_cast<GLint>(std::floor(r.y)),
                static_cast<GLsizei>(std::ceil(r.width)), static_cast<GLsizei>(std::ceil(r.height)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // A default setup has shadows off, so the last camera's shadow map isn't applied here.
    ApplyItemState(&d, LightSetup{});
    glDrawElements(d.lines ? GL_LINES : GL_TRIANGLES, ranges[i].second, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(ranges[i].first));
  }
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Present(int drawableWidth, int drawableHeight) {
  if (!S().started) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, S().screenFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Stretches the whole target over the window when the sizes differ. Linear filtering is allowed
  // because only colour is copied.
  glBlitFramebuffer(0, 0, S().screenW, S().screenH, 0, 0, drawableWidth, drawableHeight, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace RenderPipeline
