/*
 * Turns pointer events into mesh colours and a glyph wobble. Each handler stops the running
 * coroutines before starting its own, so one reaction replaces another. `_isBeingClicked` is the
 * state they share: it holds off the hover colour while the press flash lasts.
 */
#include "flow/Button3D.h"

#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/AnimGlyphs.h"

CO_REGISTER(Button3D, Behaviour) {}

void Button3D::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_buttonRenderers", _buttonRenderers);
  v.Field("_animGlyphs", _animGlyphs);
  v.Field("downColour", downColour);
  v.Field("enterColour", enterColour);
  v.Field("defaultColour", defaultColour);
}

void Button3D::Awake() { SetAmplitude(0.0f); }

void Button3D::SetAmplitude(float amp) {
  if (_animGlyphs) _animGlyphs->SetAmplitude(amp);
}

void Button3D::SetColour(Color colour) {
  // Empty renderer slots and renderers without a material are skipped.
  for (const auto& r : _buttonRenderers)
    if (r)
      if (Material* m = r->material()) m->SetColor(colour);
}

void Button3D::OnPointerEnter(PointerEventData&) {
  StopAllCoroutines();
  SetColour(downColour);
  _onMouseEnterRoutine = StartCoroutine(OnMouseEnterRoutine());
}

void Button3D::OnPointerStay(PointerEventData&) {
  // A press owns the colour until its flash ends; without this return the next stay event would
  // stop the flash and paint it grey.
  if (_isBeingClicked) return;
  SetColour(enterColour);
  StopAllCoroutines();
  _onMouseOverRoutine = StartCoroutine(OnMouseOverRoutine());
}

// Leaving stops a press mid-flash; the press is over then too, so the next hover shows hover colours
// again (left set, the button would stay green on every later hover).
void Button3D::OnPointerExit(PointerEventData&) {
  SetAmplitude(0.0f);
  StopAllCoroutines();
  _isBeingClicked = false;
  _onMouseExitRoutine = StartCoroutine(OnMouseExitRoutine());
  SetColour(defaultColour);
}

void Button3D::OnPointerDown(PointerEventData&) {
  // Pressing again during a flash drops the old wait, so the full 0.1 seconds start over.
  StopAllCoroutines();
  _onMouseDownRoutine = StartCoroutine(OnMouseDownRoutine());
}

Routine Button3D::OnMouseEnterRoutine() {
  SetAmplitude(0.05f);
  co_yield nullptr;
  _onMouseEnterRoutine = RoutineHandle();
}

Routine Button3D::OnMouseOverRoutine() {
  co_yield nullptr;
  _onMouseOverRoutine = RoutineHandle();
}

Routine Button3D::OnMouseExitRoutine() {
  co_yield nullptr;
  _onMouseExitRoutine = RoutineHandle();
}

Routine Button3D::OnMouseDownRoutine() {
  _isBeingClicked = true;
  SetColour(downColour);
  // The flag stays set across this wait, and clearing it afterwards lets the next stay event
  // restore the hover colour.
  co_yield WaitForSeconds{0.1f};
  SetColour(defaultColour);
  _isBeingClicked = false;
  _onMouseDownRoutine = RoutineHandle();
}
