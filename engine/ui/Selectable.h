#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/math/ColorBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

class Graphic;
class RectTransform;

enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

class Selectable;
// How the keys and the pad move the selection away from a selectable.
struct Navigation {
  NavigationMode mode = NavigationMode::Automatic;
  // Automatic modes: running off one end comes back at the other.
  bool wrapAround = false;
  Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
  void Fields(FieldVisitor& v);
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Something the player can select: a colour tint per state on its target graphic, navigation to
// its neighbours, and select, deselect, submit and click events.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
  CO_OBJECT(Selectable, Behaviour)
 public:
  Selectable();
  bool interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }
  // Interactable here and in every canvas group above, and active.
  bool IsInteractable() const;
  Navigation navigation;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;

  Signal<>& onSelect() { return _onSelect; }
  Signal<>& onDeselect() { return _onDeselect; }
  // A completed click with the button that made it (primary or secondary).
  Signal<PointerButton>& onPointerClick() { return _onPointerClick; }

  SelectionState currentSelectionState() const;
  bool IsHighlighted() const { return _pointerInside; }
  bool IsPressed() const { return _pointerDown && _pointerInside; }

  // The neighbour in that direction (explicit link or the nearest by geometry), skipping ones
  // that cannot be selected; nullptr when none.
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  // By geometry, along a screen direction.
  Selectable* FindSelectable(Vector2 direction) const;
  // Makes this the event system's selection.
  void Select();

  RectTransform* rectTransform() const;
  void Fields(FieldVisitor& v) override;
  // Active selectables, in enable order.
  static const std::vector<Selectable*>& allSelectables();

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void OnMove(AxisEventData& e) override;

  // Applies the state's tint to the target graphic (the canvas draw calls it each frame).
  void ApplyTransition();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Moves the selection (sliders take left and right for themselves).
  void Navigate(AxisEventData& e, Selectable* target);
  Signal<PointerButton> _onPointerClick;

 private:
  Selectable* Follow(MoveDirection dir) const;
  bool _interactable = true;
  bool _pointerInside = false;
  bool _pointerDown = false;
  bool _selected = false;
  Signal<> _onSelect, _onDeselect;
};

// True when a selection may land on `s` (alive, active, interactable, navigable).
bool IsNavigable(const Selectable* s);
