#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

class Rigidbody;

// The shared countdown of the timed slows: each physics step the time runs down and, while some is
// left, the body's motion is multiplied by (1 - dt x slowM); the step in which it runs out only
// removes the component.
class TimedSlow : public Behaviour {
  CO_OBJECT(TimedSlow, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  float TimeLeft() const { return _time; }

 protected:
  template <class T>
  static T* Attach(GameObject* target, float time, float m) {
    if (!target) return nullptr;
    T* slow = target->AddComponent<T>();
    slow->_time = time;
    slow->_slowM = m;
    return slow;
  }
  virtual void Damp(Rigidbody* body, float factor) = 0;

 public:
  void Awake() override;
  void FixedUpdate() override;

 private:
  float _time = 0.3f;
  float _slowM = 20.0f;
  Ref<Rigidbody> _rigidbody;
};
