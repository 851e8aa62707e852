#pragma once

class SoundInstance;
class TypeInfo;

// What a sound instance knows of the pool that handed it out.
class ISoundPool {
 public:
  virtual ~ISoundPool() = default;

  // An idle instance of `type` or of a type derived from it, reset and fetched.
  virtual SoundInstance* FetchFromPool(const TypeInfo& type) = 0;
  virtual void ReturnToPool(SoundInstance* sound) = 0;
  // An instance of this pool is going away (its object was destroyed from outside).
  virtual void Forget(SoundInstance* sound) = 0;

  template <class T>
  T* FetchFromPool() {
    return static_cast<T*>(FetchFromPool(T::StaticType()));
  }
};
