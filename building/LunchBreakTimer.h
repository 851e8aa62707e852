#pragma once
#include <string>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class GameObject;
class Text;

// The countdown to a custom floor's next wave.
class LunchBreakTimer : public SingletonBehaviour<LunchBreakTimer> {
  CO_OBJECT(LunchBreakTimer, SingletonBehaviour<LunchBreakTimer>)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  // "mm:ss" of the time taken up to the next whole second; hidden at 0 or less.
  void ShowTime(float time);
  static std::string Format(float time);

 private:
  Ref<GameObject> _container;
  Ref<Text> _timerText;
};
