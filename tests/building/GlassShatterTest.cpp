// Window panes: the joint force they give at, the settling time, and the shards they release.
#include "building/GlassShatter.h"
#include "combat/Damage.h"
#include "engine/physics/ConfigurableJoint.h"
#include "support/PhysicsTest.h"
#include "support/PropsTestAccess.h"

namespace {
class GlassShatterTest : public PhysicsTest {
 protected:
  // A 1 kg pane held to the world by a joint that gives at `breakForce`, with four hidden shards.
  GlassShatter* Pane(float breakForce) {
    GameObject* go = Box("Pane", Vector3(0, 2, 0), Vector3(1, 1, 0.05f), 1);
    body = go->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    auto* joint = go->AddComponent<ConfigurableJoint>();
    joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
    joint->angularXMotion = joint->angularYMotion = joint->angularZMotion = ConfigurableJointMotion::Locked;
    joint->breakForce = breakForce;
    pieces = GameObject::Create("Shards");
    pieces->transform()->SetParent(go->transform(), false);
    for (int i = 0; i < 4; i++) {
      GameObject* shard = Box("Shard", Vector3(i * 0.25f - 0.375f, 2, 0), Vector3(0.25f, 1, 0.05f), 0.1f);
      shard->GetComponent<Rigidbody>()->SetIsKinematic(true);
      shard->transform()->SetParent(pieces->transform(), true);
    }
    go->SetActive(false);
    auto* pane = go->AddComponent<GlassShatter>();
    PropsTestAccess::SetPane(pane, pieces, joint);
    go->SetActive(true);
    return pane;
  }
  // Frames of one physics step, pushing the pane with `force` before each.
  void Push(float force, float seconds) {
    for (float t = 0; t < seconds; t += Time::fixedDeltaTime()) {
      body->AddForce(Vector3(0, 0, force));
      FrameLoop::RunFrame(Time::fixedDeltaTime());
    }
  }
  Rigidbody* body = nullptr;
  GameObject* pieces = nullptr;
};
}  // namespace

// The joint is unbreakable during its first 0.3 s; after that it gives once the push holding the
// pane exceeds its break force, and not below it.
TEST_F(GlassShatterTest, ThePaneBreaksAtItsJointForceOnceItsDelayHasPassed) {
  struct Case {
    float force;
    bool shatters;
  } cases[] = {{5, false}, {15, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.force);
    Engine::ResetForTests();
    SetUp();
    GlassShatter* pane = Pane(10);
    Push(15, 0.25f);
    EXPECT_FALSE(pane->HasShattered()) << "held during its delay";
    EXPECT_LT(body->velocity().magnitude(), 0.01f);
    Push(0, 0.1f);
    Push(c.force, 0.3f);
    EXPECT_EQ(pane->HasShattered(), c.shatters);
    EXPECT_EQ(pane->GetComponent<BoxCollider>()->enabled(), !c.shatters);
  }
}

// Every shard comes loose and shows; a bullet's burst is tight, any other hit's wide.
TEST_F(GlassShatterTest, AHitReleasesEveryShardWithABurstByDamageType) {
  for (DamageType type : {DamageType::Bullet, DamageType::Melee}) {
    SCOPED_TRACE(static_cast<int>(type));
    Engine::ResetForTests();
    SetUp();
    GlassShatter* pane = Pane(10);
    for (int i = 0; i < pieces->transform()->childCount(); i++)
      EXPECT_FALSE(pieces->transform()->GetChild(i)->gameObject()->activeSelf());
    Damage hit(nullptr, 1, type, nullptr, Vector3(0, 2, 0), Vector3(0, 0, 8), nullptr, 0, nullptr);
    pane->TakeDamage(hit);
    EXPECT_TRUE(pane->HasShattered());
    EXPECT_EQ(pieces->transform()->childCount(), 0);
    int loose = 0;
    for (Rigidbody* b : FindObjectsOfType<Rigidbody>())
      if (b->gameObject()->name() == "Shard" && !b->isKinematic() && b->gameObject()->activeInHierarchy()) loose++;
    EXPECT_EQ(loose, 4);
    EXPECT_FLOAT_EQ(PropsTestAccess::ShardsAffectDist(pane), type == DamageType::Bullet ? 0.45f : 1.0f);
  }
}
