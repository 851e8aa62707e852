#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class EffectSoundBank;
class Text;

// The re-roll card: three new cards for one of the re-rolls left. A re-roll is not a choice.
class ReRollCard : public Behaviour {
  CO_OBJECT(ReRollCard, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;

  void IsSelected();
  void OnSelect(int playerNumber);
  void OnDeselect(int) {}
  void OnClick(int playerNumber);
  void OnClick();
  bool CanInteract() const { return _canInteract; }

  static constexpr const char* kDescription = "Reroll for 3 new options";

 private:
  friend class UpgradeTestAccess;
  Routine Unlock();

  Ref<Text> reRollNumber;
  Ref<EffectSoundBank> rerollSound;
  bool _canInteract = false;
};
