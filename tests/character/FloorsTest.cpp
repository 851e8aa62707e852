// Floors, collectibles, pacifist skips and the archetype set-up on real heroes and enemies.
#include <string>
#include <vector>

#include "building/Elevator.h"
#include "building/FloorHolder.h"
#include "building/ICollectible.h"
#include "building/LevelGenerator.h"
#include "building/SkippedEnemy.h"
#include "character/CharacterPhysics.h"
#include "character/LayerMasks.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "flow/PauseMenuContoller.h"
#include "progression/DataManager.h"
#include "progression/Experience.h"
#include "progression/OfficeArchitype.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "support/AuthoredFields.h"
#include "support/BuildingTestAccess.h"
#include "support/DriverAccess.h"
#include "support/DriverTest.h"

// A collectible that counts what the hero does to it; once collected it is no longer ready.
class FloorsTestCollectible : public Behaviour, public ICollectible {
  CO_OBJECT(FloorsTestCollectible, Behaviour)
 public:
  float range = 1.2f;
  bool immediate = false;
  bool ready = true;
  int registered = 0;
  int collected = 0;

  float CollectRange() override { return range; }
  bool ImmediatelyCollect() override { return immediate; }
  bool ReadyForCollection() override { return ready; }
  void AddToListOfCollectingCharacters(CharacterMovement*) override { registered++; }
  void RemoveFromListOfCollectingCharacters(CharacterMovement*) override { registered--; }
  void Collect(CharacterMovement*) override {
    collected++;
    ready = false;
    if (immediate) gameObject()->SetActive(false);
  }
};
CO_REGISTER(FloorsTestCollectible, Behaviour) {}

namespace {
constexpr int kCollectibleLayer = LayerMasks::kCollectibleLayer;

class FloorsTest : public DriverTest {
 protected:
  // The building: floor 0 from y = 0 and floor 1 from y = 4; the ground floor is an always-use-elevator floor.
  void Building() {
    auto* generator = GameObject::Create("Level")->AddComponent<LevelGenerator>();
    for (int n = 0; n < 2; n++) {
      GameObject* go = GameObject::Create("Floor" + std::to_string(n));
      go->transform()->SetPosition(Vector3(0, 4.0f * static_cast<float>(n), 0));
      auto* holder = go->AddComponent<FloorHolder>();
      BuildingTestAccess::SetFloorNumber(holder, n);
      holder->SetFloorInfo(BuildingTestAccess::Info(n == 0));
      BuildingTestAccess::AddFloor(generator, holder);
    }
  }
  static FloorsTestCollectible* Collectible(float x, bool immediate) {
    GameObject* go = GameObject::Create("Collectible");
    go->SetLayer(kCollectibleLayer);
    go->transform()->SetPosition(Vector3(x, 1.0f, 0));
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(Vector3(0.4f, 2, 0.4f));
    box->SetIsTrigger(true);
    auto* c = go->AddComponent<FloorsTestCollectible>();
    c->immediate = immediate;
    return c;
  }
  static void Move(CharacterMovement* c, Vector3 by) {
    c->GetCharacterPhysics()->TeleportPosition(by, true);
    Frames(FramesFor(0.5f));
  }
};

// Each collectible is measured against its own position; an immediate one is taken at once, once.
TEST_F(FloorsTest, AHeroStandingAtACollectibleCollectsItOnce) {
  GameObject::Create("Pause")->AddComponent<PauseMenuContoller>();
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero);
  const float x = TorsoPosition(hero).x;
  FloorsTestCollectible* near = Collectible(x + 1.0f, true);
  FloorsTestCollectible* far = Collectible(x - 1.4f, true);
  Frames(FramesFor(1.0f));
  EXPECT_EQ(near->collected, 1);
  EXPECT_EQ(far->collected, 0);
  EXPECT_EQ(near->registered + far->registered, 0);  // immediate ones never register
  EXPECT_TRUE(DriverAccess::NearbyCollectibles(hero).empty());
}

// An elevator entry on an always-use-elevator floor: in range the hero registers, and it rides once
// the elevator delay has passed; out of range it neither registers nor rides.
TEST_F(FloorsTest, AReadyElevatorIsTakenAfterTheDelayOnlyInRange) {
  for (const float distance : {1.4f, 1.0f}) {
    SCOPED_TRACE(distance);
    Reset(0.008f);
    GameObject::Create("Pause")->AddComponent<PauseMenuContoller>();
    auto* data = GameObject::Create("Data")->AddComponent<DataManager>();
    data->SetCurrentScence(CurrentScence::GamePlay);
    data->SetDelayElevator(false);
    Building();
    CharacterMovement* hero = Standing("Hero");
    ASSERT_TRUE(hero);
    ASSERT_TRUE(hero->CurrentFloorHolder());
    FloorsTestCollectible* elevator = Collectible(TorsoPosition(hero).x + distance, false);
    Frames(FramesFor(0.5f));
    const bool inRange = distance < elevator->range;
    EXPECT_EQ(elevator->registered, inRange ? 1 : 0);
    EXPECT_EQ(elevator->collected, 0);
    Frames(FramesFor(1.0f));
    EXPECT_EQ(elevator->collected, inRange ? 1 : 0);
    // Walking away unregisters it.
    Move(hero, Vector3(-5, 0, 0));
    EXPECT_EQ(elevator->registered, 0);
    EXPECT_TRUE(DriverAccess::NearbyCollectibles(hero).empty());
  }
}

// Going up past an enemy credits a pacifist hero and marks the enemy; coming back down takes it
// back, unless the floor left behind lies below the highest elevator reached. Without the passive
// nothing is marked. The floor holder and the floor follow the hero.
TEST_F(FloorsTest, PacifistSkipsAreRecordedGoingUpAndUndoneComingBack) {
  struct Case {
    bool pacifist;
    bool elevatorReachedAbove;
  };
  for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(std::to_string(c.pacifist) + " " + std::to_string(c.elevatorReachedAbove));
    Reset(0.008f);
    GameObject* upper = GameObject::Create("Upper");
    upper->SetLayer(kGround);
    upper->transform()->SetPosition(Vector3(20, 3.5f, 0));
    upper->AddComponent<BoxCollider>()->SetSize(Vector3(8, 1, 20));
    GameObject::Create("Units")->AddComponent<UnitManager>();
    auto* xp = GameObject::Create("Experience")->AddComponent<Experience>();
    auto* passives = GameObject::Create("Passives")->AddComponent<PassiveManager>();
    auto* card = ScriptableObject::CreateInstance<PassiveCards>();
    card->pacifist = c.pacifist;
    passives->activePassiveDictionary[0] = {Ref<PassiveCards>(card)};
    Building();
    CharacterMovement* enemy = Spawn("Enemy", -20);
    CharacterMovement* hero = Standing("Hero");
    ASSERT_TRUE(hero && enemy);
    Health* health = hero->GetHealth();
    health->SetCurrentHealth(health->maxHealth - 1);
    FloorHolder* ground = hero->CurrentFloorHolder();
    ASSERT_TRUE(ground);
    DriverAccess::MissedAttacks(hero) = 3;
    LogCapture log;
    Move(hero, Vector3(20, 4, 0));
    EXPECT_EQ(hero->Floor(), 1);
    ASSERT_TRUE(hero->CurrentFloorHolder());
    EXPECT_EQ(hero->CurrentFloorHolder()->FloorNumber(), 1);
    EXPECT_EQ(DriverAccess::MissedAttacks(hero), 0);
    EXPECT_EQ(log.Count("try skip enemies"), c.pacifist ? 1 : 0);
    EXPECT_EQ(enemy->SkippedEnemy() != nullptr, c.pacifist);
    EXPECT_EQ(xp->XPPoints(), c.pacifist ? 10 : 0);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), health->maxHealth - (c.pacifist ? 0.0f : 1.0f));
    if (c.elevatorReachedAbove) {
      auto* elevator = GameObject::Create("Elevator")->AddComponent<Elevator>();
      elevator->AssignFloorHolder(hero->CurrentFloorHolder());
      Elevator::SetHighestElevator(elevator);
    }
    Move(hero, Vector3(-20, -4, 0));
    EXPECT_EQ(hero->CurrentFloorHolder(), ground);
    const bool takenBack = c.pacifist && !c.elevatorReachedAbove;
    EXPECT_EQ(log.Count("Check for previously skipped enemies"), takenBack ? 1 : 0);
    EXPECT_EQ(enemy->SkippedEnemy() != nullptr, c.pacifist && !takenBack);
    EXPECT_EQ(xp->XPPoints(), c.pacifist && !takenBack ? 10 : 0);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), health->maxHealth - (c.pacifist && !takenBack ? 0.0f : 1.0f));
    Frames(1);
    EXPECT_EQ(enemy->GetComponent<SkippedEnemy>() != nullptr, c.pacifist && !takenBack);
  }
}

OfficeArchitype* Architype(const std::string& name) {
  try {
    return ScriptableEnum::GetValue<OfficeArchitype>(name);
  } catch (const LibraryError&) {
    return ScriptableEnum::CreateRuntimeValue<OfficeArchitype>(name);
  }
}

Vector3 Ratio(Vector3 a, Vector3 b) { return Vector3(a.x / b.x, a.y / b.y, a.z / b.z); }

// Each archetype shapes the head its own way and sets the starting health; any other one leaves
// the body alone.
TEST_F(FloorsTest, ArchetypesShapeTheHeadAndSetTheStartingHealth) {
  struct Case {
    const char* name;
    Vector3 head;
  };
  const Case cases[] = {{"Ego Maniac", Vector3(1.2f, 1.2f, 1.2f)}, {"Weeb", Vector3(1.12f, 1.12f, 1.12f)},
                        {"Jogger", Vector3(1.12f, 1.12f, 1.12f)},  {"Beef Cake", Vector3(0.74f, 0.74f, 0.74f)},
                        {"Gorvald", Vector3(0.82f, 1.03f, 0.82f)}, {"Intern", Vector3(1, 1, 1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset(0.008f);
    CharacterMovement* hero = Spawn("Hero");
    ASSERT_TRUE(hero);
    OfficeArchitype* architype = Architype(c.name);
    architype->startingHealth = 7;
    architype->startingPassives.clear();
    const Vector3 before = hero->Head()->transform()->localScale();
    LogCapture log;
    hero->SetupArchitype(architype);
    const Vector3 ratio = Ratio(hero->Head()->transform()->localScale(), before);
    EXPECT_NEAR(ratio.x, c.head.x, 1e-5f);
    EXPECT_NEAR(ratio.y, c.head.y, 1e-5f);
    EXPECT_NEAR(ratio.z, c.head.z, 1e-5f);
    EXPECT_FLOAT_EQ(hero->GetHealth()->maxHealth, 7.0f);
    EXPECT_EQ(log.Count(std::string("Setup architype ") + c.name), 1);
    Frames(FramesFor(0.5f));
    EXPECT_TRUE(IsFinite(TorsoPosition(hero)));
  }
}

// A "Big Head" first starting passive grows the head on top of the archetype's own change and
// moves its joint; on the game-mode screen the health stays as it is.
TEST_F(FloorsTest, ABigHeadPassiveGrowsTheHeadAndTheGameModeScreenKeepsHealth) {
  PlayerManager::Instance()->isGameModeScreen = true;
  CharacterMovement* hero = Spawn("Hero");
  ASSERT_TRUE(hero && hero->c_head());
  auto* bigHead = ScriptableObject::CreateInstance<PassiveCards>();
  bigHead->SetName("Big Head");
  OfficeArchitype* weeb = Architype("Weeb");
  weeb->startingPassives = {Ref<PassiveCards>(bigHead)};
  weeb->startingHealth = 7;
  const float health = hero->GetHealth()->maxHealth;
  const Vector3 before = hero->Head()->transform()->localScale();
  const Vector3 anchor = hero->c_head()->anchor();
  hero->SetupArchitype(weeb);
  EXPECT_NEAR(hero->Head()->transform()->localScale().y / before.y, 1.12f * 1.3f, 1e-5f);
  EXPECT_NEAR(hero->c_head()->anchor().y, (anchor.y + 0.12f) * 0.5f, 1e-5f);
  EXPECT_FALSE(hero->c_head()->autoConfigureConnectedAnchor());
  EXPECT_FLOAT_EQ(hero->GetHealth()->maxHealth, health);
}

// Without an archetype the set-up is skipped with one line, and the body and health stay.
TEST_F(FloorsTest, NoArchetypeSkipsTheSetUp) {
  CharacterMovement* hero = Spawn("Hero");
  ASSERT_TRUE(hero);
  const Vector3 head = hero->Head()->transform()->localScale();
  const float health = hero->GetHealth()->maxHealth;
  LogCapture log;
  hero->SetupArchitype(nullptr);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Count(LogLevel::Error, "no archetype"), 1);
  EXPECT_EQ(hero->Head()->transform()->localScale(), head);
  EXPECT_FLOAT_EQ(hero->GetHealth()->maxHealth, health);
}
}  // namespace
