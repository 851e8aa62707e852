#pragma once
#include "engine/scene/Behaviour.h"

// Developer key F12: hides the interface layers from the effects camera for clean recordings, and
// shows them again.
class GIFControls : public Behaviour {
  CO_OBJECT(GIFControls, Behaviour)
 public:
  bool IsHidingUI() const { return _hideUI; }
  void Update() override;
  void Fields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  int _cullingMaskDefault = -1;
  int _cullingMaskNoUI = -1;
  bool _hideUI = false;
};
