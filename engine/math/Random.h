#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The shared generator: xorshift-128 over four 32-bit words. Every random draw in the game comes from here.
struct Random {
  struct State {
    uint32_t s0, s1, s2, s3;
  };

  static State state();
  static void SetState(State state);
  static void InitState(int seed);

  // The next raw 32-bit output.
  static uint32_t NextUInt();
  // [0, 1], both ends possible.
  static float value();
  // [a, b], both ends possible.
  static float Range(float a, float b);
  // [a, b) for a < b, (b, a] for b < a, and a when they are equal.
  static int Range(int a, int b);

  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Quaternion rotation();
  static Quaternion rotationUniform() { return rotation(); }
  static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                        float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f, float alphaMin = 1.0f,
                        float alphaMax = 1.0f);

 private:
  static State _state;
};
