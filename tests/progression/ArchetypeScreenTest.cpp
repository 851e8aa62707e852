// The shipped archetype screen: a lettered card for every archetype of the unlock list, open cards
// with their names, locked ones with what unlocks them; a locked card refuses to be chosen, an open
// one is stored for the run; the secret card only after the gym's training.
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "presentation/UIShake.h"
#include "progression/ArchetypeCard.h"
#include "progression/ArchetypeManager.h"
#include "progression/GameProgressManager.h"
#include "progression/GameState.h"
#include "progression/OfficeArchitype.h"
#include "progression/PlayerPromotion.h"
#include "progression/SalaryCard.h"
#include "support/KeyboardRoadTest.h"

namespace {
class ArchetypeScreenTest : public KeyboardRoadTest {
 protected:
  // The salary screen comes first: take the first salary and let the archetype screen show.
  void OpenArchetypes() {
    Open("Salary");
    Press(KeyCode::Return);
    Run(1.0f);
    ASSERT_NE(ArchetypeManager::Instance(), nullptr);
  }
  static ArchetypeCard* Card(const std::string& archetype) {
    for (const auto& go : ArchetypeManager::Instance()->CardObjects())
      if (ArchetypeCard* c = go ? go->GetComponent<ArchetypeCard>() : nullptr; c && c->Archetype()->name() == archetype)
        return c;
    return nullptr;
  }
  static OfficeArchitype* Chosen() {
    const GameState* s = GameProgressManager::CurrentGameState();
    return s && !s->playerList.empty() ? s->playerList[0].architype.get() : nullptr;
  }
};
}  // namespace

TEST(ArchetypeLettersTest, CardsAreLetteredAToOAndEveryLaterOneP) {
  const std::pair<int, const char*> letters[] = {{0, "A"}, {1, "B"}, {14, "O"}, {15, "P"}, {16, "P"}, {21, "P"}};
  for (const auto& [index, letter] : letters) EXPECT_EQ(ArchetypeManager::ChoicePrefix(index), letter) << index;
}

TEST_F(ArchetypeScreenTest, OpenCardsShowTheirNamesAndLockedCardsWhatUnlocksThem) {
  PlayerPromotion::overallPromotionLevel = 0;
  OpenArchetypes();
  struct Case {
    const char* archetype;
    int careerPromotions;
    bool open;
    std::string name, description;
  };
  const Case cases[] = {
      {"First Day", 0, true, "K) First Day", ""},
      {"Jogger", 0, false, ArchetypeCard::kLocked, "Get 3 Promotions To Unlock"},
      {"Jogger", 2, false, ArchetypeCard::kLocked, "2 out of 3 Promotions To Unlock"},
      {"Slob", 0, false, ArchetypeCard::kLocked, "Defeat 3 bosses To Unlock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.archetype) + " with " + std::to_string(c.careerPromotions) + " promotions");
    PlayerPromotion::overallPromotionLevel = c.careerPromotions;
    ArchetypeCard* card = Card(c.archetype);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->IsUnlocked(), c.open);
    EXPECT_EQ(card->NameLine(), c.name);
    EXPECT_EQ(card->DescriptionLine(), c.open ? card->Archetype()->Description() : c.description);
  }
  EXPECT_EQ(Card("Gorvald")->ChoicePrefix(), "L") << "the list's own secret entry keeps its letter";
  EXPECT_EQ(ArchetypeManager::Instance()->CardObjects().size(), 22u) << "no secret card before the training";
}

TEST_F(ArchetypeScreenTest, ALockedCardRefusesAndShowsItsMovesAnOpenOneIsStoredAndLeaves) {
  OpenArchetypes();
  ArchetypeCard* locked = Card("Jogger");
  ASSERT_NE(locked, nullptr);
  EventSystem::current()->SetSelectedGameObject(locked->gameObject());
  Run(0.1f);
  EXPECT_EQ(ArchetypeManager::Instance()->MoveCardCount(0), locked->Archetype()->StartingMoves().size())
      << "a locked card still shows its moves";
  Press(KeyCode::Return);
  EXPECT_GT(UIShake::Instance()->rumbleShakeTime, 0.0f) << "the refusal rumbles the interface";
  Run(2.5f);
  EXPECT_EQ(Chosen(), nullptr);
  EXPECT_FALSE(ArchetypeManager::Instance()->HasExited());
  EXPECT_EQ(Active(), "Salary");

  ArchetypeCard* open = Card("First Day");
  EventSystem::current()->SetSelectedGameObject(open->gameObject());
  Run(0.1f);
  Press(KeyCode::Return);
  EXPECT_EQ(Chosen(), open->Archetype());
  EXPECT_EQ(NextScene(3.0f), "Nightmare") << "the first career dreams first";
}

TEST_F(ArchetypeScreenTest, TheSecretCardComesWithTheTrainingAndCanBeChosenLocked) {
  Open("Title");  // the first-run defaults come first
  PlayerPrefs::SetInt(OfficeArchitype::kGorvaldTrainingComplete, 1);
  OpenArchetypes();
  const auto& cards = ArchetypeManager::Instance()->CardObjects();
  ASSERT_EQ(cards.size(), 23u);
  ArchetypeCard* secret = cards.back()->GetComponent<ArchetypeCard>();
  ASSERT_TRUE(secret->Archetype()->IsSecret());
  EXPECT_FALSE(secret->Archetype()->IsUnlocked());
  EXPECT_EQ(secret->NameLine(), "?) " + secret->Archetype()->name());
  EventSystem::current()->SetSelectedGameObject(secret->gameObject());
  Run(0.1f);
  Press(KeyCode::Return);
  EXPECT_EQ(Chosen(), secret->Archetype());
}

TEST_F(ArchetypeScreenTest, TwoPlayersMoveTheirOwnCursorsWithTheirOwnKeysAndBothChoose) {
  Open("Title");  // a menu scene first: its kind outlives it
  GameProgressManager::ClearProgress();
  GameProgressManager::AddSecondPlayer(nullptr);
  OpenArchetypes();
  const GameState* state = GameProgressManager::CurrentGameState();
  ASSERT_EQ(state->NumPlayers(), 2);
  // Player one: S down to the card below the first, Space to choose it. Player two: the arrows
  // down and right twice, Return to choose.
  Press(KeyCode::S);
  Press(KeyCode::DownArrow);
  Press(KeyCode::RightArrow);
  Press(KeyCode::RightArrow);
  const auto& cards = ArchetypeManager::Instance()->CardObjects();
  ASSERT_GT(cards.size(), 10u);
  OfficeArchitype* first = cards[8]->GetComponent<ArchetypeCard>()->Archetype();
  OfficeArchitype* second = cards[10]->GetComponent<ArchetypeCard>()->Archetype();
  ASSERT_TRUE(first->IsUnlocked() && second->IsUnlocked()) << "the layout puts open cards under the keys";
  Press(KeyCode::Space);
  EXPECT_EQ(state->playerList[0].architype.get(), first);
  EXPECT_EQ(state->playerList[1].architype.get(), nullptr);
  Run(2.5f);
  EXPECT_FALSE(ArchetypeManager::Instance()->HasExited()) << "the screen waits for the second player";
  Press(KeyCode::Return);
  EXPECT_EQ(state->playerList[1].architype.get(), second);
  EXPECT_TRUE(ArchetypeManager::Instance()->HasExited());
}

// The salary screen bumps as it arrives; a salary above the minimum wage is stamped and rumbles
// the interface, and the screen it shakes is the one in view.
TEST_F(ArchetypeScreenTest, TheSalaryBumpsOnArrivalAndARejectedOfferRumblesTheScreen) {
  Open("Salary");
  UIShake* shake = UIShake::Instance();
  ASSERT_NE(shake, nullptr);
  EXPECT_FLOAT_EQ(shake->yStengthM, 1.8f) << "the arrival bump";
  Run(1.0f);
  ASSERT_LE(shake->yShakeTime, 0.0f);
  EXPECT_LE(shake->rumbleShakeTime, 0.0f) << "no rumble before a refusal";
  Press(KeyCode::RightArrow);
  Press(KeyCode::Return);
  const SalaryCard* offer = EventSystem::current()->currentSelectedGameObject()->GetComponent<SalaryCard>();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->HasFailed()) << "a salary above the minimum wage of a first career";
  EXPECT_GT(shake->rumbleShakeTime, 0.0f);
  EXPECT_FLOAT_EQ(shake->rumbleStengthM, 1.0f);
  Run(0.1f);
  EXPECT_GT(shake->Offset().sqrMagnitude(), 0.0f) << "the screen moves";
  Run(1.0f);
  EXPECT_LT(shake->Offset().magnitude(), 1.0f) << "and settles";
}
