#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"

class CharacterInput;
class Text;

// The special meter (`SpecialAbilities`): damaging hits on enemies and workers fill it; once full,
// a secondary press slows the game for a few seconds and muffles its audio.
class SpecialAbilities : public SingletonBehaviour<SpecialAbilities> {
  CO_OBJECT(SpecialAbilities, SingletonBehaviour<SpecialAbilities>)
 public:
  // 0 to 1.
  float specialAbilityAmount = 0.0f;
  // The meter is full and usable (it stays set through the slow motion it starts).
  bool canUse = false;
  Ref<Text> specialPercentage;
  Ref<Text> readyToUseText;
  // The button prompt inside the ready text.
  Ref<Text> readyToUseInputText;
  Ref<Text> slowDownText;

  void Fields(FieldVisitor& v) override;

  // Adds to the meter (a full one no longer grows) and refreshes its texts.
  void UpdateAbilityBar(float increaseAmt);
  // A full meter becomes usable.
  void CheckBar();
  // The slow motion: eases down to 0.4, holds for `duration` seconds of real time, eases back.
  Routine UseAbility(float duration);
  // Slow motion for `duration` seconds without the meter, unless one runs already.
  void CocaineTimeSlow(float duration);
  // Ends the slow motion: audio, the time manager and the texts as before it.
  void EndTimeSlowRoutine();
  // Stops a running slow motion at once (before a menu pauses the game).
  void CancelAbilities();
  bool IsInSlowMo() const { return static_cast<bool>(_timeSlowRoutine); }
  CharacterInput* Input() const { return _input.get(); }

  void Start() override;
  void Update() override;

 protected:
  // The mixer and the time manager outlive this object, so a slow motion never outlives it.
  void OnDisable() override;

 private:
  bool SecondaryPressed() const;
  // Moves the time scale toward `target` at 1.5 per real second, with the physics step and the
  // audio following it.
  void EaseStep(float target);
  void SetStepFor(float scale) const;

  Ref<CharacterInput> _input;
  Ref<CharacterInput> _input2;
  float _currentAmt = 0.0f;
  float _flashTime = 0.0f;
  Color _color = Color::white;
  Vector3 _textPosition;
  RoutineHandle _timeSlowRoutine;
};
