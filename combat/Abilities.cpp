/*
 * Charges a meter from 0 to 1 and spends it on a slow motion that also lowers the audio. Charge
 * enters through UpdateAbilityBar, CheckBar latches canUse at 1, and Update starts the UseAbility
 * coroutine on a secondary press. Normal end, pause and cancel all leave through
 * EndTimeSlowRoutine, which puts audio, texts and the time manager back. The stored routine handle
 * doubles as the "slow motion is running" flag, so it must be cleared on each of those ways out.
 */
#include "combat/Abilities.h"

#include <string>

#include "character/CharacterInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/LabelFlash.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/FieldVisitor.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "flow/PlayerManager.h"
#include "presentation/TimeManager.h"

CO_REGISTER(SpecialAbilities, SingletonBehaviour<SpecialAbilities>) {}

namespace {
void Show(const Ref<Text>& label, bool shown) {
  if (Text* t = label.get()) t->gameObject()->SetActive(shown);
}

CharacterInput* InputOf(const Unit* hero) { return hero ? hero->GetComponent<CharacterInput>() : nullptr; }

// The game's mixer (built in code with these parameters exposed, so it is not an authored field).
void SetMixer(float lowPass, float sfxLowPass, float sfxPitch) {
  AudioMixer& mixer = AudioSystem::DefaultMixer();
  mixer.SetFloat("LowPassFrequency", lowPass);
  mixer.SetFloat("SFXLowPassFrequency", sfxLowPass);
  mixer.SetFloat("SFXPitchShift", sfxPitch);
}
}  // namespace

void SpecialAbilities::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("specialAbilityAmount", specialAbilityAmount);
  v.Field("specialPercentage", specialPercentage);
  v.Field("readyToUseText", readyToUseText);
  v.Field("readyToUseInputText", readyToUseInputText);
  v.Field("slowDownText", slowDownText);
}

// While canUse is set the increase is dropped, so hits landed during a slow motion paid for by the
// meter charge nothing. An increase of 0 just refreshes the text: 0.5 reads "50%".
void SpecialAbilities::UpdateAbilityBar(float increaseAmt) {
  if (!canUse) specialAbilityAmount += increaseAmt;
  if (Text* t = specialPercentage.get())
    t->SetText(std::to_string(Mathf::RoundToInt(specialAbilityAmount * 100.0f)) + "%");
  CheckBar();
}

// Charge beyond full is lost: 0.75 plus 0.5 gives 1.25, which is cut back to 1.
void SpecialAbilities::CheckBar() {
  if (specialAbilityAmount < 1.0f) return;
  canUse = true;
  specialAbilityAmount = 1.0f;
  Show(readyToUseText, true);
  Show(specialPercentage, false);
  if (Text* t = readyToUseInputText.get()) t->SetText(Gamepads::Devices().empty() ? "Press X" : "Press Y");
}

void SpecialAbilities::Start() {
  if (auto* units = UnitManager::Instance()) {
    _input = Ref<CharacterInput>(InputOf(units->GetHero()));
    const PlayerManager* players = PlayerManager::Instance();
    if (players && players->totalPlayers > 1) _input2 = Ref<CharacterInput>(InputOf(units->GetHero(1)));
  }
  UpdateAbilityBar(0.0f);
  Show(readyToUseText, false);
  Show(specialPercentage, true);
  Show(slowDownText, false);
  // The label's own colour and place are kept as the base that each flash in Update works from.
  if (Text* t = specialPercentage.get()) _color = t->color();
  _textPosition = LabelFlash::RestingPosition(specialPercentage.get());
}

bool SpecialAbilities::SecondaryPressed() const {
  return (_input && _input->PressSecondary()) || (_input2 && _input2->PressSecondary());
}

void SpecialAbilities::Update() {
  // Developer key, in every build.
  if (::Input::GetKeyDown(KeyCode::KeypadPlus)) UpdateAbilityBar(0.5f);
  const TimeManager* timeManager = TimeManager::Instance();
  // canUse stays true during the slow motion, so the amount and the routine handle are tested as
  // well; without them a second press could start a second routine.
  if (SecondaryPressed() && Time::timeScale() >= 0.1f && canUse && specialAbilityAmount >= 1.0f && !IsInSlowMo() &&
      !(timeManager && timeManager->IsPaused())) {
    _timeSlowRoutine = StartCoroutine(UseAbility(5.0f));
    // canUse is still set here, so the following call with 0 rewrites the text without charging.
    specialAbilityAmount = 0.0f;
    UpdateAbilityBar(0.0f);
  }
  if (specialAbilityAmount != _currentAmt) {
    // A flash starts on a rise alone; spending the meter from 1 to 0 just updates the remembered
    // amount.
    if (specialAbilityAmount > _currentAmt) _flashTime = 0.2f;
    _currentAmt = specialAbilityAmount;
  }
  if (_flashTime > 0.0f)
    LabelFlash::Step(specialPercentage.get(), _flashTime, _color, _textPosition, specialAbilityAmount > 0.0f,
                     1.0f + 0.5f * specialAbilityAmount);
}

// The physics step shrinks with the time scale, so the number of steps per real second stays the
// same: at 0.4 with fixTime 1 the step is 0.004. A scale of 0 is skipped, as it would give a step
// of 0.
void SpecialAbilities::SetStepFor(float scale) const {
  const TimeManager* manager = TimeManager::Instance();
  if (scale > 0.0f) Time::SetFixedDeltaTime(scale * 0.01f * (manager ? manager->fixTime : 1.0f));
}

void SpecialAbilities::EaseStep(float target) {
  // Unscaled time keeps the easing from slowing itself down: 1 to 0.4 takes 0.4 real seconds.
  const float ts = Mathf::MoveTowards(Time::timeScale(), target, 1.5f * Time::unscaledDeltaTime());
  Time::SetTimeScale(ts);
  SetStepFor(ts);
  // Maps 0.4 to 1 onto about 0 to 1 for the audio. At 0.7 this is 0.5, giving cutoffs of 1650 and
  // 3250 and a pitch of 0.875.
  const float a = (ts - 0.4f) * 1.6667f;
  SetMixer(5000.0f * a * a + 400.0f, 5000.0f * a * a + 2000.0f, 0.75f + 0.25f * a);
}

Routine SpecialAbilities::UseAbility(float duration) {
  Show(readyToUseText, false);
  Show(specialPercentage, false);
  Show(slowDownText, true);
  // The manager's own easing stays off for the whole slow motion, also when the game is already at
  // or below 0.4 (otherwise it would ease the hold back up to its old target).
  auto holdManager = [] {
    if (TimeManager* manager = TimeManager::Instance()) {
      manager->SetEnabled(false);
      manager->LerpTimeScaleTo(0.4f);
    }
  };
  while (Time::timeScale() > 0.4f) {
    holdManager();
    EaseStep(0.4f);
    co_yield WaitForEndOfFrame{};
  }
  holdManager();
  Time::SetTimeScale(0.4f);
  SetStepFor(0.4f);
  // Measured in real time: at a scale of 0.4, five seconds of game time would last 12.5.
  co_yield WaitForSecondsRealtime{duration};
  // If the game is paused when the hold ends, the ease back is skipped, since raising the time
  // scale would set the paused game moving.
  if (const TimeManager* timeManager = TimeManager::Instance(); timeManager && timeManager->IsPaused()) {
    EndTimeSlowRoutine();
    co_return;
  }
  while (Time::timeScale() < 1.0f) {
    EaseStep(1.0f);
    co_yield WaitForEndOfFrame{};
  }
  // The manager was given a target of 0.4 for the hold, so it gets 1 before EndTimeSlowRoutine
  // switches it on again.
  if (TimeManager* manager = TimeManager::Instance()) manager->SnapTimeScaleTo(1.0f);
  else Time::SetTimeScale(1.0f);
  EndTimeSlowRoutine();
}

void SpecialAbilities::CocaineTimeSlow(float duration) {
  if (IsInSlowMo()) return;
  _timeSlowRoutine = StartCoroutine(UseAbility(duration));
}

void SpecialAbilities::EndTimeSlowRoutine() {
  SetMixer(50000.0f, 50000.0f, 1.0f);
  if (TimeManager* manager = TimeManager::Instance()) manager->SetEnabled(true);
  canUse = false;
  Show(readyToUseText, false);
  Show(specialPercentage, true);
  Show(slowDownText, false);
  _timeSlowRoutine = RoutineHandle();
}

void SpecialAbilities::CancelAbilities() {
  if (!_timeSlowRoutine) return;
  // The routine is stopped first, because EndTimeSlowRoutine overwrites the handle needed to stop
  // it.
  StopCoroutine(_timeSlowRoutine);
  EndTimeSlowRoutine();
}

void SpecialAbilities::OnDisable() { CancelAbilities(); }
