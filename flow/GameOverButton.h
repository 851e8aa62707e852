#pragma once
#include <vector>

#include "core/scenes/SceneReference.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"
#include "flow/IMultiplePlayerCursorHandler.h"

class OfficeArchitype;

// A button of the end-of-run screens and the pause menu: restarts the career with the same
// archetypes, changes the career (the archetype screen resets the run), goes back to the level
// editor with the played company, or quits. One player presses it with the event system, two with
// their cursors.
class GameOverButton : public Behaviour, public IMultiplePlayerCursorHandler {
  CO_OBJECT(GameOverButton, Behaviour)
 public:
  // A cursor's press: the restart keeps both players.
  void OnClick(int playerNumber) override;
  // The button's own click, for one player; a two-player run leaves it to the cursors.
  void OnClick();
  void OnSelect(int) override {}
  void OnDeselect(int) override {}
  const SceneReference& NextScene() const { return _nextScene; }

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;

 private:
  friend struct GameOverButtonAccess;
  // Everything before the scene load; false when the button quit instead.
  bool PrepareRun(bool twoPlayers);

  bool isArchetype = false;
  SceneReference _nextScene;
  Ref<OfficeArchitype> _currentArchetype;
  Ref<OfficeArchitype> _currentSecondArchetype;
  bool isQuitButton = false;
  bool isBackToCustomEditButton = false;
  std::vector<Signal<>::Token> _tokens;
};
