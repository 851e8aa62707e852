#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/base/Ref.h"

// A caller's hold on one play of a pooled sound. Instances are recycled, so a plain pointer kept
// past the end of a play would reach whatever sound the instance serves next; the handle remembers
// the play it was made for and reads as absent once that play is over.
template <class T>
class SoundHandle {
 public:
  SoundHandle() = default;
  SoundHandle(std::nullptr_t) {}
  SoundHandle(T* sound) : _sound(sound), _generation(sound ? sound->Generation() : 0) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  SoundHandle(const SoundHandle<U>& other) : _sound(other.get()), _generation(other.generation()) {}

  // The instance while it still serves this play, else nullptr.
  T* get() const {
    T* s = _sound.get();
    return s && s->Generation() == _generation && !s->IsPooled() ? s : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  // Check the handle first: a finished play gives nullptr.
  T* operator->() const { return get(); }
  bool operator==(std::nullptr_t) const { return !get(); }

  // Ends this play if it is still going; a play that has already ended (its instance maybe
  // serving another sound now) is left alone. Returns none so the caller can clear its hold.
  std::nullptr_t StopAndDestroy() {
    if (T* s = get()) s->StopAndDestroy();
    _sound = nullptr;
    return nullptr;
  }

  template <class U>
  SoundHandle<U> As() const {
    U* u = dynamic_cast<U*>(get());
    return u ? SoundHandle<U>(u) : SoundHandle<U>();
  }

  uint32_t generation() const { return _generation; }

 private:
  Ref<T> _sound;
  uint32_t _generation = 0;
};
