// A bonus wave stepping out of a floor's elevator into play: every enemy leaves the cab and reaches
// the floor, however full the wave.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "building/Elevator.h"
#include "building/EnemySpawner.h"
#include "building/LevelGenerator.h"
#include "character/CharacterPhysics.h"
#include "character/UnitManager.h"
#include "engine/base/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectQueries.h"
#include "support/BuildingTestAccess.h"
#include "support/DriverTest.h"
#include "support/EnemySpawnerAccess.h"

namespace {
class BonusWaveExitTest : public DriverTest {
 protected:
  void Build(const std::string& floorTemplate) {
    GameObject::Create("Units")->AddComponent<UnitManager>();
    _hero = Spawn("Hero", -6.0f);
    GameObject* go = GameObject::Create("Building");
    go->SetActive(false);
    _generator = go->AddComponent<LevelGenerator>();
    const Ref<GameObject> floor(Resources::Load<GameObject>("Templates/Floors/" + floorTemplate));
    std::vector<Ref<FloorInfo>> table;
    table.emplace_back(BuildingTestAccess::Info(false, {floor}));
    // One floor: the wave, the crowd and the elevator's wall are all on it.
    BuildingTestAccess::SetTable(_generator, table, 4.0f);
    go->SetActive(true);
    _spawner = GameObject::Create("Spawner")->AddComponent<EnemySpawner>();
    _spawner->SetEnabled(false);
    EnemySpawnerAccess::SetTemplates(_spawner, Resources::Load<GameObject>("Templates/Characters/Enemy"));
    EnemySpawnerAccess::SetExitState(_spawner, Resources::Load<CharacterMovementState>("MovementStates/ExitElevator"));
  }
  static std::vector<CharacterMovement*> Enemies() {
    std::vector<CharacterMovement*> out;
    ObjectQueries::ForEachObject(false, [&](GameObject* go) {
      if (go->name() == "Enemy(Clone)")
        if (auto* m = go->GetComponent<CharacterMovement>()) out.push_back(m);
    });
    return out;
  }

  CharacterMovement* _hero = nullptr;
  LevelGenerator* _generator = nullptr;
  EnemySpawner* _spawner = nullptr;
};
}  // namespace

// What the game puts in the way: an earlier wave still standing in the lane in front of the doors,
// and fighters held in the doorway itself (a hero on its way in), while the present's five enemies
// come out one after another. Each walk ends on arrival, well inside the 3 s the walk allows itself,
// whichever way the enemy faces (the elevator stands near the floor's right wall).
TEST_F(BonusWaveExitTest, EveryEnemyOfAFullWaveReachesTheFloor) {
  struct Blocker {
    float dx, z;
  };
  struct Case {
    const char* name;
    int seed;
    std::vector<Blocker> blockers;
  };
  const std::vector<Blocker> packed = {{-1.6f, 1.4f}, {-0.8f, 1.4f}, {0.0f, 1.4f},  {0.8f, 1.4f},  {-1.2f, 0.7f},
                                       {-0.4f, 0.7f}, {0.4f, 0.7f},  {-1.2f, 0.0f}, {-0.4f, 0.0f}, {0.4f, 0.0f}};
  // The seed picks which way each enemy faces as it steps out, so which of them meet the crowd.
  const Case cases[] = {{"a packed doorway and lane", 1, packed}, {"the same, other facings", 2, packed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset(0.008f);
    Random::InitState(c.seed);
    Build("PlainOffice");
    Frames(1);
    ASSERT_FALSE(_generator->Floors().empty());
    Elevator* elevator = _generator->Floors()[0]->GetElevator();
    ASSERT_NE(elevator, nullptr);
    const float doorX = elevator->transform()->position().x;
    std::vector<CharacterMovement*> blockers;
    for (const Blocker& b : c.blockers) {
      CharacterMovement* e = Spawn("Enemy", doorX + b.dx);
      // The torso keeps the depth it is put at, as a fighter in the lane keeps its own.
      e->GetCharacterPhysics()->TeleportToPosition(Quaternion::identity, Vector3(doorX + b.dx, 1.0f, b.z), true);
      blockers.push_back(e);
    }
    Frames(FramesFor(1.0f));
    LogCapture log;
    _spawner->SpawnBonusWave(_generator->Floors()[0].get(), 5);
    // Game time each enemy spends walking out. The watch ends half a second after the whole wave has
    // stepped out, or at 7 s, well past the walk's own 3 s limit.
    std::map<CharacterMovement*, int> walking;
    int settle = FramesFor(0.5f);
    for (int f = 0; f < FramesFor(7.0f) && settle > 0; f++) {
      Frames(1);
      size_t wave = 0;
      bool anyWalking = false;
      for (CharacterMovement* e : Enemies()) {
        if (std::find(blockers.begin(), blockers.end(), e) == blockers.end()) wave++;
        if (StateName(e) == "ExitElevator") {
          walking[e]++;
          anyWalking = true;
        }
      }
      if (wave == 5 && !anyWalking) settle--;
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "How did this take this long?"), 0);
    std::vector<CharacterMovement*> wave;
    for (CharacterMovement* e : Enemies())
      if (std::find(blockers.begin(), blockers.end(), e) == blockers.end()) wave.push_back(e);
    ASSERT_EQ(wave.size(), 5u);
    for (CharacterMovement* e : wave) {
      EXPECT_NE(StateName(e), "ExitElevator");
      // A free walk out takes under a second; one that needs much longer was held up.
      EXPECT_LT(static_cast<float>(walking[e]) * kFrame, 1.5f);
      const Vector3 p = TorsoPosition(e);
      EXPECT_NEAR(p.z, 0.0f, 0.05f);
      EXPECT_GT(p.y, 0.3f);
    }
  }
}
