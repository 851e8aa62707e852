/*
 * Simulates particles on the CPU and rebuilds their geometry whenever draws are collected. Enabled
 * systems sit in a registry that SimulateAll walks, starting those set to play on awake and
 * stepping them with scaled or unscaled time. Simulate ages and moves live particles, then emits
 * by rate through Emit, which takes offsets and directions from ShapeOffset. Particle positions
 * are stored in world or local space according to main.simulationSpace, so Emit, bounds and
 * CollectDraws must agree on how they read that setting.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/SharedAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CO_ENUM_NAMES(ParticleSystemSimulationSpace, {ParticleSystemSimulationSpace::Local, "Local"},
              {ParticleSystemSimulationSpace::World, "World"});
CO_ENUM_NAMES(ParticleShape, {ParticleShape::Point, "Point"}, {ParticleShape::Sphere, "Sphere"},
              {ParticleShape::Box, "Box"});
CO_ENUM_NAMES(ParticleRenderMode, {ParticleRenderMode::Billboard, "Billboard"}, {ParticleRenderMode::Mesh, "Mesh"});

CO_REGISTER(ParticleSystem, Renderer) {}

void ParticleSystem::MainModule::Fields(FieldVisitor& v) {
  v.Field("duration", duration);
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
  v.Field("startLifetime", startLifetime);
  v.Field("startSpeed", startSpeed);
  v.Field("startSize", startSize);
  v.Field("startColor", startColor);
  v.Field("startRotation3D", startRotation3D);
  v.Field("gravityModifier", gravityModifier);
  int64_t max = maxParticles;
  v.Int("maxParticles", max, 0, kMaxParticles);
  maxParticles = static_cast<int>(max);
  v.Field("simulationSpace", simulationSpace);
  v.Field("useUnscaledTime", useUnscaledTime);
}
void ParticleSystem::EmissionModule::Fields(FieldVisitor& v) {
  v.Field("enabled", enabled);
  v.Field("rateOverTime", rateOverTime);
}
void ParticleSystem::ShapeModule::Fields(FieldVisitor& v) {
  v.Field("shape", shape);
  v.Field("radius", radius);
  v.Field("boxSize", boxSize);
}
void ParticleSystem::ColorOverLifetimeModule::Fields(FieldVisitor& v) {
  v.Field("enabled", enabled);
  v.Field("color", color);
}
void ParticleSystem::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v.Field("main", main);
  v.Field("emission", emission);
  v.Field("shape", shape);
  v.Field("colorOverLifetime", colorOverLifetime);
  v.Field("sizeAtEndOfLifetime", sizeAtEndOfLifetime);
  v.Field("renderMode", renderMode);
  Mesh* m = particleMesh.get();
  v.Field("particleMesh", m);
  // Ownership is replaced only when the visitor changed the raw pointer, so visiting an unchanged
  // mesh leaves its shared_ptr as it was.
  if (m != particleMesh.get()) particleMesh = SharedAsset(m);
}

namespace {
std::vector<ParticleSystem*>& Registry() {
  static std::vector<ParticleSystem*> r;
  return r;
}
std::shared_ptr<Material> ParticleMaterial() { return Material::SharedTransparentUnlit("Default-Particle"); }
}  // namespace

// Multiplying by an odd constant maps different 32-bit instance IDs to different seeds, so systems
// with equal settings still scatter differently.
ParticleSystem::ParticleSystem() : _seed(static_cast<uint32_t>(GetInstanceID()) * 2654435761u + 1u) {
  SetSharedMaterial(ParticleMaterial());
  SetShadowCastingMode(ShadowCastingMode::Off);
}

float ParticleSystem::NextRandom() {
  _seed ^= _seed << 13;
  _seed ^= _seed >> 17;
  _seed ^= _seed << 5;
  // The top 24 bits fit a float exactly, so the result lies in [0, 1): the largest is 16777215 /
  // 16777216. Converting all 32 bits could round up to 1.
  return static_cast<float>(_seed >> 8) / 16777216.0f;
}

// The registry holds raw pointers, so a destroyed system left in it would be dereferenced by a
// later SimulateAll.
ParticleSystem::~ParticleSystem() { OnDisable(); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  auto& r = Registry();
  // A system listed twice would be stepped twice a frame.
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}
void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void ParticleSystem::Play() {
  _everStarted = true;
  // Pause leaves _playing set, so playing again after a pause continues the cycle; only a stopped
  // or finished system starts from zero.
  if (!_playing) {
    _time = 0;
    _emitAccumulator = 0;
  }
  _playing = true;
  _paused = false;
}

void ParticleSystem::Stop(bool clear) {
  // An explicit stop before the first step also counts as started, which keeps SimulateAll from
  // applying playOnAwake afterwards.
  _everStarted = true;
  _playing = false;
  _paused = false;
  if (clear) Clear();
}

Vector3 ParticleSystem::ShapeOffset(Vector3& direction) {
  switch (shape.shape) {
    case ParticleShape::Point: direction = Vector3::forward; return Vector3::zero;
    case ParticleShape::Sphere: {
      Vector3 d;
      // Draws points in a cube until one falls inside the unit sphere, which spreads them evenly
      // through its volume: (0.9, 0.9, 0) has squared length 1.62 and is drawn again. Points
      // almost at the centre are refused too, as they give no usable direction.
      do {
        d = Vector3(NextRandom() * 2 - 1, NextRandom() * 2 - 1, NextRandom() * 2 - 1);
      } while (d.sqrMagnitude() > 1.0f || d.sqrMagnitude() < 1e-6f);
      direction = d.normalized();
      return d * shape.radius;
    }
    case ParticleShape::Box: {
      // boxSize is the full edge length: an x of 4 gives offsets from -2 up to 2.
      Vector3 p((NextRandom() - 0.5f) * shape.boxSize.x, (NextRandom() - 0.5f) * shape.boxSize.y,
                (NextRandom() - 0.5f) * shape.boxSize.z);
      direction = Vector3::forward;
      return p;
    }
  }
  direction = Vector3::forward;
  return Vector3::zero;
}

void ParticleSystem::Emit(int count) { Emit(EmitParams{}, count); }

void ParticleSystem::Emit(const EmitParams& params, int count) {
  Transform* t = transform();
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  // The cap is checked for each particle and the surplus is dropped: with 990 alive and a cap of
  // 1000, a request for 50 adds 10.
  for (int i = 0; i < count && particleCount() < std::max(main.maxParticles, 0); i++) {
    Vector3 dir;
    // Sampled even when a position is given, since the direction still sets the default velocity.
    Vector3 offset = ShapeOffset(dir);
    Particle p;
    // Positions given by callers are world positions in world space, local ones in local space.
    if (params.position) {
      p.position = *params.position + (params.applyShapeToPosition ? offset : Vector3::zero);
    } else {
      p.position = world ? t->TransformPoint(offset) : offset;
    }
    if (params.velocity) {
      p.velocity = *params.velocity;
    } else {
      p.velocity = (world ? t->TransformDirection(dir) : dir) * main.startSpeed;
    }
    p.size = params.startSize.value_or(main.startSize);
    p.color = params.startColor.value_or(main.startColor);
    // The lower limit keeps startLifetime above zero, because CollectDraws divides by it.
    p.startLifetime = std::max(params.startLifetime.value_or(main.startLifetime), 1e-4f);
    p.remainingLifetime = p.startLifetime;
    p.rotation3D = params.rotation3D.value_or(main.startRotation3D);
    _particles.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (_paused || dt <= 0) return;
  Vector3 g = gravity * main.gravityModifier;
  for (Particle& p : _particles) {
    p.remainingLifetime -= dt;
    // Velocity changes before position, so gravity already acts in the same step: at -10 with a dt
    // of 0.1, a resting particle reaches -1 and moves by -0.1.
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before emission, which frees their room under the cap. New ones are added
  // afterwards and first age on the next step.
  _particles.erase(
      std::remove_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.remainingLifetime <= 0; }),
      _particles.end());
  if (!_playing) return;
  _time += dt;
  if (emission.enabled && emission.rateOverTime > 0) {
    // A rate past any use (up to infinity, from a file) fills the system, and the count stays an int.
    const float add = dt * emission.rateOverTime;
    if (add > 0) _emitAccumulator = std::min(_emitAccumulator + add, static_cast<float>(kMaxParticles));
    // Whole particles are emitted and the fraction is carried over, so low rates work at high
    // frame rates. A rate of 10 with a dt of 0.016 adds 0.16 a step; the seventh step reaches
    // 1.12, emits one and keeps 0.12.
    int n = static_cast<int>(_emitAccumulator);
    _emitAccumulator -= static_cast<float>(n);
    if (n > 0) Emit(n);
  }
  if (_time >= main.duration) {
    // The overshoot carries into the next cycle: with a duration of 5, a time of 5.02 becomes
    // 0.02. The lower limit avoids fmod by zero, which yields NaN.
    if (main.loop) _time = std::fmod(_time, std::max(main.duration, 1e-3f));
    else _playing = false;
  }
}

void ParticleSystem::SimulateAll(float deltaTime, float unscaledDeltaTime) {
  // Systems may start or stop others while running: walk a copy.
  std::vector<ParticleSystem*> systems = Registry();
  for (ParticleSystem* s : systems) {
    if (!s->IsAlive()) continue;
    // playOnAwake is read at the first step rather than in OnEnable, so a change made between the
    // two still counts.
    if (!s->_everStarted) {
      s->_everStarted = true;
      if (s->main.playOnAwake) s->Play();
    }
    s->Simulate(s->main.useUnscaledTime ? unscaledDeltaTime : deltaTime);
  }
}

Bounds ParticleSystem::bounds() const {
  if (_particles.empty()) return Bounds(transform()->position(), Vector3::zero);
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  // Starts at the first particle so that the world origin is not drawn into the box.
  Bounds b(world ? _particles[0].position : transform()->TransformPoint(_particles[0].position), Vector3::zero);
  for (const Particle& p : _particles) {
    Vector3 wp = world ? p.position : transform()->TransformPoint(p.position);
    Bounds q(wp, Vector3::one * p.size);
    b.Encapsulate(q);
  }
  return b;
}

void ParticleSystem::CollectDraws(DrawList& out, const Camera& camera) {
  Material* mat = MaterialAt(0);
  if (!mat || _particles.empty()) return;
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  Matrix4x4 toWorld = world ? Matrix4x4::identity : transform()->localToWorldMatrix();
  FrameGeometry g;
  Vector3 camRight = camera.transform()->right(), camUp = camera.transform()->up();
  Vector3 toCam = -camera.transform()->forward();
  Mesh* mesh = renderMode == ParticleRenderMode::Mesh
                   ? (particleMesh ? particleMesh.get() : Primitives::GetMesh(PrimitiveType::Cube).get())
                   : nullptr;
  for (const Particle& p : _particles) {
    // Runs from 0 at birth toward 1 at death: 1 second left of 4 gives 0.75. With a
    // sizeAtEndOfLifetime of 0.5, a particle of size 2 is then drawn at 2 * (1 - 0.5 * 0.75) =
    // 1.25.
    float life = 1.0f - p.remainingLifetime / p.startLifetime;
    Color c = p.color;
    if (colorOverLifetime.enabled) c = c * colorOverLifetime.color.Evaluate(life);
    float size = p.size * (1.0f + (sizeAtEndOfLifetime - 1.0f) * life);
    // Only the centre goes through toWorld, so in local space the object's scale spreads particles
    // apart without enlarging them.
    Vector3 centre = toWorld.MultiplyPoint3x4(p.position);
    // All particles share one vertex list, so each one's indices are shifted by the vertices
    // before it; the third quad starts at 8.
    uint32_t base = static_cast<uint32_t>(g.vertices.size());
    if (mesh) {
      Matrix4x4 m = Matrix4x4::TRS(centre, Quaternion::Euler(p.rotation3D), Vector3::one * size);
      auto& verts = mesh->vertices();
      auto& norms = mesh->normals();
      for (size_t i = 0; i < verts.size(); i++)
        g.vertices.push_back(
            {m.MultiplyPoint3x4(verts[i]), i < norms.size() ? m.MultiplyVector(norms[i]).normalized() : toCam, c, {}});
      for (int idx : mesh->triangles()) g.indices.push_back(base + static_cast<uint32_t>(idx));
    } else {
      // The z rotation spins the quad about the view axis.
      float a = p.rotation3D.z * 0.017453292f;
      // Both axes turn together and stay perpendicular: at 90 degrees r becomes camUp and u
      // becomes -camRight.
      Vector3 r = camRight * std::cos(a) + camUp * std::sin(a);
      Vector3 u = camUp * std::cos(a) - camRight * std::sin(a);
      float h = size * 0.5f;
      g.vertices.push_back({centre - r * h - u * h, toCam, c, {0, 0}});
      g.vertices.push_back({centre + r * h - u * h, toCam, c, {1, 0}});
      g.vertices.push_back({centre + r * h + u * h, toCam, c, {1, 1}});
      g.vertices.push_back({centre - r * h + u * h, toCam, c, {0, 1}});
      g.indices.insert(g.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  DrawItem d;
  d.geometry = out.AddGeometry(std::move(g));
  d.material = mat;
  d.castShadows = false;
  d.receiveShadows = false;
  // The whole system is sorted as one item by its object's position; inside it, triangles stay in
  // emission order rather than depth order.
  d.sortPoint = transform()->position();
  d.sortingOrder = sortingOrder();
  out.items.push_back(d);
}
