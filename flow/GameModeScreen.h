/*
 * Keeps the link to the transition, the click connection's token and an exit flag, which goes up
 * on a click even when no transition is linked.
 */
#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

class GameModeScreenTransition;

// A menu screen whose button leaves through the mask-sphere transition.
class GameModeScreen : public Behaviour {
  CO_OBJECT(GameModeScreen, Behaviour)
 public:
  void LoadNextScene();
  bool HasExited() const { return _hasExited; }
  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  Ref<GameModeScreenTransition> _transition;
  bool _hasExited = false;
  std::vector<Signal<>::Token> _tokens;
};
