// The promotion menu: its reward schedule, the upgrade offer's pool, filters and draws with the
// perk cards, re-rolls, the remove and swap actions, passive cards for two players, the end of a
// mutation, and the move bar's current move and ammunition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/CustomGameManager.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/Health.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "progression/MoveUI.h"
#include "progression/MoveUIManager.h"
#include "progression/MoveUIPlacement.h"
#include "progression/MutateManager.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveUI.h"
#include "progression/PlayerPromotion.h"
#include "progression/ReRollCard.h"
#include "progression/UpgradeCard.h"
#include "progression/UpgradeManager.h"
#include "states/MoveSettings.h"
#include "states/ReloadMovementState.h"
#include "support/HeroStateTest.h"
#include "support/PromotionMenuAccess.h"
#include "support/TempDir.h"

namespace {
using Types = UpgradeCard::UpgradeCardTypes;

// Builds a menu whose parts are real but whose cards are bare templates, so a test can fix the
// pool, the rotation, the re-rolls and the owned moves and then read what was dealt. The usual
// order is Own and Offer first, then Open, Unlock and a click. Anything set after Open comes too
// late for the draw that Open makes.
class PromotionMenuTest : public HeroStateTest {
 protected:
  void SetUp() override {
    HeroStateTest::SetUp();
    GameObject* game = GameObject::Create("Menu");
    menu = game->AddComponent<PauseMenuContoller>();
    promotion = game->AddComponent<PlayerPromotion>();
    moves = game->AddComponent<MoveManager>();
    upgrades = game->AddComponent<UpgradeManager>();
    mutate = game->AddComponent<MutateManager>();
    GameObject* screen = GameObject::Create("Upgrade Screen");
    // The container for the dealt cards sits under a screen object of its own, apart from the
    // object that carries the managers.
    cards = GameObject::Create("Cards")->transform();
    cards->SetParent(screen->transform(), false);
    GameObject* card = Template("Card", Types::Move);
    std::vector<GameObject*> specials;
    // One template for each kind of perk card. Offered reports a perk card by its enum number, so
    // the expected "*N" strings in the tests depend on the enum's values and not on the order of
    // this list.
    for (Types t : {Types::FullHealth, Types::ExtraXP, Types::Purge, Types::Swap, Types::ExtraRerolls})
      specials.push_back(Template("Special", t));
    GameObject* reroll = GameObject::Create("Reroll Template");
    reroll->AddComponent<ReRollCard>();
    reroll->SetActive(false);
    filler = Move("Filler");
    // The flag marks this move as padding for a pool that is too short. It reaches the manager as
    // the filler in Author and is not part of any pool passed to Offer.
    filler->isDummyUpgrade = true;
    UpgradeTestAccess::Author(upgrades, card, specials, reroll, cards, filler);
    // The hero and the move manager share this one list, for player number 0. Tests change its
    // contents in place, so the hero sees the new moves without another assignment.
    list = moves->GetMoveListAndAssignHero(hero->GetUnit(), 0);
    hero->AssignMoveList(list);
    Frames(1);
  }
  static GameObject* Template(const std::string& name, Types type) {
    GameObject* t = GameObject::Create(name);
    UpgradeTestAccess::Type(t->AddComponent<UpgradeCard>(), type);
    // Left inactive, because it is a source for cards and not a card on offer itself.
    t->SetActive(false);
    return t;
  }
  static CharacterMovementState* Move(const std::string& name, CharacterMovementState* combined = nullptr) {
    CharacterMovementState* m = State<CharacterMovementState>(name);
    // The object's name and moveName are kept equal, so a test can compare either one with the
    // same string.
    m->moveName = name;
    m->combinedMove = Ref<CharacterMovementState>(combined);
    return m;
  }
  // Player one's moves, in order.
  void Own(const std::vector<CharacterMovementState*>& owned) {
    // Clears and refills the shared list instead of replacing it, since the hero holds the same
    // list. The hero's move index is left as it was, so a test that depends on it sets it after
    // this call.
    list->moves.clear();
    for (CharacterMovementState* m : owned) list->AddMove(m);
  }
  // What the cards on offer are: a special type's name or the move's name.
  std::vector<std::string> Offered() const {
    std::vector<std::string> out;
    for (const Ref<UpgradeCard>& c : upgrades->CurrentUpgrades()) {
      // Empty slots are skipped, so the result can be shorter than CurrentUpgrades and its
      // positions need not match that list's indices when a slot is empty.
      if (!c) continue;
      // The leading star keeps perk cards apart from moves, and the tests look only at that first
      // character. A move whose name began with a star would be taken for a perk card.
      if (c->Type() != Types::Move) out.push_back("*" + std::to_string(static_cast<int>(c->Type())));
      else out.push_back(c->MoveSet() ? c->MoveSet()->name() : "none");
    }
    return out;
  }
  void Open(int level) {
    // The level comes first, because opening the menu picks its offer from the level set at that
    // moment.
    promotion->SetPromotionLevel(level);
    menu->ToggleMenu(true);
  }
  // Past the cards' lock of half a second of real time.
  static void Unlock() { Frames(FramesFor(0.6f)); }

  PauseMenuContoller* menu = nullptr;
  PlayerPromotion* promotion = nullptr;
  MoveManager* moves = nullptr;
  UpgradeManager* upgrades = nullptr;
  MutateManager* mutate = nullptr;
  Transform* cards = nullptr;
  CharacterMovementState* filler = nullptr;
  std::shared_ptr<MoveListObject> list;
};

TEST_F(PromotionMenuTest, TheScheduleOffersUpgradesMutationsAndPassivesByLevel) {
  // One letter for each level from 0 to 24. Up to level 17 the even levels from 2 on are
  // mutations; from 18 on the pattern shifts, so level 18 is a passive and level 19 an upgrade.
  const std::string expected = "UUMPMUMPMUMPMUMPMUPUMPMUP";
  for (int level = 0; level < static_cast<int>(expected.size()); level++) {
    const PauseMenuContoller::Offer offer = PauseMenuContoller::ScheduledOffer(level);
    const char got = offer == PauseMenuContoller::Offer::Upgrade    ? 'U'
                     : offer == PauseMenuContoller::Offer::Mutation ? 'M'
                                                                    : 'P';
    EXPECT_EQ(got, expected[static_cast<size_t>(level)]) << "level " << level;
  }
  // A level below the schedule's start gives an upgrade, the same as level 0.
  EXPECT_EQ(PauseMenuContoller::ScheduledOffer(-1), PauseMenuContoller::Offer::Upgrade);
}

// One player's draw by level, rotation counter, health and the low-health card's parity: which
// perk card comes first and whether the move cards are combined moves.
TEST_F(PromotionMenuTest, TheOnePlayerDrawPlacesPerkCardsByTheRotation) {
  struct Case {
    // c is the rotation counter before the draw and count the number that decides the low-health
    // card by its parity. cAfter and countAfter are the same two after one draw.
    int level, c, count;
    float health;
    int moveCount;
    std::vector<std::string> kinds;  // "*N" special type N, "M" a move, "C" a combined move
    int cAfter, countAfter;
  };
  // The two counters move separately in these rows. The full-health card raises only count (0 to
  // 1) and leaves the rotation at 0, three specials raise only the rotation (2 to 3), a single
  // card from the rotation raises both (4 to 5 and 1 to 2), and level 0 raises neither.
  const std::vector<Case> cases = {
      {0, 0, 0, 1.0f, 3, {"M", "M", "M"}, 0, 0},
      {1, 0, 0, 0.8f, 3, {"*4", "C", "C"}, 1, 1},    // fast track, then combined moves
      {1, 0, 0, 0.4f, 3, {"*1", "M", "M"}, 0, 1},    // full health at low health
      {3, 4, 1, 0.4f, 3, {"*2", "M", "M"}, 5, 2},    // odd count: the rotation instead
      {2, 2, 0, 1.0f, 3, {"*2", "*3", "*5"}, 3, 0},  // every sixth step: three specials
      {5, 8, 0, 1.0f, 3, {"*2", "*3", "*5"}, 9, 0},
      {2, 2, 0, 1.0f, 1, {"M", "M", "*5"}, 3, 0},   // one move: nothing to remove or swap
      {19, 5, 1, 1.0f, 3, {"*3", "C", "C"}, 6, 2},  // above 17 moves are combined anyway
  };
  CharacterMovementState* combined = Move("Combined");
  std::vector<CharacterMovementState*> pool;
  // All six moves lead to the same combined move, so the name "Combined" on a card is enough to
  // tell that the upgraded form was dealt, whichever move was drawn.
  for (int i = 0; i < 6; i++) pool.push_back(Move("Move" + std::to_string(i), combined));
  UpgradeTestAccess::Offer(upgrades, pool);
  Health* health = hero->GetUnit()->GetHealth();
  for (const Case& c : cases) {
    // The same move repeated is enough, since these cases differ in how many moves are owned and
    // not in which.
    Own(std::vector<CharacterMovementState*>(static_cast<size_t>(c.moveCount), pool[0]));
    // The draw advances both counters, so they are set again for each case; otherwise a row would
    // depend on the rows before it.
    UpgradeTestAccess::Rotation(upgrades, c.c, c.count);
    health->Reset();
    // Health is a fraction of the maximum. The second and third rows differ only here: 0.8 gives
    // the fast track card, 0.4 the full-health card.
    health->SetCurrentHealth(health->maxHealth * c.health);
    promotion->SetPromotionLevel(c.level);
    upgrades->Choose3UpgradeCards(false);
    std::vector<std::string> kinds;
    for (const std::string& name : Offered()) kinds.push_back(name[0] == '*' ? name : name == "Combined" ? "C" : "M");
    EXPECT_EQ(kinds, c.kinds) << "level " << c.level << " counter " << c.c;
    EXPECT_EQ(upgrades->PassiveUpgradeCardChoiceRandomIndex(), c.cAfter) << "level " << c.level;
    EXPECT_EQ(upgrades->PassiveUpgradeCardCount(), c.countAfter) << "level " << c.level;
    upgrades->RemoveUpgradeCards();
    Frames(1);
  }
}

TEST_F(PromotionMenuTest, TwoPlayersGetMoveCardsOnlyAndTheFirstPromotionToo) {
  UpgradeTestAccess::Offer(upgrades, {Move("A"), Move("B"), Move("C"), Move("D")});
  // Counter 2 is a step that deals perk cards to a single player, so at levels 1 and 2 their
  // absence comes from the second player.
  UpgradeTestAccess::Rotation(upgrades, 2, 0);
  PlayerManager::Instance()->totalPlayers = 2;
  for (int level : {0, 1, 2}) {
    promotion->SetPromotionLevel(level);
    upgrades->Choose3UpgradeCards(false);
    for (const std::string& name : Offered()) EXPECT_NE(name[0], '*') << "level " << level;
    EXPECT_EQ(Offered().size(), 3u);
    upgrades->RemoveUpgradeCards();
  }
}

// The pool before each draw: the reload move by how many moves need ammunition, a custom game's
// exclusions by exact name, and the filler topping a short pool up to three.
TEST_F(PromotionMenuTest, ThePoolFiltersReloadsExclusionsAndTopsUpWithTheFiller) {
  auto* reload = State<ReloadMovementState>("Reload");
  CharacterMovementState* ammo = Move("Ammo");
  // Ammunition makes the move count towards the reload condition. The list holds this one object
  // as many times as the case asks, and each entry counts.
  ammo->maxAmmo = 5;
  CharacterMovementState* punch = Move("Punch");
  struct Case {
    int ammoMoves;
    bool ownReload;
    std::vector<std::string> excluded;
    std::vector<std::string> pool;
  };
  // Three moves with ammunition bring the reload move into the pool. With one reload already owned
  // it takes six: 5 keeps it out, 6 lets it in. The last two rows show that an exclusion is
  // case-sensitive, as "punch" leaves "Punch" in the pool.
  const std::vector<Case> cases = {
      {2, false, {}, {"Punch", "Filler", "Filler"}},         {3, false, {}, {"Reload", "Punch", "Filler"}},
      {5, true, {}, {"Punch", "Filler", "Filler"}},          {6, true, {}, {"Reload", "Punch", "Filler"}},
      {3, false, {"Punch"}, {"Reload", "Filler", "Filler"}}, {3, false, {"punch"}, {"Reload", "Punch", "Filler"}},
  };
  UpgradeTestAccess::Offer(upgrades, {reload, punch});
  PlayerManager::Instance()->totalPlayers = 2;  // plain draws: the pool is what is left after three
  UpgradeTestAccess::SetReRolls(upgrades, 0);
  CustomGameManager* custom = GameObject::Create("Custom")->AddComponent<CustomGameManager>();
  for (const Case& c : cases) {
    std::vector<CharacterMovementState*> owned(static_cast<size_t>(c.ammoMoves), ammo);
    if (c.ownReload) owned.push_back(reload);
    Own(owned);
    CustomGameData data;
    data.excludedMoves = c.excluded;
    // Loaded anew for each case, with an empty list too, so that an exclusion from one row does
    // not carry over to the next.
    custom->SetLoadedGame(data);
    upgrades->Choose3UpgradeCards(false);
    // In these cases the topped-up pool holds exactly three entries, so the three cards show all
    // of it. Both sides are sorted because the order of the draw is not what is tested, and
    // sorting keeps the filler's duplicates.
    std::vector<std::string> offered = Offered();
    std::sort(offered.begin(), offered.end());
    std::vector<std::string> expected = c.pool;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(offered, expected) << c.ammoMoves << " moves with ammunition";
    upgrades->RemoveUpgradeCards();
  }
}

TEST_F(PromotionMenuTest, AReRollDrawsFromWhatIsLeftAndRebuildsAShortPool) {
  std::vector<CharacterMovementState*> pool;
  // Seven moves make the pool sizes below easy to follow: 7 - 3 = 4 after opening, 4 - 3 = 1 after
  // the first re-roll. One is too few for three cards, so the second re-roll starts again from
  // seven and leaves 4.
  for (int i = 0; i < 7; i++) pool.push_back(Move("M" + std::to_string(i)));
  UpgradeTestAccess::Offer(upgrades, pool);
  Open(0);
  ASSERT_NE(upgrades->CurrentReRollCard(), nullptr);
  std::vector<std::string> first = Offered();
  EXPECT_EQ(upgrades->Pool().size(), 4u);
  Unlock();
  // The card is fetched again for each click instead of being kept in a local, so no pointer
  // outlives a draw that may replace the card.
  upgrades->CurrentReRollCard()->OnClick();
  EXPECT_EQ(upgrades->NumberOfReRolls(), 2);
  EXPECT_EQ(menu->numberOfClicks, 0) << "a re-roll is not a choice";
  for (const std::string& name : Offered())
    EXPECT_EQ(std::count(first.begin(), first.end(), name), 0) << name << " was drawn before";
  EXPECT_EQ(upgrades->Pool().size(), 1u);
  Frames(FramesFor(0.6f));
  upgrades->CurrentReRollCard()->OnClick();
  EXPECT_EQ(upgrades->Pool().size(), 4u) << "one move left: the pool was rebuilt";
  Frames(FramesFor(0.6f));
  upgrades->CurrentReRollCard()->OnClick();
  Frames(1);
  EXPECT_EQ(upgrades->NumberOfReRolls(), 0);
  EXPECT_EQ(upgrades->CurrentReRollCard(), nullptr) << "no re-rolls left, no re-roll card";
}

TEST_F(PromotionMenuTest, ExtraRerollsBringTheRerollCardBackAtTheNextDraw) {
  // Two moves are needed for the remove and swap cards to be dealt; with one, this step of the
  // rotation gives two moves and the re-roll card's perk.
  Own({Move("P"), Move("Q")});
  UpgradeTestAccess::Offer(upgrades, {Move("A"), Move("B"), Move("C")});
  UpgradeTestAccess::SetReRolls(upgrades, 0);
  UpgradeTestAccess::Rotation(upgrades, 2, 0);
  // Level 2 is scheduled as a mutation, but neither P nor Q has a combined move, so the menu falls
  // back to upgrade cards.
  Open(2);
  ASSERT_EQ(Offered(), (std::vector<std::string>{"*2", "*3", "*5"}));
  EXPECT_EQ(upgrades->CurrentReRollCard(), nullptr);
  Unlock();
  upgrades->CurrentUpgrades()[2]->OnClick();
  EXPECT_EQ(upgrades->NumberOfReRolls(), 3);
  EXPECT_TRUE(menu->IsEnding());
  // The next draw is made directly, without closing and reopening the menu. The three re-rolls
  // just gained are what make the card appear.
  upgrades->Choose3UpgradeCards(false);
  EXPECT_NE(upgrades->CurrentReRollCard(), nullptr);
}

TEST_F(PromotionMenuTest, ChoosingAMoveAppendsItAndKeepsTheCurrentMove) {
  Own({Move("P"), Move("Q"), Move("R")});
  // Index 4 over three moves means 4 % 3 = 1, which is Q. Were the index left at 4 once there are
  // four moves, 4 % 4 = 0 would play P next, so it has to be adjusted when a move is appended.
  hero->SetMoveListIndexTo(4);
  UpgradeTestAccess::Offer(upgrades, {Move("A"), Move("B"), Move("C")});
  Open(0);
  Unlock();
  UpgradeCard* card = upgrades->CurrentUpgrades()[0].get();
  CharacterMovementState* chosen = card->MoveSet();
  card->OnClick();
  ASSERT_EQ(list->MovesCount(), 4);
  EXPECT_EQ(list->moves[3].characterMovementState.get(), chosen);
  EXPECT_EQ(hero->GetCurrentMoveListIndex() % 4, 4 % 3) << "the move played next stays the same";
  EXPECT_TRUE(menu->IsEnding());
  Frames(FramesFor(0.4f));
  EXPECT_FALSE(menu->IsMenuOpen()) << "closed 0.25 s of real time after the choice";
}

// Remove and swap work on player one's moves; the last move is never removed.
TEST_F(PromotionMenuTest, PurgeRemovesAMoveButNeverTheLastOne) {
  CharacterMovementState *p = Move("P"), *q = Move("Q"), *r = Move("R");
  Own({p, q, r});
  hero->SetMoveListIndexTo(2);
  Open(0);
  upgrades->SetUpgradeScreenStates(UpgradeScreenStates::Purge);
  EXPECT_TRUE(upgrades->PurgeMove(0));
  ASSERT_EQ(list->MovesCount(), 2);
  EXPECT_EQ(list->moves[0].characterMovementState.get(), q);
  // With two moves left, index 2 wraps to 0, which is now Q.
  EXPECT_EQ(hero->GetCurrentMoveListIndex(), 2 % 2);
  EXPECT_TRUE(menu->IsEnding());

  Own({p});
  EXPECT_FALSE(upgrades->PurgeMove(0));
  EXPECT_EQ(list->MovesCount(), 1) << "the last move stays";
}

TEST_F(PromotionMenuTest, SwapExchangesTwoPickedMovesOnTheBar) {
  CharacterMovementState *p = Move("P"), *q = Move("Q"), *r = Move("R");
  Own({p, q, r});
  Open(0);
  upgrades->SetUpgradeScreenStates(UpgradeScreenStates::Swap);
  std::vector<MoveUI*> bar;
  Transform* row = GameObject::Create("Row")->transform();
  for (int i = 0; i < 3; i++) {
    GameObject* go = GameObject::Create("Move " + std::to_string(i));
    go->transform()->SetParent(row, false);
    go->AddComponent<Button>();
    bar.push_back(go->AddComponent<MoveUI>());
    // Each card is bound to the shared list, a position in it and player number 0, so a click acts
    // on player one's moves without a move bar manager.
    bar.back()->Setup(list, i, 0);
  }
  Frames(1);
  bar[0]->OnClick();
  EXPECT_EQ(upgrades->SwapMoves1(), nullptr) << "cards switch on half a second after the action starts";
  Unlock();
  ASSERT_TRUE(bar[0]->CanInteract());
  bar[0]->OnClick();
  // The first pick must survive this second click. If it were dropped, the click on bar[2] below
  // would only be a new first pick and nothing would be exchanged.
  bar[0]->OnClick();
  EXPECT_EQ(list->moves[0].characterMovementState.get(), p) << "clicking the first card again does nothing";
  bar[2]->OnClick();
  EXPECT_EQ(list->moves[0].characterMovementState.get(), r);
  EXPECT_EQ(list->moves[2].characterMovementState.get(), p);
  EXPECT_EQ(upgrades->upgradeScreenStates(), UpgradeScreenStates::Normal);
  EXPECT_TRUE(menu->IsEnding());
}

TEST_F(PromotionMenuTest, TheRemoveAndSwapCardsAreNotOfferedWithOneMove) {
  Own({Move("Only")});
  UpgradeTestAccess::Offer(upgrades, {Move("A"), Move("B"), Move("C"), Move("D")});
  // The same step that deals remove and swap to a player with three moves, so the single owned
  // move is what keeps them out here.
  UpgradeTestAccess::Rotation(upgrades, 2, 0);
  Open(2);
  for (const std::string& name : Offered()) {
    EXPECT_NE(name, "*2");
    EXPECT_NE(name, "*3");
  }
}

// Two players and fewer passive cards than players: the last card taken ends the menu.
TEST_F(PromotionMenuTest, TwoPlayersAndOnePassiveCardEndTheMenuWhenNoCardIsLeft) {
  PlayerManager* players = PlayerManager::Instance();
  players->totalPlayers = 2;
  // The same entry is listed twice, as only the number of choosers matters here.
  players->players.push_back(players->players.front());  // a second chooser
  menu->isMenuOpen = true;
  struct Case {
    int cards;
    // Entry i tells whether the menu should be ending after choice i. One card for two players
    // ends it at once; with two cards the first choice leaves it open.
    std::vector<bool> endsAfter;
  };
  for (const Case& c : std::vector<Case>{{1, {true}}, {2, {false, true}}}) {
    // Closes what the previous case left behind, then marks the menu open by hand. Going through
    // Open would deal a scheduled offer beside the passive cards made below.
    menu->ToggleMenu(false);
    menu->isMenuOpen = true;
    menu->numberOfClicks = 0;
    std::vector<PassiveUI*> offer;
    for (int i = 0; i < c.cards; i++) {
      PassiveUI* card = GameObject::Create("Passive")->AddComponent<PassiveUI>();
      card->SetPassive(ScriptableObject::CreateInstance<PassiveCards>());
      offer.push_back(card);
    }
    Unlock();
    for (size_t i = 0; i < offer.size(); i++) {
      ASSERT_TRUE(offer[i]->CanInteract());
      // The loop index doubles as the player number, so each choice comes from a different player.
      offer[i]->OnClick(static_cast<int>(i));
      EXPECT_EQ(menu->IsEnding(), c.endsAfter[i]) << c.cards << " cards, choice " << i;
    }
    Frames(FramesFor(0.4f));  // the menu closes
  }
}

// Mutation: each player who can mutates once; the menu ends with the last of them.
TEST_F(PromotionMenuTest, MutationEndsWhenEveryPlayerWhoCouldHasMutated) {
  CharacterMovementState* strong = Move("Strong");
  strong->maxAmmo = 8;
  CharacterMovementState* weak = Move("Weak", strong);
  Own({Move("Plain"), weak});
  // Emptied so that the 8 checked below can only come from the mutation refilling the entry to the
  // new move's maximum.
  list->moves[1].currentAmmo = 0;
  Open(2);
  ASSERT_EQ(menu->LastOffer(), PauseMenuContoller::Offer::Mutation);
  EXPECT_TRUE(mutate->isMutation);
  EXPECT_EQ(mutate->NumOfPlayerThatCanMutate(), 1);
  mutate->MutateMove(1, nullptr, 0);
  EXPECT_EQ(list->moves[1].characterMovementState.get(), strong);
  EXPECT_EQ(list->moves[1].currentAmmo, 8);
  EXPECT_FALSE(mutate->isMutation);
  EXPECT_TRUE(menu->IsEnding());
  Frames(FramesFor(0.4f));
  EXPECT_FALSE(menu->IsMenuOpen());

  // Level 4 is scheduled as a mutation too, but Strong has no combined move. LastOffer reports
  // what was really shown, which here differs from ScheduledOffer.
  Open(4);
  EXPECT_EQ(menu->LastOffer(), PauseMenuContoller::Offer::Upgrade) << "nothing left to mutate: upgrade cards";
}

TEST_F(PromotionMenuTest, WithTwoMutatingPlayersTheFirstMutationKeepsTheMenuOpen) {
  CharacterMovementState* strong = Move("Strong");
  Own({Move("Weak", strong)});
  menu->isMenuOpen = true;
  // CanMutate is more than a question: each call that returns true adds one to the players still
  // expected to mutate. An extra call would keep the menu waiting for a mutation that does not
  // come.
  EXPECT_TRUE(mutate->CanMutate(0));
  EXPECT_TRUE(mutate->CanMutate(0));  // counts as a second player who can
  mutate->MutateMove(0, nullptr, 0);
  EXPECT_TRUE(mutate->isMutation);
  EXPECT_FALSE(menu->IsEnding());
  // The list's only move is already Strong, which has no combined move, yet this call still counts
  // as the second player's turn and ends the mutation.
  mutate->MutateMove(0, nullptr, 0);
  EXPECT_FALSE(mutate->isMutation);
  EXPECT_TRUE(menu->IsEnding());
}

// Adds a move bar with a single row for player one to the menu fixture. Cards exist only once
// ResetMoveListUI has built them from the list, so tests call Own first, then the reset, then let
// frames run for the cards to update.
class MoveBarTest : public PromotionMenuTest {
 protected:
  void SetUp() override {
    PromotionMenuTest::SetUp();
    bar = GameObject::Create("Bar")->AddComponent<MoveUIManager>();
    GameObject* row = GameObject::Create("Row");
    RectTransform* rowRect = row->AddComponent<RectTransform>();
    GameObject* card = GameObject::Create("Card Template");
    card->AddComponent<RectTransform>();
    card->AddComponent<Image>();
    GameObject* ammo = GameObject::Create("Ammo");
    ammo->transform()->SetParent(card->transform(), false);
    GameObject* fill = GameObject::Create("Fill");
    fill->transform()->SetParent(ammo->transform(), false);
    fill->AddComponent<Image>();
    // The gradient runs from red at empty to green at full. Gray is the background of a resting
    // card and yellow that of player one's current move.
    MoveBarTestAccess::Author(card->AddComponent<MoveUI>(), fill->transform(), Gradient(Color::red, Color::green),
                              {Color::gray, Color::yellow, Color::cyan, Color::magenta});
    card->SetActive(false);
    MoveBarTestAccess::Author(bar, rowRect, card);
  }
  // The index is not checked, so the row must already be built and hold more than i cards.
  MoveUI* Card(int i) const { return bar->Row(0)[static_cast<size_t>(i)].get(); }
  MoveUIManager* bar = nullptr;
};

TEST_F(MoveBarTest, TheCurrentMoveIsEnlargedInThePlayersColourAsTheAttacksGoOn) {
  Own({Move("A"), Move("B"), Move("C")});
  bar->ResetMoveListUI();
  Frames(FramesFor(0.3f));
  ASSERT_EQ(bar->Row(0).size(), 3u);
  // Index 5 goes past the three cards and must light the third, as 5 % 3 = 2: the hero's index
  // keeps counting and the bar wraps it.
  for (int index : {0, 1, 2, 5}) {
    hero->SetMoveListIndexTo(index);
    Frames(1);
    for (int i = 0; i < 3; i++) {
      const bool current = i == index % 3;
      EXPECT_FLOAT_EQ(Card(i)->transform()->localScale().x, current ? MoveUI::kCurrentScale : 1.0f)
          << "index " << index << " card " << i;
      EXPECT_EQ(Card(i)->BackgroundImage()->color(), current ? Color::yellow : Color::gray);
    }
  }
  // Setting the flag alone is enough to shrink the current card, whatever the hero's index is.
  menu->isMenuOpen = true;
  Frames(1);
  for (int i = 0; i < 3; i++) EXPECT_FLOAT_EQ(Card(i)->transform()->localScale().x, 1.0f) << "menu open";
}

TEST_F(MoveBarTest, TheAmmunitionBarFillsByWhatIsLeft) {
  CharacterMovementState* gun = Move("Gun");
  gun->maxAmmo = 12;
  Own({gun, Move("Punch")});
  // What is left belongs to the list's entry, while the maximum sits on the move itself: 3 of 12
  // gives a fill of 0.25.
  list->moves[0].currentAmmo = 3;
  bar->ResetMoveListUI();
  Frames(2);
  EXPECT_TRUE(Card(0)->IsAmmoBarShown());
  EXPECT_FLOAT_EQ(Card(0)->AmmoFill(), 0.25f);
  EXPECT_EQ(Card(0)->AmmoColor(), Gradient(Color::red, Color::green).Evaluate(0.25f));
  EXPECT_FALSE(Card(1)->IsAmmoBarShown()) << "no ammunition, no bar";
  list->moves[0].currentAmmo = 12;
  // No reset this time: the card follows the entry's ammunition from frame to frame.
  Frames(1);
  EXPECT_FLOAT_EQ(Card(0)->AmmoFill(), 1.0f);
}
// With placement on, the chosen move waits in the row; left and right move it between 0 and the
// list's length, and placing it makes it the next move.
TEST_F(MoveBarTest, APlacedMoveGoesWhereThePlayerPutsItAndPlaysNext) {
  // Declared first so that the directory lasts for the whole test. Saved data is pointed at it
  // before the placement setting is switched on, which keeps the setting out of the default
  // directory.
  TempDir dir;
  ASSERT_TRUE(PersistentData::SetDataDir(dir.path()));
  GameObject::Create("Settings")->AddComponent<MoveSettings>()->CanPlaceMoves();
  ASSERT_TRUE(MoveSettings::PlacesMovesByHand());
  GameObject* placement = GameObject::Create("Placement Template");
  placement->AddComponent<MoveUIPlacement>();
  placement->SetActive(false);
  Own({Move("P"), Move("Q"), Move("R")});
  UpgradeTestAccess::Offer(upgrades, {Move("A"), Move("B"), Move("C")});
  Open(0);
  Unlock();
  UpgradeCard* card = upgrades->CurrentUpgrades()[0].get();
  // Set on the dealt card, after opening and before the click, because it is the click that puts
  // the waiting move in the row.
  UpgradeTestAccess::Placement(card, placement);
  CharacterMovementState* chosen = card->MoveSet();
  card->OnClick();
  ASSERT_EQ(MoveUIPlacement::Waiting().size(), 1u);
  MoveUIPlacement* waiting = MoveUIPlacement::Waiting().front();
  EXPECT_EQ(list->MovesCount(), 3) << "nothing is added before it is placed";
  EXPECT_FALSE(menu->IsEnding());
  EXPECT_EQ(waiting->IndexNumber(), 3);
  // Five steps are more than the row is wide, so this checks that the position stops at the ends.
  // If it wrapped over the four places, five steps right from 0 would end at 1 and not at 3.
  for (int i = 0; i < 5; i++) waiting->DecreaseIndex();
  EXPECT_EQ(waiting->IndexNumber(), 0);
  for (int i = 0; i < 5; i++) waiting->IncreaseIndex();
  EXPECT_EQ(waiting->IndexNumber(), 3);
  // From 3 to 2, so the new move lands between Q and R and the list becomes P, Q, the chosen move,
  // R.
  waiting->DecreaseIndex();
  waiting->PlaceMove();
  ASSERT_EQ(list->MovesCount(), 4);
  EXPECT_EQ(list->moves[2].characterMovementState.get(), chosen);
  EXPECT_EQ(hero->GetCurrentMoveListIndex(), 2);
  EXPECT_TRUE(menu->IsEnding());
  EXPECT_TRUE(MoveUIPlacement::Waiting().empty());
  // The preferences are closed before the data directory is switched back, and both happen before
  // the temporary directory goes out of scope.
  PlayerPrefs::Close();
  PersistentData::UseDefaultDir();
}
}  // namespace
