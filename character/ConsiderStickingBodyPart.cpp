/*
 * Decides, on each ground contact of a part of a non-hero unit, whether that part gets pinned
 * where it struck. Two routes lead to StickBodyPartToWall::Setup: a roll against _chanceToStick,
 * which GuaranteeSticking raises and BecomeLessSticky wears down, and the separate roll in
 * StickByStun. Glue also takes ladder climbing away from the AI, and the value saved in Awake
 * gives it back once the glue is gone.
 */
#include "character/ConsiderStickingBodyPart.h"

#include "building/EnemyAI.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/StickBodyPartToWall.h"
#include "character/Unit.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "progression/PassiveManager.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(ConsiderStickingBodyPart, Behaviour) {}

void ConsiderStickingBodyPart::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_chanceToStick", _chanceToStick);
  v.Field("_stickSound", _stickSound);
}

void ConsiderStickingBodyPart::Awake() {
  _unit = Ref<Unit>(GetComponentInParent<Unit>());
  _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
  _ai = Ref<EnemyAI>(GetComponentInParent<EnemyAI>());
  // Saved before any glue is applied, because GuaranteeSticking overwrites the AI's own setting.
  if (_ai) _originalLadderClimb = _ai->CanClimbLadders();
}

void ConsiderStickingBodyPart::GuaranteeSticking() {
  _isCoveredInGlue = true;
  _chanceToStick = kGluedChance;
  if (EnemyAI* ai = _ai.get()) ai->SetAblilityToClimblLadders(false);
}

// Wears the glue by reduceSpeed per second, so it has to run once per frame. At a reduceSpeed of
// 0.5 the chance falls from 1.8 to 1 in 1.6 s and reaches 0 after 3.6 s, when climbing is
// restored.
void ConsiderStickingBodyPart::BecomeLessSticky(float reduceSpeed) {
  if (!_isCoveredInGlue) return;
  _chanceToStick -= Time::deltaTime() * reduceSpeed;
  if (_chanceToStick > 0.0f) return;
  _isCoveredInGlue = false;
  if (EnemyAI* ai = _ai.get()) ai->SetAblilityToClimblLadders(_originalLadderClimb);
}

bool ConsiderStickingBodyPart::StickByStun() const {
  // Rolling first ends about two calls in three before the movement and the passive are looked up.
  if (Random::value() >= kStunnedChance) return false;
  const CharacterMovement* movement = _unit ? _unit->Movement() : nullptr;
  const PassiveManager* passives = PassiveManager::Instance();
  return movement && movement->IsStunned() && passives && passives->EnemiesStickToWalls();
}

void ConsiderStickingBodyPart::OnCollisionEnter(const Collision& collision) {
  Unit* unit = _unit.get();
  const GameObject* other = collision.gameObject();
  if (!unit || unit->IsHero() || !other || collision.contactCount() == 0) return;
  // Ground that carries a rigidbody is turned down, so parts are pinned only to ground without
  // one.
  if (other->layer() != LayerMasks::kGroundLayer || collision.rigidbody() || other->CompareTag("Ignore")) return;
  bool stick = false;
  if (!_isCoveredInGlue) {
    // A unit normal with y = 0.4 leans about 66 degrees from straight up; anything nearer to up
    // ends here for an unglued part.
    if (collision.GetContact(0).normal.y >= kFloorNormalY) return;
  } else {
    // Glue holds only a living unit. A lost roll is not final: the stun roll below still gets its
    // turn.
    stick = Random::value() < _chanceToStick && unit->IsAlive();
  }
  if (!stick && !StickByStun()) return;
  if (StickBodyPartToWall::Setup(unit->Movement(), _rigidbody.get(), collision))
    EffectSoundBankExtenstions::Play(_stickSound.get(), transform()->position());
}
