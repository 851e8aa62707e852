// Presents: when they are due, which kind the weighted draw gives, and a present's life on a floor
// (the countdown, the pull toward the hero, the grace before it can be collected, its effect).
#include <gtest/gtest.h>

#include "building/BonusPresent.h"
#include "building/BonusPresentSpawnPoint.h"
#include "building/FloorHolder.h"
#include "building/PresentSpawner.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "flow/PauseMenuContoller.h"
#include "presentation/CameraManager.h"
#include "presentation/TimeManager.h"
#include "progression/Experience.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "progression/MoveUI.h"
#include "progression/MoveUIManager.h"
#include "progression/UpgradeManager.h"
#include "support/AuthoredFields.h"
#include "support/DriverTest.h"
#include "support/PromotionMenuAccess.h"

namespace {
using K = PresentKind;

TEST(PresentSchedule, PresentsFallAtOddDoorLevelsAndAfterEightAtOneAboveAMultipleOfThree) {
  std::vector<int> due;
  for (int level = 0; level <= 20; level++)
    if (PresentSpawner::IsPresentDue(level, 0)) due.push_back(level);
  EXPECT_EQ(due, (std::vector<int>{1, 3, 5, 7, 9, 10, 11, 13, 15, 16, 17, 19}));
  // Once served, a level is not due again; a higher one is.
  EXPECT_FALSE(PresentSpawner::IsPresentDue(9, 9));
  EXPECT_TRUE(PresentSpawner::IsPresentDue(10, 9));
  EXPECT_FALSE(PresentSpawner::IsPresentDue(12, 11));
}

TEST(PresentWeights, TheListFollowsWhatTheHeroesLack) {
  struct Case {
    const char* what;
    PresentNeeds needs;
    PresentSpawner::WeightedKinds expected;
  };
  PresentNeeds hurt;
  hurt.heroHurt = true;
  PresentNeeds serious = hurt;
  serious.heroSeriouslyHurt = true;
  PresentNeeds ammo;
  ammo.moveLacksAmmo = true;
  PresentNeeds all = serious;
  all.moveLacksAmmo = true;
  PresentNeeds afterPromotion;
  afterPromotion.last = K::Promotion;
  PresentNeeds trapFloor = afterPromotion;
  trapFloor.floorGiven = true;
  trapFloor.floorHasElevator = true;
  PresentNeeds noPromotionFloor = afterPromotion;
  noPromotionFloor.floorGiven = true;
  noPromotionFloor.floorSpawnsPromotions = false;
  PresentNeeds lastHealth = serious;
  lastHealth.last = K::Health;
  PresentNeeds perFloor;
  perFloor.promotionsPerFloor = true;
  PresentNeeds perFloorFallback = afterPromotion;
  perFloorFallback.promotionsPerFloor = true;
  const Case cases[] = {
      {"nothing lacking", {}, {{K::Promotion, 0.25f}}},
      {"hurt", hurt, {{K::Promotion, 0.25f}, {K::Health, 0.25f}}},
      {"seriously hurt", serious, {{K::Promotion, 0.25f}, {K::Health, 0.5f}}},
      {"ammunition low", ammo, {{K::Promotion, 0.25f}, {K::Ammo, 1.0f}}},
      {"everything", all, {{K::Promotion, 0.25f}, {K::Health, 0.5f}, {K::Ammo, 1.0f}}},
      {"promotion last, no floor: the fallback may repeat it", afterPromotion, {{K::Xp, 0.75f}, {K::Promotion, 0.25f}}},
      {"fallback on a floor with an elevator", trapFloor, {{K::Trap, 1.5f}, {K::Xp, 0.75f}, {K::Promotion, 0.25f}}},
      {"a floor without promotion presents", noPromotionFloor, {{K::Health, 2.0f}}},
      {"health last is not chosen again", lastHealth, {{K::Promotion, 0.25f}}},
      {"per-floor promotions drop the promotion", perFloor, {}},
      {"per-floor promotions, fallback", perFloorFallback, {{K::Xp, 0.75f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PresentSpawner::Weights(c.needs), c.expected);
  }
}

TEST(PresentWeights, TheDrawWalksTheRunningShares) {
  const PresentSpawner::WeightedKinds list = {{K::Trap, 1.5f}, {K::Xp, 0.75f}, {K::Promotion, 0.25f}};
  // Shares: trap 0.6, experience 0.3, promotion 0.1.
  const std::pair<float, K> cases[] = {{0.0f, K::Trap}, {0.59f, K::Trap},      {0.61f, K::Xp},
                                       {0.89f, K::Xp},  {0.91f, K::Promotion}, {1.0f, K::Promotion}};
  for (auto [r, kind] : cases) EXPECT_EQ(PresentSpawner::Draw(list, r), kind) << "r = " << r;
  EXPECT_EQ(PresentSpawner::Draw({}, 0.5f), K::None);
}

TEST(PresentLife, TheCountdownShowsWholeSecondsAndThePullLiftsTowardTheHero) {
  EXPECT_EQ(BonusPresent::CountdownDigit(4.6f), 4);
  EXPECT_EQ(BonusPresent::CountdownDigit(0.3f), 0);
  // Level with the present: 8 toward it and 13 up; above it the lift grows with the climb.
  const Vector3 level = BonusPresent::Attraction(Vector3(2, 0, 0));
  EXPECT_NEAR(level.x, 8.0f, 1e-4f);
  EXPECT_NEAR(level.y, 13.0f, 1e-4f);
  const Vector3 above = BonusPresent::Attraction(Vector3(0, 3, 0));
  EXPECT_NEAR(above.y, 8.0f + 13.0f + 16.0f, 1e-4f);
  const Vector3 below = BonusPresent::Attraction(Vector3(0, -3, 0));
  EXPECT_NEAR(below.y, -8.0f + 13.0f, 1e-4f);
}

class PresentTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    GameObject::Create("Units")->AddComponent<UnitManager>();
    GameObject::Create("Camera")->AddComponent<CameraManager>();
    // Heroes collect only while the game is not paused by its menu.
    GameObject::Create("Pause")->AddComponent<PauseMenuContoller>();
  }
  static GameObject* Drop(const char* kind, float x) {
    GameObject* original = Resources::Load<GameObject>(std::string("Templates/Presents/") + kind);
    return original ? Instantiate(original, Vector3(x, 0.4f, 0), Quaternion::identity) : nullptr;
  }
};

// A present beside the hero floats to it; touched during its first 0.3 s it stays, after that the
// hero's collecting step takes it and it heals.
TEST_F(PresentTest, APresentFloatsToTheHeroAndIsCollectedOnlyAfterItsGrace) {
  CharacterMovement* hero = Standing("Hero", 0.0f);
  ASSERT_TRUE(hero);
  hero->GetHealth()->SetCurrentHealth(hero->GetHealth()->CurrentHealth() * 0.3f);
  const float hurt = hero->GetHealth()->CurrentHealth();
  GameObject* present = Drop("HealthPresent", 2.5f);
  ASSERT_TRUE(present);
  auto* bonus = present->GetComponent<BonusPresent>();
  ASSERT_TRUE(bonus);
  EXPECT_LT(bonus->CollectRange(), 0.0f) << "not collectable at first";
  Frames(FramesFor(0.1f));
  ASSERT_TRUE(Ref<GameObject>(present));
  EXPECT_LT(present->GetComponent<Rigidbody>()->velocity().x, -0.2f) << "drawn toward the hero";
  Ref<GameObject> alive(present);
  Frames(FramesFor(2.0f));
  EXPECT_FALSE(alive) << "collected";
  EXPECT_GT(hero->GetHealth()->CurrentHealth(), hurt);

  // Dropped right on the hero, it survives its grace and is taken just after.
  Ref<GameObject> onHero(Drop("XPPresent", TorsoPosition(hero).x));
  ASSERT_TRUE(onHero);
  Frames(FramesFor(0.25f));
  EXPECT_TRUE(onHero) << "not collected in its first 0.3 s";
  Frames(FramesFor(0.3f));
  EXPECT_FALSE(onHero);
}

// Far from any hero it waits out its life: the last five seconds count down, then it is gone.
TEST_F(PresentTest, AnUntouchedPresentCountsDownItsLastSecondsAndVanishes) {
  CharacterMovement* hero = Standing("Hero", -20.0f);
  ASSERT_TRUE(hero);
  GameObject* present = Drop("XPPresent", 10.0f);
  ASSERT_TRUE(present);
  Ref<GameObject> alive(present);
  TextMesh* text = present->GetComponentInChildren<TextMesh>(true);
  ASSERT_TRUE(text);
  Frames(FramesFor(20.0f));
  EXPECT_FALSE(text->gameObject()->activeSelf()) << "no countdown before the last five seconds";
  Frames(FramesFor(0.4f));
  ASSERT_TRUE(alive);
  const float left = present->GetComponent<BonusPresent>()->TimeRemaining();
  ASSERT_LT(left, 5.0f);
  EXPECT_TRUE(text->gameObject()->activeSelf());
  EXPECT_EQ(text->text(), std::to_string(static_cast<int>(left)));
  Frames(FramesFor(5.0f));
  EXPECT_FALSE(alive);
}

// A purge or swap present opens the move bar with the action pending and time almost stopped;
// the pick ends it and time runs again. With a single move there is nothing to act on: the
// present is used up and the game goes on.
TEST_F(PresentTest, APurgeOrSwapPresentOpensTheMoveBarAndThePickEndsIt) {
  CharacterMovement* hero = Standing("Hero", 0.0f);
  ASSERT_TRUE(hero);
  GameObject* game = GameObject::Create("Game");
  game->AddComponent<TimeManager>();
  game->AddComponent<Experience>();
  auto* moves = game->AddComponent<MoveManager>();
  auto* upgrades = game->AddComponent<UpgradeManager>();
  auto* bar = game->AddComponent<MoveUIManager>();
  GameObject* row = GameObject::Create("Row");
  row->AddComponent<RectTransform>();
  MoveBarTestAccess::Author(bar, row->GetComponent<RectTransform>(),
                            Resources::Load<GameObject>("Templates/Interface/MoveCard"));
  std::shared_ptr<MoveListObject> list = moves->GetMoveListAndAssignHero(hero->GetUnit(), 0);
  hero->AssignMoveList(list);
  auto* a = Resources::Load<CharacterMovementState>("MovementStates/Jab");
  auto* b = Resources::Load<CharacterMovementState>("MovementStates/HeadButt");
  ASSERT_TRUE(a && b);
  PauseMenuContoller* menu = PauseMenuContoller::Instance();
  struct Case {
    const char* present;
    std::vector<CharacterMovementState*> owned, after;
  };
  for (const Case& c : std::vector<Case>{{"PurgePresent", {a, b}, {b}}, {"SwapPresent", {a, b}, {b, a}}}) {
    list->moves.clear();
    for (CharacterMovementState* m : c.owned) list->AddMove(m);
    bar->ResetMoveListUI();
    Frames(1);
    Ref<GameObject> present(Drop(c.present, TorsoPosition(hero).x));
    Frames(FramesFor(0.5f));
    ASSERT_FALSE(present) << c.present << " collected";
    EXPECT_TRUE(menu->IsMenuOpen()) << c.present;
    Frames(FramesFor(2.0f));  // time eases down
    EXPECT_LT(Time::timeScale(), 0.1f) << c.present;
    EXPECT_NE(upgrades->upgradeScreenStates(), UpgradeScreenStates::Normal);
    // The one player picks on the bar with the confirm button: the first card (and the second).
    ASSERT_FALSE(bar->Row(0).empty());
    bar->Row(0)[0]->OnClick();
    if (upgrades->upgradeScreenStates() == UpgradeScreenStates::Swap) bar->Row(0)[1]->OnClick();
    std::vector<CharacterMovementState*> now;
    for (const MoveObject& m : list->moves) now.push_back(m.characterMovementState.get());
    EXPECT_EQ(now, c.after) << c.present;
    Frames(FramesFor(0.4f));  // the end waits a quarter second of real time
    EXPECT_FALSE(menu->IsMenuOpen()) << c.present;
    Frames(FramesFor(3.0f));
    EXPECT_EQ(Time::timeScale(), 1.0f) << c.present << ": time runs again";
  }
  list->moves.clear();
  list->AddMove(a);
  bar->ResetMoveListUI();
  Ref<GameObject> present(Drop("PurgePresent", TorsoPosition(hero).x));
  Frames(FramesFor(0.5f));
  EXPECT_FALSE(present) << "used up";
  EXPECT_FALSE(menu->IsMenuOpen());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(list->MovesCount(), 1);
}

// With two markers on a floor the spawner alternates between them; with one it keeps using it.
TEST_F(PresentTest, AFloorsPresentsNeverUseTheSameMarkerTwiceInARow) {
  GameObject* floorObject = GameObject::Create("Floor Holder");
  auto* floor = floorObject->AddComponent<FloorHolder>();
  auto* spawner = GameObject::Create("Presents")->AddComponent<PresentSpawner>();
  Author(*spawner, "_healthPresentPrefab", Resources::Load<GameObject>("Templates/Presents/HealthPresent"));
  std::vector<BonusPresentSpawnPoint*> points;
  for (float x : {-3.0f, 3.0f}) {
    GameObject* marker = GameObject::Create("Marker");
    marker->transform()->SetParent(floorObject->transform());
    marker->transform()->SetPosition(Vector3(x, 0.5f, 0));
    points.push_back(marker->AddComponent<BonusPresentSpawnPoint>());
  }
  Frames(1);
  BonusPresentSpawnPoint* last = nullptr;
  for (int i = 0; i < 4; i++) {
    ASSERT_TRUE(spawner->SpawnPresent(floor, true));
    EXPECT_NE(spawner->LastSpawnPoint(), last);
    last = spawner->LastSpawnPoint();
  }
  Object::DestroyImmediate(points[1]->gameObject());
  ASSERT_TRUE(spawner->SpawnPresent(floor, true));
  ASSERT_TRUE(spawner->SpawnPresent(floor, true)) << "the only marker is used again";
  EXPECT_EQ(spawner->LastSpawnPoint(), points[0]);
  EXPECT_EQ(spawner->SpawnPresentCount(), 6);
}
}  // namespace
