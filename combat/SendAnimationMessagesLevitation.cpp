// The levitation: every character (or every enemy) and loose object on the floor is lifted and held
// in the air for a while, then dropped.
#include <algorithm>
#include <cmath>
#include <vector>

#include "building/EnemyAI.h"
#include "building/Floors.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/AnimationMessageData.h"
#include "combat/Health.h"
#include "combat/SendAnimationMessages.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "presentation/CameraShake.h"
#include "presentation/EffectsController.h"
#include "sound/EffectSoundBankExtenstions.h"

namespace {
constexpr int32_t kScenery = LayerMasks::Default | LayerMasks::Ground;

bool OnPlayerLayer(const Component* c) { return c->gameObject()->layer() == LayerMasks::kPlayerLayer; }
// A character's layer is its body's: the fighters' root nodes all stay on Default, and only the
// torso tells a hero's Player-layer body from the rest.
bool OnPlayerLayer(const Unit* u) {
  const CharacterMovement* m = u->Movement();
  return OnPlayerLayer(m && m->Torso() ? static_cast<const Component*>(m->Torso()) : u);
}

bool Contains(const std::vector<Ref<Unit>>& list, const Unit* u) {
  for (const Ref<Unit>& x : list)
    if (x.get() == u) return true;
  return false;
}

void Damp(Rigidbody* body, float factor) {
  if (body) body->SetVelocity(body->velocity() * factor);
}
void Lift(Rigidbody* body, Vector3 change) {
  if (body) body->AddForce(change, ForceMode::VelocityChange);
}

// Whatever ends the levitation, nothing it lifted stays weightless: the routine's own end restores
// gravity and sets `done`; a stop from outside (the caster destroyed or disabled, the routine
// stopped) restores it here, when the routine's frame is freed.
struct GravityRestore {
  const std::vector<Ref<Unit>>& units;
  const std::vector<Ref<Rigidbody>>& bodies;
  bool done = false;
  ~GravityRestore() {
    if (done) return;
    for (const Ref<Rigidbody>& b : bodies)
      if (b) b->SetUseGravity(true);
    // The bodies directly: while the world winds down the driver's own switch may ask the scene.
    for (const Ref<Unit>& u : units)
      if (CharacterMovement* m = u ? u->Movement() : nullptr)
        for (const Ref<Rigidbody>& b : m->AllRigidbodies())
          if (b) b->SetUseGravity(true);
  }
};
}  // namespace

void SendAnimationMessages::Levitate(Unit* unit, const AnimationMessageData& data, float k) {
  CharacterMovement* m = Character();
  Rigidbody* torso = m ? m->Torso() : nullptr;
  if (!torso || !unit) return;
  const Vector3 own = torso->worldCenterOfMass();
  const Vector3 at = unit->Position();
  ForceHit(unit->GetHealth(), OwnUnit(), nullptr, Vector3(at.x, own.y - 0.6f, own.z),
           Vector3::up * data.instantForce.y + Vector3::right * (at.x - own.x) * k, 1.0f);
  CharacterMovement* lifted = unit->Movement();
  if (lifted && !unit->IsHero()) lifted->SetStunTime(data.time);
  if (EnemyAI* ai = unit->GetComponent<EnemyAI>()) ai->Panic();
}

void SendAnimationMessages::LevitateEverything(AnimationMessageData* data) {
  if (auto* shake = CameraShake::Instance()) shake->ShakeY(1.0f, 2.0f, 0.4f, true);
  CharacterMovement* m = Character();
  Rigidbody* torso = m ? m->Torso() : nullptr;
  Unit* own = OwnUnit();
  const UnitManager* units = UnitManager::Instance();
  if (!data || !torso || !own || !units) return;
  const std::vector<Unit*> found = data->specialEffect ? units->GetAllOtherUnitsOnFloor(OwnFloor(), own, true)
                                                       : units->GetAllEnemiesOnFloor(own, true);
  std::vector<Ref<Unit>> enemies;
  for (Unit* u : found) {
    Levitate(u, *data, data->specialEffect ? 0.1f : 0.4f);
    enemies.emplace_back(u);
  }
  std::vector<Ref<Rigidbody>> moved;
  const Vector3 centre(0.0f, Floors::BaseHeight(OwnFloor()) + 1.5f, 0.0f);
  for (Collider* col : Physics::OverlapBox(centre, Vector3(10.0f, 2.0f, 6.0f), Quaternion::identity, kScenery,
                                           QueryTriggerInteraction::Ignore)) {
    Rigidbody* body = col->GetComponentInParent<Rigidbody>();
    if (!body || std::find(moved.begin(), moved.end(), Ref<Rigidbody>(body)) != moved.end()) continue;
    moved.emplace_back(body);
    body->AddForceAtPosition(Vector3::up * data->instantForce.y * (0.3f / body->mass() + 0.5f),
                             body->worldCenterOfMass() + Random::onUnitSphere() * 0.2f, ForceMode::VelocityChange);
  }
  EffectSoundBankExtenstions::Play(data->sound.get(), torso->worldCenterOfMass());
  if (auto* effects = EffectsController::Instance()) effects->LevitateEffects(own);
  StartCoroutine(LevitateRoutine(std::move(enemies), std::move(moved), Ref<AnimationMessageData>(data)));
}

Routine SendAnimationMessages::LevitateRoutine(std::vector<Ref<Unit>> enemies,
                                               std::vector<Ref<Rigidbody>> alreadyMovedBodies,
                                               Ref<AnimationMessageData> data) {
  GravityRestore restore{enemies, alreadyMovedBodies};
  const float time = data ? data->time : 0.0f;
  const float liftForce = data ? data->force.y : 0.0f;
  const bool special = data && data->specialEffect;
  // A hero's bodies sit on the Player layer and keep their weight.
  for (const Ref<Rigidbody>& b : alreadyMovedBodies)
    if (b && !OnPlayerLayer(b.get())) b->SetUseGravity(false);
  for (const Ref<Unit>& u : enemies)
    if (u && u->Movement() && !OnPlayerLayer(u.get())) u->Movement()->ApplyGravityToAllBodies(false);
  float timeLeft = time;
  float specialCounter = 0.0f;
  while (timeLeft > 0.0f) {
    co_yield WaitForEndOfFrame{};
    const float dt = Time::deltaTime();
    timeLeft -= dt;
    if (special) {
      specialCounter += dt;
      if (specialCounter > 0.3f) {
        specialCounter -= 0.3f;
        // Newcomers in the play plane join the lift.
        Unit* own = OwnUnit();
        const UnitManager* units = UnitManager::Instance();
        if (own && units && data)
          for (Unit* u : units->GetAllOtherUnitsOnFloor(OwnFloor(), own, true)) {
            if (Contains(enemies, u) || std::abs(u->Position().z) >= 0.2f) continue;
            Levitate(u, *data, 0.1f);
            if (u->Movement() && !OnPlayerLayer(u)) u->Movement()->ApplyGravityToAllBodies(false);
            enemies.emplace_back(u);
          }
      }
    }
    // Full lift for the first two thirds, fading to nothing over the last third.
    const float lift = time > 0.0f ? std::clamp(timeLeft * 3.0f / time, 0.0f, 1.0f) : 0.0f;
    const float damp = 1.0f - 3.0f * dt;
    for (const Ref<Rigidbody>& b : alreadyMovedBodies) {
      if (!b) continue;
      Damp(b.get(), damp);
      Lift(b.get(), Vector3::up * liftForce * (0.3f / b->mass() + 0.5f) * lift * dt);
    }
    const Vector3 up = Vector3::up * liftForce * lift * dt;
    for (const Ref<Unit>& u : enemies) {
      CharacterMovement* lifted = u ? u->Movement() : nullptr;
      if (!lifted) continue;
      for (Rigidbody* body : {lifted->Torso(), lifted->Spine1(), lifted->Spine2()}) Damp(body, damp);
      Lift(lifted->Torso(), up * 1.5f);
      Lift(lifted->Spine1(), up * 1.5f);
      Lift(lifted->Spine2(), up * 2.0f);
    }
  }
  for (const Ref<Rigidbody>& b : alreadyMovedBodies)
    if (b) b->SetUseGravity(true);
  for (const Ref<Unit>& u : enemies) {
    CharacterMovement* lifted = u ? u->Movement() : nullptr;
    if (!lifted) continue;
    lifted->ApplyGravityToAllBodies(true);
    if (!u->IsHero()) lifted->HeadBecomeFragile();
  }
  restore.done = true;
  co_yield nullptr;
}
