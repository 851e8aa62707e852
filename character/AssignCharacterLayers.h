#pragma once
#include <vector>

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
  float dodgeTime = 0.0f;

  void StartDodging(float time);
  void StopDodging();
  void FadeOutOfExistence();

  void Start() override;
  void Update() override;

  static constexpr int kGround = 8, kPlayer = 9, kEnemy = 10, kFeet = 16, kDodging = 21;

 private:
  static void SetLayer(const std::vector<Ref<Collider>>& colliders, int layer);
  Ref<Unit> _unit;
  int _unitLayer = kEnemy;
  std::vector<Ref<Collider>> _allColliders;
  std::vector<Ref<Collider>> _footColliders;
};
