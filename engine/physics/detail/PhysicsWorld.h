#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/IdMap.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/detail/PhysicsRecords.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btOverlappingPairCache;
class btSequentialImpulseConstraintSolver;
class btTransform;
class Behaviour;

// The one dynamics world: the records of bodies, colliders and joints with their Bullet objects, the
// step, the layer rules and the contact diff. Created on first use; engine/Engine.cpp steps it each
// physics step.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  static PhysicsWorld* Existing();

  btDiscreteDynamicsWorld* World() const { return _world.get(); }

  // One physics step of `dt` seconds: transforms into bodies, Bullet, bodies into transforms, contacts.
  void Step(float dt);
  // Applies pending structure changes (added, removed, reshaped colliders and bodies).
  void Flush();

  // Records: made when a component is first enabled, registered while it is enabled, freed with it.
  BodyRecord* Create(Rigidbody* owner, Component* component, const BodySettings* settings);
  ColliderRecord* Create(Collider* owner);
  JointRecord* Create(ConfigurableJoint* owner, Component* component, const JointSettings* settings,
                      const JointFrameSettings* frame);
  void Add(BodyRecord* rb);
  void Remove(BodyRecord* rb);
  void Add(ColliderRecord* c);
  void Remove(ColliderRecord* c);
  void Add(JointRecord* j);
  void Remove(JointRecord* j);
  void Destroy(BodyRecord* rb);
  void Destroy(ColliderRecord* c);
  void Destroy(JointRecord* j);
  void MarkDirty(JointRecord* j);
  void MarkDirty(BodyRecord* rb);
  void MarkDirty(ColliderRecord* c);
  // Cloth (PhysicsWorldCloth.cpp): soft bodies outside Bullet's world, stepped after the bodies.
  ClothRecord* Create(Cloth* owner, const ClothSettings* settings);
  void Add(ClothRecord* c);
  void Remove(ClothRecord* c);
  void Destroy(ClothRecord* c);
  // The rest sheet changed: built again on the skin.
  void Rebuild(ClothRecord* c);
  // Coefficients or stiffness changed.
  void MarkDirty(ClothRecord* c) { c->dirty = true; }
  size_t ClothCount() const { return _cloths.size(); }
  // Which collider owns what may have changed (a body or collider came or went).
  void MarkStructureDirty() { _structureDirty = true; }

  // Body settings that Bullet holds: mass, inertia, gravity and kinematic state; freeze flags.
  void ApplyMassProperties(BodyRecord& rb);
  static void ApplyFactors(BodyRecord& rb);
  // Joint frame changes: the connected body, the anchors, the axes or collision between the two.
  void ConnectedBodyChanged(JointRecord& j);
  void AnchorsChanged(JointRecord& j);
  void AxesChanged(JointRecord& j);
  // Force and torque of the last step, read from the solver's feedback on first use.
  static void ReadJointForce(JointRecord& j);

  // Layer rules.
  bool LayersCollide(int a, int b) const { return (_matrix[a & 31] >> (b & 31)) & 1u; }
  // The layers that layer `a` meets, one bit each.
  uint32_t LayersMeeting(int a) const { return _matrix[a & 31]; }
  void SetLayersCollide(int a, int b, bool on);
  const std::array<std::string, 32>& LayerNames() const { return _layerNames; }
  bool Ignored(const Collider* a, const Collider* b) const;
  void SetIgnored(Collider* a, Collider* b, bool ignore);
  bool ChildrenCollide(const ColliderRecord* a, const ColliderRecord* b) const;
  bool LoadSettings(const std::string& path);
  bool queriesHitTriggers = true;
  int solverIterations() const;
  void SetSolverIterations(int n);
  Vector3 gravity() const;
  void SetGravity(Vector3 g);

  // Bullet object helpers.
  static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
  static Collider* ColliderOfShape(const btCollisionShape* s);
  static BodyRecord* BodyOf(const btCollisionObject* o);
  // Object pose of a body's object from its Bullet pose, and back.
  static btTransform BodyFrameOffset(const BodyRecord& rb);

  // A collision report for `self` from the points and impulse seen from the pair's first collider.
  void FillCollision(Collision& col, Collider* self, Collider* other, const ContactPoint* pointsOfA, size_t count,
                     Vector3 impulseOnA, bool selfIsA) const;

  // Back to an empty world with the game's settings (tests).
  void ResetForTests();
  size_t ContactPairCount() const { return _pairs.size(); }

 private:
  PhysicsWorld();
  // Bullet's world and its parts, made afresh.
  void MakeBullet();
  void RebuildBody(BodyRecord* rb);
  void RebuildOwn(ColliderRecord* c);
  void RemoveFromWorld(BodyRecord* rb);
  void ReleaseJoints(BodyRecord* rb);
  // Sets the body a collider belongs to (or follows), keeping the body's own list.
  static void Attach(ColliderRecord* c, BodyRecord* rb);
  void RemoveFromWorld(ColliderRecord* c);
  void ResolveStructure();
  void SyncIn(float dt);
  void WriteBack();
  void DiffContacts();
  void RefreshMaterials();
  void Refresh(btCollisionObject* o);
  void ApplyDefaults();
  BodyRecord* RegisteredBodyOn(const GameObject* go) const;
  BodyRecord* RegisteredBody(int instanceId) const;
  // Joints (PhysicsWorldJoints.cpp) and their breaks (JointBreaks.cpp).
  void BuildJoint(JointRecord& j);
  void ReleaseJoint(JointRecord& j);
  void UpdateJointFrames(JointRecord& j);
  void ApplyJointMotions(JointRecord& j);
  void DriveJoint(JointRecord& j, float dt);
  bool ReadJointFeedback(JointRecord& j);  // true when it broke
  void BreakJoints();
  void BuildCloth(ClothRecord& c);
  void ApplyClothSettings(ClothRecord& c);
  void StepCloths(float dt);

  template <class T>
  struct Store {
    std::vector<std::unique_ptr<T>> all;
    T* Make() {
      all.push_back(std::make_unique<T>());
      all.back()->storeSlot = static_cast<uint32_t>(all.size() - 1);
      return all.back().get();
    }
    void Free(T* r) {
      const uint32_t i = r->storeSlot;
      if (i >= all.size() || all[i].get() != r) return;
      all[i] = std::move(all.back());
      all[i]->storeSlot = i;
      all.pop_back();
    }
  };
  Store<BodyRecord> _bodyStore;
  Store<ColliderRecord> _colliderStore;
  Store<JointRecord> _jointStore;
  Store<ClothRecord> _clothStore;

  std::unique_ptr<btCollisionConfiguration> _config;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btOverlappingPairCache> _pairCache;  // the broadphase's; outlives it
  std::unique_ptr<btBroadphaseInterface> _broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;
  std::unique_ptr<btOverlapFilterCallback> _filter;

  // Registered records.
  std::vector<BodyRecord*> _bodies;
  std::vector<ColliderRecord*> _colliders;
  std::vector<JointRecord*> _joints;
  std::vector<ClothRecord*> _cloths;
  IdMap<ColliderRecord*> _byId;  // registered colliders by instance id
  IdMap<BodyRecord*> _bodyById;
  IdMap<BodyRecord*> _bodyByObject;  // by the instance id of the body's object
  bool _structureDirty = false;
  bool _anyDirty = false;
  bool _bodiesSorted = true;
  // Flush's batches of records to build, kept from flush to flush.
  std::vector<BodyRecord*> _dirtyBodies;
  std::vector<ColliderRecord*> _dirtyColliders;
  // A body went: joints still waiting for their bodies try again at the next flush.
  bool _retryUnbuiltJoints = false;

  // The settings' iterations; a step may run more for a body that asks for them.
  int _defaultIterations = 20;
  std::array<uint32_t, 32> _matrix{};
  std::array<std::string, 32> _layerNames;
  std::unordered_set<uint64_t> _ignored;

  // The pairs touching after the last step, sorted by key.
  struct PairState {
    uint64_t key = 0;
    Ref<Collider> a, b;  // a has the lower instance id
    bool trigger = false;
  };
  std::vector<PairState> _pairs;
  // The contact diff's lists, kept from step to step so that a step allocates nothing once they
  // have grown to the scene's size.
  struct PointNow {
    uint64_t key = 0;
    uint32_t order = 0;     // as found
    Collider* a = nullptr;  // lower instance id
    Collider* b = nullptr;
    bool trigger = false;
    ContactPoint point;  // seen from a; none for a trigger
    float impulse = 0.0f;
  };
  enum class ContactKind { Enter, Stay, Exit };
  struct ContactEvent {
    ContactKind kind = ContactKind::Enter;
    bool trigger = false;
    Ref<Collider> a, b;
    uint32_t firstPoint = 0, pointCount = 0;  // in _eventPoints
    Vector3 impulse;
  };
  std::vector<PointNow> _pointsNow;
  std::vector<PairState> _pairsNow;
  std::vector<ContactPoint> _eventPoints;
  std::vector<ContactEvent> _events;
  std::vector<Behaviour*> _receivers;
  std::vector<Ref<Behaviour>> _receiverRefs;
  bool IsTouching(uint64_t key) const;
  void Deliver(const ContactEvent& e, const ContactPoint* points, Collider* self, Collider* other, bool selfIsA);
};
