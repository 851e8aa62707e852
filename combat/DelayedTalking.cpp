/*
 * Counts a delay down frame by frame, then speaks once and carries out what follows: facing,
 * movement state, aggression and removal. The automatic path skips the checks on the hero and the
 * character's work, while the scripted path counts only in frames where CanCountDown holds. A
 * failed condition pauses the count and does not restart it. A delay at or below zero means the
 * line is spent.
 */
#include "combat/DelayedTalking.h"

#include <algorithm>

#include "building/EnemyAI.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/TalkingHead.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(DelayedTalking, Behaviour) {}

namespace {
// A long frame counts as at most this much, so a slow frame rate does not cut the wait short.
constexpr float kLongestFrame = 0.0334f;
}  // namespace

void DelayedTalking::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_delay", _delay);
  v.Field("message", message);
  v.Field("playState", playState);
  v.Field("_voiceLine", _voiceLine);
  v.Field("forceFacingDirection", forceFacingDirection);
  v.Field("_waitForEnabledAI", _waitForEnabledAI);
  v.Field("_waitForNotWorkingPlayer", _waitForNotWorkingPlayer);
  v.Field("_onlyIfFaction", _onlyIfFaction);
  v.Field("_destroyAfterwards", _destroyAfterwards);
  v.Field("_becomeAgressive", _becomeAgressive);
  v.Field("_autoTalk", _autoTalk);
  v.Field("_autoTalkNew", _autoTalkNew);
}

// Waiting for the AI and turning aggressive are on by default, so both are switched off here.
// `delay` must be above zero, because Update takes anything else as already spoken.
void DelayedTalking::Setup(float delay, EffectSoundBank* sound, CharacterMovementState* movementState) {
  _delay = delay;
  _waitForEnabledAI = false;
  playState = Ref<CharacterMovementState>(movementState);
  _voiceLine = Ref<EffectSoundBank>(sound);
  _destroyAfterwards = true;
  _becomeAgressive = false;
  _autoTalk = true;
}

void DelayedTalking::Start() {
  _character = Ref<CharacterMovement>(GetComponent<CharacterMovement>());
  if (CharacterMovement* m = _character.get()) {
    // Facing the middle of the building; x = 0 faces left.
    const int towardMiddle = m->Position().x >= 0.0f ? -1 : 1;
    m->ForceFacingDirection(forceFacingDirection != 0 ? forceFacingDirection : towardMiddle);
  }
  talkingHead = Ref<TalkingHead>(GetComponentInChildren<TalkingHead>(true));
}

void DelayedTalking::Update() {
  // Nothing counts in a level's first 0.1 s. The second test keeps a component that stays on its
  // character from speaking again.
  if (Time::timeSinceLevelLoad() < 0.1f || _delay <= 0.0f) return;
  CharacterMovement* m = _character.get();
  if (_waitForEnabledAI) {
    // Only a disabled EnemyAI holds the count; a character without one does not wait.
    const EnemyAI* ai = GetComponent<EnemyAI>();
    if (ai && !ai->enabled()) return;
  }
  // A hitch of 0.5 s takes just 0.0334 s off the delay.
  const float dt = std::clamp(Time::deltaTime(), 0.0f, kLongestFrame);
  if (_autoTalk) {
    _delay -= dt;
    if (_delay > 0.0f) return;
    Voice();
    if (TalkingHead* head = talkingHead.get()) head->Talk(0.25f);
    AfterTalking();
    return;
  }
  if (!CanCountDown()) return;
  _delay -= dt;
  if (_delay > 0.0f) return;
  const Unit* unit = m ? m->GetUnit() : nullptr;
  // The faction is tested when the delay runs out, not at the start, so a character who has
  // changed sides by then stays silent. The line is spent all the same.
  if (_onlyIfFaction != FactionType::None && (!unit || unit->Faction() != _onlyIfFaction)) {
    if (_destroyAfterwards) Object::Destroy(this);
    return;
  }
  Voice();
  if (TalkingHead* head = talkingHead.get()) head->Talk(message);
  AfterTalking();
}

// The scripted line waits for the hero on the character's floor, and for both to be free.
bool DelayedTalking::CanCountDown() const {
  const CharacterMovement* m = _character.get();
  if (!m || !m->IsAlive()) return false;
  if (!_autoTalkNew && m->IsBusyWorking()) return false;
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  const CharacterMovement* heroMovement = hero ? hero->Movement() : nullptr;
  // Without a hero, or while the two are on different floors, the count stands still.
  if (!heroMovement || heroMovement->Floor() != m->Floor()) return false;
  // `_autoTalkNew` lifts this check and the one on the character's own work, but not the next one
  // on the hero's work.
  if (!_autoTalkNew && !heroMovement->enabled()) return false;
  if (_waitForNotWorkingPlayer && heroMovement->IsBusyWorking()) return false;
  return true;
}

void DelayedTalking::Voice() {
  if (!_voiceLine) return;
  const CharacterMovement* m = _character.get();
  // The voice comes from the torso's centre of mass, or from this object's position when there is
  // no torso.
  const Rigidbody* torso = m ? m->Torso() : nullptr;
  EffectSoundBankExtenstions::Play(_voiceLine.get(), torso ? torso->worldCenterOfMass() : transform()->position());
}

void DelayedTalking::AfterTalking() {
  CharacterMovement* m = _character.get();
  // Facing is forced again because the character may have turned during the wait. Here 0 leaves it
  // as it is, while in Start it means the middle of the building.
  if (m && forceFacingDirection != 0) m->ForceFacingDirection(forceFacingDirection);
  if (m && playState) m->PlayMovementState(playState.get(), true);
  if (_becomeAgressive) {
    const Unit* unit = m ? m->GetUnit() : nullptr;
    // The faction is read now, so a character who is no longer an enemy does not turn aggressive.
    if (EnemyAI* ai = GetComponent<EnemyAI>(); ai && unit && unit->Faction() == FactionType::Enemy)
      ai->TransitionToAgressiveState();
  }
  // Removal comes last, after the final use of this component's members.
  if (_destroyAfterwards) Object::Destroy(this);
}
