#pragma once
// Hit volumes on bare bodies: an attacker is a driver with a unit and a fist (a small sphere body
// carrying the damager), a victim a unit with health and one box body. No joints, no animation:
// each test sets the fist's velocity before every physics step, so the fist goes exactly where the
// case says. Heroes' bodies sit on the Player layer, everyone else's on Enemy.
#include <string>

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/CollisionDamager.h"
#include "combat/ComboCounter.h"
#include "combat/ComboManager.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "states/CharacterMovementState.h"
#include "support/PhysicsTest.h"

class DamagerTest : public PhysicsTest {
 protected:
  static constexpr int kPlayer = 9;
  static constexpr int kEnemy = 10;

  struct Fighter {
    CharacterMovement* movement = nullptr;
    Health* health = nullptr;
    Rigidbody* torso = nullptr;
  };

  void SetUp() override {
    PhysicsTest::SetUp();
    PlayerPrefs::DeleteKey("currentHp");
    GameObject::Create("Units")->AddComponent<UnitManager>();
    counter = GameObject::Create("Counter")->AddComponent<ComboCounter>();
    GameObject::Create("Combo")->AddComponent<ComboManager>()->comboCounters.emplace_back(counter);
  }
  void TearDown() override {
    PhysicsTest::TearDown();
    PlayerPrefs::DeleteKey("currentHp");
  }

  static int LayerOf(FactionType f) { return f == FactionType::Hero ? kPlayer : kEnemy; }

  // A character of `faction` whose torso is a kinematic box of `size` centred at `at`, facing
  // `facing`, on its faction's layer unless `layer` says otherwise.
  static Fighter Character(const std::string& name, FactionType faction, Vector3 at,
                           Vector3 size = Vector3(0.3f, 1, 0.3f), int facing = 1, int layer = -1) {
    GameObject* root = GameObject::Create(name);
    root->SetActive(false);
    root->transform()->SetPosition(at);
    root->AddComponent<Unit>()->AssignNewFaction(faction, 0.0f);
    Fighter f;
    f.health = root->AddComponent<Health>();
    f.health->maxHealth = 100;
    f.movement = root->AddComponent<CharacterMovement>();
    GameObject* torso = Box(name + "Torso", at, size, 10, layer >= 0 ? layer : LayerOf(faction));
    torso->transform()->SetParent(root->transform());
    f.torso = torso->GetComponent<Rigidbody>();
    f.torso->SetIsKinematic(true);
    f.movement->_rigidbody = Ref<Rigidbody>(f.torso);
    f.movement->ForceFacingDirection(facing);
    root->SetActive(true);
    return f;
  }

  // A fist of `owner`: a ball body without gravity at `at`, its damager's sweep centre at its middle.
  static CollisionDamager* Fist(const Fighter& owner, Vector3 at, const std::string& name = "Fist") {
    GameObject* fist = GameObject::Create(name);
    fist->SetLayer(owner.torso->gameObject()->layer());
    fist->transform()->SetParent(owner.movement->transform());
    fist->transform()->SetPosition(at);
    fist->AddComponent<SphereCollider>()->SetRadius(0.05f);
    auto* body = fist->AddComponent<Rigidbody>();
    body->SetMass(1);
    body->SetUseGravity(false);
    auto* d = fist->AddComponent<CollisionDamager>();
    d->SetLocalOffset(Vector3::zero);
    d->SetEnabled(false);
    return d;
  }

  // A damage kind with the punch's numbers; each test sets the flags it is about.
  static DamageData* Kind(bool hero = true) {
    auto* k = ScriptableObject::CreateInstance<DamageData>();
    k->SetName("Test Damage");
    k->isHeroDamage = hero;
    k->baseDamage = 5;
    k->range = 0.25f;
    k->extraForce = Vector3(3, 1, 0);
    return k;
  }

  // The attacker runs a state carrying `kind`, then arms the damager as an animation event would.
  static void Arm(const Fighter& attacker, CollisionDamager* d, DamageData* kind) {
    auto* state = ScriptableObject::CreateInstance<CharacterMovementState>();
    state->SetName("Test Attack");
    state->fullBodyAnimationState = "";
    state->damageData = Ref<DamageData>(kind);
    // The driver plays states only with input and a body controller; without them again, its own
    // cycles leave the state (and the test) alone.
    // The helper stays inactive, so its components never run.
    GameObject* helper = GameObject::Create("DriverHelper");
    helper->SetActive(false);
    CharacterMovement* m = attacker.movement;
    m->_input = Ref<CharacterInput>(helper->AddComponent<CharacterInput>());
    m->_physics = Ref<CharacterPhysics>(helper->AddComponent<CharacterPhysics>());
    ASSERT_TRUE(m->PlayMovementState(state, true));
    m->_input = nullptr;
    m->_physics = nullptr;
    GameObject::DestroyImmediate(helper);
    d->Enable(0.3f);
  }

  // One frame of one physics step with the fist moving at `v` during it.
  static void Step(CollisionDamager* fist, Vector3 v, int n = 1) {
    for (int i = 0; i < n; i++) {
      fist->GetRigidbody()->SetVelocity(v);
      FrameLoop::RunFrame(Time::fixedDeltaTime());
    }
  }
  static float Lost(const Fighter& f) { return 100.0f - f.health->CurrentHealth(); }
  // Player 0's raw count: hits reach it at once, the shown combo follows a frame later.
  int Combo() const { return counter->ComboCount(); }

  ComboCounter* counter = nullptr;
};
