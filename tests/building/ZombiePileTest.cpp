// The zombie pile: built row by row until the hero comes, then no more.
#include <string>

#include "building/ZombiePile.h"
#include "engine/scene/ObjectQueries.h"
#include "support/DamagerTest.h"
#include "support/PropsTestAccess.h"

namespace {
class ZombiePileTest : public DamagerTest {
 protected:
  ZombiePile* Pile(float y) {
    GameObject* zombie = GameObject::Create("Zombie");
    zombie->SetActive(false);
    GameObject* go = GameObject::Create("Pile");
    go->SetActive(false);
    go->transform()->SetPosition(Vector3(0, y, 0));
    auto* pile = go->AddComponent<ZombiePile>();
    PropsTestAccess::SetZombies(pile, zombie);
    go->SetActive(true);
    return pile;
  }
  static void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 50) FrameLoop::RunFrame(1.0f / 50);
  }
};
}  // namespace

// Two rows of nine, 0.2 s apart, at x offsets -2 to +2; a hero who arrives early stops the building.
TEST_F(ZombiePileTest, APileOfEighteenUnlessTheHeroArrivesFirst) {
  Character("Hero", FactionType::Hero, Vector3(0, 1, 0));
  ZombiePile* far = Pile(8);
  Frames(5);
  EXPECT_EQ(far->SpawnCount(), 18);
  EXPECT_TRUE(far->HasFinishedSpawning());
  EXPECT_FALSE(far->IsWakingZombiesUp());
  Transform* t = far->transform();
  ASSERT_EQ(t->childCount(), 18);
  EXPECT_NEAR(t->GetChild(0)->position().x, -2.0f, 1e-4f);
  EXPECT_NEAR(t->GetChild(8)->position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(t->GetChild(9)->position().y - t->GetChild(0)->position().y, 0.3f, 1e-4f);

  ZombiePile* near = Pile(0);
  Frames(1);
  EXPECT_TRUE(near->IsWakingZombiesUp());
  EXPECT_EQ(near->SpawnCount(), 0) << "the hero is already on its floor";
}
