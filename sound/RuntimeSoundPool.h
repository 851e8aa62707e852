#pragma once
#include <vector>

#include "core/singletons/AutoSingletonBehaviour.h"
#include "engine/base/Signal.h"
#include "mathlib/TypeInstanceCollection.h"
#include "sound/ISoundPool.h"
#include "sound/SoundInstance.h"

class Scene;

// Owns every sound instance: made ahead of need, handed out, taken back; survives scene changes
// and stops the sounds that should not outlive a scene. Created on first use of Instance() on an
// object named "Runtime Sound Pool", with fifteen idle effect instances.
class RuntimeSoundPool : public AutoSingletonBehaviour<RuntimeSoundPool>, public ISoundPool {
  CO_OBJECT(RuntimeSoundPool, AutoSingletonBehaviour<RuntimeSoundPool>)
 public:
  static constexpr int kInitialInstances = 15;

  RuntimeSoundPool() = default;

  using ISoundPool::FetchFromPool;
  SoundInstance* FetchFromPool(const TypeInfo& type) override;
  void ReturnToPool(SoundInstance* sound) override;
  SoundInstance* ExpandPool(const TypeInfo& type);
  template <class T>
  T* ExpandPool() {
    return static_cast<T*>(ExpandPool(T::StaticType()));
  }
  void StopNonPersistantSounds();
  // Sound effects on or off. While off, nothing sounds and plays are refused; switching on again
  // lets looping sounds that were handed out play on.
  void ClearSound(bool b);
  bool IsSoundEnabled() const { return _soundEnabled; }
  // Drops the instance from both lists.
  void Forget(SoundInstance* sound) override;

  // Inspection.
  const std::vector<SoundInstance*>& ActiveInstances() const { return _activeInstances; }
  const TypeInstanceCollection<SoundInstance>& InactiveInstances() const { return _inactiveInstances; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  TypeInstanceCollection<SoundInstance> _inactiveInstances;
  std::vector<SoundInstance*> _activeInstances;
  bool _soundEnabled = true;
  Signal<Scene*, Scene*>::Token _sceneChanged;
};
