// The shipped unlock screen after a won career: one panel per newly opened archetype and one for
// the level editor, slid through a screen width per continue press; the last press opens the
// archetype scene, and setting up closes the finished career's run.
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "progression/OfficeArchitype.h"
#include "progression/PlayerPromotion.h"
#include "progression/UnlockArchitypeUI.h"
#include "progression/UnlockManager.h"
#include "progression/UnlockScreen.h"
#include "support/KeyboardRoadTest.h"

namespace {
class UnlockScreenTest : public KeyboardRoadTest {};
}  // namespace

TEST_F(UnlockScreenTest, EveryNewUnlockHasAPanelAndEachContinueSlidesOnUntilTheLastOpensTheArchetypes) {
  Open("Title");  // the first-run defaults come first
  PlayerPrefs::SetInt(PlayerPromotion::kOverallPromoLevel, 3);
  PlayerPrefs::SetInt(PlayerPromotion::kBossesDefeated, 6);
  Open("Unlock");
  UnlockScreen* screen = FindObjectOfType<UnlockScreen>();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->IsSetUp());
  const auto panels = FindObjectsOfType<UnlockArchitypeUI>();
  // Three promotions open the Jogger, three bosses the Slob, six bosses the level editor.
  ASSERT_GE(panels.size(), 2u);
  EXPECT_EQ(screen->NumberOfUnlocks(), static_cast<int>(panels.size()) + 1) << "the editor's panel too";
  EXPECT_TRUE(UnlockManager::Instance()->HasUnlockedCustomGame());
  for (const UnlockArchitypeUI* p : panels) EXPECT_TRUE(p->Archetype()->IsUnlocked()) << p->Archetype()->name();
  EXPECT_EQ(PlayerPromotion::Instance()->PromotionLevel(), 0) << "the finished career's run is closed";

  for (int press = 1; press < screen->NumberOfUnlocks(); press++) {
    SCOPED_TRACE(press);
    Press(KeyCode::Return);
    Run(0.7f);
    EXPECT_EQ(screen->NumberOfClicks(), press);
    EXPECT_FLOAT_EQ(screen->GetComponent<RectTransform>()->anchoredPosition().x, -UnlockScreen::kScreenWidth * press);
    EXPECT_EQ(Active(), "Unlock");
  }
  Press(KeyCode::Return);
  EXPECT_EQ(NextScene(0.5f), "Salary");
}
