// The chips a breaking prop scatters.
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/EffectsController.h"

namespace {
// The particles take one size; the chip's three sizes are averaged into it.
void EmitChip(ParticleSystem* chips, Vector3 position, Vector3 velocity, float explosionForce, Vector3 size) {
  // Chips leave at twice the given velocity plus a random part of up to explosionForce, with a
  // random 3D rotation so they do not look alike.
  EmitParams p;
  p.position = position;
  p.velocity = velocity * 2.0f + Random::insideUnitSphere() * explosionForce;
  p.startSize = (size.x + size.y + size.z) / 3.0f;
  p.rotation3D = Random::rotation().eulerAngles();
  chips->Emit(p, 1);
}

// Shared by the white and glass chips, which differ only in their emitter. The averaged size runs
// from about 0.047 to 0.073.
void MakePlasterChips(ParticleSystem* chips, int count, Vector3 position, Vector3 velocity, float explosionForce) {
  if (!chips || count < 1) return;
  for (int i = 0; i < count; i++)
    EmitChip(chips, position, velocity, explosionForce,
             Vector3(0.04f + 0.03f * Random::value(), 0.05f + 0.05f * Random::value(), 0.05f));
}
}  // namespace

void EffectsController::MakeWoodChips(Vector3 worldCenterOfMass, Vector3 velocity, float explosionForce) {
  if (!woodChips) return;
  for (int i = 0; i < 29; i++) {
    // One factor m scales all three sides, so a small chip keeps its proportions. With r1 and r2
    // at 0.5 and m at 1 the sides are 0.175, 0.7 and 0.1, which EmitChip averages to 0.325.
    const float r1 = Random::value(), r2 = Random::value(), m = 0.3f + 0.7f * Random::value();
    EmitChip(woodChips.get(), worldCenterOfMass, velocity, explosionForce,
             Vector3((0.1f + 0.15f * r1) * m, (0.4f + 0.6f * r2) * m, 0.1f * m));
  }
}

void EffectsController::MakeWhiteChips(int count, Vector3 worldCenterOfMass, Vector3 velocity, float explosionForce) {
  MakePlasterChips(whiteChips.get(), count, worldCenterOfMass, velocity, explosionForce);
}

void EffectsController::MakeGlassChips(int count, Vector3 worldCenterOfMass, Vector3 velocity, float explosionForce) {
  MakePlasterChips(glassChips.get(), count, worldCenterOfMass, velocity, explosionForce);
}
