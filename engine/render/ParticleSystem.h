#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

class Mesh;

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleShape { Point, Sphere, Box };
enum class ParticleRenderMode { Billboard, Mesh };

struct Particle {
  Vector3 position;
  Vector3 velocity;
  Vector3 rotation3D;  // Euler degrees
  float size = 1;
  Color color = Color::white;
  float startLifetime = 1;
  float remainingLifetime = 1;
};

// Per-call overrides for Emit; anything unset comes from the system's own settings.
struct EmitParams {
  std::optional<Vector3> position;
  std::optional<Vector3> velocity;
  std::optional<float> startSize;
  std::optional<Color> startColor;
  std::optional<float> startLifetime;
  std::optional<Vector3> rotation3D;
  // The system's shape still scatters a given position.
  bool applyShapeToPosition = false;
};

// Simple particles: emission over time or on request, gravity, colour over life; drawn as
// camera-facing quads or as small meshes turned by their 3D rotation.
class ParticleSystem : public Renderer {
  CO_OBJECT(ParticleSystem, Renderer)
 public:
  // The most particles one system may hold: far above any effect, and the bound a file may set.
  static constexpr int kMaxParticles = 100000;
  struct MainModule {
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white;
    Vector3 startRotation3D;
    float gravityModifier = 0;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::World;
    bool useUnscaledTime = false;
    void Fields(FieldVisitor& v);
  } main;
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    void Fields(FieldVisitor& v);
  } emission;
  struct ShapeModule {
    ParticleShape shape = ParticleShape::Sphere;
    float radius = 1;
    Vector3 boxSize = Vector3::one;
    void Fields(FieldVisitor& v);
  } shape;
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;
    void Fields(FieldVisitor& v);
  } colorOverLifetime;
  // Size at the end of life as a factor of the start size.
  float sizeAtEndOfLifetime = 1;
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  std::shared_ptr<Mesh> particleMesh;  // for Mesh mode; a cube when unset

  ParticleSystem();

  void Play();
  // Stops emitting; live particles run out unless `clear`.
  void Stop(bool clear = false);
  void Pause() { _paused = true; }
  void Clear() { _particles.clear(); }
  bool isPlaying() const { return _playing && !_paused; }
  bool isEmitting() const { return isPlaying() && emission.enabled; }
  bool isPaused() const { return _paused; }
  void EnableEmission() { emission.enabled = true; }
  void DisableEmission() { emission.enabled = false; }

  void Emit(int count);
  void Emit(const EmitParams& params, int count);
  int particleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& GetParticles() const { return _particles; }

  // Advances the system: ages and moves particles, emits by rate.
  void Simulate(float deltaTime);

  void Fields(FieldVisitor& v) override;
  Bounds bounds() const override;
  void CollectDraws(DrawList& out, const Camera& camera) override;

  // Gravity that gravityModifier scales.
  static inline Vector3 gravity{0, -9.81f, 0};

  // Every enabled system on an active object, once per frame (scaled and unscaled step).
  static void SimulateAll(float deltaTime, float unscaledDeltaTime);

 public:
  ~ParticleSystem() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 ShapeOffset(Vector3& direction);
  float NextRandom();  // own generator: effects never shift the game's random sequence
  uint32_t _seed;
  bool _playing = false;
  bool _paused = false;
  bool _everStarted = false;
  float _time = 0;
  float _emitAccumulator = 0;
  std::vector<Particle> _particles;
};
