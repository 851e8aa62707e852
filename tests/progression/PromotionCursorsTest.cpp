// Two players choose in the promotion menu with cursors of their own: each player's keys move and
// press only that player's cursor, a card taken by one player is gone for the other, whose cursor
// moves on, and the menu ends with the second choice. A purge or swap present opens the move bar
// alone, on the row of the card picked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "engine/assets/Resources.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/RectTransform.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerCursor.h"
#include "flow/PlayerManager.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "progression/MoveUI.h"
#include "progression/MoveUIManager.h"
#include "progression/PlayerPromotion.h"
#include "progression/ReRollCard.h"
#include "progression/UpgradeCard.h"
#include "progression/UpgradeManager.h"
#include "support/HeroStateTest.h"
#include "support/PromotionMenuAccess.h"

namespace {
using Types = UpgradeCard::UpgradeCardTypes;

class PromotionCursorsTest : public HeroStateTest {
 protected:
  void SetUp() override {
    HeroStateTest::SetUp();
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<EventSystem>();
    events->AddComponent<StandaloneInputModule>();
    second = Standing("Hero", 3.0f);
    ASSERT_TRUE(second);
    second->GetComponent<PlayerInput>()->SetPlayerNumber(1);
    PlayerManager* players = PlayerManager::Instance();
    players->totalPlayers = 2;
    ASSERT_EQ(players->players.size(), 2u);

    GameObject* game = GameObject::Create("Menu");
    menu = game->AddComponent<PauseMenuContoller>();
    promotion = game->AddComponent<PlayerPromotion>();
    moves = game->AddComponent<MoveManager>();
    upgrades = game->AddComponent<UpgradeManager>();
    bar = game->AddComponent<MoveUIManager>();
    // The menu's interface on a canvas, where the cursors find their neighbours.
    Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->referenceResolution = Vector2(1280, 720);
    GameObject* screen = GameObject::Create("Upgrade Screen");
    screen->AddComponent<RectTransform>();
    screen->transform()->SetParent(canvas->transform(), false);
    cards = GameObject::Create("Cards")->AddComponent<RectTransform>()->transform();
    cards->SetParent(screen->transform(), false);
    GameObject* card = GameObject::Create("Card");
    card->AddComponent<RectTransform>()->SetSizeDelta(Vector2(200, 300));
    card->AddComponent<Button>();
    card->AddComponent<UpgradeCard>();
    card->SetActive(false);
    GameObject* reroll = GameObject::Create("Reroll");
    reroll->AddComponent<RectTransform>()->SetSizeDelta(Vector2(100, 100));
    reroll->AddComponent<Button>();
    reroll->AddComponent<ReRollCard>();
    reroll->SetActive(false);
    UpgradeTestAccess::Author(upgrades, card, {}, reroll, cards, nullptr);
    GameObject* cursor = Resources::Load<GameObject>("Templates/Interface/PlayerCursor");
    ASSERT_TRUE(cursor);
    GameObject* moveCard = GameObject::Create("Move Card");
    moveCard->AddComponent<RectTransform>()->SetSizeDelta(Vector2(70, 70));
    moveCard->AddComponent<Button>();
    moveCard->AddComponent<MoveUI>();
    moveCard->SetActive(false);
    MoveBarTestAccess::Author(bar, Row("Row 0", canvas, -300), moveCard);
    MoveBarTestAccess::AuthorSecondPlayer(bar, Row("Row 1", canvas, 300), cursor);
    lists[0] = moves->GetMoveListAndAssignHero(hero->GetUnit(), 0);
    lists[1] = moves->GetMoveListAndAssignHero(second->GetUnit(), 1);
    hero->AssignMoveList(lists[0]);
    second->AssignMoveList(lists[1]);
    Frames(1);
  }
  // A row of move cards laid out side by side, at `x` from the canvas's centre.
  static RectTransform* Row(const std::string& name, Canvas* canvas, float x) {
    GameObject* row = GameObject::Create(name);
    row->transform()->SetParent(canvas->transform(), false);
    RectTransform* rt = row->AddComponent<RectTransform>();
    rt->SetSizeDelta(Vector2(500, 100));
    rt->SetAnchoredPosition(Vector2(x, -250));
    return rt;
  }
  // The move cards of every row side by side.
  void LayOutRows() {
    for (int p : {0, 1})
      for (size_t i = 0; i < bar->Row(p).size(); i++)
        bar->Row(p)[i]->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(100.0f * static_cast<float>(i), 0));
  }
  static CharacterMovementState* Move(const std::string& name) {
    CharacterMovementState* m = State<CharacterMovementState>(name);
    m->moveName = name;
    return m;
  }
  // A press and release of `key`, as the player's keyboard sends it.
  static void Tap(KeyCode key) {
    Key(key, true);
    Frames(2);
    Key(key, false);
    Frames(2);
  }
  // The cards on offer, left to right, so that the cursors can walk them.
  std::vector<UpgradeCard*> LayOut() {
    std::vector<UpgradeCard*> out;
    for (const Ref<UpgradeCard>& c : upgrades->CurrentUpgrades())
      if (c) out.push_back(c.get());
    for (size_t i = 0; i < out.size(); i++)
      out[i]->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(300.0f * static_cast<float>(i) - 300, 0));
    if (ReRollCard* r = upgrades->CurrentReRollCard())
      r->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(0, 250));
    return out;
  }
  IndividualPlayerUIController* Controller(int p) const { return bar->PlayerUIController(p); }
  std::vector<std::string> Names(int p) const {
    std::vector<std::string> out;
    for (const MoveObject& m : lists[p]->moves) out.push_back(m.characterMovementState->name());
    return out;
  }
  void Own(int p, const std::vector<CharacterMovementState*>& owned) {
    lists[p]->moves.clear();
    for (CharacterMovementState* m : owned) lists[p]->AddMove(m);
  }

  CharacterMovement* second = nullptr;
  PauseMenuContoller* menu = nullptr;
  PlayerPromotion* promotion = nullptr;
  MoveManager* moves = nullptr;
  UpgradeManager* upgrades = nullptr;
  MoveUIManager* bar = nullptr;
  Transform* cards = nullptr;
  std::shared_ptr<MoveListObject> lists[2];
};

TEST_F(PromotionCursorsTest, EachPlayerTakesACardWithTheirOwnCursor) {
  UpgradeTestAccess::Offer(upgrades, {Move("A"), Move("B"), Move("C"), Move("D"), Move("E")});
  Own(0, {Move("Punch0")});
  Own(1, {Move("Punch1")});
  promotion->SetPromotionLevel(0);
  menu->ToggleMenu(true);
  // Two players: a controller each, and the event system's shared module is gone.
  ASSERT_TRUE(Controller(0) && Controller(1));
  EXPECT_EQ(Controller(1)->gameObject()->name(), "_Player 1 UI Controller");
  Frames(1);
  EXPECT_TRUE(EventSystem::current()->gameObject()->GetComponents<StandaloneInputModule>().empty());
  std::vector<UpgradeCard*> offer = LayOut();
  ASSERT_EQ(offer.size(), 3u);
  const std::string first = offer[0]->MoveSet()->name(), third = offer[2]->MoveSet()->name();
  // Both cursors start on the first card, which counts them both.
  for (int p : {0, 1}) {
    ASSERT_TRUE(Controller(p)->Cursor()) << "player " << p;
    EXPECT_EQ(Controller(p)->CurrentSelection()->gameObject(), offer[0]->gameObject());
  }
  EXPECT_EQ(IndividualPlayerUIController::SelectionCount(offer[0]->GetComponent<Selectable>()), 2);
  // Sharing the card, each cursor shows its own half of the frame, in its player's colour.
  for (int p : {0, 1}) {
    Transform* c = Controller(p)->Cursor()->transform();
    EXPECT_EQ(c->Find("Left")->gameObject()->activeSelf(), p == 0) << "player " << p;
    EXPECT_EQ(c->Find("Right")->gameObject()->activeSelf(), p == 1) << "player " << p;
    EXPECT_EQ(c->GetComponentInChildren<Image>()->material->name(), p == 0 ? "CursorPlayer1" : "CursorPlayer2");
  }
  Frames(FramesFor(0.6f));  // past the cards' lock

  // Player two takes the first card with the second player's keys.
  Tap(KeyCode::Return);
  EXPECT_EQ(Names(1), (std::vector<std::string>{"Punch1", first}));
  EXPECT_EQ(Names(0), (std::vector<std::string>{"Punch0"})) << "player one's list is untouched";
  EXPECT_FALSE(Controller(1)->Cursor()) << "the player who chose has no cursor left";
  EXPECT_FALSE(menu->IsEnding());
  ASSERT_EQ(upgrades->CurrentUpgrades().size(), 2u);
  // Player one's cursor left the taken card for the first card still on offer.
  ASSERT_TRUE(Controller(0)->Cursor());
  EXPECT_EQ(Controller(0)->CurrentSelection()->gameObject(), offer[1]->gameObject());

  // Player one walks right with the first player's keys; the arrows are player two's.
  Tap(KeyCode::RightArrow);
  EXPECT_EQ(Controller(0)->CurrentSelection()->gameObject(), offer[1]->gameObject());
  Tap(KeyCode::D);
  EXPECT_EQ(Controller(0)->CurrentSelection()->gameObject(), offer[2]->gameObject());
  Tap(KeyCode::E);
  EXPECT_EQ(Names(0), (std::vector<std::string>{"Punch0", third}));
  EXPECT_EQ(Names(1).size(), 2u);
  EXPECT_TRUE(menu->IsEnding()) << "both players have chosen";
  Frames(FramesFor(0.4f));
  EXPECT_FALSE(menu->IsMenuOpen());
  EXPECT_TRUE(upgrades->CurrentUpgrades().empty());
}

TEST_F(PromotionCursorsTest, AReRollMovesEveryCursorOntoTheNewCards) {
  UpgradeTestAccess::Offer(upgrades, {Move("A"), Move("B"), Move("C"), Move("D"), Move("E"), Move("F")});
  promotion->SetPromotionLevel(0);
  menu->ToggleMenu(true);
  LayOut();
  Frames(FramesFor(0.6f));
  ReRollCard* reroll = upgrades->CurrentReRollCard();
  ASSERT_TRUE(reroll);
  reroll->OnClick(1);
  Frames(1);
  std::vector<UpgradeCard*> offer = LayOut();
  ASSERT_EQ(offer.size(), 3u);
  for (int p : {0, 1}) {
    ASSERT_TRUE(Controller(p)->Cursor()) << "player " << p;
    EXPECT_EQ(Controller(p)->CurrentSelection()->gameObject(), offer[0]->gameObject()) << "player " << p;
    EXPECT_EQ(Controller(p)->Cursor()->transform()->parent(), offer[0]->transform());
  }
  EXPECT_EQ(IndividualPlayerUIController::SelectionCount(offer[0]->GetComponent<Selectable>()), 2);
}

// A present's remove or swap: the menu opens on the move bar alone and every cursor stays on its
// own row, so each player acts on their own moves.
TEST_F(PromotionCursorsTest, APresentsRemoveOrSwapWorksOnTheRowOfTheCardPicked) {
  CharacterMovementState* a = Move("A");
  CharacterMovementState* b = Move("B");
  CharacterMovementState* c = Move("C");
  struct Case {
    UpgradeScreenStates action;
    std::vector<std::string> one, two;
  };
  for (const Case& k : std::vector<Case>{{UpgradeScreenStates::Purge, {"A", "B"}, {"C"}},
                                         {UpgradeScreenStates::Swap, {"A", "B"}, {"C", "B"}}}) {
    Own(0, {a, b});
    Own(1, {b, c});
    bar->ResetMoveListUI();
    LayOutRows();
    Frames(1);
    ASSERT_TRUE(menu->OpenForMoveAction(k.action));
    EXPECT_TRUE(menu->IsMenuOpen());
    EXPECT_FALSE(menu->OpenForMoveAction(k.action)) << "a second present while the action is pending";
    EXPECT_EQ(upgrades->upgradeScreenStates(), k.action);
    ASSERT_TRUE(Controller(1)->Cursor());
    EXPECT_EQ(Controller(1)->CurrentSelection()->gameObject(), bar->Row(1)[0]->gameObject());
    Frames(FramesFor(0.6f));  // the move cards switch on
    // Player two picks: the first card (and, for a swap, the second) of their own row.
    Tap(KeyCode::Return);
    if (k.action == UpgradeScreenStates::Swap) {
      Tap(KeyCode::RightArrow);
      Tap(KeyCode::Return);
    }
    EXPECT_EQ(Names(0), k.one);
    EXPECT_EQ(Names(1), k.two);
    EXPECT_EQ(upgrades->upgradeScreenStates(), UpgradeScreenStates::Normal);
    Frames(FramesFor(0.4f));
    EXPECT_FALSE(menu->IsMenuOpen()) << "the action ended the menu";
  }
  // Nothing to act on: one move each.
  Own(0, {a});
  Own(1, {c});
  EXPECT_FALSE(menu->OpenForMoveAction(UpgradeScreenStates::Purge));
  EXPECT_FALSE(menu->IsMenuOpen());
}
}  // namespace
