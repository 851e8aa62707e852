// One physics step of N test ragdolls standing on a floor at the game's step (0.008 s): through our
// layer (components, drives rewritten every step, transforms synced, contacts diffed) against the
// same bodies and constraints driven the same way directly on Bullet. Both come from the ragdoll
// template of the physics fixtures. Prints both, their ratio, the cost per ragdoll and, read
// together with the speed, the worst joint separation of each while standing.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "support/TestRagdoll.h"

namespace {
constexpr float kStep = 0.01f * 0.8f;
constexpr float kSpacing = 2.0f;

// Frames after the timed ones over which the worst joint separation is read.
constexpr int kSeparationFrames = 100;

std::vector<ragdoll::Body> BuildLayerScene(int n) {
  Engine::ResetForTests();
  Time::SetFixedDeltaTime(kStep);
  std::vector<ragdoll::Body> row = ragdoll::BuildRow(n, kSpacing);
  FrameLoop::RunFrames(50, kStep);  // settle
  return row;
}

void BM_Layer(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<ragdoll::Body> row = BuildLayerScene(n);
  if (row.empty()) {
    state.SkipWithError("no ragdoll template");
    return;
  }
  for (auto _ : state) FrameLoop::RunFrame(kStep);
  state.counters["ragdolls"] = n;
  state.counters["sep_mm"] = 1000 * ragdoll::WorstSeparationOver(row, kSeparationFrames, kStep);
  FrameLoop::ResetWorld();
}
BENCHMARK(BM_Layer)->Arg(1)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------
// The same on bare Bullet.

struct BareJoint {
  btGeneric6DofSpring2Constraint* c;
  btVector3 target;  // joint angles of the authored target rotation
  JointDrive drive[3];
  bool limited[3];
};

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
    for (auto& c : constraints) world.removeConstraint(c.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }

  btRigidBody* Add(std::unique_ptr<btCollisionShape> shape, float mass, btVector3 at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform.setOrigin(at);
    auto body = std::make_unique<btRigidBody>(info);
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
        box->setMargin(std::min(0.04f, 0.2f * std::min(half.x(), std::min(half.y(), half.z()))));
        return box;
      }
      case ragdoll::Part::kSphere: return std::make_unique<btSphereShape>(p.radius);
      case ragdoll::Part::kCapsule: {
        const float cylinder = std::max(0.0f, p.height - 2 * p.radius);
        if (p.direction == 0) return std::make_unique<btCapsuleShapeX>(p.radius, cylinder);
        if (p.direction == 2) return std::make_unique<btCapsuleShapeZ>(p.radius, cylinder);
        return std::make_unique<btCapsuleShape>(p.radius, cylinder);
      }
    }
    return nullptr;
  }

  static void Limit(btGeneric6DofSpring2Constraint& c, int axis, ConfigurableJointMotion m, float lo, float hi) {
    if (m == ConfigurableJointMotion::Locked) c.setLimit(axis, 0, 0);
    else if (m == ConfigurableJointMotion::Limited) c.setLimit(axis, lo, hi);
    else c.setLimit(axis, 1, -1);
  }

  void Build(const ragdoll::Description& d, int n) {
    uprightSpring = d.uprightSpring;
    uprightDamper = d.uprightDamper;
    world.setGravity(btVector3(0, -9.81f, 0));
    world.getSolverInfo().m_numIterations = 20;
    world.getSolverInfo().m_splitImpulse = 1;
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    Add(std::make_unique<btBoxShape>(btVector3(kSpacing * static_cast<float>(n) / 2 + 5, 0.5f, 5)), 0, btVector3(0, -0.5f, 0));
    const float deg = 3.14159265f / 180;
    for (int r = 0; r < n; r++) {
      const btVector3 origin(kSpacing * static_cast<float>(r) - kSpacing * static_cast<float>(n) / 2, 0, 0);
      std::vector<btRigidBody*> parts;
      for (const ragdoll::Part& p : d.parts)
        parts.push_back(Add(Shape(p), p.mass, origin + btVector3(p.centre.x, p.centre.y, p.centre.z)));
      torsos.push_back(parts[0]);
      for (size_t i = 0; i < parts.size(); i++) {
        const ragdoll::Part& p = d.parts[i];
        if (p.parent < 0) continue;
        const ragdoll::Part& q = d.parts[static_cast<size_t>(p.parent)];
        const btVector3 anchor(p.anchor.x, p.anchor.y, p.anchor.z);
        const btVector3 joint = btVector3(p.centre.x, p.centre.y, p.centre.z) + anchor;
        const btTransform fa(btQuaternion::getIdentity(), anchor);
        const btTransform fb(btQuaternion::getIdentity(), joint - btVector3(q.centre.x, q.centre.y, q.centre.z));
        auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*parts[i], *parts[static_cast<size_t>(p.parent)], fa, fb, RO_XYZ);
        for (int k = 0; k < 3; k++) {
          Limit(*c, k, p.linear[k], -p.linearLimit, p.linearLimit);
          c->setParam(BT_CONSTRAINT_STOP_ERP, 0.9f, k);
        }
        Limit(*c, 3, p.angular[0], std::min(p.lowX, p.highX) * deg, std::max(p.lowX, p.highX) * deg);
        Limit(*c, 4, p.angular[1], -std::abs(p.limitY) * deg, std::abs(p.limitY) * deg);
        Limit(*c, 5, p.angular[2], -std::abs(p.limitZ) * deg, std::abs(p.limitZ) * deg);
        world.addConstraint(c.get(), true);
        BareJoint j{c.get(), btVector3(0, 0, 0), {p.xDrive, p.yzDrive, p.yzDrive}, {}};
        const Quaternion t = p.targetRotation;
        btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(btQuaternion(t.x, t.y, t.z, t.w)), j.target);
        for (int k = 0; k < 3; k++) j.limited[k] = p.angular[k] == ConfigurableJointMotion::Limited;
        joints.push_back(j);
        constraints.push_back(std::move(c));
      }
    }
  }

  // The drives (authored x multiplier) and the upright torque, computed as our layer does.
  void Drive(float multiplier, float dt) {
    for (BareJoint& j : joints) {
      btGeneric6DofSpring2Constraint& c = *j.c;
      c.calculateTransforms();
      const btRigidBody& ra = c.getRigidBodyA();
      const btRigidBody& rb = c.getRigidBodyB();
      const btVector3 relW = ra.getAngularVelocity() - rb.getAngularVelocity();
      const btVector3 pivot = c.getCalculatedTransformA().getOrigin();
      const btVector3 load = ra.getGravity() / ra.getInvMass() + ra.getTotalForce();
      const btVector3 loadTorque = (ra.getCenterOfMassPosition() - pivot).cross(load) + ra.getTotalTorque();
      for (int i = 0; i < 3; i++) {
        const float k = j.drive[i].positionSpring * multiplier, d = j.drive[i].positionDamper * multiplier;
        btRotationalLimitMotor2* m = c.getRotationalLimitMotor(i);
        const btVector3 axis = c.getAxis(i);
        const float invI = axis.dot(ra.getInvInertiaTensorWorld() * axis) + axis.dot(rb.getInvInertiaTensorWorld() * axis);
        float goal = j.target[i];
        if (j.limited[i]) goal = std::clamp(goal, m->m_loLimit + 1e-3f, std::max(m->m_loLimit + 1e-3f, m->m_hiLimit - 1e-3f));
        float error = goal - c.getAngle(i);
        if (error > 3.14159265f) error -= 2 * 3.14159265f;
        if (error < -3.14159265f) error += 2 * 3.14159265f;
        const float mass = 1.0f / invI;
        m->m_enableMotor = true;
        m->m_targetVelocity = (mass * relW.dot(axis) + dt * (k * error + loadTorque.dot(axis))) / (mass + dt * d + dt * dt * k);
        m->m_maxMotorForce = j.drive[i].maximumForce * multiplier;
      }
    }
    for (btRigidBody* t : torsos) {
      const btVector3 up = t->getWorldTransform().getBasis().getColumn(1);
      t->applyTorque(up.cross(btVector3(0, 1, 0)) * (uprightSpring * multiplier) -
                     t->getAngularVelocity() * (uprightDamper * multiplier));
    }
  }

  void Step(float dt) {
    Drive(1, dt);
    world.stepSimulation(dt, 0, dt);
  }

  // The largest distance between the two pivots of a joint.
  float WorstSeparation() {
    float worst = 0;
    for (BareJoint& j : joints) {
      j.c->calculateTransforms();
      worst = std::max(worst, (j.c->getCalculatedTransformA().getOrigin() - j.c->getCalculatedTransformB().getOrigin()).length());
    }
    return worst;
  }
};

void BM_Bullet(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ragdoll::Description d;
  ragdoll::WithTemplate([&](GameObject* original) { d = ragdoll::Describe(original); });
  if (d.parts.empty()) {
    state.SkipWithError("no ragdoll template");
    return;
  }
  BareWorld w;
  w.Build(d, n);
  for (int i = 0; i < 50; i++) w.Step(kStep);
  for (auto _ : state) w.Step(kStep);
  state.counters["ragdolls"] = n;
  float worst = 0;
  for (int i = 0; i < kSeparationFrames; i++) {
    w.Step(kStep);
    worst = std::max(worst, w.WorstSeparation());
  }
  state.counters["sep_mm"] = 1000 * worst;
}
BENCHMARK(BM_Bullet)->Arg(1)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

// Keeps each run's time so the table can be printed after the console report.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> us, sep;
  std::set<std::string> medians;
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the median stands for the run.
    for (const Run& r : runs) {
      const std::string name = r.run_name.str();
      const bool use = (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") ||
                       (r.run_type == Run::RT_Iteration && !medians.count(name));
      if (use) {
        us[name] = r.GetAdjustedRealTime();
        auto it = r.counters.find("sep_mm");
        if (it != r.counters.end()) sep[name] = it->second;
      }
      if (r.run_type == Run::RT_Aggregate) medians.insert(name);
    }
    ConsoleReporter::ReportRuns(runs);
  }
};
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Speed and quality together: the worst joint separation standing, through each.
  std::printf("\n%9s %14s %14s %8s %18s %14s %15s\n", "ragdolls", "layer us/step", "bullet us/step", "ratio", "layer us/ragdoll",
              "layer sep mm", "bullet sep mm");
  for (int n : {1, 10, 30, 100}) {
    char layerName[32], bareName[32];
    std::snprintf(layerName, sizeof layerName, "BM_Layer/%d", n);
    std::snprintf(bareName, sizeof bareName, "BM_Bullet/%d", n);
    auto layer = reporter.us.find(layerName);
    auto bare = reporter.us.find(bareName);
    if (layer == reporter.us.end() || bare == reporter.us.end()) continue;
    std::printf("%9d %14.1f %14.1f %8.2f %18.2f %14.3f %15.3f\n", n, layer->second, bare->second, layer->second / bare->second,
                layer->second / n, reporter.sep[layerName], reporter.sep[bareName]);
  }
  benchmark::Shutdown();
  return 0;
}
