// Force blasts on bare bodies: who a push, a clap and a shockwave reach, in what order the
// shockwave hits, and that a levitation never leaves a lifted body weightless.
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "combat/AnimationMessageData.h"
#include "combat/SendAnimationMessages.h"
#include "engine/scene/Transform.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "support/DamagerTest.h"
#include "support/DriverAccess.h"

namespace {
class ForceBlastTest : public DamagerTest {
 protected:
  // A fighter that casts: its rig's receiver on the root, the head and both fist tips at its torso.
  struct Caster {
    Fighter body;
    SendAnimationMessages* rig = nullptr;
  };
  Caster Cast(FactionType faction, Vector3 at, int facing = 1) {
    Caster c;
    c.body = Character("Caster", faction, at, Vector3(0.3f, 1, 0.3f), facing);
    CharacterMovement* m = c.body.movement;
    DriverAccess::Head(m) = Ref<Rigidbody>(c.body.torso);
    DriverAccess::LeftFistEnd(m) = Ref<Transform>(c.body.torso->transform());
    DriverAccess::RightFistEnd(m) = Ref<Transform>(c.body.torso->transform());
    c.rig = m->gameObject()->AddComponent<SendAnimationMessages>();
    return c;
  }
  // A victim whose torso is a free body without gravity, so a knock shows in its velocity; its
  // driver lists the torso as its one body.
  static Fighter Loose(const std::string& name, FactionType faction, Vector3 at) {
    Fighter f = Character(name, faction, at);
    f.torso->SetIsKinematic(false);
    f.torso->SetUseGravity(false);
    DriverAccess::AllRigidbodies(f.movement) = {Ref<Rigidbody>(f.torso)};
    return f;
  }
  // Runs whole frames of one physics step each, so the characters' floors and positions are known.
  static void Frames(int n) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(Time::fixedDeltaTime());
  }
  static void Settle(std::initializer_list<const Fighter*> fighters) {
    Frames(1);
    for (const Fighter* f : fighters) f->movement->CalculateFloor();
  }
  // Player 0 holds one passive card set up by `edit`.
  static void GivePassive(void (*edit)(PassiveCards&)) {
    auto* card = ScriptableObject::CreateInstance<PassiveCards>();
    edit(*card);
    auto* passives = GameObject::Create("Passives")->AddComponent<PassiveManager>();
    passives->activePassiveDictionary[0].emplace_back(card);
  }
  static bool Hit(const Fighter& f) { return f.movement->IsStunned(); }
};

// A push of range 2 reaches 2 m ahead of the head, mirrored for a caster facing -x; a hero's
// loud mouth stretches a voice push to 3.2 m, but not a silent push nor an enemy's.
TEST_F(ForceBlastTest, APushReachesItsRangeAheadAndALoudMouthStretchesOnlyAHeroVoice) {
  struct Case {
    const char* name;
    FactionType caster;
    int facing;
    bool loudMouth, vocal;
    float victimX;
    bool hit;
  };
  const Case cases[] = {
      {"ahead", FactionType::Hero, 1, false, true, 1.5f, true},
      {"beyond the range", FactionType::Hero, 1, false, true, 2.8f, false},
      {"behind", FactionType::Hero, 1, false, true, -1.5f, false},
      {"ahead facing left", FactionType::Hero, -1, false, true, -1.5f, true},
      {"loud voice", FactionType::Hero, 1, true, true, 2.8f, true},
      {"loud but silent", FactionType::Hero, 1, true, false, 2.8f, false},
      {"loud enemy", FactionType::Enemy, 1, true, true, 2.8f, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TearDown();
    SetUp();
    if (k.loudMouth) GivePassive([](PassiveCards& c) { c.loudMouth = true; });
    Caster caster = Cast(k.caster, Vector3(0, 0.5f, 0), k.facing);
    const FactionType other = k.caster == FactionType::Hero ? FactionType::Enemy : FactionType::Hero;
    Fighter victim = Character("Victim", other, Vector3(k.victimX, 0.5f, 0));
    Settle({&caster.body, &victim});
    AnimationMessageData data;
    data.range = 2;
    data.force = Vector3(4, 2, 0);
    data.speed = 3;
    data.isVocalEffect = k.vocal;
    caster.rig->ForcePush(&data);
    EXPECT_EQ(Hit(victim), k.hit);
    EXPECT_EQ(Lost(victim), 0.0f);
  }
}

TEST_F(ForceBlastTest, APushWithoutDataSaysSoAndHitsNobody) {
  Caster caster = Cast(FactionType::Hero, Vector3(0, 0.5f, 0));
  Fighter victim = Character("Victim", FactionType::Enemy, Vector3(1, 0.5f, 0));
  Settle({&caster.body, &victim});
  LogCapture log;
  caster.rig->ForcePush(static_cast<AnimationMessageData*>(nullptr));
  EXPECT_EQ(log.Count(LogLevel::Error, "Force push, null data "), 1);
  EXPECT_FALSE(Hit(victim));
}

// An enemy's suction pulls the other side toward its head, a body once per collider in the box (a
// victim with two colliders comes faster); its friends only with the special form, and never the
// caster itself.
TEST_F(ForceBlastTest, ASuctionPullsTheOtherSideAndFriendsOnlyWhenSpecial) {
  for (bool special : {false, true}) {
    SCOPED_TRACE(special ? "special" : "plain");
    TearDown();
    SetUp();
    Caster caster = Cast(FactionType::Enemy, Vector3(0, 0.5f, 0));
    Fighter one = Loose("One", FactionType::Hero, Vector3(1.5f, 0.5f, 0));
    Fighter two = Loose("Two", FactionType::Hero, Vector3(-1.5f, 0.5f, 0));
    GameObject* second = Box("TwoSecond", Vector3(-1.5f, 0.5f, 0), Vector3(0.3f, 1, 0.3f), 0, kPlayer);
    second->transform()->SetParent(two.torso->transform());
    Fighter friendly = Loose("Friend", FactionType::Enemy, Vector3(0.8f, 0.5f, 0));
    Settle({&caster.body, &one, &two, &friendly});
    AnimationMessageData data;
    data.range = 4;
    data.size = 1;
    data.force = Vector3(5, 0, 0);
    data.specialEffect = special;
    caster.rig->ForceSuction(&data);
    EXPECT_LT(one.torso->velocity().x, 0.0f);
    EXPECT_GT(two.torso->velocity().x, 0.0f);
    EXPECT_GT(two.torso->velocity().magnitude(), one.torso->velocity().magnitude());
    EXPECT_TRUE(Hit(one) && Hit(two));
    EXPECT_EQ(Hit(friendly), special);
    EXPECT_EQ(friendly.torso->velocity().magnitude() > 0.0f, special);
    EXPECT_FALSE(Hit(caster.body));
  }
}

// The clap hurts and knocks only hostile characters on its own floor; a crate on the floor within
// 3.4 m is thrown away from the hands.
TEST_F(ForceBlastTest, AThunderClapSparesOtherFloorsAndThrowsLooseObjects) {
  Caster caster = Cast(FactionType::Hero, Vector3(0, 1, 0));
  Fighter same = Loose("Same", FactionType::Enemy, Vector3(2, 1, 0));
  Fighter above = Loose("Above", FactionType::Enemy, Vector3(1, 4.6f, 0));
  Fighter ally = Loose("Ally", FactionType::Hero, Vector3(-2, 1, 0));
  Rigidbody* crate = Box("Crate", Vector3(-2.5f, 1, 0), Vector3(0.5f, 0.5f, 0.5f), 2)->GetComponent<Rigidbody>();
  crate->SetUseGravity(false);
  Settle({&caster.body, &same, &above, &ally});
  ASSERT_EQ(above.movement->Floor(), 1);
  caster.rig->CauseThunderClap(6);
  EXPECT_TRUE(Hit(same));
  EXPECT_GT(same.torso->velocity().x, 0.0f);
  EXPECT_FALSE(Hit(above));
  EXPECT_EQ(above.torso->velocity().magnitude(), 0.0f);
  EXPECT_FALSE(Hit(ally));
  EXPECT_LT(crate->velocity().x, 0.0f);
}

// Without the arm passive the wave reaches a third of its range with the plain kind; with it the
// full range with the special kind. Either way the nearest victim goes first, then every 0.1 s the
// next nearest.
TEST_F(ForceBlastTest, AShockwaveHitsNearestFirstAndItsReachFollowsTheArmPassive) {
  for (bool passive : {false, true}) {
    SCOPED_TRACE(passive ? "arm passive" : "no passive");
    TearDown();
    SetUp();
    if (passive) GivePassive([](PassiveCards& c) { c.increasePunchDamage = 1; });
    Caster caster = Cast(FactionType::Hero, Vector3(0, 0.5f, 0));
    std::vector<Fighter> victims;
    for (float x : {5.0f, 2.0f, 8.0f, 14.0f})
      victims.push_back(Character("Victim" + std::to_string(int(x)), FactionType::Enemy, Vector3(x, 0.5f, 0)));
    Settle({&caster.body});
    AnimationMessageData data;
    data.range = 30;
    data.force = Vector3(0, 3, 0);
    DamageData* plain = Kind();
    plain->baseDamage = 4;
    DamageData* special = Kind();
    special->baseDamage = 9;
    data.damageData = Ref<DamageData>(plain);
    data.damageDataSpecial = Ref<DamageData>(special);
    caster.rig->ForwardShockwave(&data);
    std::map<int, float> hitAt;  // victim index -> time of its hit
    const float start = Time::time();
    for (int frame = 0; frame < 30; frame++) {
      for (size_t i = 0; i < victims.size(); i++)
        if (Lost(victims[i]) > 0.0f && !hitAt.count(int(i))) hitAt[int(i)] = Time::time() - start;
      Frames(1);
    }
    ASSERT_EQ(hitAt.size(), passive ? 4u : 3u);
    EXPECT_LT(hitAt[1], hitAt[0]);
    EXPECT_LT(hitAt[0], hitAt[2]);
    EXPECT_NEAR(hitAt[0] - hitAt[1], 0.1f, 0.021f);
    EXPECT_NEAR(hitAt[2] - hitAt[0], 0.1f, 0.021f);
    EXPECT_EQ(Lost(victims[1]), passive ? 9.0f : 4.0f);
  }
}

// However the levitation stops, every lifted character and object falls again; a hero's own
// Player-layer body never loses its weight.
TEST_F(ForceBlastTest, ALevitationNeverLeavesALiftedBodyWeightless) {
  enum class End { RunsOut, CasterDestroyed, CasterDisabled };
  for (End end : {End::RunsOut, End::CasterDestroyed, End::CasterDisabled}) {
    SCOPED_TRACE(static_cast<int>(end));
    TearDown();
    SetUp();
    Caster caster = Cast(FactionType::Enemy, Vector3(0, 0.5f, 0));
    Fighter a = Loose("A", FactionType::Hero, Vector3(3, 0.5f, 0));
    Fighter b = Loose("B", FactionType::Enemy, Vector3(-3, 0.5f, 0));
    b.torso->SetUseGravity(true);
    Rigidbody* crate = Box("Crate", Vector3(1, 1, 0), Vector3(0.5f, 0.5f, 0.5f), 2)->GetComponent<Rigidbody>();
    a.torso->SetUseGravity(true);
    Settle({&caster.body, &a, &b});
    AnimationMessageData data;
    data.specialEffect = true;  // friends too
    data.time = end == End::RunsOut ? 0.3f : 5.0f;
    data.force = Vector3(0, 4, 0);
    data.instantForce = Vector3(0, 2, 0);
    caster.rig->LevitateEverything(&data);
    Frames(3);
    EXPECT_FALSE(b.torso->useGravity());
    EXPECT_FALSE(crate->useGravity());
    EXPECT_TRUE(a.torso->useGravity());  // the hero's body is on the Player layer
    EXPECT_TRUE(b.movement->IsStunned());
    if (end == End::CasterDestroyed) Object::Destroy(caster.body.movement->gameObject());
    if (end == End::CasterDisabled) caster.body.movement->gameObject()->SetActive(false);
    Frames(25);
    EXPECT_TRUE(b.torso->useGravity());
    EXPECT_TRUE(crate->useGravity());
    EXPECT_TRUE(a.torso->useGravity());
  }
}
}  // namespace
