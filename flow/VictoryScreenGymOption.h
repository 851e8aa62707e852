#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;

// A career won at the top salary, before the gym's training is done, offers the gym in place of the
// usual choice: the swap happens in the frame the victory shows its choices.
class VictoryScreenGymOption : public Behaviour {
  CO_OBJECT(VictoryScreenGymOption, Behaviour)
 public:
  // The salary from which the gym is offered.
  static constexpr int kGymDifficulty = 2;

  bool TriesToChangeOptions() const { return _tryChangeOptions; }

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void LateUpdate() override;

 private:
  Ref<GameObject> _oldButton;
  Ref<GameObject> _gymButton;
  bool _tryChangeOptions = false;
};
