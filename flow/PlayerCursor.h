#pragma once
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class IndividualPlayerUIController;
class Material;
class Transform;

// The frame drawn around the menu item a player has selected, in that player's colours. Two
// players on one item share the frame: the first player's cursor shows its left half, the
// second's its right half.
class PlayerCursor : public Behaviour {
  CO_OBJECT(PlayerCursor, Behaviour)
 public:
  IndividualPlayerUIController* PlayerUIController() const { return _playerUIController.get(); }

  // Takes the controller's colours and starts hidden.
  void Setup(IndividualPlayerUIController* playerUIController);
  // Moves onto `parent` (the newly selected item) and shows itself.
  void MoveToParent(Transform* parent);
  void ResetBorder();

  void Fields(FieldVisitor& v) override;

 private:
  // Authored on the cursor's template: a material per player number and the frame's two halves.
  std::vector<std::shared_ptr<Material>> _cursorMaterials;
  Ref<GameObject> _leftHalf, _rightHalf;
  int PlayerNumber() const;
  void ShowHalves(bool left, bool right);
  void ShowOwnHalf(bool shared);
  Ref<IndividualPlayerUIController> _playerUIController;
};
