#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "flow/IMultiplePlayerCursorHandler.h"

class EffectSoundBank;
class Text;

// The re-roll card: three new cards for one of the re-rolls left. A re-roll is not a choice.
class ReRollCard : public Behaviour, public IMultiplePlayerCursorHandler {
  CO_OBJECT(ReRollCard, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;

  void IsSelected();
  void OnSelect(int playerNumber) override;
  // The last cursor left: the card shrinks back.
  void OnDeselect(int) override;
  // Re-rolls and moves every player's cursor onto the first new card.
  void OnClick(int playerNumber) override;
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
