/*
 * Runs rigid bodies through the physics fixture and compares their motion with values worked out
 * from mechanics. A typical test sets gravity or materials, builds bodies with the fixture's
 * helpers, applies a force or calls a setter, advances with Steps or FrameLoop, and reads the pose
 * or velocity back. Impulses and velocity changes can be read back without a step, while plain
 * forces and torques act during the next one. Tests that loop over cases reset the world or
 * destroy their objects, so that one case does not disturb the next.
 */
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include <utility>
#include <vector>

#include "engine/physics/PhysicMaterial.h"
#include "support/PhysicsTest.h"

TEST_F(PhysicsTest, ForceModesChangeVelocityAsTheirDefinitionsSay) {
  Physics::SetGravity(Vector3::zero);
  const float dt = 0.02f, mass = 2.0f;
  // Force and Impulse divide by the mass, Force and Acceleration multiply by the step. With mass 2
  // and a step of 0.02 a push of 10 gives 0.1, 0.2, 5 and 10, so no two modes can be mistaken for
  // each other.
  struct Case {
    ForceMode mode;
    float expected;  // speed after one step from a push of 10
  } cases[] = {
      {ForceMode::Force, 10 / mass * dt},
      {ForceMode::Acceleration, 10 * dt},
      {ForceMode::Impulse, 10 / mass},
      {ForceMode::VelocityChange, 10},
  };
  for (const Case& c : cases) {
    FrameLoop::ResetWorld();
    // Set again after the reset, because the expected speeds are worked out for this step length.
    Time::SetFixedDeltaTime(dt);
    auto* rb = Ball("Ball", Vector3::zero, 0.5f, mass)->GetComponent<Rigidbody>();
    rb->AddForce(Vector3(10, 0, 0), c.mode);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 0, 1e-6f);
  }
}

TEST_F(PhysicsTest, TorqueAndForceAtAPointSpinTheBody) {
  Physics::SetGravity(Vector3::zero);
  auto* rb = Ball("Ball", Vector3::zero, 0.5f, 1.0f)->GetComponent<Rigidbody>();
  // The default cap of 7 rad/s would clip the 10 rad/s expected below, and angular drag would
  // shave a little off it.
  rb->SetMaxAngularVelocity(100);
  rb->SetAngularDrag(0);
  // Solid sphere: I = 2/5 m r^2 = 0.1.
  EXPECT_NEAR(rb->inertiaTensor().y, 0.1f, 1e-4f);
  // An angular impulse of 1 divided by the inertia 0.1 gives 10 rad/s.
  rb->AddTorque(Vector3(0, 1, 0), ForceMode::Impulse);
  Steps(1);
  EXPECT_NEAR(rb->angularVelocity().y, 10, 1e-3f);
  rb->SetAngularVelocity(Vector3::zero);
  // VelocityChange ignores the inertia and acts at once, so the spin is read without a step.
  rb->AddTorque(Vector3(0, 3, 0), ForceMode::VelocityChange);
  EXPECT_NEAR(rb->angularVelocity().y, 3, 1e-5f);
  rb->SetAngularVelocity(Vector3::zero);
  // An impulse off-centre both moves and turns.
  rb->AddForceAtPosition(Vector3(0, 0, 1), Vector3(0.5f, 0, 0), ForceMode::Impulse);
  // The impulse of 1 on 1 kg gives 1 m/s. Its arm of 0.5 makes an angular impulse of 0.5, and 0.5
  // / 0.1 = 5 rad/s. Only the size of the spin is checked, not its direction.
  EXPECT_NEAR(rb->velocity().z, 1, 1e-5f);
  EXPECT_NEAR(std::abs(rb->angularVelocity().y), 5, 1e-3f);
}

TEST_F(PhysicsTest, MaximumAngularVelocityHolds) {
  Physics::SetGravity(Vector3::zero);
  auto* rb = Box("Spinner", Vector3::zero, Vector3(1, 1, 1), 1)->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(rb->maxAngularVelocity(), 7);
  rb->SetAngularVelocity(Vector3(0, 50, 0));
  Steps(1);
  EXPECT_NEAR(rb->angularVelocity().magnitude(), 7, 1e-4f);
  rb->SetMaxAngularVelocity(20);
  for (int i = 0; i < 10; i++) {
    // A unit cube of 1 kg has inertia 1/6 about each axis, so this impulse alone would add 30
    // rad/s on x and on z, about 42 together. The cap must therefore limit the length of the
    // vector, not each component.
    rb->AddTorque(Vector3(5, 0, 5), ForceMode::Impulse);
    Steps(1);
    EXPECT_LE(rb->angularVelocity().magnitude(), 20 + 1e-3f);
  }
  EXPECT_NEAR(rb->angularVelocity().magnitude(), 20, 1e-3f);
}

TEST_F(PhysicsTest, ExplosionFallsOffWithDistanceAndStopsAtTheRadius) {
  Physics::SetGravity(Vector3::zero);
  // Kept in ascending order, since each speed inside the radius must be lower than the previous
  // one. The last distance lies outside the radius of 5.
  const float distances[] = {1.0f, 2.0f, 3.0f, 4.5f, 6.0f};
  float previous = 1e9f;
  for (float d : distances) {
    FrameLoop::ResetWorld();
    // The ball's near surface is `d` from the blast.
    auto* rb = Ball("Ball", Vector3(d + 0.5f, 0, 0), 0.5f, 1)->GetComponent<Rigidbody>();
    // With a mass of 1 the speed equals the impulse, which falls linearly from 10 at the centre to
    // 0 at the radius: 8 at distance 1, and 1 at distance 4.5.
    rb->AddExplosionForce(10, Vector3::zero, 5, 0, ForceMode::Impulse);
    const float speed = rb->velocity().magnitude();
    if (d > 5) {
      EXPECT_EQ(speed, 0) << d;
    } else {
      EXPECT_NEAR(speed, 10 * (1 - d / 5), 1e-3f) << d;
      EXPECT_GT(rb->velocity().x, 0);
      EXPECT_LT(speed, previous);
      previous = speed;
    }
  }
  // The upward modifier lowers the blast, so the push gains lift.
  FrameLoop::ResetWorld();
  auto* rb = Ball("Ball", Vector3(2, 0, 0), 0.5f, 1)->GetComponent<Rigidbody>();
  rb->AddExplosionForce(10, Vector3::zero, 5, 1, ForceMode::Impulse);
  EXPECT_GT(rb->velocity().y, 0);
}

TEST_F(PhysicsTest, ConstraintFlagsKeepABodyInItsPlaneOnARamp) {
  struct Case {
    RigidbodyConstraints flags;
    bool staysInPlane;
  } cases[] = {
      {RigidbodyConstraints::None, false},
      {RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
           RigidbodyConstraints::FreezeRotationY,
       true},
  };
  for (const Case& c : cases) {
    FrameLoop::ResetWorld();
    Time::SetFixedDeltaTime(0.02f);
    // A ramp falling away toward +x and +z.
    GameObject* ramp = Box("Ramp", Vector3::zero, Vector3(20, 1, 20));
    ramp->transform()->SetRotation(Quaternion::Euler(20, 0, -25));
    GameObject* box = Box("Slider", Vector3(0, 1.2f, 0), Vector3(0.5f, 0.5f, 0.5f), 1);
    // Without friction the box slides freely, so a sideways drift in the unconstrained case is
    // sure to show.
    box->GetComponent<BoxCollider>()->material()->dynamicFriction = 0;
    auto* rb = box->GetComponent<Rigidbody>();
    // The flags come before the velocity so that the setter has them to apply: the 2 m/s along z
    // must be dropped straight away. Freezing z together with rotation about x and y leaves
    // movement in the xy plane and spin about z.
    rb->SetConstraints(c.flags);
    rb->SetVelocity(Vector3(0, 0, 2));  // our own setter respects the flags too
    FrameLoop::RunFrames(50, 0.02f);
    const Vector3 p = box->transform()->position();
    EXPECT_GT(p.x, 1.0f);
    if (c.staysInPlane) {
      // Compared exactly, because a frozen axis must not gather even rounding drift over the 50
      // frames.
      EXPECT_EQ(p.z, 0.0f);
      EXPECT_EQ(rb->velocity().z, 0.0f);
    } else {
      EXPECT_GT(std::abs(p.z), 0.5f);
    }
  }
}

TEST_F(PhysicsTest, ConstraintFlagsAddAndRemoveSingly) {
  auto* rb = Ball("Ball", Vector3::zero, 0.5f, 1)->GetComponent<Rigidbody>();
  rb->SetConstraint(RigidbodyConstraints::FreezePositionY, true);
  rb->SetConstraint(RigidbodyConstraints::FreezeRotationZ, true);
  // The flags are single bits, 4 for position y and 64 for rotation z, so taking one away must
  // leave the other set.
  EXPECT_EQ(static_cast<int>(rb->constraints()), 4 | 64);
  rb->SetConstraint(RigidbodyConstraints::FreezePositionY, false);
  EXPECT_EQ(static_cast<int>(rb->constraints()), 64);
  Steps(10);
  // With position y released the ball falls again, which shows that the change reached the
  // simulated body and not just the stored flags.
  EXPECT_LT(rb->transform()->position().y, 0);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushes) {
  Floor();
  GameObject* pusher = Box("Pusher", Vector3(-2, 0.5f, 0), Vector3(1, 1, 1), 1);
  auto* prb = pusher->GetComponent<Rigidbody>();
  prb->SetIsKinematic(true);
  GameObject* crate = Box("Crate", Vector3(0, 0.5f, 0), Vector3(1, 1, 1), 1);
  // Lets the crate settle before its starting position is recorded.
  FrameLoop::RunFrames(10, 0.02f);
  const float start = crate->transform()->position().x;
  for (int i = 1; i <= 100; i++) {
    // 0.03 m per 0.02 s frame is 1.5 m/s. The pusher goes from x = -2 to x = 1, and since unit
    // boxes in contact have centres 1 m apart, the crate should end near x = 2.
    pusher->transform()->SetPosition(Vector3(-2 + i * 0.03f, 0.5f, 0));
    FrameLoop::RunFrame(0.02f);
    // The simulation must leave a kinematic body where its transform was put, even while it pushes
    // the crate.
    EXPECT_NEAR(pusher->transform()->position().x, -2 + i * 0.03f, 1e-5f);
  }
  EXPECT_GT(crate->transform()->position().x, start + 0.8f);
  // 0.9 rather than 1 leaves room for a slight overlap at the contact.
  EXPECT_GT(crate->transform()->position().x, pusher->transform()->position().x + 0.9f);
  // Back to dynamic at the same pose, then it falls onto the floor and stays on it.
  const Vector3 before = pusher->transform()->position();
  prb->SetIsKinematic(false);
  FrameLoop::RunFrame(0.02f);
  EXPECT_NEAR((pusher->transform()->position() - before).magnitude(), 0, 0.05f);
}

TEST_F(PhysicsTest, TeleportKeepsVelocityAndGravitySwitches) {
  Physics::SetGravity(Vector3(0, -10, 0));
  auto* rb = Ball("Ball", Vector3::zero, 0.5f, 1)->GetComponent<Rigidbody>();
  rb->SetVelocity(Vector3(3, 0, 0));
  rb->SetUseGravity(false);
  Steps(1);
  EXPECT_NEAR(rb->velocity().y, 0, 1e-6f);
  // Writing the transform moves the body but keeps its velocity, so the next step continues from
  // 100 to 100.06.
  rb->transform()->SetPosition(Vector3(100, 0, 0));
  Steps(1);
  EXPECT_NEAR(rb->transform()->position().x, 100 + 3 * 0.02f, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 3, 1e-5f);
  rb->SetUseGravity(true);
  Steps(1);
  EXPECT_NEAR(rb->velocity().y, -10 * 0.02f, 1e-4f);
}

TEST_F(PhysicsTest, ChildCollidersFormOneCompoundWithTheCentreOfMassAmongThem) {
  Physics::SetGravity(Vector3::zero);
  GameObject* root = GameObject::Create("Dumbbell");
  auto* rb = root->AddComponent<Rigidbody>();
  rb->SetAngularDrag(0);
  // The body exists before its colliders, so each child has to join it when added. The spheres sit
  // at local x = 1 and x = 3, which puts the centre of mass at 2, away from the root.
  for (float x : {-1.0f, 1.0f}) {
    GameObject* end = GameObject::Create("End");
    end->transform()->SetParent(root->transform());
    end->transform()->SetLocalPosition(Vector3(x + 2, 0, 0));
    end->AddComponent<SphereCollider>()->SetRadius(0.5f);
  }
  EXPECT_NEAR((rb->centerOfMass() - Vector3(2, 0, 0)).magnitude(), 0, 1e-5f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(10, 0, 0), Vector3::left, hit));
  // The hit reports the body on the root, but the collider that was struck belongs to the child.
  EXPECT_EQ(hit.rigidbody, rb);
  EXPECT_EQ(hit.collider->transform()->parent(), root->transform());
  EXPECT_EQ(hit.collider->attachedRigidbody(), rb);
  // Spinning about the centre of mass keeps it in place while the root swings round it.
  rb->SetAngularVelocity(Vector3(0, 3.14159265f, 0));
  // 50 frames of 0.02 s at pi rad/s are half a turn, so the root swings from x = 0 round the
  // centre at x = 2 to x = 4.
  FrameLoop::RunFrames(50, 0.02f);
  EXPECT_NEAR((rb->worldCenterOfMass() - Vector3(2, 0, 0)).magnitude(), 0, 1e-3f);
  EXPECT_NEAR((root->transform()->position() - Vector3(4, 0, 0)).magnitude(), 0, 1e-2f);
  // Removing the body leaves the colliders static in place.
  Object::DestroyImmediate(rb);
  ASSERT_TRUE(Physics::Raycast(Vector3(10, 0, 0), Vector3::left, hit));
  EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(PhysicsTest, BouncinessCombinesAcrossMaterials) {
  struct Case {
    // a is the ball's bounciness, b the floor's. The combine mode is set on the ball alone; a
    // plain average of 1 and 0 would lift it back to only about 0.9, so the Maximum row passes
    // only if the ball's mode decides.
    float a, b;
    PhysicMaterialCombine mode;
    bool bounces;
  } cases[] = {
      {0, 0, PhysicMaterialCombine::Average, false},
      {1, 1, PhysicMaterialCombine::Average, true},
      {1, 0, PhysicMaterialCombine::Maximum, true},
      {1, 0, PhysicMaterialCombine::Minimum, false},
  };
  for (const Case& c : cases) {
    FrameLoop::ResetWorld();
    PhysicMaterial floorMat, ballMat;
    floorMat.bounciness = c.b;
    ballMat.bounciness = c.a;
    ballMat.bounceCombine = c.mode;
    Floor()->GetComponent<BoxCollider>()->SetSharedMaterial(&floorMat);
    GameObject* ball = Ball("Ball", Vector3(0, 2, 0), 0.5f, 1);
    ball->GetComponent<SphereCollider>()->SetSharedMaterial(&ballMat);
    float highest = 0;
    bool landed = false;
    for (int i = 0; i < 100; i++) {
      FrameLoop::RunFrame(0.02f);
      const float y = ball->transform()->position().y;
      // The ball rests at y = 0.5. Heights count only after landing, otherwise the starting height
      // of 2 would pass for a bounce.
      if (y < 0.6f) landed = true;
      if (landed) highest = std::max(highest, y);
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(highest > 1.5f, c.bounces) << c.a << " " << c.b << " " << static_cast<int>(c.mode);
    // The materials are locals of this pass and the colliders were given their addresses, so the
    // objects go before the materials do.
    Object::DestroyImmediate(ball);
    Object::DestroyImmediate(GameObject::Find("Floor"));
  }
}

TEST_F(PhysicsTest, DragSlowsAndMassRejectsNonsense) {
  Physics::SetGravity(Vector3::zero);
  auto* rb = Ball("Ball", Vector3::zero, 0.5f, 1)->GetComponent<Rigidbody>();
  rb->SetDrag(5);
  rb->SetVelocity(Vector3(10, 0, 0));
  Steps(1);
  // Drag divides the velocity by 1 + drag * dt, here 10 / 1.1 = 9.09, and so cannot reverse it
  // however large the drag is.
  EXPECT_NEAR(rb->velocity().x, 10 / (1 + 5 * 0.02f), 1e-4f);
  LogCapture log;
  rb->SetMass(-3);
  EXPECT_GT(rb->mass(), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning, "mass"), 1);
}

TEST_F(PhysicsTest, MaterialSwapsAndEditsActOnTouchingBodiesInTheNextStep) {
  // A 1 kg body on the floor (default material) pushed by 4 N; grip holds it (friction 1 > 0.4), ice
  // lets it go. Bullet finds all of a box's points every step but keeps a capsule's from step to step.
  enum class Change { SwapShared, EditShared, EditOwn };
  // The change always leads to the opposite material. SwapShared assigns the other one, EditShared
  // alters the assigned material in place, and EditOwn alters the one returned by material().
  struct Case {
    bool capsule;
    bool startOnIce;
    Change change;
  } cases[] = {{false, false, Change::SwapShared}, {false, true, Change::SwapShared}, {true, false, Change::SwapShared},
               {true, false, Change::EditShared},  {true, false, Change::EditOwn},    {true, true, Change::SwapShared},
               {true, true, Change::EditShared},   {true, true, Change::EditOwn}};
  const float push = 4, dt = 0.02f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.capsule << " " << c.startOnIce << " " << static_cast<int>(c.change));
    FrameLoop::ResetWorld();
    PhysicMaterial grip("Grip"), ice("Ice");
    grip.dynamicFriction = 1;
    // Maximum for grip and Minimum for ice let the body's material settle the friction of the
    // pair, provided the floor's own friction lies between 0 and 1.
    grip.frictionCombine = PhysicMaterialCombine::Maximum;
    ice.dynamicFriction = 0;
    ice.frictionCombine = PhysicMaterialCombine::Minimum;
    Floor();
    GameObject* go = GameObject::Create("Body");
    Collider* collider = nullptr;
    if (c.capsule) {
      // Lying along x, pushed along its axis.
      go->transform()->SetPosition(Vector3(0, 0.25f, 0));
      auto* capsule = go->AddComponent<CapsuleCollider>();
      capsule->SetRadius(0.25f);
      capsule->SetHeight(1.5f);
      capsule->SetDirection(0);
      collider = capsule;
    } else {
      go->transform()->SetPosition(Vector3(0, 0.5f, 0));
      collider = go->AddComponent<BoxCollider>();
    }
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetAngularDrag(0);
    collider->SetSharedMaterial(c.startOnIce ? &ice : &grip);
    Steps(20);  // settled: the manifold and its points exist
    for (int i = 0; i < 3; i++) {
      rb->AddForce(Vector3(push, 0, 0));
      Steps(1);
    }
    const float before = rb->velocity().x;
    // On ice the three pushes add up to 3 * 4 * 0.02 = 0.24 m/s; grip can resist up to 9.81 N, so
    // the 4 N push leaves the body at rest.
    EXPECT_NEAR(before, c.startOnIce ? 3 * push * dt : 0, 0.01f);
    PhysicMaterial& to = c.startOnIce ? grip : ice;
    PhysicMaterial& from = c.startOnIce ? ice : grip;
    switch (c.change) {
      case Change::SwapShared: collider->SetSharedMaterial(&to); break;
      case Change::EditShared:
        // The combine mode has to be copied along with the friction, or the new value would still
        // be combined by the old rule.
        from.dynamicFriction = to.dynamicFriction;
        from.frictionCombine = to.frictionCombine;
        break;
      case Change::EditOwn:
        collider->material()->dynamicFriction = to.dynamicFriction;
        collider->material()->frictionCombine = to.frictionCombine;
        break;
    }
    rb->AddForce(Vector3(push, 0, 0));
    Steps(1);
    // Still moving forward after the step, so friction slides at its full value.
    const float expected = (push - to.dynamicFriction * 9.81f) * dt;
    // From ice to grip the change is (4 - 9.81) * 0.02 = -0.116, leaving about 0.124 of the 0.24
    // m/s; from grip to ice it is +0.08. A contact still holding the old friction would miss by
    // about 0.2.
    EXPECT_NEAR(rb->velocity().x - before, expected, 0.01f);
  }
}

namespace {
// Inertia tensor on the object's axes about the centre of mass of equal-density boxes.
btMatrix3x3 BoxesTensor(const std::vector<std::pair<Vector3, Vector3>>& centreAndSize, float mass) {
  float volume = 0;
  btVector3 com(0, 0, 0);
  for (auto& [c, s] : centreAndSize) {
    volume += s.x * s.y * s.z;
    // At equal density mass is proportional to volume, so the centre of mass is the
    // volume-weighted mean of the box centres.
    com += btVector3(c.x, c.y, c.z) * (s.x * s.y * s.z);
  }
  com /= volume;
  btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (auto& [c, s] : centreAndSize) {
    const float m = mass * s.x * s.y * s.z / volume;
    const btVector3 d = btVector3(c.x, c.y, c.z) - com;
    // A solid box about its own centre: each diagonal entry is m/12 times the sum of the squares
    // of the other two sides.
    const btMatrix3x3 own(m / 12 * (s.y * s.y + s.z * s.z), 0, 0, 0, m / 12 * (s.x * s.x + s.z * s.z), 0, 0, 0,
                          m / 12 * (s.x * s.x + s.y * s.y));
    // The parallel axis theorem moves each tensor to the common centre. For the L below each box
    // weighs 1 kg and sits at (0.25, -0.25, 0) or its opposite, so each adds 0.0625 to the xy
    // entry, 0.125 in total.
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) tensor[i][j] += own[i][j] + m * ((i == j ? d.dot(d) : 0) - d[i] * d[j]);
  }
  return tensor;
}
}  // namespace

TEST_F(PhysicsTest, CompoundInertiaHasItsPrincipalAxesAndTorqueMeetsTheFullTensor) {
  Physics::SetGravity(Vector3::zero);
  // An L of two equal boxes: its principal axes lie along the diagonals of the xy plane.
  const std::vector<std::pair<Vector3, Vector3>> boxes = {{{0.5f, 0, 0}, {1, 0.2f, 0.2f}},
                                                          {{0, 0.5f, 0}, {0.2f, 1, 0.2f}}};
  const btMatrix3x3 expected = BoxesTensor(boxes, 2);
  const Quaternion poses[] = {Quaternion::identity, Quaternion::Euler(20, 35, -50)};
  for (const Quaternion& pose : poses) {
    FrameLoop::ResetWorld();
    GameObject* go = GameObject::Create("L");
    go->transform()->SetPositionAndRotation(Vector3(0, 3, 0), pose);
    for (auto& [centre, size] : boxes) {
      auto* box = go->AddComponent<BoxCollider>();
      box->SetCenter(centre);
      box->SetSize(size);
    }
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(2);
    rb->SetAngularDrag(0);

    const Quaternion axes = rb->inertiaTensorRotation();
    // Equal arms put the principal axes at 45 degrees, but which moment belongs to which axis is
    // open, so only a clear turn away from the object's axes is required.
    EXPECT_GT(Quaternion::Angle(axes, Quaternion::identity), 10.0f);
    const Vector3 moments = rb->inertiaTensor();
    const btMatrix3x3 r(btQuaternion(axes.x, axes.y, axes.z, axes.w));
    // scaled multiplies the columns by the moments, so this is R * D * R^T. The product does not
    // depend on the order or sign of the principal axes and can be compared entry by entry.
    const btMatrix3x3 rebuilt = r.scaled(btVector3(moments.x, moments.y, moments.z)) * r.transpose();
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) EXPECT_NEAR(rebuilt[i][j], expected[i][j], 1e-4f) << i << j;

    // One step of torque about world x from rest: omega = dt I_world^-1 torque, off the torque's axis.
    const float dt = 0.02f;
    const btVector3 torque(1, 0, 0);
    const btMatrix3x3 q(btQuaternion(pose.x, pose.y, pose.z, pose.w));
    // The tensor is turned into world axes by the pose before it is inverted. The off-diagonal
    // entries tilt the resulting spin away from the torque, which a body using the moments alone
    // would not show.
    const btVector3 predicted = (q * expected * q.transpose()).inverse() * torque * dt;
    rb->AddTorque(Vector3(1, 0, 0));
    Steps(1);
    const Vector3 w = rb->angularVelocity();
    // The tolerance is 1% of the predicted spin, so it scales with the result in both poses.
    EXPECT_NEAR((w - Vector3(predicted.x(), predicted.y(), predicted.z())).magnitude(), 0, 0.01f * predicted.length());
  }
}

namespace {
// A small ball at 200 m/s crosses a 5 cm wall in under a step: discrete detection misses it,
// continuous detection stops it at the wall.
TEST_F(PhysicsTest, ContinuousDetectionStopsAFastBodyAThinWallLetsThrough) {
  Physics::SetGravity(Vector3::zero);
  for (CollisionDetectionMode mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
    SCOPED_TRACE(static_cast<int>(mode));
    GameObject* wall = Box("Wall", Vector3(0, 0, 0), Vector3(0.05f, 4, 4));
    auto* rb = Ball("Bullet", Vector3(-2, 0, 0), 0.05f, 0.1f)->GetComponent<Rigidbody>();
    rb->SetCollisionDetectionMode(mode);
    // At a step of 0.02 s the ball covers 4 m, from x = -2 to x = 2, so no step ends with it
    // inside the wall.
    rb->SetVelocity(Vector3(200, 0, 0));
    Steps(5);
    if (mode == CollisionDetectionMode::Discrete) EXPECT_GT(rb->transform()->position().x, 1.0f);  // tunnelled through
    else EXPECT_LT(rb->transform()->position().x, 0.0f);  // held on the near side
    // This loop does not reset the world, so both objects are removed here; a leftover wall or
    // ball would otherwise take part in the second pass.
    Object::DestroyImmediate(rb->gameObject());
    Object::DestroyImmediate(wall);
  }
}
}  // namespace
