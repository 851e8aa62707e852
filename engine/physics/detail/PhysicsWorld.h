#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;
class btTransform;
class Collider;
class ConfigurableJoint;
class Rigidbody;

// The one dynamics world: registry of bodies and colliders, their Bullet objects, the step, the
// layer rules and the contact diff. Created on first use; engine/Engine.cpp steps it each physics step.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  static PhysicsWorld* Existing();

  btDiscreteDynamicsWorld* World() const { return _world.get(); }

  // One physics step of `dt` seconds: transforms into bodies, Bullet, bodies into transforms, contacts.
  void Step(float dt);
  // Applies pending structure changes (added, removed, reshaped colliders and bodies).
  void Flush();

  // Registry, driven by the components' enable and disable hooks.
  void Add(Rigidbody* rb);
  void Remove(Rigidbody* rb);
  void Add(Collider* c);
  void Remove(Collider* c);
  void Add(ConfigurableJoint* j);
  void Remove(ConfigurableJoint* j);
  void MarkDirty(ConfigurableJoint* j);
  void MarkDirty(Rigidbody* rb);
  void MarkDirty(Collider* c);
  // Which collider owns what may have changed (a body or collider came or went).
  void MarkStructureDirty() { _structureDirty = true; }

  // Layer rules.
  bool LayersCollide(int a, int b) const { return (_matrix[a & 31] >> (b & 31)) & 1u; }
  void SetLayersCollide(int a, int b, bool on);
  const std::array<std::string, 32>& LayerNames() const { return _layerNames; }
  bool Ignored(const Collider* a, const Collider* b) const;
  void SetIgnored(Collider* a, Collider* b, bool ignore);
  bool ChildrenCollide(const Collider* a, const Collider* b) const;
  bool LoadSettings(const std::string& path);
  bool queriesHitTriggers = true;
  int solverIterations() const;
  void SetSolverIterations(int n);
  Vector3 gravity() const;
  void SetGravity(Vector3 g);

  // Bullet object helpers.
  static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
  static Rigidbody* BodyOf(const btCollisionObject* o);
  // Object pose of a body's object from its Bullet pose, and back.
  static btTransform BodyFrameOffset(const Rigidbody* rb);

  // A collision report for `self` from the points and impulse seen from the pair's first collider.
  static void FillCollision(Collision& col, Collider* self, Collider* other, const std::vector<ContactPoint>& pointsOfA,
                            Vector3 impulseOnA, bool selfIsA);

  // Back to an empty world with the game's settings (tests).
  void ResetForTests();
  size_t ContactPairCount() const { return _pairs.size(); }

 private:
  PhysicsWorld();
  void RebuildBody(Rigidbody* rb);
  void RebuildOwn(Collider* c);
  void RemoveFromWorld(Rigidbody* rb);
  void ReleaseJoints(Rigidbody* rb);
  void StepJoints(float dt);
  void RemoveFromWorld(Collider* c);
  void ResolveStructure();
  void SyncIn(float dt);
  void WriteBack();
  void DiffContacts();
  void RefreshMaterials();
  void Refresh(btCollisionObject* o);
  void ApplyDefaults();

  std::unique_ptr<btCollisionConfiguration> _config;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btBroadphaseInterface> _broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;
  std::unique_ptr<btOverlapFilterCallback> _filter;

  std::vector<Rigidbody*> _bodies;
  std::vector<Collider*> _colliders;
  std::vector<ConfigurableJoint*> _joints;
  std::unordered_map<int, Collider*> _byId;  // registered colliders by instance id
  bool _structureDirty = false;
  bool _anyDirty = false;
  bool _bodiesSorted = true;

  std::array<uint32_t, 32> _matrix{};
  std::array<std::string, 32> _layerNames;
  std::unordered_set<uint64_t> _ignored;

  struct PairState {
    Ref<Collider> a, b;  // a has the lower instance id
    bool trigger = false;
  };
  std::unordered_map<uint64_t, PairState> _pairs;
};
