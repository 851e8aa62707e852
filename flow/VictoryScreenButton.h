#pragma once
#include <vector>

#include "engine/base/FieldVisitor.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

class GameObject;

// Which end operation of the victory screen a choice button calls.
enum class VictoryChoice { None = 0, EndGame = 1, RaiseWage = 2, GoToGym = 3, RestructureCompany = 4 };
CO_ENUM_NAMES(VictoryChoice, {VictoryChoice::None, "None"}, {VictoryChoice::EndGame, "EndGame"},
              {VictoryChoice::RaiseWage, "RaiseWage"}, {VictoryChoice::GoToGym, "GoToGym"},
              {VictoryChoice::RestructureCompany, "RestructureCompany"});

// A victory choice: its border shows and it grows a little while selected; its click calls its end
// operation.
class VictoryScreenButton : public Behaviour, public ISelectHandler, public IDeselectHandler {
  CO_OBJECT(VictoryScreenButton, Behaviour)
 public:
  bool hasIncreased = false;
  void Hilight();
  void Unhilight();
  void OnSelect(BaseEventData&) override { Hilight(); }
  void OnDeselect(BaseEventData&) override { Unhilight(); }
  VictoryChoice Choice() const { return _choice; }
  // Calls the choice's end operation on the scene's victory screen.
  void Choose();

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;

 private:
  Ref<GameObject> _border;
  VictoryChoice _choice = VictoryChoice::None;
  std::vector<Signal<>::Token> _tokens;
};
