// The HUD's indicators besides the player bars: the boss bar, shown once the hero reaches the boss's
// floor with a whole percentage and hidden a while after the boss dies, and the arrow that marks a
// co-op player fallen below the bottom of the screen.
#include <gtest/gtest.h>

#include <vector>

#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/PlayerManager.h"
#include "presentation/CameraManager.h"
#include "presentation/EnemyHealthBar.h"
#include "presentation/HealthBarAssignment.h"
#include "presentation/OffScreenIndicators.h"
#include "presentation/PlayerIndicators.h"
#include "progression/Experience.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

namespace {
class HudIndicatorsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Made first, so the manager is there before any fighter is activated.
    GameObject::Create("Units")->AddComponent<UnitManager>();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(1.0f / 60.0f);
  }
  // A bodiless fighter of `faction` at `position`; `setup` runs before its creation hooks.
  template <class F>
  static Unit* Fighter(FactionType faction, Vector3 position, float hp, F setup) {
    GameObject* g = GameObject::Create("Fighter");
    // Inactive while it is put together: position, faction, health and whatever `setup` adds are
    // all there when the object is switched on at the end.
    g->SetActive(false);
    g->transform()->SetPosition(position);
    Unit* u = g->AddComponent<Unit>();
    u->AssignNewFaction(faction, 0.0f);
    g->AddComponent<Health>()->maxHealth = hp;
    g->AddComponent<CharacterMovement>();
    setup(*g);
    g->SetActive(true);
    return u;
  }
  // For fighters that need no extra components: the setup passed on does nothing.
  static Unit* Fighter(FactionType faction, Vector3 position, float hp = 10) {
    return Fighter(faction, position, hp, [](GameObject&) {});
  }
};

TEST_F(HudIndicatorsTest, TheBossBarShowsOnTheBossFloorAndGoesTwoSecondsAfterTheBoss) {
  // The experience bar steps down out of the boss bar's way from where its layout put it.
  GameObject* xp = GameObject::Create("Experience");
  // Switched off until xpBarBack is authored, so that Experience wakes with the bar it has to
  // move.
  xp->SetActive(false);
  GameObject* xpBar = GameObject::Create("Experience Bar");
  RectTransform* xpRect = xpBar->AddComponent<RectTransform>();
  // The resting place. While the boss bar is shown the experience bar stands 180 lower, at -214,
  // with x unchanged, and it must come back to exactly this point.
  xpRect->SetAnchoredPosition(Vector2(40, -34));
  Author(*xp->AddComponent<Experience>(), "xpBarBack", xpBar->AddComponent<Image>());
  xp->SetActive(true);

  GameObject* bar = GameObject::Create("Boss Bar");
  bar->SetActive(false);
  // The boss bar is shown and hidden through this child. The component sits on the parent, which
  // stays active, so it keeps running while nothing is visible and can still notice the hero's
  // arrival.
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetParent(bar->transform());
  GameObject* fill = GameObject::Create("Fill");
  fill->transform()->SetParent(holder->transform());
  Text* percent = GameObject::Create("Percent")->AddComponent<Text>();
  percent->transform()->SetParent(holder->transform());
  EnemyHealthBar* boss_bar = bar->AddComponent<EnemyHealthBar>();
  Author(*boss_bar, "barHolder", holder);
  Author(*boss_bar, "barFill", fill->transform());
  Author(*boss_bar, "textHP", percent);
  bar->SetActive(true);

  // Four units below the boss, which stands at 4.5. Later the hero is moved to that same height,
  // still 3 units to the side, so it is the height that brings the bar up.
  Unit* hero = Fighter(FactionType::Hero, Vector3(0, 0.5f, 0));
  Unit* boss = Fighter(FactionType::Enemy, Vector3(3, 4.5f, 0), 12,
                       [](GameObject& g) { g.AddComponent<HealthBarAssignment>(); });
  Frames(10);
  EXPECT_FALSE(holder->activeSelf()) << "the hero is a floor below the boss";

  hero->transform()->SetPosition(Vector3(0, 4.5f, 0));
  Frames(2);
  EXPECT_TRUE(holder->activeSelf()) << "the hero reached the boss's floor";
  EXPECT_EQ(percent->text(), "100%");
  EXPECT_EQ(xpRect->anchoredPosition(), Vector2(40, -214));

  // 12 - 4 leaves 8 hit points, and 8 / 12 is 66.67 percent: the text cuts it to 66, while the
  // fill's scale keeps the uncut 0.6667.
  Damage hit(nullptr, 4, DamageType::Melee);
  boss->GetHealth()->TakeDamage(hit);
  Frames(1);
  EXPECT_EQ(percent->text(), "66%") << "two thirds left, cut (not rounded) to a whole percent";
  EXPECT_NEAR(fill->transform()->localScale().x, 2.0f / 3.0f, 1e-5f);

  // More than the 8 points left, so this hit kills.
  Damage finish(nullptr, 20, DamageType::Melee);
  boss->GetHealth()->TakeDamage(finish);
  // 100 frames are 1.67 s and the 30 that follow make 2.17 s, so the two checks close in on the 2
  // s delay from both sides.
  Frames(100);
  EXPECT_TRUE(holder->activeSelf()) << "still shown 1.7 s after the boss's death";
  Frames(30);
  EXPECT_FALSE(holder->activeSelf()) << "gone 2 s after";
  EXPECT_EQ(xpRect->anchoredPosition(), Vector2(40, -34)) << "the experience bar is back";
}

TEST_F(HudIndicatorsTest, AnArrowMarksOnlyACoopPlayerBelowTheBottomEdge) {
  GameObject* view = GameObject::Create("Main Camera");
  view->SetTag("MainCamera");
  view->transform()->SetPosition(Vector3(0, 0, -10));
  Camera* camera = view->AddComponent<Camera>();
  // Taken as the vertical angle, 50 degrees seen from 10 units away reach 10 * tan(25) = 4.66
  // units down at z 0. That is why a measured bottom edge has to lie below -4.
  camera->fieldOfView = 50.0f;
  CameraManager* cameras = view->AddComponent<CameraManager>();
  GameObject::Create("Players")->AddComponent<PlayerManager>();

  GameObject* hud = GameObject::Create("HUD");
  hud->SetActive(false);
  RectTransform* hudRect = hud->AddComponent<RectTransform>();
  // The width turns a viewport x of 0 to 1 into the arrow's x: a player at 0.6 of the screen puts
  // it at 600.
  hudRect->SetSizeDelta(Vector2(1000, 500));
  GameObject* arrowObject = GameObject::Create("Arrow 2");
  RectTransform* arrow = arrowObject->AddComponent<RectTransform>();
  arrow->transform()->SetParent(hud->transform());
  arrow->SetAnchoredPosition(Vector2(0, 250));
  arrowObject->SetActive(false);
  PlayerIndicators* indicators = hud->AddComponent<PlayerIndicators>();
  // The same arrow fills both slots, so the test does not depend on which slot belongs to which
  // player.
  Author(*indicators, "indicators", std::vector<Object*>{arrow, arrow});
  hud->SetActive(true);
  // The camera manager needs a frame to measure the view before MinY is read.
  Frames(1);
  const float bottom = cameras->MinY();
  ASSERT_LT(bottom, -4.0f) << "the camera's view was measured";

  struct Case {
    const char* name;
    int players;
    // Read 0.1 higher, a body 0.5 below the edge counts as 0.4 below and one at 0.7 as 0.6 below.
    // The two co-op cases thus lie on either side of the mark where the arrow appears.
    float belowBottom;  // of the body; a fighter's position is read 0.1 above it
    bool shown;
  };
  // The lone player is much further down than the co-op player who gets an arrow, so only the
  // number of players can keep the arrow hidden.
  for (const Case c : {Case{"alone, far below", 1, 3.0f, false}, Case{"co-op, just at the edge", 2, 0.5f, false},
                       Case{"co-op, fallen below", 2, 0.7f, true}}) {
    SCOPED_TRACE(c.name);
    auto withInput = [](GameObject& g) { g.AddComponent<PlayerInput>()->SetPlayerNumber(1); };
    // The partner is there to make it a co-op game. It has no OffScreenIndicators, unlike the
    // fallen fighter.
    Unit* partner = c.players > 1 ? Fighter(FactionType::Hero, Vector3(0, 0, 0), 10, withInput) : nullptr;
    Unit* fallen = Fighter(FactionType::Hero, Vector3(2, bottom - c.belowBottom, 0), 10, [](GameObject& g) {
      g.AddComponent<PlayerInput>()->SetPlayerNumber(1);
      g.AddComponent<OffScreenIndicators>();
    });
    Frames(2);
    EXPECT_EQ(arrowObject->activeSelf(), c.shown);
    if (c.shown) {
      // The expected place comes from the camera's own projection of the body, scaled to the HUD's
      // width of 1000.
      const float x = camera->WorldToViewportPoint(Vector3(2, bottom - c.belowBottom, 0)).x * 1000.0f;
      EXPECT_NEAR(arrow->anchoredPosition().x, x, 1.0f) << "under the player's place on screen";
      EXPECT_GT(arrow->anchoredPosition().x, 500.0f) << "right of the middle, where the player is";
      EXPECT_FLOAT_EQ(arrow->anchoredPosition().y, 250.0f) << "the layout keeps its height";
    }
    // Both fighters go at once, so the next case does not count them as players, and the arrow is
    // switched off by hand so that a shown one cannot carry over.
    Object::DestroyImmediate(fallen->gameObject());
    if (partner) Object::DestroyImmediate(partner->gameObject());
    arrowObject->SetActive(false);
    Frames(1);
  }
}
}  // namespace
