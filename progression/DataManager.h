#pragma once
#include "engine/base/FieldVisitor.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

enum class CurrentScence { None = 0, Menu = 1, GamePlay = 2, Pause = 3 };
CO_ENUM_NAMES(CurrentScence, {CurrentScence::None, "None"}, {CurrentScence::Menu, "Menu"},
              {CurrentScence::GamePlay, "GamePlay"}, {CurrentScence::Pause, "Pause"});

// The saved run and the kind of the current scene; a persistent object reached through `instance`.
class DataManager : public Behaviour {
  CO_OBJECT(DataManager, Behaviour)
 public:
  static inline Ref<DataManager> instance;

  CurrentScence currentScence = CurrentScence::None;
  // While set, a hero standing at a ready elevator entry rides it; cleared for a moment after a
  // hero first reaches one, so that a co-op partner has time to arrive.
  bool delayElevator = true;

  void Fields(FieldVisitor& v) override;

  // The saved hero look ("currentHero") and hit points ("currentHp") in the preference store.
  static int CurrentHero();
  static void SetCurrentHero(int hero);
  static float CurrentHP();
  static void SetCurrentHP(float hp);

  // Clears `delayElevator` and sets it again after `seconds` of real time.
  void DelayElevator(float seconds);

  // The kind of the current scene; None when no data manager exists.
  static CurrentScence SceneKind() { return instance ? instance->currentScence : CurrentScence::None; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};
