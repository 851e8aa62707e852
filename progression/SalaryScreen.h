#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class EffectSoundBank;
class EventSystem;
class GameObject;
class RectTransform;
class SalaryCard;

// The salary question: rises into view from below, keeps the selection on its cards, and when a
// salary is chosen rises out of view again with the archetype screen shown behind it.
class SalaryScreen : public Behaviour {
  CO_OBJECT(SalaryScreen, Behaviour)
 public:
  static constexpr float kStartY = -2000.0f;
  static constexpr float kShownY = -1000.0f;
  void Exit();
  bool HasExited() const { return _hasExited; }
  bool IsMoving() const { return _moving; }

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Routine Leave();

  Ref<GameObject> _architypeScreen;
  Ref<RectTransform> _welcomeScreenHolder;
  bool _hasExited = false;
  bool _moving = false;
  bool _leaving = false;
  Ref<SalaryCard> _startCard;
  Ref<EventSystem> eventSystem;
  Ref<EffectSoundBank> _appearSound;
  std::vector<Ref<SalaryCard>> _salaryCards;
};
