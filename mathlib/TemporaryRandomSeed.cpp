/*
 * The state is captured in the initialiser list, before InitState overwrites it, so disposal
 * resumes the outer sequence where it stopped.
 */
#include "mathlib/TemporaryRandomSeed.h"

#include <chrono>
#include <random>

TemporaryRandomSeed::TemporaryRandomSeed(int seed) : _orignialState(Random::state()) { Random::InitState(seed); }
TemporaryRandomSeed::TemporaryRandomSeed() : _orignialState(Random::state()) {
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::minstd_rand clockRandom(static_cast<uint32_t>(ticks));
  // The mask keeps the seed non-negative as an int.
  Random::InitState(static_cast<int>(clockRandom() & 0x7FFFFFFFu));
}
TemporaryRandomSeed::~TemporaryRandomSeed() {
  if (!_disposed) Dispose();
}
void TemporaryRandomSeed::Dispose() {
  Random::SetState(_orignialState);
  _disposed = true;
}
