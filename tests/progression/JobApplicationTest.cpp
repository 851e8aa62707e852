// The shipped job application: the friend's name takes eight characters and, while its field is
// focused, holds the scene's hotkeys back; a refusal after the last refusal scene ends the story.
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/ui/InputField.h"
#include "flow/QuitScreen.h"
#include "progression/JobInputField.h"
#include "progression/JobStory.h"
#include "progression/OfficeArchitype.h"
#include "progression/PlayerPromotion.h"
#include "support/KeyboardRoadTest.h"

namespace {
class JobApplicationTest : public KeyboardRoadTest {
 protected:
  // Past the offer: the application opens with the name field selected.
  InputField* OpenApplication() {
    Open("Job");
    Press(KeyCode::Return);
    Run(0.2f);
    JobInputField* job = FindObjectOfType<JobInputField>();
    return job ? job->Field() : nullptr;
  }
};
}  // namespace

TEST_F(JobApplicationTest, TheFriendNameKeepsEightCharactersAndIsSavedWhenTheEditEnds) {
  InputField* field = OpenApplication();
  ASSERT_NE(field, nullptr);
  Press(KeyCode::Return);  // focuses the field
  ASSERT_TRUE(field->isFocused());
  // What the keyboard types arrives through the field's text, as a paste would.
  field->SetText("Bartholomew");
  EXPECT_EQ(field->text(), "Bartholo");
  EXPECT_EQ(PlayerPromotion::friendsName, "Bartholo") << "kept as it is typed";
  Press(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(PlayerPrefs::GetString(PlayerPromotion::kFriendName), "Bartholo");

  // An emptied name changes nothing.
  Press(KeyCode::Return);
  field->SetText("");
  Press(KeyCode::Return);
  EXPECT_EQ(PlayerPrefs::GetString(PlayerPromotion::kFriendName), "Bartholo");
  EXPECT_EQ(PlayerPromotion::friendsName, "Bartholo");
}

TEST_F(JobApplicationTest, HotkeysAreHeldBackWhileTheNameFieldIsFocused) {
  // Escape leaves for the title once the intro has been seen (set after the first-run defaults).
  Open("Title");
  PlayerPrefs::SetInt(OfficeArchitype::kHasBeenThroughNightmare, 1);
  InputField* field = OpenApplication();
  ASSERT_NE(field, nullptr);
  Press(KeyCode::Return);
  ASSERT_TRUE(field->isFocused());
  field->SetText("Sam");
  // The restart keys and Escape, pressed into the field: nothing leaves or reloads the scene.
  Input::InjectKey(KeyCode::LeftControl, true);
  Press(KeyCode::Backspace);
  Input::InjectKey(KeyCode::LeftControl, false);
  FrameLoop::RunFrame(kFrame);
  EXPECT_EQ(FindObjectOfType<JobInputField>()->Field(), field) << "the scene was not reloaded";
  Press(KeyCode::Escape);
  EXPECT_FALSE(field->isFocused()) << "escape ends the edit";
  EXPECT_EQ(NextScene(0.5f), "Job");
  // With the field left, Escape is the scene's key again.
  Press(KeyCode::Escape);
  EXPECT_EQ(NextScene(0.5f), "Title");
}

TEST_F(JobApplicationTest, ARefusalAfterTheLastRefusalSceneEndsTheStory) {
  Open("Job");
  JobStory* story = FindObjectOfType<JobStory>();
  ASSERT_NE(story, nullptr);
  // Three refusal scenes, refused straight through without going back to the offer.
  for (int i = 0; i < 3; i++) story->SelectNo();
  EXPECT_EQ(story->CurrentNoNumber(), 3);
  EXPECT_FALSE(story->HasEnded());
  story->SelectNo();
  EXPECT_TRUE(story->HasEnded());
  EXPECT_EQ(story->CurrentNoNumber(), 3) << "no index past the scenes";
  const QuitScreen* quit = story->GetComponent<QuitScreen>();
  ASSERT_NE(quit, nullptr);
  EXPECT_TRUE(quit->enabled());
  Run(2.2f);
  EXPECT_TRUE(AppLifecycle::isQuitRequested());
}

TEST_F(JobApplicationTest, EachRefusalShowsTheNextSceneAndItsButtonLeadsBackToTheOffer) {
  Open("Job");
  GameObject* offer = GameObject::Find("Question");
  ASSERT_NE(offer, nullptr);
  for (int scene = 1; scene <= 2; scene++) {
    SCOPED_TRACE(scene);
    Press(KeyCode::RightArrow);  // from yes to no
    Press(KeyCode::Return);
    EXPECT_FALSE(offer->activeSelf());
    GameObject* refusal = GameObject::Find("No " + std::to_string(scene));
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(refusal->activeSelf());
    Press(KeyCode::Return);  // think again
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_FALSE(refusal->activeSelf());
  }
  // The last refusal scene's button ends the story itself.
  Press(KeyCode::RightArrow);
  Press(KeyCode::Return);
  ASSERT_TRUE(GameObject::Find("No 3")->activeSelf());
  Press(KeyCode::Return);
  Run(2.2f);
  EXPECT_TRUE(AppLifecycle::isQuitRequested());
}
