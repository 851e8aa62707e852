#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;
class Text;

// Stands in for the promotion menu's cards until they exist: while the menu is open it shows a
// panel naming the new level, and a player's submit or attack press (after a short lock), or a few
// seconds of real time, ends the menu the way a chosen card does.
class PromotionMenuPlaceholder : public Behaviour {
  CO_OBJECT(PromotionMenuPlaceholder, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;

 private:
  Ref<GameObject> _panel;
  Ref<Text> _title;
  // Real seconds before a press counts, and before the menu ends by itself.
  float _lockTime = 0.5f;
  float _closeAfter = 2.5f;

  bool _shown = false;
  bool _closing = false;
  float _openedAt = 0.0f;
};
