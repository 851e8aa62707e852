#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class EffectSoundBank;
class EventSystem;
class GameObject;
class RectTransform;

// The player-count panel before the mode-select screen: it slides up into view with a bounce, and
// once a card is pressed slides away and shows the mode-select screen.
class NoPlayersScreen : public Behaviour {
  CO_OBJECT(NoPlayersScreen, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // Leaves the panel (after a tenth of a second of real time).
  void Exit();
  bool HasExited() const { return _hasExited; }
  bool IsMoving() const { return _moving; }

 private:
  Routine ExitRoutine();
  void Arrive(float y, float bounce);

  Ref<GameObject> _modeSelectScreen;
  Ref<RectTransform> _screenHolder;
  bool _hasExited = false;
  bool _moving = false;
  Ref<EffectSoundBank> _appearSound;
  Ref<EventSystem> eventSystem;
};
