#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;

// Gives a menu its first selection, so keyboard and pad players can start navigating at once.
class SelectFirstButton : public Behaviour {
  CO_OBJECT(SelectFirstButton, Behaviour)
 public:
  void Select();
  void Fields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  Ref<GameObject> _firstSelected;
  bool _selectOnEnable = false;
};
