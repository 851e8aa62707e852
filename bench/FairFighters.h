/*
 * Describe settles one instance of a template in the engine and records it as plain data;
 * World::Build turns copies of that data into Bullet bodies and constraints, taking the templates
 * in turn. Step then sets the joint motors, pushes the torsos back to their pose and advances the
 * simulation. The index of a piece is the key that ties it together: links, ignored pairs and the
 * bodies' third user index all use it, and Filter reads it back. Describe resets the engine at
 * both ends, so it cannot run beside a scene that is still needed. A World keeps pointers to its
 * templates, which must outlive it.
 */
#pragma once
// The brawl's fair baseline: the bodies of the game's own fighter templates (every rigid body with
// its colliders, mass, layer filter and joints, taken from a settled copy) rebuilt straight on Bullet
// and held in their pose by Bullet's own joint motors (set as the bare ragdolls' are), packed as close as the brawlers.
// Cloths and the game's logic are left out: the difference to the brawl is what they and our layer cost.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/BareRagdoll.h"
#include "engine/Engine.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

namespace fair {

inline btVector3 Bt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion Bt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }

// One body of the template as a settled copy holds it, in the copy's frame (its root at the origin).
struct Piece {
  btTransform pose;
  float mass = 1;
  struct Shape {
    btTransform local;  // in the body's frame
    int kind = 0;       // 0 box, 1 sphere, 2 capsule
    btVector3 size;     // box: full size; sphere: radius in x; capsule: radius, height, direction
  };
  std::vector<Shape> shapes;
  // Bullet's filter sees one layer per body, so Describe lets the last recorded collider's layer
  // replace the body's own.
  int layer = 0;
};
// Both indices point into Template::pieces, and each frame is in its own body's space.
struct Link {
  int body = -1, connected = -1;
  btTransform frameA, frameB;
  ConfigurableJointMotion linear[3] = {}, angular[3] = {};
  // In degrees; Build converts them to radians.
  float lowX = 0, highX = 0, limitY = 0, limitZ = 0;
  JointDrive xDrive, yzDrive;
};
struct Template {
  // The order matters: piece 0 is taken as the torso.
  std::vector<Piece> pieces;
  std::vector<Link> links;
  // The lower index comes first, so a lookup has to sort its pair the same way.
  std::set<std::pair<int, int>> ignored;  // pairs of pieces that never touch
};

// Reads the template from a copy standing settled on a floor, then clears the scene.
inline Template Describe(const char* path, float step) {
  Template t;
  Engine::ResetForTests();
  GameObject* floor = GameObject::Create("Floor");
  // Half the box's height below zero puts the floor's top at y = 0, as in World::Build.
  floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
  floor->AddComponent<BoxCollider>()->SetSize(Vector3(20, 1, 10));
  GameObject* original = Resources::Load<GameObject>(path);
  // An empty template signals the failure; callers test pieces before building, since Build reads
  // the first piece of each fighter.
  if (!original) return t;
  GameObject* copy = Instantiate(original, Vector3::zero, Quaternion::identity);
  // At a step of 0.008 s this is 0.96 s of settling.
  FrameLoop::RunFrames(120, step);
  const Vector3 root = copy->transform()->position();
  std::vector<Rigidbody*> bodies = copy->GetComponentsInChildren<Rigidbody>();
  std::map<const Rigidbody*, int> index;
  std::vector<std::vector<Collider*>> colliders(bodies.size());
  for (size_t i = 0; i < bodies.size(); i++) index[bodies[i]] = static_cast<int>(i);
  for (Collider* c : copy->GetComponentsInChildren<Collider>()) {
    // One body may gather several colliders, also from child objects. Those without a body in this
    // copy, disabled ones and triggers add nothing to the shape.
    auto it = index.find(c->GetComponentInParent<Rigidbody>());
    if (it != index.end() && c->enabled() && !c->isTrigger()) colliders[static_cast<size_t>(it->second)].push_back(c);
  }
  for (size_t i = 0; i < bodies.size(); i++) {
    Rigidbody* rb = bodies[i];
    Piece p;
    const Transform* bt = rb->transform();
    p.pose = btTransform(Bt(bt->rotation()), Bt(bt->position() - root));
    p.mass = rb->mass();
    p.layer = rb->gameObject()->layer();
    for (Collider* c : colliders[i]) {
      Piece::Shape s;
      Vector3 centre;
      if (auto* box = dynamic_cast<BoxCollider*>(c)) {
        s.kind = 0;
        s.size = Bt(box->size());
        centre = box->center();
      } else if (auto* ball = dynamic_cast<SphereCollider*>(c)) {
        s.kind = 1;
        s.size = btVector3(ball->radius(), 0, 0);
        centre = ball->center();
      } else if (auto* cap = dynamic_cast<CapsuleCollider*>(c)) {
        s.kind = 2;
        // The direction travels as a float and is cast back in World::Shape: 0 is X, 2 is Z,
        // anything else Y.
        s.size = btVector3(cap->radius(), cap->height(), static_cast<float>(cap->direction()));
        centre = cap->center();
      } else {
        continue;
      }
      const Transform* ct = c->transform();
      const btTransform world(Bt(ct->rotation()), Bt(ct->TransformPoint(centre) - root));
      // Seen from the body: with an unrotated body at height 1 and a collider centred at 1.2, the
      // local origin is (0, 0.2, 0).
      s.local = p.pose.inverse() * world;
      p.layer = c->gameObject()->layer();
      p.shapes.push_back(s);
    }
    // Added even when it has no shapes, so that piece i stays body i for the links and ignored
    // pairs.
    t.pieces.push_back(p);
  }
  for (ConfigurableJoint* j : copy->GetComponentsInChildren<ConfigurableJoint>()) {
    auto a = index.find(j->GetComponent<Rigidbody>());
    auto b = index.find(j->connectedBody());
    // Joints to nothing, or to a body outside the copy, are dropped.
    if (a == index.end() || b == index.end()) continue;
    Link l;
    l.body = a->second;
    l.connected = b->second;
    const Piece& pa = t.pieces[static_cast<size_t>(l.body)];
    const Piece& pb = t.pieces[static_cast<size_t>(l.connected)];
    // The joint's frame at its anchor, turned as its own body is now: the settled pose is the rest.
    l.frameA = btTransform(btQuaternion::getIdentity(), Bt(j->anchor()));
    // The same world frame seen from the other body, so all joint angles read zero in the settled
    // pose. For unrotated bodies at heights 1 and 1.5 with the anchor 0.25 above the first, frameB
    // lies 0.25 below the second.
    l.frameB = pb.pose.inverse() * pa.pose * l.frameA;
    for (int k = 0; k < 3; k++) {
      l.linear[k] = k == 0 ? j->xMotion : k == 1 ? j->yMotion : j->zMotion;
      l.angular[k] = k == 0 ? j->angularXMotion : k == 1 ? j->angularYMotion : j->angularZMotion;
    }
    l.lowX = j->lowAngularXLimit.limit;
    l.highX = j->highAngularXLimit.limit;
    l.limitY = j->angularYLimit.limit;
    l.limitZ = j->angularZLimit.limit;
    l.xDrive = j->angularXDrive;
    l.yzDrive = j->angularYZDrive;
    t.links.push_back(l);
  }
  // The pairs inside one fighter the game keeps apart (by its ignore list or by a joint).
  for (size_t i = 0; i < bodies.size(); i++)
    for (size_t k = i + 1; k < bodies.size(); k++) {
      // Bullet filters whole bodies here, so a pair is ignored only if every collider of one
      // ignores every collider of the other; a single pair that may touch keeps both bodies
      // colliding.
      bool ignore = !colliders[i].empty() && !colliders[k].empty();
      for (Collider* a : colliders[i])
        for (Collider* b : colliders[k]) ignore = ignore && Physics::GetIgnoreCollision(a, b);
      if (ignore) t.ignored.insert({static_cast<int>(i), static_cast<int>(k)});
    }
  // Jointed bodies are kept apart whatever their colliders say: a link from 5 to 2 is stored as
  // (2, 5).
  for (const Link& l : t.links) t.ignored.insert({std::min(l.body, l.connected), std::max(l.body, l.connected)});
  Engine::ResetForTests();
  return t;
}

// Layer matrix and the pairs a fighter keeps apart, checked before any narrowphase.
struct Filter : btOverlapFilterCallback {
  const std::vector<const Template*>* owners = nullptr;
  // Bit m of matrix[l] is set when layers l and m meet. Only the first body's row is read, so the
  // table has to be symmetric.
  uint32_t matrix[32] = {};
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const int l0 = o0->getUserIndex2(), l1 = o1->getUserIndex2();
    if (!(matrix[l0 & 31] & (1u << (l1 & 31)))) return false;
    const int f0 = o0->getUserIndex(), f1 = o1->getUserIndex();
    // The floor carries fighter -1 and passes here, as do bodies of two different fighters: for
    // them the layers alone decide.
    if (f0 < 0 || f0 != f1) return true;
    const int b0 = o0->getUserIndex3(), b1 = o1->getUserIndex3();
    return !(*owners)[static_cast<size_t>(f0)]->ignored.count({std::min(b0, b1), std::max(b0, b1)});
  }
};

// Fighters of the given templates in turn, `spacing` apart along x on one floor.
struct World {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  Filter filter;
  std::vector<const Template*> owners;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> constraints;
  std::vector<bare::BareJoint> motors;
  std::vector<btRigidBody*> torsos;
  std::vector<float> heights;
  static constexpr float kUprightSpring = 3000, kUprightDamper = 150, kHeightSpring = 3000, kHeightDamper = 150;

  // Members declared after the world are destroyed before it, so it must let go of them first.
  // Constraints go before the bodies they refer to.
  ~World() {
    for (auto& c : constraints) world.removeConstraint(c.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }

  btCollisionShape* Shape(const Piece::Shape& s) {
    std::unique_ptr<btCollisionShape> shape;
    if (s.kind == 0) {
      const btVector3 half = s.size * 0.5f;
      auto box = std::make_unique<btBoxShape>(half);
      // Bullet's usual 0.04 is too thick for small boxes: a smallest half extent of 0.05 gets a
      // margin of 0.01.
      box->setMargin(std::min(0.04f, 0.2f * std::min(half.x(), std::min(half.y(), half.z()))));
      shape = std::move(box);
    } else if (s.kind == 1) {
      shape = std::make_unique<btSphereShape>(s.size.x());
    } else {
      // The stored height includes both caps while Bullet wants the cylinder between them: radius
      // 0.1 and height 0.5 leave 0.3. A height below two radii gives 0, which is a ball.
      const float r = s.size.x(), cylinder = std::max(0.0f, s.size.y() - 2 * r);
      const int dir = static_cast<int>(s.size.z());
      if (dir == 0) shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      else if (dir == 2) shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      else shape = std::make_unique<btCapsuleShape>(r, cylinder);
    }
    shapes.push_back(std::move(shape));
    return shapes.back().get();
  }

  btRigidBody* Add(btCollisionShape* shape, float mass, const btTransform& at, int fighter, int piece, int layer) {
    btVector3 inertia(0, 0, 0);
    // Mass 0 makes a static body in Bullet, and its inertia stays zero.
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = at;
    auto body = std::make_unique<btRigidBody>(info);
    // The indices must be set before the body enters the world, because adding it can already make
    // the broadphase call Filter.
    body->setUserIndex(fighter);
    body->setUserIndex2(layer);
    body->setUserIndex3(piece);
    world.addRigidBody(body.get());
    bodies.push_back(std::move(body));
    return bodies.back().get();
  }

  void Build(const std::vector<const Template*>& kinds, int n, float spacing) {
    for (int l = 0; l < 32; l++) filter.matrix[l] = PhysicsWorld::Get().LayersMeeting(l);
    filter.owners = &owners;
    // Installed before the first Add, since pairs already in the cache are not filtered again. It
    // replaces Bullet's own group and mask test.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.getSolverInfo().m_numIterations = 20;
    world.getSolverInfo().m_splitImpulse = 1;
    // At 0, penetrating contacts of any depth are pushed apart by the split impulse, which does
    // not turn the correction into bounce.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    // Half extents: 30 fighters at 1.2 give 38 to each side, while the outermost stand at 17.4.
    auto floor = std::make_unique<btBoxShape>(btVector3(spacing * static_cast<float>(n) / 2 + 20, 0.5f, 5));
    Add(floor.get(), 0, btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)), -1, -1, 8);
    shapes.push_back(std::move(floor));
    const float deg = 3.14159265f / 180;
    for (int f = 0; f < n; f++) {
      const Template& t = *kinds[static_cast<size_t>(f) % kinds.size()];
      // Goes in before this fighter's bodies, because Filter looks up owners by fighter index as
      // they are added.
      owners.push_back(&t);
      // Centres the row on x = 0: with 30 fighters at 1.2 it runs from -17.4 to 17.4.
      const btVector3 origin(spacing * (static_cast<float>(f) - static_cast<float>(n - 1) / 2), 0, 0);
      std::vector<btRigidBody*> made;
      for (size_t i = 0; i < t.pieces.size(); i++) {
        const Piece& p = t.pieces[i];
        btCollisionShape* shape = nullptr;
        if (p.shapes.size() == 1 && p.shapes[0].local.getOrigin().length2() < 1e-8f) {
          shape = Shape(p.shapes[0]);
        } else {
          // Holds several shapes, one off the body's origin, or none at all. The compound only
          // points at its children; the shapes vector owns them.
          auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(p.shapes.size()));
          for (const Piece::Shape& s : p.shapes) compound->addChildShape(s.local, Shape(s));
          shapes.push_back(std::move(compound));
          shape = shapes.back().get();
        }
        btTransform at = p.pose;
        at.setOrigin(at.getOrigin() + origin);
        btRigidBody* b = Add(shape, p.mass, at, f, static_cast<int>(i), p.layer);
        // Keeps Bullet from putting a quiet fighter to sleep, which would make the timed steps
        // cheaper.
        b->forceActivationState(DISABLE_DEACTIVATION);
        made.push_back(b);
      }
      torsos.push_back(made[0]);
      heights.push_back(made[0]->getCenterOfMassPosition().y());
      for (const Link& l : t.links) {
        auto c = std::make_unique<btGeneric6DofSpring2Constraint>(
            *made[static_cast<size_t>(l.body)], *made[static_cast<size_t>(l.connected)], l.frameA, l.frameB, RO_XYZ);
        for (int k = 0; k < 3; k++) bare::BareWorld::Limit(*c, k, l.linear[k], 0, 0);
        // Sorted because the lower bound must not exceed the upper: limits of 20 and -70 become
        // -70 to 20.
        bare::BareWorld::Limit(*c, 3, l.angular[0], std::min(l.lowX, l.highX) * deg, std::max(l.lowX, l.highX) * deg);
        // One authored value serves both sides: 30 degrees allows about -0.52 to 0.52 radians.
        bare::BareWorld::Limit(*c, 4, l.angular[1], -std::abs(l.limitY) * deg, std::abs(l.limitY) * deg);
        bare::BareWorld::Limit(*c, 5, l.angular[2], -std::abs(l.limitZ) * deg, std::abs(l.limitZ) * deg);
        // Only the three linear axes: each step corrects nine tenths of the error at a stop, so
        // the bodies hardly pull apart at the joints.
        for (int k = 0; k < 3; k++) c->setParam(BT_CONSTRAINT_STOP_ERP, 0.9f, k);
        world.addConstraint(c.get(), true);
        // Y and Z share one drive. The raw pointer stays valid when the constraint moves into its
        // vector below.
        bare::BareJoint m{c.get(), btVector3(0, 0, 0), {l.xDrive, l.yzDrive, l.yzDrive}, {}};
        for (int k = 0; k < 3; k++) m.limited[k] = l.angular[k] == ConfigurableJointMotion::Limited;
        motors.push_back(m);
        constraints.push_back(std::move(c));
      }
    }
  }

  // The torso held at its settled height and upright, as the bare ragdolls' torque holds theirs
  // (the fighters' own balance forces are game logic).
  void Hold() {
    for (size_t i = 0; i < torsos.size(); i++) {
      btRigidBody* t = torsos[i];
      const btVector3 up = t->getWorldTransform().getBasis().getColumn(1);
      // The cross product grows with the sine of the tilt: 30 degrees gives a torque of 1500
      // towards upright. Turning about the vertical is only damped.
      t->applyTorque(up.cross(btVector3(0, 1, 0)) * kUprightSpring - t->getAngularVelocity() * kUprightDamper);
      const float dy = heights[i] - t->getCenterOfMassPosition().y();
      // A torso 0.1 m too low and at rest is lifted with a force of 300. Nothing holds it along x
      // or z.
      t->applyCentralForce(btVector3(0, dy * kHeightSpring - t->getLinearVelocity().y() * kHeightDamper, 0));
    }
  }

  void Step(float dt) {
    // Bullet's motors hold each joint's settled angle with the authored drive.
    for (bare::BareJoint& j : motors) bare::BareWorld::DriveJoint(j, 1, dt);
    Hold();
    // With zero substeps Bullet takes exactly one step of dt, without saving up or interpolating
    // time. It clears the applied forces afterwards, so Hold has to run before every step.
    world.stepSimulation(dt, 0, dt);
  }

  // Each fighter's first body is its torso.
  double MeanTorsoHeight() const {
    // The floor is left out by its fighter index of -1; without fighters the result is 0.
    double sum = 0;
    int n = 0;
    for (const auto& b : bodies)
      if (b->getUserIndex() >= 0 && b->getUserIndex3() == 0) {
        sum += b->getCenterOfMassPosition().y();
        n++;
      }
    return n ? sum / n : 0;
  }
};

}  // namespace fair
