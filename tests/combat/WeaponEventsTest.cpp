// The held objects of a real fighter: the template's twenty slots, the animation events that show,
// fire and aim them, and the guard of an always-shown object.
#include <set>
#include <string>

#include "character/CharacterWeaponVisibility.h"
#include "combat/Health.h"
#include "combat/Projectile.h"
#include "combat/SendAnimationMessages.h"
#include "combat/Weapon.h"
#include "engine/base/Debug.h"
#include "engine/scene/ObjectQueries.h"
#include "support/HeroStateFixture.h"

namespace {
class WeaponEventsTest : public HeroStateTest {
 protected:
  CharacterWeaponVisibility* Slots() const { return hero->WeaponVisibility(); }
  SendAnimationMessages* Rig() const { return hero->sendAnim.get(); }
  // A running state that ends only when told, so the events act on it.
  CharacterMovementState* Hold(const std::string& name) {
    auto* s = State<CharacterMovementState>(name);
    s->takeFullControl = true;
    s->canInterrupt = false;
    EXPECT_TRUE(hero->PlayMovementState(s, true));
    return hero->CurrentMovementState();
  }
  static int LiveShots() {
    int n = 0;
    for (Projectile* p : FindObjectsOfType<Projectile>(false)) n += p->gameObject()->activeInHierarchy() ? 1 : 0;
    return n;
  }
};

TEST_F(WeaponEventsTest, EverySlotHoldsItsOwnHiddenObjectWithAMuzzle) {
  CharacterWeaponVisibility* slots = Slots();
  ASSERT_TRUE(slots);
  std::set<Weapon*> seen;
  for (int i = 1; i <= 20; i++) {
    const auto type = static_cast<WeaponType>(i);
    Weapon* w = slots->WeaponOf(type);
    ASSERT_TRUE(w) << i;
    EXPECT_TRUE(seen.insert(w).second) << i << " shares its object";
    EXPECT_FALSE(w->gameObject()->activeSelf()) << i;
    EXPECT_TRUE(w->gameObject()->CompareTag("Weapon")) << i;
    ASSERT_TRUE(w->firePoint) << i;
    EXPECT_TRUE(w->firePoint->IsChildOf(w->transform())) << i;
    EXPECT_EQ(w->GetComponentInParent<Rigidbody>(true), hero->RightHand()) << i;
  }
  EXPECT_EQ(slots->CurrentWeapon(), nullptr);
  // The gun-firing state fires the first held object it finds; that has to be the pistol.
  EXPECT_EQ(hero->GetComponentInChildren<Weapon>(true), slots->pistol.get());
}

// The state shows what the event asked for and hides it on exit; an event of None shows nothing
// but still clears what the state would hide.
TEST_F(WeaponEventsTest, AShownObjectHidesWithItsStateUnlessNoneWasWrittenOver) {
  struct Case {
    const char* name;
    std::vector<int> events;
    bool hiddenAfterExit;
  };
  for (const Case& c : {Case{"machine gun", {3}, true}, Case{"machine gun, then None", {3, 0}, false}}) {
    SCOPED_TRACE(c.name);
    CharacterMovementState* s = Hold("Hold");
    for (int e : c.events) Rig()->ShowWeapon(e);
    Weapon* gun = Slots()->machineGun.get();
    EXPECT_EQ(s->showWeaponType, static_cast<WeaponType>(c.events.back()));
    EXPECT_EQ(Slots()->CurrentWeapon(), gun);
    EXPECT_TRUE(gun->gameObject()->activeSelf());
    hero->ExitState();
    Frames(1);
    EXPECT_EQ(gun->gameObject()->activeSelf(), !c.hiddenAfterExit);
    EXPECT_EQ(Slots()->CurrentWeapon() == nullptr, c.hiddenAfterExit);
    Slots()->HideAllWeapons();
  }
}

TEST_F(WeaponEventsTest, FireWeaponWithoutAHeldObjectNamesTheStateAndFiresNothing) {
  Hold("Empty Handed");
  LogCapture log;
  Rig()->FireWeapon();
  Frames(1);
  EXPECT_EQ(log.Count(LogLevel::Error, "No weapon Empty Handed Instance"), 1);
  EXPECT_EQ(LiveShots(), 0);

  Rig()->ShowWeapon(static_cast<int>(WeaponType::Pistol));
  Rig()->FireWeapon();
  EXPECT_EQ(LiveShots(), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "No weapon"), 1);
}

TEST_F(WeaponEventsTest, TargettingEventsSwitchTheCurrentWeaponsAim) {
  Hold("Aim");
  // Without a current weapon both do nothing.
  Rig()->StartWeaponTargetting();
  Rig()->ShowWeapon(static_cast<int>(WeaponType::Pistol));
  Weapon* pistol = Slots()->pistol.get();
  ASSERT_TRUE(pistol->IsTargetting()) << "aiming starts by itself when shown";
  Rig()->StopWeaponTargetting();
  EXPECT_FALSE(pistol->IsTargetting());
  Rig()->StartWeaponTargetting();
  EXPECT_TRUE(pistol->IsTargetting());
}

// A living character keeps its always-shown object through every hide; once dead it loses it.
TEST_F(WeaponEventsTest, AnAlwaysShownObjectStaysUntilItsCharacterDies) {
  struct Case {
    const char* name;
    bool alive, hideAll;
    bool shown;
  };
  CharacterWeaponVisibility* slots = Slots();
  slots->_alwaysShowWeaponType = WeaponType::CoffeeMug;
  for (const Case c : {Case{"alive, one", true, false, true}, Case{"alive, all", true, true, true},
                       Case{"dead, one", false, false, false}, Case{"dead, all", false, true, false}}) {
    SCOPED_TRACE(c.name);
    hero->GetHealth()->SetCurrentHealth(c.alive ? hero->GetHealth()->maxHealth : 0.0f);
    slots->ShowWeapon(WeaponType::CoffeeMug);
    if (c.hideAll) {
      slots->HideAllWeapons();
    } else {
      slots->HideWeapon(WeaponType::CoffeeMug);
    }
    EXPECT_EQ(slots->coffeeMug->gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(slots->CurrentWeapon() != nullptr, c.shown);
  }
}
}  // namespace
