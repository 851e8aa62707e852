#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "engine/ui/EventHandlers.h"

class AnimGlyphs;
class MeshRenderer;

// Pointer feedback of a button made of meshes in the scene: grey and wobbling while hovered, a green
// flash when pressed, white when left. What a click does belongs to other components.
class Button3D : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerStayHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler {
  CO_OBJECT(Button3D, Behaviour)
 public:
  void SetColour(Color colour);
  bool IsBeingClicked() const { return _isBeingClicked; }

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerStay(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void SetAmplitude(float amp);
  Routine OnMouseEnterRoutine();
  Routine OnMouseOverRoutine();
  Routine OnMouseExitRoutine();
  Routine OnMouseDownRoutine();

  std::vector<Ref<MeshRenderer>> _buttonRenderers;
  Ref<AnimGlyphs> _animGlyphs;
  Color downColour = Color(0, 1, 0, 1);
  Color enterColour = Color(0.5f, 0.5f, 0.5f, 1);
  Color defaultColour = Color(1, 1, 1, 1);
  RoutineHandle _onMouseEnterRoutine, _onMouseExitRoutine, _onMouseDownRoutine, _onMouseOverRoutine;
  bool _isBeingClicked = false;
};
