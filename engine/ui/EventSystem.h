#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class BaseInputModule;
class GameObject;

// One thing under a screen point: an interface graphic or a collider seen by a camera.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Vector3 worldPosition;
  float distance = 0;
  bool collider = false;
};

// The interface's one current selection and its input: each frame (in the Input phase) the
// first enabled input module on this object turns pointers, keys and pads into events.
class EventSystem : public Behaviour {
  CO_OBJECT(EventSystem, Behaviour)
 public:
  Ref<GameObject> firstSelectedGameObject;
  bool sendNavigationEvents = true;
  int pixelDragThreshold = 10;

  GameObject* currentSelectedGameObject() const { return _selected.get(); }
  // Deselects the old selection, then selects `go` (nullptr clears). Ignored while a selection
  // change is under way.
  void SetSelectedGameObject(GameObject* go);
  bool alreadySelecting() const { return _selecting; }

  // What is under a screen point, topmost first: overlay and camera canvases in reverse draw
  // order, then colliders.
  void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const;
  // Some pointer is over an interface graphic.
  bool IsPointerOverGameObject() const { return _pointerOverUi; }
  void SetPointerOverGameObject(bool over) { _pointerOverUi = over; }

  BaseInputModule* currentInputModule() const;
  // One frame of input handling (the frame loop's Input phase calls it on the current system).
  void Process();

  void Fields(FieldVisitor& v) override;

  // The most recently enabled event system, or nullptr.
  static EventSystem* current();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Ref<GameObject> _selected;
  bool _hadSelection = false;
  bool _selecting = false;
  bool _pointerOverUi = false;
  bool _firstDone = false;
};
