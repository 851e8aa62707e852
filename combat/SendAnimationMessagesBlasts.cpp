// Force blasts: a shout that sprays sparks, a push and a suction in front of the character, a
// thunder clap between the fists and a ground shockwave that hits enemies one after another. Most
// hits are Force hits of no damage, so they knock and stun without taking hit points.
#include <algorithm>
#include <cmath>
#include <vector>

#include "building/Floors.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/AnimationMessageData.h"
#include "combat/ComboManager.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "combat/SendAnimationMessages.h"
#include "combat/TalkingHead.h"
#include "engine/base/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/EffectsController.h"
#include "progression/PassiveManager.h"
#include "sound/EffectSoundBankExtenstions.h"

namespace {
// Turns animation events into overlap queries around the character and delivers the hits and
// shoves that follow from them. A handler finds its character, places a box or sphere by the
// facing, and narrows the colliders found to healths or bodies. The push and the shockwave leave
// that narrowing to UnitManager, while the suction and the thunder clap filter by faction and
// floor themselves and keep a list of the healths already met. ForceHit is the shared way to land
// a blow without damage. The shockwave alone outlives its event: it gathers its victims at once,
// then passes them to a coroutine that strikes one per pass.
constexpr int32_t kBothSides = LayerMasks::Player | LayerMasks::Enemy;
constexpr int32_t kScenery = LayerMasks::Default | LayerMasks::Ground;

// Compares by pointer. A character can own several colliders, so the loops below use this to act
// once per health or body rather than once per collider.
bool Contains(const std::vector<Health*>& list, const Health* h) {
  return std::find(list.begin(), list.end(), h) != list.end();
}
bool Contains(const std::vector<Rigidbody*>& list, const Rigidbody* b) {
  return std::find(list.begin(), list.end(), b) != list.end();
}
CharacterMovement* CharacterOf(const Health* h) { return h ? h->GetComponent<CharacterMovement>() : nullptr; }
// The floor of a loose body: floors are 4 m high.
int FloorOf(const Rigidbody* body) { return Floors::OfHeight(body->worldCenterOfMass().y); }
}  // namespace

Unit* SendAnimationMessages::OwnUnit() const {
  const CharacterMovement* m = _movement.get();
  return m ? m->GetUnit() : nullptr;
}

// A character without a unit counts as a non-hero here, so its blasts look for the Player layer.
int32_t SendAnimationMessages::HostileMask() const {
  const Unit* u = OwnUnit();
  return u && u->IsHero() ? LayerMasks::Enemy : LayerMasks::Player;
}

int SendAnimationMessages::OwnFloor() const {
  const CharacterMovement* m = _movement.get();
  return m ? m->Floor() : 0;
}

// A null health is skipped, so callers can pass on what a lookup gave them. The owner may be null
// too, as in the thunder clap.
void SendAnimationMessages::ForceHit(Health* health, Unit* owner, Rigidbody* damagedBody, Vector3 point,
                                     Vector3 velocity, float explosionForce) {
  if (!health) return;
  Damage hit(owner, 0.0f, DamageType::Force, damagedBody, point, velocity, nullptr, explosionForce, nullptr);
  health->TakeDamage(hit);
}

void SendAnimationMessages::Shout(AnimationMessageData* messageData) {
  CharacterMovement* m = Character();
  if (!m || !messageData) return;
  // The sparks follow the talking head, so without one the character shouts silently.
  if (TalkingHead* head = _talkingHead.get()) {
    head->Talk(messageData->time);
    const float f = F();
    const Vector3 force = messageData->force;
    const Unit* own = OwnUnit();
    // With force.x 32 and the character facing -x, the first vector is -0.5 along x and the second
    // carries -32, while force.y keeps its sign. A size of zero or less becomes 1.
    if (auto* effects = EffectsController::Instance())
      effects->MakeSparks(
          head->transform(), Vector3::right * f * force.x / 64.0f, Vector3::up * force.y + Vector3::right * f * force.x,
          15, messageData->size > 0.0f ? messageData->size : 1.0f, own ? own->Faction() : FactionType::None);
  } else {
    MissingTarget("Shout", "talking head");
  }
  // Stands outside the branch above, so the sound plays even without a talking head. It needs the
  // head's rigidbody only for its position.
  if (messageData->sound && m->Head())
    EffectSoundBankExtenstions::Play(messageData->sound.get(), m->Head()->transform()->position());
}

void SendAnimationMessages::ForcePush(AnimationMessageData* messageData) {
  if (!Character()) return;
  if (!messageData) {
    Debug::LogError("Force push, null data " + RunningStateName());
    return;
  }
  float rangeM = 1.0f, forceM = 1.0f;
  const Unit* own = OwnUnit();
  const PassiveManager* passives = PassiveManager::Instance();
  // The bonus needs a hero, data marked as vocal and the player's passive. A range of 5 and a
  // force of 10 then become 8 and 13; the explosion force taken from speed stays as authored.
  if (own && own->IsHero() && messageData->isVocalEffect && passives &&
      passives->HasLoudMouth(Character()->PlayerNumber())) {
    rangeM = 1.6f;
    forceM = 1.3f;
  }
  ForcePush(messageData->range * rangeM, messageData->force * forceM, messageData->speed);
}

void SendAnimationMessages::ForcePush(float range, Vector3 velocity, float explosionForce) {
  CharacterMovement* m = Character();
  Rigidbody* head = m ? m->Head() : nullptr;
  const UnitManager* units = UnitManager::Instance();
  if (!head || !units) return;
  // The centre lies half the range ahead, so the box begins at the head. A range of 4 facing -x
  // puts the centre 2 to the left and covers x from -4 to 0 relative to the head.
  const Vector3 c = head->worldCenterOfMass() + Vector3::right * (range * 0.5f * F());
  const std::vector<Collider*> colliders = Physics::OverlapBox(
      c, Vector3(range * 0.5f, 1.0f, 2.0f), Quaternion::identity, HostileMask(), QueryTriggerInteraction::Ignore);
  Unit* own = OwnUnit();
  for (Health* h : units->GetAllEnemyHealthsInColliders(colliders, own))
    ForceHit(h, own, m->Torso(), c, Mirror(velocity), explosionForce);
}

void SendAnimationMessages::ForceSuction(AnimationMessageData* messageData) {
  CharacterMovement* m = Character();
  Rigidbody* torso = m ? m->Torso() : nullptr;
  if (!torso || !messageData) return;
  const AnimationMessageData& data = *messageData;
  Unit* own = OwnUnit();
  const Vector3 c = torso->worldCenterOfMass();
  // For a non-hero the mask covers both sides, so its friends and its own colliders can turn up;
  // the tests in the loop sort them out.
  const int32_t mask = own && own->IsHero() ? LayerMasks::Enemy : kBothSides;
  const std::vector<Collider*> colliders = Physics::OverlapBox(
      c, Vector3(data.range * 0.5f, 2.2f, 2.0f), Quaternion::identity, mask, QueryTriggerInteraction::Ignore);
  // Without a head the pull aims at the torso's centre of mass plus the offset.
  const Vector3 pullFrom = (m->Head() ? m->Head()->worldCenterOfMass() : c) + data.offset;
  std::vector<Health*> met;
  for (Collider* col : colliders) {
    Health* h = col->GetComponentInParent<Health>();
    const Unit* u = h ? h->GetUnit() : nullptr;
    // Never the character itself, even when a special suction takes friends too.
    if (!u || h == m->GetHealth()) continue;
    // Friends are pulled only by a special suction. With no unit of its own the character has no
    // faction to compare, so this test lets everyone through.
    if (own && u->Faction() == own->Faction() && !data.specialEffect) continue;
    if (u->Floor() != OwnFloor()) continue;
    // Mass is capped at 1 in the pull: with force.x 20 a body of mass 0.5 gets -10, and one of
    // mass 5 gets -20, not -100. Light limbs are thus not flung by the full force.
    if (Rigidbody* body = col->GetComponentInParent<Rigidbody>()) {
      // A negative explosion pulls toward its point; each collider pulls its body again.
      body->AddExplosionForce(-(data.force.x * std::min(body->mass(), 1.0f)), pullFrom, data.range * data.size,
                              data.forwardForce, ForceMode::Impulse);
      body->AddForce(data.instantForce, ForceMode::VelocityChange);
    }
    // Must come after the pull: further colliders of a health already met still have their bodies
    // pulled, but the Force hit lands once.
    if (Contains(met, h)) continue;
    ForceHit(h, own, torso, c, Vector3::up * data.force.y, 3.0f);
    met.push_back(h);
  }
}

void SendAnimationMessages::CauseThunderClap(float force) {
  CharacterMovement* m = Character();
  if (!m || !m->LeftHandEnd() || !m->RightHandEnd()) return;
  const Vector3 c = (m->LeftHandEnd()->position() + m->RightHandEnd()->position()) * 0.5f;
  const Unit* own = OwnUnit();
  std::vector<Health*> met;
  // The hit reaches 4 from the point between the fists, while the explosion push below is given a
  // radius of 3.
  for (Collider* col : Physics::OverlapSphere(c, 4.0f, HostileMask(), QueryTriggerInteraction::Ignore)) {
    Health* h = col->GetComponentInParent<Health>();
    const Unit* u = h ? h->GetUnit() : nullptr;
    if (!u || (own && u->Faction() == own->Faction()) || u->Floor() != OwnFloor()) continue;
    // Guards the hit and the fragile head together, so both happen once per health however many of
    // its colliders lie in the sphere.
    if (!Contains(met, h)) {
      ForceHit(h, nullptr, m->Torso(), c, Vector3::up * 4.0f, 3.0f);
      met.push_back(h);
      if (CharacterMovement* victim = CharacterOf(h)) victim->HeadBecomeFragile();
    }
    if (Rigidbody* body = col->GetComponentInParent<Rigidbody>())
      body->AddExplosionForce(force, c, 3.0f, 1.0f, ForceMode::Impulse);
  }
  // Second pass, for loose scenery. It works on bodies instead of healths, and colliders without a
  // rigidbody, such as fixed ground, drop out.
  std::vector<Rigidbody*> pushed;
  for (Collider* col : Physics::OverlapSphere(c, 3.4f, kScenery, QueryTriggerInteraction::Ignore)) {
    Rigidbody* body = col->GetComponentInParent<Rigidbody>();
    if (!body || Contains(pushed, body)) continue;
    // Recorded before the floor test, so a body on another floor is also judged only once.
    pushed.push_back(body);
    if (FloorOf(body) == OwnFloor()) body->AddExplosionForce(force, c, 6.0f, 1.0f, ForceMode::Impulse);
  }
}

void SendAnimationMessages::ForwardShockwave(AnimationMessageData* data) {
  CharacterMovement* m = Character();
  Rigidbody* torso = m ? m->Torso() : nullptr;
  if (!torso || !data) return;
  const float f = F();
  const Vector3 position = m->Position();
  EffectSoundBankExtenstions::Play(data->sound.get(), position);
  // Without a passive manager nobody has the arm bonus.
  const PassiveManager* passives = PassiveManager::Instance();
  const int passive = passives ? passives->ExtraDamage(DamageSourceType::Arm, m->PlayerNumber()) : 0;
  const int facing = f < 0.0f ? -1 : 1;
  // Without damage data this is zero, which leaves the shockwave line and the scenery push with no
  // x part.
  const Vector3 e = data->damageData ? data->damageData->GetExtraForce(facing, facing, 0) : Vector3::zero;
  const float b = e.x;
  // The arm passive triples the length: a range of 10 reaches 10 with it and 3.3 without.
  const float reach = passive > 0 ? 1.0f : 0.33f;
  if (auto* effects = EffectsController::Instance())
    effects->MakeShockWaveLine(torso->worldCenterOfMass() + Vector3::up * 0.4f,
                               Vector3(b * 5.0f, data->instantForce.y, data->instantForce.z), reach);

  // Half the length is both the box's half extent and its shift ahead, so the box starts at the
  // character. Range 10 without the passive gives 1.65 for each and covers 0 to 3.3 in front.
  const float halfX = reach * data->range * 0.5f;
  const Vector3 ahead = Vector3::right * f * data->range * 0.5f * reach;
  std::vector<Ref<Health>> healths;
  if (auto* units = UnitManager::Instance()) {
    const std::vector<Collider*> hit =
        Physics::OverlapBox(position + Vector3::up * 0.45f + ahead, Vector3(halfX, 1.7f, 4.0f), Quaternion::identity,
                            HostileMask(), QueryTriggerInteraction::Ignore);
    // The victims are fixed here. Someone who steps into the area later is not struck, and someone
    // who leaves it is still on the list.
    for (Health* h : units->GetAllEnemyHealthsInColliders(hit, OwnUnit())) healths.emplace_back(h);
  }
  StartCoroutine(ShockwaveDamageHealths(Ref<AnimationMessageData>(data), passive > 0, e, std::move(healths),
                                        passive < 1 ? data->damageData : data->damageDataSpecial));

  std::vector<Rigidbody*> pushed;
  for (Collider* col : Physics::OverlapBox(position + ahead, Vector3(halfX, 1.0f, 4.0f), Quaternion::identity, kScenery,
                                           QueryTriggerInteraction::Ignore)) {
    Rigidbody* body = col->GetComponentInParent<Rigidbody>();
    if (!body || Contains(pushed, body)) continue;
    pushed.push_back(body);
    // Pushing one unit above the centre of mass tips the object over as well as sliding it.
    body->AddForceAtPosition(Vector3(b * 1.4f, data->force.y, data->force.z), body->worldCenterOfMass() + Vector3::up,
                             ForceMode::Impulse);
  }
}

// The parameters are taken by value because they must live in the coroutine's frame across the
// waits; references to the caller's locals would dangle after the first yield.
Routine SendAnimationMessages::ShockwaveDamageHealths(Ref<AnimationMessageData> data, bool fullRange, Vector3 force,
                                                      std::vector<Ref<Health>> healths, Ref<DamageData> damageData) {
  // Bounds the loop. A pass that can pick nobody erases nothing, so the list alone might never
  // empty; three healths allow at most four passes.
  int attempts = static_cast<int>(healths.size()) + 1;
  while (!healths.empty() && attempts > 0) {
    attempts -= 1;
    // Looked up again on each pass, since the character can change during a wait. If something
    // needed is gone, the routine ends and the remaining victims are spared.
    CharacterMovement* m = Character();
    Unit* own = OwnUnit();
    DamageData* kind = damageData.get();
    if (!m || !own || !kind || !data) co_return;
    // The nearest along x goes first; on a tie the earlier one.
    size_t picked = healths.size();
    // Also a cut-off: a unit 100 or more away along x is never picked. Distances are measured anew
    // each pass, so the order follows victims as they move.
    float best = 100.0f;
    for (size_t i = 0; i < healths.size(); i++) {
      const Unit* u = healths[i] ? healths[i]->GetUnit() : nullptr;
      if (!u) continue;
      const float d = std::fabs(u->X() - own->X());
      if (d < best) {
        best = d;
        picked = i;
      }
    }
    if (picked < healths.size()) {
      Health* h = healths[picked].get();
      CharacterMovement* victim = CharacterOf(h);
      Rigidbody* victimTorso = victim ? victim->Torso() : nullptr;
      const float mass = victimTorso ? victimTorso->mass() : 0.0f;
      // Heavier victims get a stronger throw, but only with the passive: mass 2 gives 1.66, while
      // mass 1.5 or a missing torso gives 1. It scales the velocity, not the damage.
      const float k = fullRange && mass > 1.5f ? 1.0f + mass * 0.33f : 1.0f;
      const float amount = kind->BaseDamage(m->DamageBonus()) + static_cast<float>(kind->GetExtraComboDamage(0));
      Damage hit(own, amount, kind->damageType, victimTorso, m->Position(),
                 Vector3(force.x, data->force.y, data->force.z) * k, nullptr, kind->explosionForce, nullptr);
      h->TakeDamage(hit);
      if (victim) victim->HeadBecomeFragile();
      m->HasDealtDamageTo(h);
      const PlayerInput* input = m->_PlayerInput();
      if (auto* combos = ComboManager::Instance(); combos && kind->isHeroDamage && input)
        if (ComboCounter* counter = combos->Counter(input->PlayerNumber())) counter->IncreaseComboCount(1);
      // Removes the struck health so that it cannot be picked again, and keeps the others in
      // order, on which the tie rule relies.
      healths.erase(healths.begin() + static_cast<std::ptrdiff_t>(picked));
    }
    co_yield WaitForSeconds{0.1f};
  }
}
