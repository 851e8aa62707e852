/*
 * Turns a limb's contact with the floor or the enemy layer into a stamp that affects everything
 * near it. Setup supplies the range, sound and damage, and Start finds the stamping unit among the
 * parents. Both collision callbacks lead to TryStamp, which filters the contact, checks the shared
 * stamp time, then applies the effects and ends with HopBack. Update counts down the life and
 * removes the component.
 */
#include "combat/StampCollisionTriggerer.h"

#include <cmath>
#include <string>

#include "building/Floors.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/AnimationMessageData.h"
#include "combat/DamageData.h"
#include "combat/FloorSlam.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "presentation/CameraShake.h"
#include "presentation/EffectsController.h"
#include "presentation/TimeManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(StampCollisionTriggerer, Behaviour) {}
CO_RESET_STATICS(StampCollisionTriggerer) { _lastStampTime = 0.0f; }

float StampCollisionTriggerer::_lastStampTime = 0.0f;

void StampCollisionTriggerer::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_life", _life);
  v.Field("_xRange", _xRange);
  v.Field("_sound", _sound);
  v.Field("_damageData", _damageData);
}

void StampCollisionTriggerer::Setup(Unit*, AnimationMessageData* data) {
  // Without data the default range stays, and no sound or damage kind is set here.
  if (!data) return;
  _xRange = data->range;
  _sound = data->sound;
  _damageData = data->damageData;
}

void StampCollisionTriggerer::Start() { _unit = Ref<Unit>(GetComponentInParent<Unit>()); }

void StampCollisionTriggerer::Update() {
  _life -= Time::deltaTime();
  if (_life <= 0.0f) Destroy(this);
}

void StampCollisionTriggerer::OnCollisionEnter(const Collision& collision) {
  static const std::string line = "Collision enter";
  Debug::LogDebug(line, this);
  TryStamp(collision);
}

void StampCollisionTriggerer::OnCollisionStay(const Collision& collision) {
  static const std::string line = "Collision stay";
  Debug::LogDebug(line, this);
  TryStamp(collision);
}

void StampCollisionTriggerer::TryStamp(const Collision& collision) {
  Unit* stamper = _unit.get();
  CharacterMovement* m = stamper ? stamper->Movement() : nullptr;
  // Until Start has found the unit, contacts do nothing. Surfaces with a rigidbody are ignored,
  // even on the enemy layer.
  if (!m || collision.contactCount() == 0 || collision.rigidbody()) return;
  const int layer = collision.collider()->gameObject()->layer();
  const ContactPoint& contact = collision.GetContact(0);
  // A flat floor has a normal y of 1 and an upright wall 0, so a foot scraping a wall does not
  // stamp.
  const bool onFloor = layer == LayerMasks::kGroundLayer && contact.normal.y > 0.2f;
  if (!onFloor && layer != LayerMasks::kEnemyLayer) return;
  // The stay callback repeats while the foot rests, and several parts of one leg may carry this
  // component; the shared time keeps them from stamping again at once.
  if (!FloorSlam::Ready(_lastStampTime, Time::time(), 0.4f)) return;
  if (auto* shake = CameraShake::Instance()) shake->ShakeY(0.8f, 0.6f, 1.3f, false);
  if (auto* timeManager = TimeManager::Instance()) timeManager->Stutter();

  const float stamperX = stamper->Position().x;
  if (auto* units = UnitManager::Instance()) {
    const float bonus = m->DamageBonus();
    const int player = m->PlayerNumber();
    for (Unit* victim : units->GetNearbyEnemiesOnFloor(stamper, _xRange, true)) {
      Vector3 point = contact.point;
      // The hit is placed at the victim's own x but keeps the height and depth of the foot's
      // contact.
      point.x = victim->Position().x;
      DamageData* kind = _damageData.get();
      // Without a damage kind the amount is 0 and the knock below uses 2.6 instead of 3.6.
      const float amount = kind ? kind->GetDamage(bonus, player) : 0.0f;
      if (FloorSlam::Knock(stamper, victim, point, amount, kind ? 3.6f : 2.6f, 1.4f))
        m->HasDealtDamageTo(victim->GetHealth());
    }
  }
  FloorSlam::TossLooseBodies(Vector3(contact.point.x, Floors::BaseHeight(stamper->Floor()) + 1.5f, 0.0f),
                             Vector3(_xRange - 0.2f, 2.0f, 6.0f), 2.0f, stamperX, _tossed);
  // The floor's level: 4 x the nearest whole number to y / 4, a half to the even neighbour.
  Vector3 dust = contact.point;
  // A y of 5 gives 4; 6 is 1.5 storeys and gives 8, and 10 is 2.5 storeys and also gives 8.
  dust.y = Floors::kHeight * Floors::InStoreys(contact.point.y);
  if (auto* effects = EffectsController::Instance()) effects->StampEffects(stamper, dust, _xRange * 0.5f);
  if (_sound) EffectSoundBankExtenstions::Play(_sound.get(), contact.point);
  HopBack();
}

void StampCollisionTriggerer::HopBack() const {
  CharacterMovement* m = _unit ? _unit->Movement() : nullptr;
  if (!m) return;
  m->StopHorizontalMovement();
  // Points away from the facing side: facing right gives -1, so the torso's x velocity drops by 4.
  const float back = m->FacingDirection() < 0 ? 1.0f : -1.0f;
  for (Rigidbody* leg : {m->LeftThigh(), m->LeftLeg()}) {
    if (!leg) continue;
    Vector3 v = leg->velocity();
    v.y = 2.0f;
    leg->SetVelocity(v);
  }
  if (Rigidbody* torso = m->Torso()) {
    Vector3 v = torso->velocity();
    // The torso's upward speed is replaced, while the spine parts add to theirs: falling at -3,
    // the torso leaves at 6 and the spine at 2.
    torso->SetVelocity(Vector3(v.x + back * 4.0f, 6.0f, v.z));
  }
  if (Rigidbody* s = m->Spine1()) s->SetVelocity(s->velocity() + Vector3(back * 3.0f, 5.0f, 0.0f));
  if (Rigidbody* s = m->Spine2()) s->SetVelocity(s->velocity() + Vector3(back * 2.0f, 5.0f, 0.0f));
}
