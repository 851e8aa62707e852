// Breakable props: the hit that breaks them, the damage a fast one deals, and their one present.
#include <string>
#include <vector>

#include "building/BreakableProp.h"
#include "combat/Damage.h"
#include "engine/scene/ObjectQueries.h"
#include "progression/Experience.h"
#include "support/DamagerTest.h"
#include "support/ExperienceAccess.h"
#include "support/PropsTestAccess.h"

namespace {
class BreakablePropTest : public DamagerTest {
 protected:
  // A floating 1 kg crate at `at`.
  static BreakableProp* Prop(Vector3 at) {
    // Gravity is off so that the crate stays at its height and nothing but the hit can break it.
    GameObject* go = Box("Crate", at, Vector3(0.4f, 0.4f, 0.4f), 1);
    go->GetComponent<Rigidbody>()->SetUseGravity(false);
    return go->AddComponent<BreakableProp>();
  }
  static Rigidbody* Ball(float mass, Vector3 at, Vector3 velocity) {
    // The class name is needed here, since this function hides the base helper of the same name.
    GameObject* go = PhysicsTest::Ball("Ball", at, 0.1f, mass);
    auto* body = go->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity(velocity);
    return body;
  }
  static void Frames(float seconds) {
    // Each frame lasts one fixed step, and a time that is no whole number of steps is rounded up.
    for (float t = 0; t < seconds; t += Time::fixedDeltaTime()) FrameLoop::RunFrame(Time::fixedDeltaTime());
  }
};
}  // namespace

// The other body's mass times the closing speed must exceed the break force (8).
TEST_F(BreakablePropTest, AHitBreaksThePropOnlyAboveItsBreakForce) {
  // The products straddle 8 closely: 2 x 3.9 = 7.8 and 0.5 x 15 = 7.5 hold, while 2 x 4.1 = 8.2,
  // 0.5 x 17 = 8.5 and 4 x 2.1 = 8.4 break. Light and heavy balls together show that neither speed
  // nor mass decides alone.
  struct Case {
    float mass, speed;
    bool breaks;
  } cases[] = {{2, 3.9f, false}, {2, 4.1f, true}, {0.5f, 15, false}, {0.5f, 17, true}, {4, 2.1f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mass << " kg at " << c.speed);
    // Every case needs a fresh world, so the engine is reset and the fixture set up again by hand;
    // otherwise the last case's ball and crate would still be there.
    Engine::ResetForTests();
    SetUp();
    // The Ref turns false once the prop is destroyed, so it can be tested after the break, when a
    // plain pointer could no longer be used.
    Ref<BreakableProp> prop(Prop(Vector3(0, 2, 0)));
    Ball(c.mass, Vector3(-0.6f, 2, 0), Vector3(c.speed, 0, 0));
    Frames(0.3f);
    EXPECT_EQ(!prop, c.breaks);
  }
}

TEST_F(BreakablePropTest, APropAnyContactBreaksNeedsNoForce) {
  BreakableProp* prop = Prop(Vector3(0, 2, 0));
  PropsTestAccess::SetBreakOnGround(prop, true);
  Ref<BreakableProp> held(prop);
  // Mass times speed is only 0.01 here, far below the usual break force. The slow ball gets half a
  // second, as in 0.3 s it would cover just 0.3 of the way.
  Ball(0.01f, Vector3(-0.6f, 2, 0), Vector3(1, 0, 0));
  Frames(0.5f);
  EXPECT_FALSE(held);
}

// Flying into a fighter, a prop hurts only above 11 units per second; with a hero damage kind the
// thrower owns the hit: its damage and a combo step.
TEST_F(BreakablePropTest, AFastPropDealsForceDamageCreditedToItsThrower) {
  // A lost value of -1 stands for the damage the kind itself gives, which is looked up after the
  // hit; other values are the exact loss expected. Only cases with a kind may use -1, because the
  // lookup goes through its pointer.
  struct Case {
    float speed;
    bool withKind, withThrower;
    float lost;
    int combo;
  } cases[] = {
      {10.5f, false, false, 0, 0}, {13, false, false, 1, 0},  {13, true, true, -1, 1},
      {13, true, false, -1, 0},    {10.5f, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " kind " << c.withKind << " thrower " << c.withThrower);
    Engine::ResetForTests();
    SetUp();
    Fighter hero = Character("Hero", FactionType::Hero, Vector3(-5, 1, 0));
    Fighter enemy = Character("Enemy", FactionType::Enemy, Vector3(1, 2, 0), Vector3(0.3f, 2, 1));
    DamageData* kind = c.withKind ? Kind() : nullptr;
    BreakableProp* prop = Prop(Vector3(0, 2, 0));
    PropsTestAccess::SetDamaging(prop, true, kind);
    if (c.withThrower) prop->SetUp(hero.movement);
    prop->GetComponent<Rigidbody>()->SetVelocity(Vector3(c.speed, 0, 0));
    Ref<BreakableProp> held(prop);
    Frames(0.3f);
    // The prop breaks in the slow cases as well; the speed limit decides only whether the fighter
    // is hurt.
    EXPECT_FALSE(held) << "broke on the fighter";
    const float expected = c.lost < 0 ? kind->GetDamage(0, 0) : c.lost;
    EXPECT_FLOAT_EQ(Lost(enemy), expected);
    EXPECT_EQ(Combo(), c.combo);
  }
}

// A damaged prop breaks and releases its hidden pieces into its parent.
TEST_F(BreakablePropTest, DamageBreaksThePropAndShowsItsPieces) {
  BreakableProp* prop = Prop(Vector3(0, 2, 0));
  GameObject* holder = GameObject::Create("Pieces");
  holder->transform()->SetParent(prop->transform(), false);
  GameObject* piece = Box("Piece", Vector3(0, 2, 0), Vector3(0.2f, 0.2f, 0.2f), 0.2f);
  piece->transform()->SetParent(holder->transform(), true);
  PropsTestAccess::SetPieces(prop, holder);
  // Awake is called by hand because the holder was assigned after the component was added; it is
  // expected to hide the pieces.
  prop->Awake();
  EXPECT_FALSE(holder->activeSelf());
  // The hit lies on the crate's left side and moves towards +x, so the piece must end up with a
  // positive x velocity.
  Damage hit(nullptr, 1, DamageType::Melee, nullptr, Vector3(-0.2f, 2, 0), Vector3(5, 0, 0), nullptr, 0, nullptr);
  prop->TakeDamage(hit);
  EXPECT_TRUE(prop->IsBroken());
  EXPECT_TRUE(holder->activeSelf());
  // The prop itself has no parent, so the released pieces land at the top of the scene.
  EXPECT_EQ(holder->transform()->parent(), nullptr);
  FrameLoop::RunFrame(Time::fixedDeltaTime());
  EXPECT_GT(piece->GetComponent<Rigidbody>()->velocity().x, 0.0f) << "pushed away from the hit";
}

// The wood-chip break drops the present at most once, and never while promotion doors cannot open.
TEST_F(BreakablePropTest, TheLuckyPresentDropsOnceAndOnlyWhenPromotionDoorsMayOpen) {
  GameObject* present = GameObject::Create("Present");
  present->SetActive(false);
  for (bool doorsMayOpen : {true, false}) {
    SCOPED_TRACE(doorsMayOpen);
    auto* experience = GameObject::Create("Experience")->AddComponent<Experience>();
    if (!doorsMayOpen) ExperienceAccess::SetCanActivatePromotionDoor(experience, false);
    BreakableProp* prop = Prop(Vector3(0, 2, 0));
    PropsTestAccess::SetPresent(prop, present, true);
    prop->LuckyBullet(1.0f);
    // The same call again: a second copy would show that the present is not limited to one.
    prop->LuckyBullet(1.0f);
    std::vector<GameObject*> copies;
    // Matching the clone's name leaves out the template, which is called plain "Present".
    for (Transform* t : FindObjectsOfType<Transform>(true))
      if (t->gameObject()->name() == "Present(Clone)") copies.push_back(t->gameObject());
    EXPECT_EQ(copies.size(), doorsMayOpen ? 1u : 0u);
    // Both passes share one world, so the copies must go or the second pass would count them, and
    // the old Experience must not stand beside the new one.
    GameObject::DestroyImmediate(experience->gameObject());
    for (GameObject* go : copies) GameObject::DestroyImmediate(go);
  }
}
