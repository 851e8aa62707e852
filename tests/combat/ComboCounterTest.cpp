// The combo counter on its label: hits counted a frame at a time, levels, the double-damage window
// and the break.
#include <gtest/gtest.h>

#include <string>

#include "combat/ComboCounter.h"
#include "combat/ComboManager.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sound/EffectSoundBank.h"
#include "support/EngineTest.h"

namespace {
// Drives a combo counter frame by frame and checks its label, level, sounds and damage multiplier.
// Hits go into a running count at once, while the shown combo, the text and the level catch up on
// the next frame, so most tests add hits, run a frame and then look. A reset clears the running
// count and the multiplier immediately, and the label again follows a frame later. The last test
// covers the manager that hands out counters by player number. The colours here are indexed by
// level, 0 to 4.
const Color kLevelColors[] = {Color(1, 1, 1, 1), Color(1, 1, 0, 1), Color(1, 0.5f, 0, 1), Color(1, 0, 0, 1),
                              Color(1, 0, 1, 1)};

class ComboCounterTest : public EngineTest {
 protected:
  ComboCounter* counter = nullptr;
  Text* label = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    Resources::UnloadAll();  // fresh banks: their last play and cooldown count in game time
    GameObject* go = GameObject::Create("Combo");
    label = go->AddComponent<Text>();
    // A rest position away from zero tells a label that returned to its place from one that was
    // put at the origin.
    go->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(60, -30));
    counter = go->AddComponent<ComboCounter>();
    counter->comboLevelColors.assign(std::begin(kLevelColors), std::end(kLevelColors));
    // The level-up list starts at level 1: its first entry sounds on reaching level 1, its fourth
    // on level 4. Level 0 has none.
    JsonFields::json sounds = {{"_comboBreakSound", "SoundBanks/ComboBreak"},
                               {"_comboLevelUpSounds",
                                {"SoundBanks/ComboLevelUp1", "SoundBanks/ComboLevelUp2", "SoundBanks/ComboLevelUp3",
                                 "SoundBanks/ComboLevelUp4"}}};
    ASSERT_TRUE(JsonFields::FromJson(sounds, *counter, "test"));
    Frame();  // its first frame
  }
  static void Frame() { FrameLoop::RunFrame(1.0f / 60); }
  static EffectSoundBank* Bank(const char* name) {
    return Resources::Load<EffectSoundBank>(std::string("SoundBanks/") + name);
  }
  // Played in the last frame (banks stay loaded between tests, their sounds do not).
  static bool Played(const char* name) {
    EffectSoundBank* bank = Bank(name);
    return bank->LastPlayedSound() && bank->LastPlayedTime() == Time::unscaledTime();
  }
  Vector2 LabelPosition() const { return label->gameObject()->GetComponent<RectTransform>()->anchoredPosition(); }
};

// The level belongs to the total, before + hits, and the sound to the step from the old level to
// the new one.
struct LevelCase {
  int before;  // hits shown already
  int hits;    // hits within the frame
  int level;
  const char* soundPlayed;  // the level-up sound of this frame, or none
};
}  // namespace

TEST_F(ComboCounterTest, HitsWithinAFrameShowAtOnceAndReachTheirLevel) {
  EXPECT_EQ(label->text(), "0");
  EXPECT_EQ(counter->ComboLevel(), 0);
  // The pairs 9 and 10, then 39 and 40, sit on either side of a level's edge. The last case goes
  // from 40 to 55 hits and stays at level 4, so no sound plays.
  const LevelCase cases[] = {{0, 9, 0, nullptr},          {0, 10, 1, "ComboLevelUp1"}, {9, 1, 1, "ComboLevelUp1"},
                             {0, 20, 2, "ComboLevelUp2"}, {0, 39, 3, "ComboLevelUp3"}, {39, 1, 4, "ComboLevelUp4"},
                             {40, 15, 4, nullptr}};
  for (const LevelCase& c : cases) {
    // Each case needs a counter at zero, so the fixture is rebuilt here and torn down at the end
    // of the pass.
    SetUp();
    counter->IncreaseComboCount(c.before);
    // Twenty frames are a third of a second, longer than the flash and shake set off by the
    // earlier hits.
    for (int i = 0; i < 20; i++) Frame();
    counter->IncreaseComboCount(c.hits);
    EXPECT_EQ(counter->CurrentCombo(), c.before) << "the shown combo waits for the frame";
    Frame();
    const int total = c.before + c.hits;
    EXPECT_EQ(counter->CurrentCombo(), total);
    EXPECT_EQ(label->text(), std::to_string(total));
    EXPECT_EQ(counter->ComboLevel(), c.level) << total;
    // All four banks are checked, so an extra sound fails as well as a missing one. The null test
    // comes first because a std::string can't be built from a null pointer.
    for (const char* bank : {"ComboLevelUp1", "ComboLevelUp2", "ComboLevelUp3", "ComboLevelUp4"})
      EXPECT_EQ(Played(bank), c.soundPlayed && std::string(c.soundPlayed) == bank) << total << " hits, " << bank;
    for (int i = 0; i < 20; i++) Frame();
    EXPECT_EQ(label->color(), kLevelColors[c.level]) << "the flash has faded to the level's colour";
    EXPECT_EQ(LabelPosition(), Vector2(60, -30)) << "back at rest";
    TearDown();
  }
}

TEST_F(ComboCounterTest, TheTenthHitFlashesAndShakesTheLabelForAFifthOfASecond) {
  counter->IncreaseComboCount(9);
  Frame();
  for (int i = 0; i < 15; i++) Frame();
  EXPECT_EQ(LabelPosition(), Vector2(60, -30)) << "level 0 only flashes";
  counter->IncreaseComboCount(1);
  Frame();
  // Level 1 is yellow with no blue, so any blue in the label comes from the flash.
  EXPECT_GT(label->color().b, kLevelColors[1].b) << "whitened";
  bool moved = false;
  // One moved frame is enough, as a shake may pass through the rest position. With the 3 frames
  // below, 13 have run since the hit's frame, just over the 12 that make a fifth of a second.
  for (int i = 0; i < 10; i++, Frame()) moved = moved || LabelPosition() != Vector2(60, -30);
  EXPECT_TRUE(moved);
  for (int i = 0; i < 3; i++) Frame();
  EXPECT_EQ(LabelPosition(), Vector2(60, -30));
  EXPECT_EQ(label->color(), kLevelColors[1]);
}

TEST_F(ComboCounterTest, AJumpOfTwoLevelsPlaysOnlyTheNewLevelsSound) {
  // At 0.2 a level takes five hits, so 10 x 0.2 = 2 skips level 1 within one frame.
  counter->comboMultiplier = 0.2f;
  counter->IncreaseComboCount(10);
  Frame();
  EXPECT_EQ(counter->ComboLevel(), 2);
  EXPECT_FALSE(Played("ComboLevelUp1"));
  EXPECT_TRUE(Played("ComboLevelUp2"));
}

TEST_F(ComboCounterTest, AResetBreaksTheCountAndClosesTheDoubleDamageWindow) {
  counter->IncreaseComboCount(5);
  Frame();
  // The window would last until the shown combo passes 8, so only the reset can close it here.
  counter->SetDoubleDamageFor(3);
  EXPECT_EQ(counter->GetDamageMultiplier(), 2);
  counter->ResetComboCount(nullptr);
  EXPECT_EQ(counter->ComboCount(), 0);
  EXPECT_EQ(counter->GetDamageMultiplier(), 1) << "closed at once";
  EXPECT_EQ(label->text(), "5") << "the label follows on the next frame";
  Frame();
  EXPECT_EQ(counter->CurrentCombo(), 0);
  EXPECT_EQ(label->text(), "0");
  // Asked again because the shown combo has now dropped to 0, which must not reopen the window.
  EXPECT_EQ(counter->GetDamageMultiplier(), 1);
}

TEST_F(ComboCounterTest, DoubleDamageLastsForTheGivenMovesOfTheShownCombo) {
  counter->IncreaseComboCount(5);
  Frame();
  // Set at a shown combo of 5, the window holds up to 5 + 2 = 7 and is over at 8.
  counter->SetDoubleDamageFor(2);
  // Each hit reads the multiplier before the label catches up, so hits 6 and 7 still count double.
  const int expected[] = {2, 2, 2, 1};  // while the shown combo is 5, 6, 7, 8
  for (int m : expected) {
    EXPECT_EQ(counter->GetDamageMultiplier(), m) << "shown combo " << counter->CurrentCombo();
    counter->IncreaseComboCount(1);
    Frame();
  }
  // The loop has left the shown combo at 9, so the window now ends when the label reaches 10.
  counter->SetDoubleDamageFor(0);
  EXPECT_EQ(counter->GetDamageMultiplier(), 2) << "0 moves: until the combo next grows";
  counter->IncreaseComboCount(1);
  EXPECT_EQ(counter->GetDamageMultiplier(), 2) << "this hit still counts double";
  Frame();
  EXPECT_EQ(counter->GetDamageMultiplier(), 1);
}

TEST_F(ComboCounterTest, OnlyABreakOfTenOrMoreIsHeard) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  for (int hits : {5, 9, 10}) {
    counter->IncreaseComboCount(hits);
    Frame();
    // No frame runs before the check, so the break has to sound inside the reset itself. The reset
    // also keeps the cases apart: if the 5 hits stayed, the next 9 would make 14 and be heard.
    counter->ResetComboCount(nullptr);
    EXPECT_EQ(Played("ComboBreak"), hits >= 10) << hits << " hits";
  }
}

// There is no fixture here, so the test resets the engine itself, before and after.
TEST(ComboManagerTest, ACounterIsReachedByPlayerNumberAndNoneOutsideTheList) {
  Engine::ResetForTests();
  auto* manager = GameObject::Create("Combos")->AddComponent<ComboManager>();
  auto* first = GameObject::Create("Combo")->AddComponent<ComboCounter>();
  manager->comboCounters = {Ref<ComboCounter>(first), Ref<ComboCounter>()};
  EXPECT_EQ(manager->Counter(0), first);
  EXPECT_EQ(manager->Counter(1), nullptr) << "a counter left out";
  // The list has two entries, so 2 is the first index past its end and -1 the first before its
  // start.
  EXPECT_EQ(manager->Counter(2), nullptr);
  EXPECT_EQ(manager->Counter(-1), nullptr);
  // The manager still holds its reference, which must read as null once the counter is destroyed.
  Object::DestroyImmediate(first->gameObject());
  EXPECT_EQ(manager->Counter(0), nullptr) << "a counter that is gone";
  Engine::ResetForTests();
}
