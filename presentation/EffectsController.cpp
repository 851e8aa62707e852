#include "presentation/EffectsController.h"

#include "combat/DamageNumber.h"
#include "combat/Explosion.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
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
  v.Field("yellowSparks", yellowSparks);
  v.Field("fireSparks", fireSparks);
  v.Field("heroDamageNumberColors", heroDamageNumberColors);
  v.Field("earthquakeDust", earthquakeDust);
  v.Field("dustBits", dustBits);
  v.Field("earthquakeSound", earthquakeSound);
  v.Field("attackIndicator", attackIndicator);
}

namespace {
Vector3 RandomPlanar() {
  const Vector2 c = Random::insideUnitCircle();
  return Vector3(c.x, c.y, 0.0f);
}

// One spark flying off with `velocity` plus a random x-y direction at `explosionsSpeed`.
void EmitSpark(ParticleSystem* sparks, Vector3 position, Vector3 velocity, float explosionsSpeed, float sizeM) {
  EmitParams p;
  p.position = position;
  p.velocity = velocity + RandomPlanar() * explosionsSpeed;
  p.startSize = (0.06f + 0.03f * Random::value() * Random::value()) * sizeM;
  sparks->Emit(p, 1);
}
}  // namespace

void EffectsController::MakeDamageNumber(int number, Vector3 position, Color colour) {
  EffectsController* e = Instance();
  if (!e || !e->showDamageNumbers || !e->damageNumberPrefab) return;
  GameObject* copy = Instantiate(e->damageNumberPrefab.get(), position, Quaternion::identity, e->transform());
  if (DamageNumber* n = copy ? copy->GetComponent<DamageNumber>() : nullptr) n->Setup(number, colour);
  // The heal sound plays here for negative numbers once the effect sounds are authored.
}

void EffectsController::MakeBlood(Vector3 point, Vector3 velocity, int count, FactionType faction) {
  EffectsController* e = Instance();
  if (!e) return;
  ParticleSystem* ps = faction == FactionType::Enemy  ? e->enemyBlood.get()
                       : faction == FactionType::Hero ? e->heroBlood.get()
                                                      : e->neutralBlood.get();
  if (!ps || count < 1) return;
  for (int i = 0; i < count; i++) {
    EmitParams p;
    p.position = point;
    p.velocity = velocity + Random::insideUnitSphere() * 2.0f;
    p.startSize = 0.05f + 0.08f * Random::value() * Random::value();
    ps->Emit(p, 1);
  }
}

void EffectsController::MakeWhiteparks(Vector3 position, float radius, Vector3 velocity, float explosionsSpeed,
                                       int sparkCount, float sizeM) {
  EffectsController* e = Instance();
  if (!e || !e->whiteSparks || sparkCount < 1) return;
  for (int i = 0; i < sparkCount; i++) {
    Vector3 offset = Random::insideUnitSphere() * radius;
    offset.y *= 2.0f;
    EmitSpark(e->whiteSparks.get(), position + offset, velocity, explosionsSpeed, sizeM);
  }
}

void EffectsController::MakeYellowSparks(Vector3 position, Vector3 velocity, float explosionsSpeed, int sparkCount,
                                         float sizeM) {
  EffectsController* e = Instance();
  if (!e || !e->yellowSparks || sparkCount < 1) return;
  for (int i = 0; i < sparkCount; i++) EmitSpark(e->yellowSparks.get(), position, velocity, explosionsSpeed, sizeM);
}

void EffectsController::MakeFireSparkParticles(int count, Vector3 position, Vector3 velocity, float spread) {
  EffectsController* e = Instance();
  if (!e || !e->fireSparks) return;
  for (int i = 0; i < count; i++) {
    EmitParams p;
    p.position = position;
    p.velocity = velocity + RandomPlanar() * spread;
    e->fireSparks->Emit(p, 1);
  }
}

void EffectsController::ShieldDeflectEffects(Vector3) {
  // The shield sound plays here once the effect sounds are authored.
}

Color EffectsController::HeroNumberColor(int playerNumber) {
  EffectsController* e = Instance();
  if (!e || playerNumber < 0 || playerNumber >= static_cast<int>(e->heroDamageNumberColors.size())) return Color::white;
  return e->heroDamageNumberColors[static_cast<size_t>(playerNumber)];
}

Explosion* EffectsController::SpawnExplosion(GameObject* explosionTemplate, Vector3 position,
                                             CharacterMovement* character) {
  if (!explosionTemplate) return nullptr;
  GameObject* copy = Instantiate(explosionTemplate, position, Quaternion::identity);
  Explosion* e = copy ? copy->GetComponent<Explosion>() : nullptr;
  if (e) e->Setup(character);
  return e;
}
