#pragma once
#include <type_traits>

#include "sound/RuntimeSoundPool.h"
#include "sound/SoundHandle.h"

// The play road shared by the grouped kinds (no cooldown): a missing or unplayable bank, or sound
// effects switched off, give none and leave the bank unstamped.
namespace GroupedSoundPlay {
template <class Bank, class Start>
auto Play(Bank* bank, Start start) -> SoundHandle<std::remove_pointer_t<decltype(bank->Fetch(nullptr))>> {
  if (!bank) return nullptr;
  RuntimeSoundPool* pool = RuntimeSoundPool::Instance();
  if (!pool->IsSoundEnabled()) return nullptr;
  auto* instance = bank->Fetch(pool);
  if (!instance) return nullptr;
  start(instance);
  bank->OnPlayed(instance);
  return instance;
}
}  // namespace GroupedSoundPlay
