// Two players' cursors share a count per element: the element hears one selection per cursor, but
// its deselection only when the last cursor leaves; a stale entry does no harm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "flow/IMultiplePlayerCursorHandler.h"
#include "flow/IndividualPlayerUIController.h"
#include "support/EngineTest.h"

namespace {
class CardLog : public Behaviour, public IMultiplePlayerCursorHandler {
  CO_OBJECT(CardLog, Behaviour)
 public:
  std::vector<std::string> events;
  void OnSelect(int p) override { events.push_back("select " + std::to_string(p)); }
  void OnDeselect(int p) override { events.push_back("deselect " + std::to_string(p)); }
  void OnClick(int p) override { events.push_back("click " + std::to_string(p)); }
};
CO_REGISTER(CardLog, Behaviour) {}

class IndividualPlayerUIControllerTest : public EngineTest {
 protected:
  static Selectable* Card(const char* name, GameObject* parent) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->AddComponent<CardLog>();
    return go->AddComponent<Selectable>();
  }
  static IndividualPlayerUIController* Controller(int player) {
    auto* c = GameObject::Create("_Player " + std::to_string(player) + " UI Controller")
                  ->AddComponent<IndividualPlayerUIController>();
    c->Setup(player);
    return c;
  }
  static std::vector<std::string>& Log(Selectable* s) { return s->GetComponent<CardLog>()->events; }
};

TEST_F(IndividualPlayerUIControllerTest, ACardStaysSelectedUntilTheLastCursorLeaves) {
  GameObject* row = GameObject::Create("Row");
  Selectable* a = Card("A", row);
  Selectable* b = Card("B", row);
  IndividualPlayerUIController* one = Controller(0);
  IndividualPlayerUIController* two = Controller(1);
  one->Select(a);
  two->Select(a);
  EXPECT_EQ(IndividualPlayerUIController::SelectionCount(a), 2);
  EXPECT_EQ(Log(a), (std::vector<std::string>{"select 0", "select 1"}));
  one->Select(b);
  EXPECT_EQ(IndividualPlayerUIController::SelectionCount(a), 1);
  EXPECT_EQ(Log(a).size(), 2u) << "the second cursor still rests on it";
  two->Select(b);
  EXPECT_EQ(Log(a).back(), "deselect 1");
  EXPECT_EQ(IndividualPlayerUIController::SelectionCount(a), 0);
  EXPECT_EQ(IndividualPlayerUIController::SelectionCount(b), 2);
}

TEST_F(IndividualPlayerUIControllerTest, AStaleEntryAndAForeignTargetAreHarmless) {
  GameObject* row = GameObject::Create("Row");
  Selectable* a = Card("A", row);
  Selectable* outside = Card("Outside", nullptr);
  IndividualPlayerUIController* one = Controller(0);
  one->Select(a);
  // The shared counts outlive scenes; a reset between them leaves this cursor's entry gone.
  IndividualPlayerUIController::ResetStatics();
  one->DeselectCurrentSelection();
  EXPECT_EQ(Log(a).back(), "deselect 0");
  EXPECT_EQ(IndividualPlayerUIController::SelectionCount(a), 0);
  one->DeselectCurrentSelection();  // again: no count below zero, no second entry
  EXPECT_EQ(IndividualPlayerUIController::SelectionCount(a), 0);
  one->SetFocus(nullptr, nullptr);  // no template ever given: logged, nothing selected
  one->Select(a);
  // Restricted to the row, the cursor refuses an element outside it.
  one->SetFocus(nullptr, a, row->transform());
  one->Select(outside);
  EXPECT_EQ(one->CurrentSelection(), a);
  EXPECT_TRUE(Log(outside).empty());
}
}  // namespace
