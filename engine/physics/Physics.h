#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

class Collider;

// The physics world's settings and queries. Masks are 32-bit layer masks (-1: all layers).
// Results come in a stable order: casts by distance, then instance id; overlaps by instance id.
struct Physics {
  static constexpr int32_t AllLayers = -1;
  static constexpr int32_t DefaultRaycastLayers = -1;

  static Vector3 gravity();
  static void SetGravity(Vector3 g);
  static int defaultSolverIterations();
  static void SetDefaultSolverIterations(int n);
  // Whether queries report triggers when asked with QueryTriggerInteraction::UseGlobal.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);

  // One physics step of `step` seconds now, outside the frame (tests and tools).
  static void Simulate(float step);

  // Layer collision matrix (always symmetric).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // Collision between two particular colliders; ignoring a pair that touches stops it at once.
  static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
  static bool GetIgnoreCollision(Collider* a, Collider* b);

  // Settings file: gravity, solver iterations, layer names and the collision matrix. On a bad file
  // the message goes to the log, nothing changes and false is returned.
  static bool LoadSettings(const std::string& path);
  // The game's settings (assets/Settings/Physics.json), loaded on first use of the world.
  static std::string DefaultSettingsPath();

  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = 1e30f,
                      int32_t layerMask = AllLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = 1e30f, int32_t layerMask = AllLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f, int32_t layerMask = AllLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = 1e30f,
                                            int32_t layerMask = AllLayers,
                                            QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Sweeps a sphere. Colliders the sphere already overlaps at `origin` are skipped.
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance = 1e30f,
                         int32_t layerMask = AllLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int32_t layerMask = AllLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // The same into `results` (cleared first), so a per-step caller keeps one list and allocates nothing.
  static int OverlapSphere(Vector3 position, float radius, std::vector<Collider*>& results,
                           int32_t layerMask = AllLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Colliders touching the capsule from `point0` to `point1`: the whole volume a sphere of `radius`
  // passes through on that segment (a sphere when the two points meet). Into `results`, as above.
  static int OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::vector<Collider*>& results,
                            int32_t layerMask = AllLayers,
                            QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation = Quaternion::identity, int32_t layerMask = AllLayers,
                                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Colliders whose world boxes (as the broadphase keeps them, a little larger than the shapes)
  // meet the box from `min` to `max`: no shape is tested, so it is a cheap first pass that may
  // return more than an exact overlap would. Into `results`, as above.
  static int CollidersNearBox(Vector3 min, Vector3 max, std::vector<Collider*>& results, int32_t layerMask = AllLayers,
                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(Vector3 position, float radius, int32_t layerMask = AllLayers,
                          QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // The point on `collider` at the given pose nearest to `point` (the point itself when inside).
  static Vector3 ClosestPoint(Vector3 point, Collider* collider, Vector3 position, Quaternion rotation);
  // Whether the colliders overlap at the given poses; if so, the direction to move A and the distance.
  static bool ComputePenetration(Collider* a, Vector3 positionA, Quaternion rotationA, Collider* b, Vector3 positionB,
                                 Quaternion rotationB, Vector3& direction, float& distance);
};
