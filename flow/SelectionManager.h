#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class EventSystem;

// Keeps a menu navigable by pad and keys: when a click on empty space (or a closed panel) leaves
// nothing selected, the menu item selected last is selected again.
class SelectionManager : public SingletonBehaviour<SelectionManager> {
  CO_OBJECT(SelectionManager, SingletonBehaviour<SelectionManager>)
 public:
  // Written by the menu cards as they are selected.
  Ref<GameObject> lastSelectedObject;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  Ref<EventSystem> _eventSystem;
};
