#pragma once
#include "engine/math/Random.h"

// Runs the shared generator from another seed until disposed, then puts its state back.
// The destructor disposes when Dispose was not called.
class TemporaryRandomSeed {
 public:
  explicit TemporaryRandomSeed(int seed);
  // A seed from the clock.
  TemporaryRandomSeed();
  ~TemporaryRandomSeed();
  TemporaryRandomSeed(const TemporaryRandomSeed&) = delete;
  TemporaryRandomSeed& operator=(const TemporaryRandomSeed&) = delete;

  void Dispose();

 private:
  Random::State _orignialState;
  bool _disposed = false;
};
