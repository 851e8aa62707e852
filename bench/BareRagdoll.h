/*
 * Builds a row of jointed bodies, steers them towards their target pose with motors and times the
 * simulation steps. RunBullet takes a description from the template, BareWorld::Build turns it
 * into bodies and joints, and Step sets motors and upright torques before each solve. BareWorld
 * owns the Bullet objects, which point at each other, so their order of creation and removal
 * matters. TableReporter gathers the results by benchmark name.
 */
#pragma once
// What the physics benchmarks share: the test ragdoll built and driven straight on Bullet (the
// baseline every per-step cost is compared with) and the reporter that keeps each run's time for the
// closing table. Include from one source file per program (it brings the ragdoll template's driver).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/TestRagdoll.h"

namespace bare {
inline constexpr float kSpacing = 2.0f;

// N test ragdolls side by side on a floor, on bare Bullet.

struct BareJoint {
  // Borrowed; BareWorld::constraints owns it.
  btGeneric6DofSpring2Constraint* c;
  btVector3 target;  // joint angles of the authored target rotation
  // Both arrays go by joint axis x, y, z; Build gives y and z the same drive.
  JointDrive drive[3];
  bool limited[3];
};

// The member order is a rule. The world holds pointers to the four members above it, so they must
// be built before it and destroyed after it. The vectors below are destroyed first, constraints
// before bodies before shapes, so nothing outlives what it points at.
struct BareWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> constraints;
  std::vector<BareJoint> joints;
  std::vector<btRigidBody*> torsos;
  float uprightSpring = 0, uprightDamper = 0;

  ~BareWorld() {
    // The world must let go of its raw pointers while the objects still exist, and the constraints
    // go first because they refer to the bodies.
    for (auto& c : constraints) world.removeConstraint(c.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }

  // Mass 0 makes a static body with zero inertia, as the floor needs. The returned pointer stays
  // valid when the vectors grow, since they hold owners and not the bodies themselves.
  btRigidBody* Add(std::unique_ptr<btCollisionShape> shape, float mass, btVector3 at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform.setOrigin(at);
    auto body = std::make_unique<btRigidBody>(info);
    // Resting bodies would otherwise fall asleep and drop out of the solve, and the timings would
    // come out too low.
    body->forceActivationState(DISABLE_DEACTIVATION);
    body->setDamping(0, 0);
    world.addRigidBody(body.get());
    shapes.push_back(std::move(shape));
    bodies.push_back(std::move(body));
    return bodies.back().get();
  }

  // The shapes the colliders build, from the same authored values.
  static std::unique_ptr<btCollisionShape> Shape(const ragdoll::Part& p) {
    switch (p.shape) {
      case ragdoll::Part::kBox: {
        const btVector3 half = btVector3(p.size.x, p.size.y, p.size.z) * 0.5f;
        auto box = std::make_unique<btBoxShape>(half);
        // The margin is a fifth of the smallest half extent, at most 0.04: a half extent of 0.1
        // gives 0.02, and from 0.2 upwards the cap applies.
        box->setMargin(std::min(0.04f, 0.2f * std::min(half.x(), std::min(half.y(), half.z()))));
        return box;
      }
      case ragdoll::Part::kSphere: return std::make_unique<btSphereShape>(p.radius);
      case ragdoll::Part::kCapsule: {
        // Bullet's capsule height excludes the round ends: height 1 with radius 0.2 leaves a
        // cylinder of 0.6. A height below two radii gives 0.
        const float cylinder = std::max(0.0f, p.height - 2 * p.radius);
        if (p.direction == 0) return std::make_unique<btCapsuleShapeX>(p.radius, cylinder);
        if (p.direction == 2) return std::make_unique<btCapsuleShapeZ>(p.radius, cylinder);
        return std::make_unique<btCapsuleShape>(p.radius, cylinder);
      }
    }
    return nullptr;
  }

  static void Limit(btGeneric6DofSpring2Constraint& c, int axis, ConfigurableJointMotion m, float lo, float hi) {
    // Bullet treats equal bounds as a locked axis and a lower bound above the upper as a free one,
    // hence 1 and -1. Axes 0 to 2 are linear, 3 to 5 angular.
    if (m == ConfigurableJointMotion::Locked) c.setLimit(axis, 0, 0);
    else if (m == ConfigurableJointMotion::Limited) c.setLimit(axis, lo, hi);
    else c.setLimit(axis, 1, -1);
  }

  // Meant for a fresh world: it only appends, so a second call would add another floor and another
  // row in the same place.
  void Build(const ragdoll::Description& d, int n) {
    uprightSpring = d.uprightSpring;
    uprightDamper = d.uprightDamper;
    world.setGravity(btVector3(0, -9.81f, 0));
    world.getSolverInfo().m_numIterations = 20;
    // Split impulse corrects overlap without adding to the bodies' velocity, and a threshold of 0
    // applies it to shallow overlaps too.
    world.getSolverInfo().m_splitImpulse = 1;
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    // The floor's top lies at y = 0. Its half width leaves room at both ends: 10 ragdolls stand
    // from x = -10 to 8 on a floor from -15 to 15.
    Add(std::make_unique<btBoxShape>(btVector3(kSpacing * static_cast<float>(n) / 2 + 5, 0.5f, 5)), 0,
        btVector3(0, -0.5f, 0));
    const float deg = 3.14159265f / 180;
    for (int r = 0; r < n; r++) {
      const btVector3 origin(kSpacing * static_cast<float>(r) - kSpacing * static_cast<float>(n) / 2, 0, 0);
      std::vector<btRigidBody*> parts;
      for (const ragdoll::Part& p : d.parts)
        parts.push_back(Add(Shape(p), p.mass, origin + btVector3(p.centre.x, p.centre.y, p.centre.z)));
      // The first part is taken as the torso, so the description must not be empty; RunBullet
      // checks that before building.
      torsos.push_back(parts[0]);
      for (size_t i = 0; i < parts.size(); i++) {
        const ragdoll::Part& p = d.parts[i];
        // A negative parent marks a part with no joint of its own.
        if (p.parent < 0) continue;
        const ragdoll::Part& q = d.parts[static_cast<size_t>(p.parent)];
        const btVector3 anchor(p.anchor.x, p.anchor.y, p.anchor.z);
        // The joint's point in the ragdoll's space, from which the parent's frame is derived. With
        // the child's centre at y = 1, an anchor of -0.2 and the parent's centre at 0.5, the joint
        // is at 0.8 and lies 0.3 above the parent's centre.
        const btVector3 joint = btVector3(p.centre.x, p.centre.y, p.centre.z) + anchor;
        const btTransform fa(btQuaternion::getIdentity(), anchor);
        const btTransform fb(btQuaternion::getIdentity(), joint - btVector3(q.centre.x, q.centre.y, q.centre.z));
        // The child is body A and the parent body B; DriveJoint depends on this when it takes
        // velocity and load from A.
        auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*parts[i], *parts[static_cast<size_t>(p.parent)], fa,
                                                                  fb, RO_XYZ);
        for (int k = 0; k < 3; k++) {
          Limit(*c, k, p.linear[k], -p.linearLimit, p.linearLimit);
          c->setParam(BT_CONSTRAINT_STOP_ERP, 0.9f, k);
        }
        // Sorted because reversed bounds would be read as a free axis.
        Limit(*c, 3, p.angular[0], std::min(p.lowX, p.highX) * deg, std::max(p.lowX, p.highX) * deg);
        Limit(*c, 4, p.angular[1], -std::abs(p.limitY) * deg, std::abs(p.limitY) * deg);
        Limit(*c, 5, p.angular[2], -std::abs(p.limitZ) * deg, std::abs(p.limitZ) * deg);
        // True turns off collision between the two linked bodies, whose shapes may overlap at the
        // joint.
        world.addConstraint(c.get(), true);
        BareJoint j{c.get(), btVector3(0, 0, 0), {p.xDrive, p.yzDrive, p.yzDrive}, {}};
        const Quaternion t = p.targetRotation;
        // Uses the constraint's own Euler conversion, so the target can be compared with getAngle.
        btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(btQuaternion(t.x, t.y, t.z, t.w)), j.target);
        for (int k = 0; k < 3; k++) j.limited[k] = p.angular[k] == ConfigurableJointMotion::Limited;
        joints.push_back(j);
        constraints.push_back(std::move(c));
      }
    }
  }

  // One joint's drives (authored x multiplier) as Bullet motors, computed as our layer does.
  static void DriveJoint(BareJoint& j, float multiplier, float dt) {
    btGeneric6DofSpring2Constraint& c = *j.c;
    // Refreshes the pivot, axes and angles read below, which would otherwise lag behind the
    // bodies.
    c.calculateTransforms();
    const btRigidBody& ra = c.getRigidBodyA();
    const btRigidBody& rb = c.getRigidBodyB();
    const btVector3 relW = ra.getAngularVelocity() - rb.getAngularVelocity();
    const btVector3 pivot = c.getCalculatedTransformA().getOrigin();
    // getGravity is an acceleration, so dividing by the inverse mass gives the weight; forces
    // already applied for this step are added.
    const btVector3 load = ra.getGravity() / ra.getInvMass() + ra.getTotalForce();
    const btVector3 loadTorque = (ra.getCenterOfMassPosition() - pivot).cross(load) + ra.getTotalTorque();
    for (int i = 0; i < 3; i++) {
      const float k = j.drive[i].positionSpring * multiplier, d = j.drive[i].positionDamper * multiplier;
      btRotationalLimitMotor2* m = c.getRotationalLimitMotor(i);
      const btVector3 axis = c.getAxis(i);
      // The inverse inertia of both bodies about this axis; its reciprocal serves as the mass in
      // the formula below.
      const float invI =
          axis.dot(ra.getInvInertiaTensorWorld() * axis) + axis.dot(rb.getInvInertiaTensorWorld() * axis);
      float goal = j.target[i];
      // Keeps the goal slightly inside the stops so that the motor doesn't push against them. The
      // inner max keeps the clamp's bounds in order when the range is narrower than the two gaps.
      if (j.limited[i])
        goal = std::clamp(goal, m->m_loLimit + 1e-3f, std::max(m->m_loLimit + 1e-3f, m->m_hiLimit - 1e-3f));
      float error = goal - c.getAngle(i);
      // Takes the shorter way round: a goal of 3 and an angle of -3 differ by 6, which becomes
      // about -0.28.
      if (error > 3.14159265f) error -= 2 * 3.14159265f;
      if (error < -3.14159265f) error += 2 * 3.14159265f;
      const float mass = 1.0f / invI;
      m->m_enableMotor = true;
      // An implicit spring and damper step: it solves for the velocity at the end of the step,
      // which keeps stiff springs stable at a large dt. With mass 1, no motion or load, dt 0.01, k
      // 100, d 10 and error 1, it gives 1 / 1.11, about 0.9.
      m->m_targetVelocity =
          (mass * relW.dot(axis) + dt * (k * error + loadTorque.dot(axis))) / (mass + dt * d + dt * dt * k);
      m->m_maxMotorForce = j.drive[i].maximumForce * multiplier;
    }
  }

  // The drives and the upright torque, computed as our layer does.
  void Drive(float multiplier, float dt) {
    for (BareJoint& j : joints) DriveJoint(j, multiplier, dt);
    for (btRigidBody* t : torsos) {
      const btVector3 up = t->getWorldTransform().getBasis().getColumn(1);
      // The cross product points along the axis that turns the torso upright, and its length is
      // the sine of the tilt: 0 when upright, 0.5 at 30 degrees.
      t->applyTorque(up.cross(btVector3(0, 1, 0)) * (uprightSpring * multiplier) -
                     t->getAngularVelocity() * (uprightDamper * multiplier));
    }
  }

  void Step(float dt) {
    // Drives come first because they depend on the current pose and Bullet clears applied torques
    // after a step. Zero substeps below make it advance by exactly dt in one solve.
    Drive(1, dt);
    world.stepSimulation(dt, 0, dt);
  }

  // The largest distance between the two pivots of a joint.
  float WorstSeparation() {
    float worst = 0;
    for (BareJoint& j : joints) {
      j.c->calculateTransforms();
      worst = std::max(
          worst, (j.c->getCalculatedTransformA().getOrigin() - j.c->getCalculatedTransformB().getOrigin()).length());
    }
    return worst;
  }
};

// Builds N ragdolls from the test template, settles them and times one step per iteration; then
// reads the worst joint separation over `separationFrames` more steps.
inline void RunBullet(benchmark::State& state, float step, int separationFrames = 0) {
  const int n = static_cast<int>(state.range(0));
  ragdoll::Description d;
  ragdoll::WithTemplate([&](GameObject* original) { d = ragdoll::Describe(original); });
  if (d.parts.empty()) {
    state.SkipWithError("no ragdoll template");
    return;
  }
  BareWorld w;
  w.Build(d, n);
  for (int i = 0; i < 50; i++) w.Step(step);
  for (auto _ : state) w.Step(step);
  state.counters["ragdolls"] = n;
  if (separationFrames <= 0) return;
  float worst = 0;
  // Runs after the timing loop, so the cost of measuring stays out of the reported time.
  for (int i = 0; i < separationFrames; i++) {
    w.Step(step);
    worst = std::max(worst, w.WorstSeparation());
  }
  state.counters["sep_mm"] = 1000 * worst;
}

// Keeps each run's time so the table can be printed after the console report.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> us, sep;
  std::set<std::string> medians;
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the median stands for the run.
    for (const Run& r : runs) {
      const std::string name = r.run_name.str();
      // A plain run counts only until its name has an aggregate, so it can't replace a median
      // already stored.
      const bool use = (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") ||
                       (r.run_type == Run::RT_Iteration && !medians.count(name));
      if (use) {
        // The value is in the benchmark's own time unit, so it is microseconds only for those
        // registered with that unit.
        us[name] = r.GetAdjustedRealTime();
        auto it = r.counters.find("sep_mm");
        if (it != r.counters.end()) sep[name] = it->second;
      }
      if (r.run_type == Run::RT_Aggregate) medians.insert(name);
    }
    ConsoleReporter::ReportRuns(runs);
  }
};
}  // namespace bare
