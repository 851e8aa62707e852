#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"

// A component of which the first instance created registers itself; later copies destroy their
// own object at the end of the frame. Each T has its own registration:
//   class MusicManager : public SingletonBehaviour<MusicManager> { CO_OBJECT(MusicManager,
//   SingletonBehaviour<MusicManager>) ... };
// A subclass that extends Awake calls SingletonBehaviour<T>::Awake() first.
template <class T>
class SingletonBehaviour : public Behaviour {
 public:
  // The registration as it stands: no search, no creation.
  static T* Instance() { return _instance.get(); }
  static bool HasInstance() { return static_cast<bool>(_instance); }
  // When nothing is registered, registers the first active T of the loaded scenes (if any).
  static T* FindInstance() {
    if (!_instance) _instance = Ref<T>(::FindObjectOfType<T>(false));
    return _instance.get();
  }

 protected:
  SingletonBehaviour() = default;

  void Awake() override {
    if (!_instance) {
      _instance = Ref<T>(static_cast<T*>(this));
      return;
    }
    if (_instance.get() != static_cast<T*>(this)) Object::Destroy(gameObject());
  }
  void OnDestroy() override {
    if (_instance.get() == static_cast<T*>(this)) _instance = nullptr;
  }

  static inline Ref<T> _instance;
};
