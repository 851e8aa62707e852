#pragma once
#include "engine/math/Random.h"

// Runs the shared generator from a given state until disposed, then puts its own state back.
// The destructor disposes when Dispose was not called.
class TemporaryRandomState {
 public:
  explicit TemporaryRandomState(Random::State state);
  ~TemporaryRandomState();
  TemporaryRandomState(const TemporaryRandomState&) = delete;
  TemporaryRandomState& operator=(const TemporaryRandomState&) = delete;

  void Dispose();

 private:
  Random::State _orignialState;
  bool _disposed = false;
};
