/*
 * Captures the shared generator's state before overwriting it, so nested instances unwind properly
 * when disposed in reverse order.
 */
#include "mathlib/TemporaryRandomState.h"

TemporaryRandomState::TemporaryRandomState(Random::State state) : _orignialState(Random::state()) {
  Random::SetState(state);
}
TemporaryRandomState::~TemporaryRandomState() {
  if (!_disposed) Dispose();
}
void TemporaryRandomState::Dispose() {
  Random::SetState(_orignialState);
  _disposed = true;
}
