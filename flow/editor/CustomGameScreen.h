#pragma once
#include "building/CustomGameData.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CanvasGroup;
class GameObject;

// One screen of the level editor (the company list, a tab, the pause menu, a popup or dialog):
// exactly one has interaction at a time, and while it has, the selection never gets lost to a
// click on empty space.
class CustomGameScreen : public Behaviour {
  CO_OBJECT(CustomGameScreen, Behaviour)
 public:
  void Awake() override;
  void Update() override;
  virtual void Setup(CustomGameData* customGameData) { _customGameData = customGameData; }
  // The first selectable element among the children.
  virtual GameObject* FindFirstSelectedObject();
  // The editor's pause menu, unless a screen has its own use for Escape.
  virtual void OnEscapePressed();

  void DisableInteraction();
  void EnableInteraction();
  bool IsInteractable() const;
  CustomGameData* GetCustomGameData() const { return _customGameData; }

 protected:
  // The record is saved after every change a screen makes.
  void Save() const;
  void Select(GameObject* go);

 private:
  Ref<CanvasGroup> _canvasGroup;
  Ref<GameObject> _lastSelectedObject;
  // The company's record, owned by the editor's set-up.
  CustomGameData* _customGameData = nullptr;
};
