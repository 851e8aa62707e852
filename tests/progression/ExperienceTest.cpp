// The experience bar on a standing hero: its doublings, the promotion door it opens when full, the
// promotion the door hands over, and the growth of the bar after the promotion menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/CustomGameManager.h"
#include "building/Elevator.h"
#include "building/FloorHolder.h"
#include "building/LevelGenerator.h"
#include "character/CharacterPhysics.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/platform/PersistentData.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"
#include "flow/PauseMenuContoller.h"
#include "progression/DataManager.h"
#include "progression/Experience.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "progression/PlayerPromotion.h"
#include "progression/PromotionDoor.h"
#include "states/ExperienceIncreaseMovementState.h"
#include "support/BuildingTestAccess.h"
#include "support/ExperienceAccess.h"
#include "support/HeroStateTest.h"
#include "support/TempDir.h"

namespace {
class ExperienceTest : public HeroStateTest {
 protected:
  void SetUp() override {
    HeroStateTest::SetUp();
    // The level label and the level live in a preference store of this test's own.
    ASSERT_TRUE(PersistentData::SetDataDir(_dir.path()));
  }
  void TearDown() override {
    HeroStateTest::TearDown();
    PlayerPrefs::Close();
    PersistentData::UseDefaultDir();
  }
  // A fresh bar in place of the scene's, after its first frame.
  Experience* NewBar() {
    Object::DestroyImmediate(xp);
    xp = GameObject::Create("Experience")->AddComponent<Experience>();
    Frames(1);
    return xp;
  }
  // Floor 0 of a building, under the hero's feet, and the promotion menu and career record.
  FloorHolder* Office() {
    GameObject::Create("Level")->AddComponent<LevelGenerator>();
    GameObject* game = GameObject::Create("Career");
    menu = game->AddComponent<PauseMenuContoller>();
    promotion = game->AddComponent<PlayerPromotion>();
    GameObject* floorObject = GameObject::Create("Floor 0");
    FloorHolder* floor = floorObject->AddComponent<FloorHolder>();
    BuildingTestAccess::SetFloorNumber(floor, 0);
    BuildingTestAccess::AddFloor(LevelGenerator::Instance(), floor);
    return floor;
  }
  // The game's own door template, against the back wall of `floor` at `x`.
  static PromotionDoor* Door(FloorHolder* floor, float x) {
    GameObject* original = Resources::Load<GameObject>("Templates/Props/PromotionDoor");
    GameObject* copy =
        original ? Instantiate(original, Vector3(x, 0, 2.3f), Quaternion::identity, floor->transform()) : nullptr;
    return copy ? copy->GetComponent<PromotionDoor>() : nullptr;
  }
  static bool Shown(PromotionDoor* door, const std::string& part) {
    Transform* t = door->transform()->Find(part);
    return t && t->gameObject()->activeSelf();
  }
  static float LeafAngle(PromotionDoor* door) {
    return Quaternion::Angle(Quaternion::identity, door->transform()->Find("Hinge")->localRotation());
  }

  TempDir _dir;
  PauseMenuContoller* menu = nullptr;
  PlayerPromotion* promotion = nullptr;
};

// Double experience doubles the next gains, one per pending kill.
TEST_F(ExperienceTest, DoubleExperienceDoublesTheNextGains) {
  ExperienceAccess::SetMax(xp, 1000);
  auto* de = State<ExperienceIncreaseMovementState>("DoubleXP");
  de->numberOfDeaths = 2;
  ASSERT_TRUE(hero->PlayMovementState(de, true));
  hero->PerformAction(nullptr);
  EXPECT_EQ(xp->NumberOfDoubleXPDeaths(), 2);
  xp->AddExperience(10);
  xp->AddExperience(0);
  xp->AddExperience(10);
  xp->AddExperience(10);
  EXPECT_EQ(xp->XPPoints(), 50);
  EXPECT_EQ(xp->NumberOfDoubleXPDeaths(), 0);
}

// Each gain: a pending doubled kill, then a running double-experience time, then basic training's
// third; the bar holds at its maximum and has no floor; a company that promotes per floor has none.
TEST_F(ExperienceTest, GainsDoubleTwiceTakeATrainingThirdAndStopAtAFullBar) {
  auto* passives = GameObject::Create("Passives")->AddComponent<PassiveManager>();
  auto* training = ScriptableObject::CreateInstance<PassiveCards>();
  training->basicTraining = true;
  struct Case {
    const char* name;
    int start, max, pendingKills;
    bool doubleTime, basicTraining, perFloorCompany;
    int gain, expected, killsLeft;
  };
  const Case cases[] = {
      {"everything at once", 0, 1000, 2, true, true, false, 10, 53, 1},
      {"a pending kill", 0, 1000, 1, false, false, false, 10, 20, 0},
      {"a double-experience time", 0, 1000, 0, true, false, false, 10, 20, 0},
      {"a loss with training, doublings untouched", 0, 1000, 1, true, true, false, -10, -13, 1},
      {"a full bar", 18, 20, 0, false, false, false, 10, 20, 0},
      {"a company promoting per floor", 5, 20, 1, false, false, true, 10, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (auto* custom = CustomGameManager::Instance()) Object::DestroyImmediate(custom->gameObject());
    if (c.perFloorCompany) {
      CustomGameData company;
      company.promotionType = CustomGamePromotionType::Floor;
      GameObject::Create("Company")->AddComponent<CustomGameManager>()->SetLoadedGame(company);
    }
    passives->activePassiveDictionary[0].clear();
    if (c.basicTraining) passives->activePassiveDictionary[0].emplace_back(training);
    NewBar();
    EXPECT_EQ(xp->IsXPGainDisabled(), c.perFloorCompany);
    ExperienceAccess::SetMax(xp, c.max);
    ExperienceAccess::SetPoints(xp, c.start);
    xp->DoubleExperienceFor(c.pendingKills);
    if (c.doubleTime) xp->DoubleXPUntil(Time::time() + 121.0f);
    EXPECT_EQ(xp->HasDoubleXPModifier(), c.pendingKills > 0 || c.doubleTime);
    xp->AddExperience(c.gain);
    EXPECT_EQ(xp->XPPoints(), c.expected);
    EXPECT_EQ(xp->NumberOfDoubleXPDeaths(), c.killsLeft);
  }
}

// A full bar opens the door of the hero's floor; the open door, walked into, hands over one
// promotion; the menu's end grows the bar. A door used while the menu is open gives nothing.
TEST_F(ExperienceTest, AFullBarOpensTheDoorAndWalkingInPromotes) {
  FloorHolder* floor = Office();
  const float doorX = TorsoPosition(hero).x + 3.0f;
  PromotionDoor* door = Door(floor, doorX);
  ASSERT_TRUE(door);
  Frames(1);
  ASSERT_EQ(ExperienceAccess::Doors(xp).size(), 1u);
  EXPECT_TRUE(door->IsInFloor(floor));
  EXPECT_TRUE(Shown(door, "Off Box"));
  EXPECT_FALSE(Shown(door, "Glow Box"));
  DataManager::SetPromotionLevel(1);

  ExperienceAccess::SetPoints(xp, 18);
  xp->AddExperience(10);
  EXPECT_EQ(xp->XPPoints(), 20);
  EXPECT_EQ(promotion->PromotionDoorLevel(), 1);
  ASSERT_TRUE(xp->AnyPromotionDoorsActive());
  EXPECT_EQ(xp->PromotionDoorFloor(), 0);
  EXPECT_TRUE(door->IsOpening());
  // An open door keeps the count where it is.
  xp->AddExperience(5);
  EXPECT_EQ(promotion->PromotionDoorLevel(), 1);

  // 0.66 s before it swings, a second more before it can be used.
  Frames(FramesFor(0.6f));
  EXPECT_FALSE(Shown(door, "Open"));
  Frames(FramesFor(0.1f));
  EXPECT_TRUE(Shown(door, "Open"));
  EXPECT_TRUE(Shown(door, "Glow Box"));
  EXPECT_FALSE(Shown(door, "Off Box"));
  EXPECT_FALSE(door->IsOpen());
  Frames(FramesFor(1.0f));
  EXPECT_TRUE(door->IsOpen());
  EXPECT_NEAR(LeafAngle(door), 120.0f, 0.5f);

  hero->GetCharacterPhysics()->TeleportPosition(Vector3(doorX - TorsoPosition(hero).x, 0, 0), true);
  Frames(FramesFor(0.2f));
  EXPECT_TRUE(menu->IsMenuOpen());
  EXPECT_EQ(xp->XPPoints(), 0);
  EXPECT_EQ(DataManager::PromotionLevel(), 2);
  EXPECT_EQ(promotion->PromotionLevel(), 1);
  EXPECT_EQ(PlayerPromotion::overallPromotionLevel, 1);
  EXPECT_FALSE(xp->AnyPromotionDoorsActive());
  EXPECT_FALSE(door->IsOpen());
  EXPECT_FALSE(Shown(door, "Glow Box"));
  EXPECT_TRUE(xp->WasLastPromotionFromExperience());
  EXPECT_EQ(xp->MaxXPPoints(), 20);

  // The menu's choice: the bar grows at once, the menu closes a quarter of a real second later.
  Routines::Start(xp->UnPauseUpgrade(), xp);
  EXPECT_EQ(xp->MaxXPPoints(), 30);
  Frames(FramesFor(0.2f));
  EXPECT_TRUE(menu->IsMenuOpen());
  Frames(FramesFor(0.1f));
  EXPECT_FALSE(menu->IsMenuOpen());
  EXPECT_FALSE(xp->WasLastPromotionFromExperience());

  // The door opens again later; used while the menu is open, it only closes.
  hero->GetCharacterPhysics()->TeleportPosition(Vector3(-3, 0, 0), true);
  xp->RevealPromotionDoor(door);
  Frames(FramesFor(1.8f));
  ASSERT_TRUE(door->IsOpen());
  menu->ToggleMenu(true);
  door->Use();
  EXPECT_FALSE(door->IsOpen());
  EXPECT_FALSE(xp->AnyPromotionDoorsActive());
  EXPECT_EQ(promotion->PromotionLevel(), 1);
  EXPECT_EQ(DataManager::PromotionLevel(), 2);
}

// A full bar on a floor without a door still counts a door at every gain, as the career record
// always has; closing the open doors leaves no door waiting.
TEST_F(ExperienceTest, AFullBarWithoutADoorCountsAtEveryGain) {
  FloorHolder* floor = Office();
  ExperienceAccess::SetPoints(xp, 20);
  xp->AddExperience(1);
  xp->AddExperience(1);
  EXPECT_EQ(promotion->PromotionDoorLevel(), 2);
  EXPECT_FALSE(xp->AnyPromotionDoorsActive());

  PromotionDoor* door = Door(floor, 4.0f);
  Frames(1);
  xp->AddExperience(1);
  ASSERT_TRUE(xp->AnyPromotionDoorsActive());
  xp->CloseActivePromotionDoors();
  EXPECT_FALSE(xp->AnyPromotionDoorsActive());
  EXPECT_FALSE(door->IsOpening());
  Frames(FramesFor(2.0f));
  EXPECT_FALSE(door->IsOpen());
}

// The door's swing takes half a second of real time whatever the time scale; its waits are game time.
TEST_F(ExperienceTest, InSlowMotionTheDoorSwingsInHalfARealSecond) {
  FloorHolder* floor = Office();
  PromotionDoor* door = Door(floor, 4.0f);
  Frames(1);
  Time::SetTimeScale(0.4f);
  xp->RevealPromotionDoor(door);
  Frames(FramesFor(1.6f));  // 0.64 s of game time
  EXPECT_FALSE(Shown(door, "Open"));
  Frames(FramesFor(0.1f));
  EXPECT_TRUE(Shown(door, "Open"));
  Frames(FramesFor(0.2f));
  EXPECT_LT(LeafAngle(door), 110.0f);
  Frames(FramesFor(0.35f));
  EXPECT_NEAR(LeafAngle(door), 120.0f, 0.5f);
}

// The bar grows by 10 a player after a door promotion, 20 a player from level 20 on.
TEST_F(ExperienceTest, TheMaximumGrowsWithThePlayersAndTheLevel) {
  struct Case {
    int level, players, expected;
  };
  for (const Case& c : {Case{3, 1, 30}, Case{19, 2, 40}, Case{20, 1, 40}, Case{25, 2, 60}}) {
    SCOPED_TRACE(c.level * 10 + c.players);
    NewBar();
    DataManager::SetCurrentLevel(c.level);
    PlayerManager::Instance()->totalPlayers = c.players;
    ExperienceAccess::SetPoints(xp, 7);
    xp->IncreaseMaxXP();
    EXPECT_EQ(xp->XPPoints(), 0);
    EXPECT_EQ(xp->MaxXPPoints(), c.expected);
  }
}

// The elevator nearest the camera becomes the level exit; no door opens from a full bar after it.
TEST_F(ExperienceTest, TheLevelExitIsTheElevatorNearestTheCamera) {
  LogCapture log;
  xp->RevealLevelExit();
  EXPECT_EQ(log.Count(LogLevel::Error, "no elevator to open as the level exit"), 1);
  EXPECT_FALSE(xp->IsLevelExitActive());

  FloorHolder* floor = Office();
  PromotionDoor* door = Door(floor, 4.0f);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition(Vector3(10, 1.5f, -12));
  std::vector<Elevator*> elevators;
  for (float x : {-10.0f, 9.0f, 12.0f}) {
    GameObject* e = GameObject::Create("Elevator");
    e->transform()->SetPosition(Vector3(x, 3.0f, 2));
    elevators.push_back(e->AddComponent<Elevator>());
    xp->RegisterElevator(elevators.back());
  }
  xp->RevealLevelExit();
  ASSERT_TRUE(xp->IsLevelExitActive());
  EXPECT_EQ(xp->LevelExitElevator(), elevators[1]);
  EXPECT_TRUE(elevators[1]->IsLevelExit());
  EXPECT_FALSE(elevators[2]->IsLevelExit());
  Frames(1);
  ExperienceAccess::SetPoints(xp, 20);
  xp->AddExperience(1);
  EXPECT_FALSE(xp->AnyPromotionDoorsActive());
  EXPECT_FALSE(door->IsOpening());
}
}  // namespace
