// Fart and barf: a fart propels the character, blows away whoever stands behind it, wiggles the torso
// and leaves a cloud (its special form adds a rumble and a burst of flying projectiles); a barf
// streams particles from the head for a while and pushes the head back.
#include "character/AddForceForTime.h"
#include "character/AddTorqueForTime.h"
#include "character/BodyAxes.h"
#include "character/CharacterMovement.h"
#include "combat/AnimationMessageData.h"
#include "combat/SendAnimationMessages.h"
#include "engine/base/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/CameraShake.h"
#include "presentation/EffectsController.h"
#include "presentation/TimeManager.h"
#include "sound/EffectSoundBankExtenstions.h"

namespace {
constexpr int kY = AddTorqueForTime::kAxisY;

// The time manager's rate factor of the physics step; 1 without a manager.
float Rate() {
  const TimeManager* timeManager = TimeManager::Instance();
  return timeManager ? timeManager->fixTime1 : 1.0f;
}
}  // namespace

void SendAnimationMessages::FartCloud(const AnimationMessageData& data, bool grounded) {
  CharacterMovement* m = Character();
  Rigidbody* torso = m ? m->Torso() : nullptr;
  if (!torso) return;
  const Vector3 forward = BodyAxes::Forward(torso->transform());
  Vector3 d = Mirror(data.direction);
  if (grounded) d.y = 2.0f;
  const Vector3 flat(forward.x, forward.y, 0.0f);
  if (auto* effects = EffectsController::Instance())
    effects->MakeFartCloud(torso->worldCenterOfMass() - forward * 0.2f, d - Vector3::right * F() - flat * 4.0f);
}

void SendAnimationMessages::MakeFart(AnimationMessageData* data) {
  CharacterMovement* m = Character();
  Rigidbody* torso = m ? m->Torso() : nullptr;
  if (!torso || !data) return;
  if (data->sound) EffectSoundBankExtenstions::Play(data->sound.get(), torso->transform()->position());
  const bool grounded = data->specialEffect && !m->IsInAir(1.0f, 0.0f);
  if (data->instantForce.magnitude() > 0.1f) {
    // A fart jump out of a fall starts from a standstill, the torso alone.
    Vector3 v = torso->velocity();
    if (v.y < 0.0f) torso->SetVelocity(Vector3(v.x, 0.0f, v.z));
    VelocityKick(Mirror(data->instantForce) + (grounded ? Vector3::up * 2.0f : Vector3::zero));
  }
  // A time of none delivers the push in one step rather than dividing by zero.
  const float time = data->time > 0.0f ? data->time : Time::fixedDeltaTime();
  SinglePush(torso, Mirror(data->force) / time, time);
  if (data->forwardForce != 0.0f) {
    // The torso already carries a push, so this finds that one and turns it into the torso's frame,
    // acting low on its front: the clips were tuned to that.
    AddForceForTime* push = AddForceForTime::AddForce(
        torso->gameObject(), BodyAxes::Forward(torso->transform()) * data->forwardForce / time, time, true);
    if (push) {
      push->SetLocalOffset(BodyAxes::kForward - Vector3::up * 0.2f);
      push->SetLocalDirection();
    }
  }
  // The push blows behind the character; it faces the same way afterwards.
  const int facing = m->FacingDirection();
  m->ForceFacingDirection(F() > 0.0f ? -1 : 1);
  ForcePush(2.9f, Vector3::up * 0.4f, 3.0f);
  m->ForceFacingDirection(facing);
  for (int i = 0; i < 4; i++)
    TimedTorque(torso, kY, i % 2 == 0 ? -data->speed : data->speed, 0.15f, 0.15f * static_cast<float>(i));
  FartCloud(*data, grounded);
  if (data->specialEffect) {
    if (auto* shake = CameraShake::Instance()) shake->ShakeRumble(0.4f, 0.6f, 1.5f, 1.0f);
    StartCoroutine(EggMayoFartRoutine(Ref<AnimationMessageData>(data)));
  }
}

Routine SendAnimationMessages::EggMayoFartRoutine(Ref<AnimationMessageData> data) {
  // Down and backwards.
  const Vector3 d(F() * -0.64f, -0.64f, 0.0f);
  auto projectile = [this, d] {
    CharacterMovement* m = Character();
    if (Rigidbody* torso = m ? m->Torso() : nullptr) {
      // Drawn with or without an effects object, so the random sequence is the same either way.
      const Vector3 velocity = Random::onUnitSphere() * 8.0f + d * 25.0f;
      if (auto* effects = EffectsController::Instance())
        effects->MakePooProjectile(m, torso->worldCenterOfMass(), velocity);
    }
  };
  auto cloud = [this, &data] {
    if (data) FartCloud(*data, false);
  };
  projectile();
  co_yield WaitForSeconds{0.08f};
  projectile();
  co_yield WaitForSeconds{0.08f};
  cloud();
  projectile();
  co_yield WaitForSeconds{0.08f};
  projectile();
  co_yield WaitForSeconds{0.08f};
  projectile();
  cloud();
  co_yield WaitForSeconds{0.16f};
  cloud();
  co_yield nullptr;
}

void SendAnimationMessages::Barf(AnimationMessageData* data) {
  StartCoroutine(BarfRoutine(Ref<AnimationMessageData>(data)));
}

Routine SendAnimationMessages::BarfRoutine(Ref<AnimationMessageData> data) {
  Debug::LogDebug("Barf routine ");
  CharacterMovement* m = Character();
  Ref<Rigidbody> head(m ? m->Head() : nullptr);
  if (!data || !head) co_return;
  const float s = data->speed;
  const float total = data->time;
  const float dt = Time::fixedDeltaTime();
  TimedPush(head.get(), BodyAxes::Forward(head->transform()) * (-s * 2.0f), Vector3::up * 0.2f, 0.2f);
  float timeLeft = total;
  float counter = dt * 5.0f;
  m->HeadBecomeFragile();
  while (timeLeft > 0.0f && head && Character() && Character()->IsAlive()) {
    const float step = dt * Rate();
    timeLeft -= step;
    counter += step;
    const Vector3 forward = BodyAxes::Forward(head->transform());
    // Every step at first, then every second step.
    if (counter > dt) {
      counter -= 2.0f * dt;
      const int n = timeLeft > total * 0.5f ? 6 : timeLeft > total * 0.25f ? 4 : 2;
      const Vector3 spray = Vector3(forward.x, forward.y, forward.z * 0.3f).normalized();
      if (auto* effects = EffectsController::Instance())
        effects->MakeBarfParticles(n, head->worldCenterOfMass(), head->velocity() * 0.4f + spray * s * 0.1f, s * 0.04f);
    }
    const Vector3 recoil = (forward * -s + Mirror(data->force)) * step;
    head->AddForceAtPosition(recoil, head->transform()->TransformPoint(data->offset), ForceMode::VelocityChange);
    co_yield WaitForFixedUpdate{};
  }
  co_yield nullptr;
}
