/*
 * Colours a sprite and two trails for the attacker's side and keeps them on the striking body
 * part. Setup must come first, as it stores the damager that positioning reads; Appear then shows
 * the mark. From there LateUpdate moves it, while Update runs the optional lifetime and stops the
 * trails once the damager is disabled.
 */
#include "combat/AttackIndicator.h"

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "combat/CollisionDamager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(AttackIndicator, Behaviour) {}

void AttackIndicator::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_life", _life);
  v.Field("_startLife", _startLife);
  v.Field("_heroColor", _heroColor);
  v.Field("_enemyColor", _enemyColor);
}

void AttackIndicator::Setup(CollisionDamager* damager, Unit* unit, float life) {
  _life = _startLife = life;
  _damager = Ref<CollisionDamager>(damager);
  _unit = Ref<Unit>(unit);
  _faction = unit ? unit->Faction() : FactionType::Neutral;
  _spriteRenderer = Ref<SpriteRenderer>(GetComponentInChildren<SpriteRenderer>(true));
  _trailRenderer = Ref<TrailRenderer>(GetComponent<TrailRenderer>());
  // The search can also return the trail on this object, so the first different one is taken as
  // the smooth trail.
  for (TrailRenderer* t : GetComponentsInChildren<TrailRenderer>(true))
    if (t != _trailRenderer.get()) {
      _smoothTrail = Ref<TrailRenderer>(t);
      break;
    }
  const bool hero = _faction == FactionType::Hero;
  const Color colour = hero ? _heroColor : _enemyColor;
  Color faded = colour;
  faded.a = 0.0f;
  if (SpriteRenderer* s = _spriteRenderer.get()) s->SetColor(colour);
  if (TrailRenderer* t = _trailRenderer.get()) {
    // A hero's trail takes the faction colour at its start and keeps its existing end; other
    // factions keep the existing start and fade out to their colour at zero alpha. Both ends are
    // read before the gradient is replaced.
    const Color start = hero ? colour : t->colorGradient.Evaluate(0.0f);
    const Color end = hero ? t->colorGradient.Evaluate(1.0f) : faded;
    t->colorGradient = Gradient(start, end);
  }
  if (TrailRenderer* t = _smoothTrail.get()) t->colorGradient = Gradient(colour, faded);
}

void AttackIndicator::Appear() {
  gameObject()->SetActive(true);
  // At 0 Update skips the countdown, so an indicator shown this way does not time out.
  _life = 0.0f;
  // Both trails come back, so a fist armed a second time trails as it did the first time.
  if (TrailRenderer* t = _trailRenderer.get()) t->emitting = true;
  if (TrailRenderer* t = _smoothTrail.get()) t->emitting = true;
  CalculatePosition();
}

void AttackIndicator::CalculatePosition() {
  const CollisionDamager* damager = _damager.get();
  if (!damager) return;
  // The part's striking end (its sweep centre), where this rig's limbs point down their own -y.
  Vector3 offset = damager->LocalOffset();
  const CharacterMovement* owner = _unit ? _unit->Movement() : nullptr;
  if (const CharacterMovementState* s = owner ? owner->CurrentMovementState() : nullptr)
    offset += s->attackIndicatorOffset;
  Vector3 at = damager->transform()->TransformPoint(offset);
  // The mark is held on the z = 0 plane whatever the limb's depth.
  at.z = 0.0f;
  transform()->SetPosition(at);
}

void AttackIndicator::Update() {
  if (_life > 0.0f) {
    _life -= Time::deltaTime();
    // The width follows the remaining share of life: half left gives 0.1. Setup sets both values
    // alike, so a positive life means a nonzero divisor.
    if (TrailRenderer* t = _trailRenderer.get()) t->startWidth = 0.2f * _life / _startLife;
    if (_life <= 0.0f) gameObject()->SetActive(false);
  }
  const CollisionDamager* damager = _damager.get();
  // The object stays active here and just stops emitting, so trail already laid is not cut off.
  if (damager && !damager->enabled()) {
    if (TrailRenderer* t = _trailRenderer.get()) t->emitting = false;
    if (TrailRenderer* t = _smoothTrail.get()) t->emitting = false;
  }
}

// Placed after the Update pass, so the mark uses the limb's later position.
void AttackIndicator::LateUpdate() { CalculatePosition(); }
