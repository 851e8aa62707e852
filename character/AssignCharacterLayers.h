#pragma once
#include <vector>

#include "character/LayerMasks.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Collider;
class Unit;

// Puts a character's colliders on its faction's layer at the first frame (heroes on Player, everyone
// else on Enemy; feet keep their own layer), on the dodging layer while it dodges, and on the ground
// layer when its corpse fades.
class AssignCharacterLayers : public Behaviour {
  CO_OBJECT(AssignCharacterLayers, Behaviour)
 public:
  void StartDodging(float time);
  void StopDodging();
  void FadeOutOfExistence();

  void Start() override;
  void Update() override;

  int UnitLayer() const { return _unitLayer; }

 private:
  float dodgeTime = 0.0f;

  static void SetLayer(const std::vector<Ref<Collider>>& colliders, int layer);
  Ref<Unit> _unit;
  int _unitLayer = LayerMasks::kEnemyLayer;
  std::vector<Ref<Collider>> _allColliders;
  std::vector<Ref<Collider>> _footColliders;
};
