// The first career's nightmare: the archetype screen leads into it until it has been lived through,
// then straight to the run; the story's last page skips the application and Escape leaves the story
// once it has. The friend's name shows on a sign in the world for a few seconds of play near it.
#include <functional>

#include "engine/platform/PlayerPrefs.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "flow/FriendsNameText.h"
#include "progression/ArchetypeCard.h"
#include "progression/ArchetypeManager.h"
#include "progression/NightmareLevel.h"
#include "progression/OfficeArchitype.h"
#include "progression/PlayerPromotion.h"
#include "support/KeyboardRoadTest.h"

namespace {
class NightmareRoadTest : public KeyboardRoadTest {
 protected:
  static int Seen() { return PlayerPrefs::GetInt(OfficeArchitype::kHasBeenThroughNightmare); }
  // The first-run defaults come first (they clear the store), and leaving a nightmare marks it
  // seen: the flag is set after both.
  static void Fresh(const std::function<void()>& set) {
    Open("Title");
    PlayerPrefs::DeleteKey(OfficeArchitype::kHasBeenThroughNightmare);
    set();
  }
  // The first salary, then the open First Day card.
  static void ChooseFirstDay() {
    Press(KeyCode::Return);
    Run(1.0f);
    for (const auto& go : ArchetypeManager::Instance()->CardObjects())
      if (go && go->GetComponent<ArchetypeCard>()->Archetype()->name() == "First Day")
        EventSystem::current()->SetSelectedGameObject(go.get());
    Run(0.1f);
    Press(KeyCode::Return);
  }
};

TEST_F(NightmareRoadTest, TheNightmareComesUntilItHasBeenSeenThenTheRoadGoesStraightToWork) {
  struct Case {
    const char* flag;
    std::function<void()> set;
    const char* afterArchetypes;
    const char* afterStory;
    const char* escapeInStory;
  };
  const Case cases[] = {
      {"missing", [] {}, "Nightmare", "Job", "Story"},
      {"0", [] { PlayerPrefs::SetInt(OfficeArchitype::kHasBeenThroughNightmare, 0); }, "Nightmare", "Job", "Story"},
      {"1", [] { PlayerPrefs::SetInt(OfficeArchitype::kHasBeenThroughNightmare, 1); }, "Run", "Hub", "Title"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    Fresh(c.set);
    Open("Salary");
    ChooseFirstDay();
    EXPECT_EQ(NextScene(4.0f), c.afterArchetypes);
    Fresh(c.set);
    Open("Story");
    for (int i = 0; i < 3; i++) {
      Press(KeyCode::Return);
      Run(0.3f);
    }
    EXPECT_EQ(NextScene(2.0f), c.afterStory);
    Fresh(c.set);
    Open("Story");
    Press(KeyCode::Escape);
    Run(0.2f);
    EXPECT_EQ(Active(), c.escapeInStory);
  }
}

TEST_F(NightmareRoadTest, SixSecondsInTheNightmareOrLeavingItEarlyMarkItSeen) {
  Fresh([] {});
  Open("Nightmare");
  ASSERT_NE(NightmareLevel::Instance(), nullptr);
  EXPECT_EQ(Seen(), 0);
  Run(5.0f);
  EXPECT_EQ(Seen(), 0) << "five and a half seconds in";
  Run(1.0f);
  EXPECT_EQ(Seen(), 1);

  Fresh([] {});
  Open("Nightmare");
  Run(1.0f);
  ASSERT_EQ(Seen(), 0);
  Open("Title");
  EXPECT_EQ(Seen(), 1) << "left after a second and a half";
}

TEST_F(NightmareRoadTest, TheFriendsNameShowsInCapitalsForSevenSecondsOfPlayNearIt) {
  struct Case {
    const char* typed;
    const char* saved;
    const char* shown;
  };
  const Case cases[] = {{"", "Bob", "BOB"}, {"zoë", "Bob", "ZOË"}, {"", "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Open("Title");
    PlayerPrefs::DeleteKey(PlayerPromotion::kFriendName);
    if (*c.saved) PlayerPrefs::SetString(PlayerPromotion::kFriendName, c.saved);
    FriendsNameText::friendNameText = c.typed;
    SceneManager::LoadScene("Nightmare");
    FrameLoop::RunFrame(kFrame);
    GameObject* sign = GameObject::Find("Friend Name");
    ASSERT_NE(sign, nullptr);
    // A second sign far below the heroes: they are more than a floor above it, so it stays.
    GameObject* below = GameObject::Create("Sign Below");
    below->AddComponent<TextMesh>();
    below->AddComponent<FriendsNameText>();
    below->transform()->SetPosition(Vector3(0, -10, 0));
    Run(0.5f);
    EXPECT_EQ(sign->GetComponent<TextMesh>()->text(), c.shown);
    EXPECT_EQ(below->GetComponent<TextMesh>()->text(), c.shown);
    Run(6.0f);
    EXPECT_TRUE(sign->activeSelf()) << "six and a half seconds near it";
    Run(1.0f);
    EXPECT_FALSE(sign->activeSelf());
    EXPECT_TRUE(below->activeSelf());
  }
}
}  // namespace
