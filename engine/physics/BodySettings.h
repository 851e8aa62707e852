#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

// What a Rigidbody was given: the world reads these and never writes them.
struct BodySettings {
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  float maxAngularVelocity = 7.0f;
  // Solver iterations this body asks for; 0 takes the world's default. Bullet solves the world in
  // one pass, so a step runs the most that any body in the world asks for.
  int solverIterations = 0;
  // Set values win over the ones computed from the colliders.
  bool customCenter = false;
  Vector3 centerOfMass;
  bool customInertia = false;
  Vector3 inertia = Vector3::one;
  bool customInertiaRotation = false;
  Quaternion inertiaRotation = Quaternion::identity;
  CollisionDetectionMode ccd = CollisionDetectionMode::Discrete;
  // Velocities set before the body exists; it starts with them.
  Vector3 velocity, angularVelocity;
};
