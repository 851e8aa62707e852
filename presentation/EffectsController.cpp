/*
 * Shows combat effects in two ways: by emitting particles from shared particle systems, or by
 * instantiating prefab copies and giving them a velocity or a setup call. Damage numbers keep
 * state between calls: the list of numbers still up is pruned and restacked before a new one
 * appears. Sparks that trail a transform run as a coroutine across several frames, so they recheck
 * their references after a pause. The other particle bursts here finish within the call.
 */
#include "presentation/EffectsController.h"

#include <algorithm>
#include <cmath>

#include "combat/Explosion.h"
#include "combat/MindAttackRing.h"
#include "combat/Projectile.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/DamageNumber.h"
#include "presentation/DisableLightForBetterPerformance.h"
#include "presentation/FadeAfterTime.h"
#include "sound/EffectSoundBank.h"

CO_REGISTER(EffectsController, SingletonBehaviour<EffectsController>) {}

void EffectsController::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("showDamageNumbers", showDamageNumbers);
  v.Field("damageNumberPrefab", damageNumberPrefab);
  v.Field("neutralBlood", neutralBlood);
  v.Field("enemyBlood", enemyBlood);
  v.Field("heroBlood", heroBlood);
  v.Field("whiteSparks", whiteSparks);
  v.Field("woodChips", woodChips);
  v.Field("whiteChips", whiteChips);
  v.Field("glassChips", glassChips);
  v.Field("yellowSparks", yellowSparks);
  v.Field("fireSparks", fireSparks);
  v.Field("heroDamageNumberColors", heroDamageNumberColors);
  v.Field("earthquakeDust", earthquakeDust);
  v.Field("dustBits", dustBits);
  v.Field("earthquakeSound", earthquakeSound);
  v.Field("attackIndicator", attackIndicator);
  v.Field("heroSparks", heroSparks);
  v.Field("enemySparks", enemySparks);
  v.Field("neutralSparks", neutralSparks);
  v.Field("barfParticles", barfParticles);
  v.Field("fartCloud", fartCloud);
  v.Field("pooProjectile", pooProjectile);
  v.Field("shockWaveLine", shockWaveLine);
  v.Field("sleepZs", sleepZs);
  v.Field("sleepLine", sleepLine);
  v.Field("mindAttackRing", mindAttackRing);
  v.Field("stinkLines", stinkLines);
  v.Field("smallWhiteRing", smallWhiteRing);
  v.Field("whiteRing", whiteRing);
  v.Field("emptyBottle", emptyBottle);
  v.Field("shieldSound", shieldSound);
}

namespace {
// A random point in the unit disc, laid in the x-y plane. Its length runs from 0 to 1, so a speed
// multiplied onto it is an upper limit, and it adds no drift in z.
Vector3 RandomPlanar() {
  const Vector2 c = Random::insideUnitCircle();
  return Vector3(c.x, c.y, 0.0f);
}

// One spark flying off with `velocity` plus a random x-y direction at `explosionsSpeed`.
void EmitSpark(ParticleSystem* sparks, Vector3 position, Vector3 velocity, float explosionsSpeed, float sizeM) {
  EmitParams p;
  p.position = position;
  p.velocity = velocity + RandomPlanar() * explosionsSpeed;
  // Sizes run from 0.06 to 0.09 before sizeM. Multiplying two random values favours small sparks:
  // two halves give 0.0675, not the midpoint 0.075.
  p.startSize = (0.06f + 0.03f * Random::value() * Random::value()) * sizeM;
  sparks->Emit(p, 1);
}
}  // namespace

namespace {
// A number's box: numbers closer than this overlap on screen.
constexpr float kNumberWidth = 0.9f;
// The spacing of stacked numbers, and also how far below a new number an old one may sit and still
// be moved.
constexpr float kNumberLine = 0.75f;
}  // namespace

void EffectsController::Start() {
  // This only switches blur off; otherwise the volumes are left as they are.
  if (DisableLightForBetterPerformance::IsMotionBlurDisabled()) PostProcessVolume::SwitchOffMotionBlur();
}

// Lifts the older numbers around a new one into a column above it. With the new one at y 2.0 and
// old ones at 1.5, 2.1 and 3.0 in the same column, all three pass the 1.25 limit and end at 2.75,
// 3.5 and 4.25.
void EffectsController::MakeRoomForNumber(Vector3 position) {
  // Pruning comes first because the loop below dereferences every entry. It also stops the list
  // growing through a long fight.
  std::erase_if(_numbers, [](const Ref<DamageNumber>& n) { return !n; });
  std::vector<Transform*> around;
  for (const Ref<DamageNumber>& n : _numbers) {
    Transform* t = n->transform();
    const Vector3 p = t->position();
    // There is no upper limit on height: lifting one number can push it into the next, so the
    // whole column above has to take part.
    if (std::fabs(p.x - position.x) < kNumberWidth && p.y > position.y - kNumberLine) around.push_back(t);
  }
  // Lowest first, since each number's place depends on the final height of the one beneath it.
  std::sort(around.begin(), around.end(),
            [](const Transform* a, const Transform* b) { return a->position().y < b->position().y; });
  // From the new one up, each at least a line above the one below it.
  float floor = position.y;
  for (Transform* t : around) {
    Vector3 p = t->position();
    // The maximum leaves a number alone when it is already high enough, so gaps in the column
    // absorb the push and nothing moves down.
    p.y = std::max(p.y, floor + kNumberLine);
    t->SetPosition(p);
    floor = p.y;
  }
}

void EffectsController::MakeDamageNumber(int number, Vector3 position, Color colour) {
  if (!showDamageNumbers || !damageNumberPrefab) return;
  // Room is made before the new number joins the list, so it stays at the hit point and only older
  // ones move.
  MakeRoomForNumber(position);
  GameObject* copy = Instantiate(damageNumberPrefab.get(), position, Quaternion::identity, transform());
  if (DamageNumber* n = copy ? copy->GetComponent<DamageNumber>() : nullptr) {
    n->Setup(number, colour);
    _numbers.emplace_back(n);
  }
  // The heal sound plays here for negative numbers once the effect sounds are authored.
}

void EffectsController::MakeBlood(Vector3 point, Vector3 velocity, int count, FactionType faction) {
  // Any faction other than enemy or hero falls back to the neutral emitter.
  ParticleSystem* ps = faction == FactionType::Enemy  ? enemyBlood.get()
                       : faction == FactionType::Hero ? heroBlood.get()
                                                      : neutralBlood.get();
  if (!ps || count < 1) return;
  for (int i = 0; i < count; i++) {
    EmitParams p;
    p.position = point;
    // The scatter is a ball, not a disc, so blood also spreads in depth, by up to 2 units of speed
    // in any direction.
    p.velocity = velocity + Random::insideUnitSphere() * 2.0f;
    p.startSize = 0.05f + 0.08f * Random::value() * Random::value();
    ps->Emit(p, 1);
  }
}

void EffectsController::MakeWhiteparks(Vector3 position, float radius, Vector3 velocity, float explosionsSpeed,
                                       int sparkCount, float sizeM) {
  if (!whiteSparks || sparkCount < 1) return;
  for (int i = 0; i < sparkCount; i++) {
    Vector3 offset = Random::insideUnitSphere() * radius;
    // Stretches the ball of start points to twice its height: a radius of 0.5 reaches 0.5 sideways
    // and 1.0 up or down.
    offset.y *= 2.0f;
    EmitSpark(whiteSparks.get(), position + offset, velocity, explosionsSpeed, sizeM);
  }
}

void EffectsController::MakeYellowSparks(Vector3 position, Vector3 velocity, float explosionsSpeed, int sparkCount,
                                         float sizeM) {
  if (!yellowSparks || sparkCount < 1) return;
  for (int i = 0; i < sparkCount; i++) EmitSpark(yellowSparks.get(), position, velocity, explosionsSpeed, sizeM);
}

void EffectsController::MakeFireSparkParticles(int count, Vector3 position, Vector3 velocity, float spread) {
  if (!fireSparks) return;
  for (int i = 0; i < count; i++) {
    EmitParams p;
    p.position = position;
    p.velocity = velocity + RandomPlanar() * spread;
    fireSparks->Emit(p, 1);
  }
}

Color EffectsController::HeroNumberColor(int playerNumber) const {
  // The range check precedes the cast to size_t, where a negative number would turn into a huge
  // index. Players without an authored colour get white.
  if (playerNumber < 0 || playerNumber >= static_cast<int>(heroDamageNumberColors.size())) return Color::white;
  return heroDamageNumberColors[static_cast<size_t>(playerNumber)];
}

// The copy gets no parent, as this static method has no controller to put it under. The result is
// null when the template is null, the copy fails or it carries no Explosion, so callers must check
// it.
Explosion* EffectsController::SpawnExplosion(GameObject* explosionTemplate, Vector3 position,
                                             CharacterMovement* character) {
  if (!explosionTemplate) return nullptr;
  GameObject* copy = Instantiate(explosionTemplate, position, Quaternion::identity);
  Explosion* e = copy ? copy->GetComponent<Explosion>() : nullptr;
  if (e) e->Setup(character);
  return e;
}

void EffectsController::MakeSparks(Transform* followTransform, Vector3 worldOffset, Vector3 velocity, int sparkCount,
                                   float sizeM, FactionType faction) {
  if (!followTransform) return;
  ParticleSystem* sparks = faction == FactionType::Enemy  ? enemySparks.get()
                           : faction == FactionType::Hero ? heroSparks.get()
                                                          : neutralSparks.get();
  if (!sparks) return;
  // The routine outlives this call, so it gets Ref handles in place of raw pointers; either object
  // may be destroyed while it waits.
  StartCoroutine(MakeSparksRoutine(Ref<Transform>(followTransform), worldOffset, velocity, sparkCount, sizeM,
                                   Ref<ParticleSystem>(sparks)));
}

Routine EffectsController::MakeSparksRoutine(Ref<Transform> followTransform, Vector3 worldOffset, Vector3 velocity,
                                             int sparkCount, float sizeM, Ref<ParticleSystem> sparks) {
  Vector3 position = followTransform ? followTransform->position() + worldOffset : worldOffset;
  Vector3 v = velocity;
  // Emits about two thirds of sparkCount, rounded up. For 20 the bound is 13.2, so k runs from 0
  // to 13 and 14 sparks come out in batches of 6, 6 and 2.
  for (int k = 0; static_cast<float>(k) < 0.66f * static_cast<float>(sparkCount); k++) {
    // Checked on each pass because the emitter can disappear during the wait below.
    if (!sparks) co_return;
    EmitParams p;
    p.position = position;
    // The scatter is a share of the current speed, so the spray narrows as v decays.
    p.velocity = v + RandomPlanar() * (v.magnitude() * 0.6f);
    p.startSize = (0.06f + 0.03f * Random::value() * Random::value()) * sizeM;
    sparks->Emit(p, 1);
    if (k % 6 == 5) {
      co_yield WaitForSeconds{0.033f};
      // Later batches start where the target is now. If it has gone, the last known position stays
      // in use.
      if (followTransform) position = followTransform->position() + worldOffset;
      // Each batch flies at 85% of the speed of the one before; the third starts at about 72% of
      // the original.
      v *= 0.85f;
    }
  }
}

void EffectsController::MakeBarfParticles(int count, Vector3 worldCenterOfMass, Vector3 velocity,
                                          float explosionForce) {
  if (!barfParticles || count < 1) return;
  for (int i = 0; i < count; i++) {
    EmitParams p;
    p.position = worldCenterOfMass;
    p.velocity = velocity * 2.0f + RandomPlanar() * explosionForce;
    // Particles grow through the burst: the first is 0.06 and the tenth 0.24. A larger count
    // therefore also means larger particles.
    p.startSize = 0.06f + static_cast<float>(i) * 0.02f;
    barfParticles->Emit(p, 1);
  }
}

namespace {
// A copy of an effect body under the controller, moving at `velocity`.
GameObject* EffectBody(EffectsController* e, GameObject* original, Vector3 position, Quaternion rotation,
                       Vector3 velocity) {
  GameObject* copy = Instantiate(original, position, rotation, e->transform());
  // The body is optional: a prefab without a Rigidbody is still placed and returned, but does not
  // move.
  if (Rigidbody* rb = copy ? copy->GetComponent<Rigidbody>() : nullptr) rb->SetVelocity(velocity);
  return copy;
}
}  // namespace

void EffectsController::MakeShockWaveLine(Vector3 pos, Vector3 velocity, float lifeM) {
  if (!shockWaveLine) return;
  GameObject* copy = EffectBody(this, shockWaveLine.get(), pos, Quaternion::identity, velocity);
  if (!copy) return;
  // Mirrors the line for rightward motion. Negating the copy's own x scale keeps its authored
  // size; zero or leftward velocity keeps the authored facing.
  if (velocity.x > 0.0f) {
    Vector3 scale = copy->transform()->localScale();
    scale.x = -scale.x;
    copy->transform()->SetLocalScale(scale);
  }
  if (lifeM != 1.0f)
    if (FadeAfterTime* fade = copy->GetComponent<FadeAfterTime>()) fade->MultiplyLife(lifeM);
}

void EffectsController::MakeFartCloud(Vector3 position, Vector3 velocity) {
  if (!fartCloud) return;
  GameObject* copy =
      EffectBody(this, fartCloud.get(), position, Quaternion::LookRotation(Vector3::down, Vector3::back), velocity);
  // Adds a random spin about z, between -40 and 40, so clouds turn either way.
  if (Rigidbody* rb = copy ? copy->GetComponent<Rigidbody>() : nullptr)
    rb->SetAngularVelocity(Vector3(0.0f, 0.0f, 80.0f * Random::value() - 40.0f));
}

void EffectsController::MakePooProjectile(CharacterMovement* character, Vector3 position, Vector3 velocity) {
  if (!pooProjectile) return;
  // A zero velocity has no direction to look along, so the projectile then keeps the identity
  // rotation.
  const Quaternion look =
      velocity.sqrMagnitude() > 0.0f ? Quaternion::LookRotation(velocity, Vector3::up) : Quaternion::identity;
  GameObject* copy = Instantiate(pooProjectile.get(), position, look);
  Projectile* p = copy ? copy->GetComponent<Projectile>() : nullptr;
  if (!p) return;
  // Setup runs first so that the projectile already has its character when it checks for enemies
  // at the spawn point.
  p->Setup(character);
  p->CheckCurrentPositionForEnemies(0.2f);
}

void EffectsController::LevitateEffects(Unit*) {}
// Crowd moves.
void EffectsController::CreateSleepZ(Vector3 position) {
  if (!sleepZs) return;
  EmitParams p;
  p.position = position;
  sleepZs->Emit(p, 1);
}

void EffectsController::MakeSleepLine(Vector3 position, Vector3 velocity) {
  if (!sleepLine) return;
  EffectBody(this, sleepLine.get(), position, Quaternion::identity, velocity);
}

void EffectsController::MakeMindAttackRing(Vector3 position, int floor) {
  if (!mindAttackRing) return;
  GameObject* copy = Instantiate(mindAttackRing.get(), position, Quaternion::identity, transform());
  if (MindAttackRing* ring = copy ? copy->GetComponent<MindAttackRing>() : nullptr) ring->Setup(position, floor);
}

void EffectsController::MakeStinkLines(Vector3 position, Vector3 direction, float count, float radius) {
  if (!stinkLines) return;
  for (int k = 0; static_cast<float>(k) < count; k++) {
    Vector3 u = Random::onUnitSphere();
    // Flattening can shorten u below length 1, so lines start anywhere up to radius from the
    // position. The same u is added to the velocity, making the lines spread outward as they
    // drift.
    u.z = 0.0f;
    EmitParams p;
    p.position = position + u * radius;
    p.velocity = direction * 3.0f + u;
    p.startSize = 0.06f;
    stinkLines->Emit(p, 1);
  }
}

void EffectsController::CreateSmallWhiteRing(Vector3 position) {
  if (!smallWhiteRing) return;
  // Facing the camera (-z), up axis up.
  Instantiate(smallWhiteRing.get(), position, Quaternion::LookRotation(Vector3::back, Vector3::up), transform());
}
