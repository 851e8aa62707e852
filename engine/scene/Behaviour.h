#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/scene/Component.h"

class Collision;
class Collider;
class Routine;
class RoutineHandle;

// A component with an enabled flag and the per-frame hooks. Game scripts derive from it.
class Behaviour : public Component {
  CO_OBJECT(Behaviour, Component)
 public:
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool HasStarted() const { return _started; }

  // Timed routines hosted by this behaviour; they end when its object is deactivated or destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Which hooks a type declares (found at registration).
  template <class T>
  static unsigned HooksOf() {
    unsigned h = 0;
    if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) h |= kHookUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) h |= kHookFixedUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) h |= kHookLateUpdate;
    using CollisionHook = void (Behaviour::*)(const Collision&);
    using TriggerHook = void (Behaviour::*)(Collider*);
    if (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionHook>) h |= kHookCollisionEnter;
    if (!std::is_same_v<decltype(&T::OnCollisionStay), CollisionHook>) h |= kHookCollisionStay;
    if (!std::is_same_v<decltype(&T::OnCollisionExit), CollisionHook>) h |= kHookCollisionExit;
    if (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook>) h |= kHookTriggerEnter;
    if (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook>) h |= kHookTriggerStay;
    if (!std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>) h |= kHookTriggerExit;
    return h;
  }

  // Hooks; public so that engine systems (physics contacts, animation events, application state)
  // can deliver them. Game code does not call them directly.
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  virtual void OnJointBreak(float /*breakForce*/) {}

 protected:
  bool IsEnabledFlag() const override { return _enabled; }

 private:
  friend class SceneRuntime;
  bool _enabled = true;
  bool _started = false;
  bool _registered = false;
};
