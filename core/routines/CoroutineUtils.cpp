/*
 * Runs routines on one hidden component made on demand, and supplies small routines that wait and
 * then, in some cases, call an action. Starting and stopping both go through Holder(), so either
 * one may create the host. The waiting routines do not touch the host themselves.
 */
#include "core/routines/CoroutineUtils.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

class CoroutineUtils::CorooutineHolder : public Behaviour {
  CO_OBJECT(CorooutineHolder, Behaviour)
};

const TypeInfo& CoroutineUtils::CorooutineHolder::StaticType() {
  static TypeInfo* info = [] {
    auto* t = new TypeInfo("CorooutineHolder", &Behaviour::StaticType());
    t->SetFactory([]() -> Object* { return new CorooutineHolder(); });
    return t;
  }();
  return *info;
}

namespace {
Ref<CoroutineUtils::CorooutineHolder> _coroutineHolder;
}

CoroutineUtils::CorooutineHolder* CoroutineUtils::Holder() {
  // Tested on each call, so the host is made again whenever the reference is empty.
  if (!_coroutineHolder) {
    GameObject* go = GameObject::Create("Coroutine Holder");
    _coroutineHolder = go->AddComponent<CorooutineHolder>();
    go->SetHideFlags(HideFlags::HideAndDontSave);
    GameObject::DontDestroyOnLoad(go);
  }
  return _coroutineHolder.get();
}

RoutineHandle CoroutineUtils::StartCoroutine(Routine routine) { return Holder()->StartCoroutine(std::move(routine)); }

void CoroutineUtils::StopCoroutine(const RoutineHandle& handle) { Holder()->StopCoroutine(handle); }

// The callables are taken by value because the coroutine frame then owns its copy across yields; a
// reference could dangle once the caller returned.
Routine CoroutineUtils::WaitUntilTrue(std::function<bool()> condition) {
  while (!condition()) co_yield nullptr;
}

Routine CoroutineUtils::WaitWhileTrue(std::function<bool()> condition) {
  while (condition()) co_yield nullptr;
}

Routine CoroutineUtils::WhenTrue(std::function<bool()> condition, std::function<void()> action) {
  while (!condition()) co_yield nullptr;
  action();
}

Routine CoroutineUtils::OnNextFrame(std::function<void()> action) {
  co_yield nullptr;
  action();
}

Routine CoroutineUtils::AfterSeconds(float seconds, std::function<void()> action) {
  co_yield WaitForSeconds{seconds};
  action();
}

Routine CoroutineUtils::WaitForRealSeconds(float seconds) {
  // Kept as double: at 100000 seconds of uptime a float moves in steps of about 0.008.
  const double start = Time::realtimeSinceStartupAsDouble();
  while (Time::realtimeSinceStartupAsDouble() - start < seconds) co_yield nullptr;
}

Routine CoroutineUtils::AfterRealSeconds(float seconds, std::function<void()> action) {
  // Zero or negative seconds never yield, so the action runs without waiting a frame.
  const double start = Time::realtimeSinceStartupAsDouble();
  while (Time::realtimeSinceStartupAsDouble() - start < seconds) co_yield nullptr;
  action();
}
