#pragma once
#include <cstdint>

#include "engine/base/FieldVisitor.h"

// How a force or torque is applied.
enum class ForceMode {
  Force = 0,           // continuous, uses mass
  Impulse = 1,         // instant, uses mass
  VelocityChange = 2,  // instant, ignores mass
  Acceleration = 5,    // continuous, ignores mass
};

// Freeze flags of a body; they act on world axes.
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezePosition = 14,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<uint32_t>(a) & 126u);
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

// Whether queries report trigger colliders. UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

// Stored for the renderer; the simulation itself does not interpolate.
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };
CO_ENUM_NAMES(CollisionDetectionMode, {CollisionDetectionMode::Discrete, "Discrete"},
              {CollisionDetectionMode::Continuous, "Continuous"},
              {CollisionDetectionMode::ContinuousDynamic, "ContinuousDynamic"},
              {CollisionDetectionMode::ContinuousSpeculative, "ContinuousSpeculative"});
CO_ENUM_NAMES(RigidbodyInterpolation, {RigidbodyInterpolation::None, "None"},
              {RigidbodyInterpolation::Interpolate, "Interpolate"},
              {RigidbodyInterpolation::Extrapolate, "Extrapolate"});

// How two materials' friction or bounciness combine; the higher-ranked mode of the two wins.
enum class PhysicMaterialCombine { Average = 0, Minimum = 2, Multiply = 1, Maximum = 3 };
CO_ENUM_NAMES(PhysicMaterialCombine, {PhysicMaterialCombine::Average, "Average"},
              {PhysicMaterialCombine::Minimum, "Minimum"}, {PhysicMaterialCombine::Multiply, "Multiply"},
              {PhysicMaterialCombine::Maximum, "Maximum"});
