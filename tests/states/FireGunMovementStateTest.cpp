// The gun shot: shows the pistol, fires the character's first held object at each action, ends
// after a quarter of a second; without any held object it says so at each action.
#include "character/CharacterWeaponVisibility.h"
#include "combat/Projectile.h"
#include "combat/Weapon.h"
#include "engine/base/Debug.h"
#include "engine/scene/ObjectQueries.h"
#include "states/FireGunMovementState.h"
#include "support/HeroStateTest.h"

namespace {
class FireGunMovementStateTest : public HeroStateTest {
 protected:
  // Counts every projectile in the scene, whoever fired it, so the totals hold only while nothing
  // else shoots during a test.
  static int LiveShots() { return static_cast<int>(FindObjectsOfType<Projectile>(false).size()); }
};

TEST_F(FireGunMovementStateTest, ShowsThePistolFiresItAtEachActionAndEndsAfterAQuarterSecond) {
  auto* asset = State<FireGunMovementState>("Shot");
  asset->takeFullControl = true;
  asset->canInterrupt = false;
  ASSERT_TRUE(hero->PlayMovementState(asset, true));
  Weapon* pistol = hero->WeaponVisibility()->WeaponOf(WeaponType::Pistol);
  EXPECT_TRUE(pistol->gameObject()->activeSelf());
  EXPECT_EQ(hero->WeaponVisibility()->CurrentWeapon(), pistol);
  // The actions are called directly with no frame between or after them, so both projectiles still
  // exist when they are counted.
  hero->PerformAction(nullptr);
  hero->PerformAction(nullptr);
  EXPECT_EQ(LiveShots(), 2);
  // The two waits bracket the quarter second: the state must still run at about 0.2 s and be gone
  // by about 0.3 s.
  Frames(FramesFor(0.2f));
  EXPECT_EQ(StateName(hero), "Shot");
  Frames(FramesFor(0.1f));
  EXPECT_NE(StateName(hero), "Shot");
}

TEST_F(FireGunMovementStateTest, WithoutAHeldObjectEachActionLogsAndNothingShows) {
  // The weapons go before the state is played, inactive ones included, since a hidden weapon could
  // still be found as a held object.
  for (Weapon* w : hero->GetComponentsInChildren<Weapon>(true)) GameObject::DestroyImmediate(w);
  auto* asset = State<FireGunMovementState>("Shot");
  asset->takeFullControl = true;
  ASSERT_TRUE(hero->PlayMovementState(asset, true));
  // Capturing starts after the state has begun, so the count covers the two actions alone.
  LogCapture log;
  hero->PerformAction(nullptr);
  hero->PerformAction(nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "No weapon found"), 2);
  EXPECT_EQ(hero->WeaponVisibility()->CurrentWeapon(), nullptr);
  EXPECT_FALSE(hero->WeaponVisibility()->WeaponOf(WeaponType::Pistol));
}
}  // namespace
