#pragma once
#include <string>
#include <vector>

#include "building/ICollectible.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovementState;

// A practice stand: a hero who walks up to it takes its moves as the whole move list, so the next
// attack presses play them. The label above it names what it teaches.
class MoveStand : public Behaviour, public ICollectible {
  CO_OBJECT(MoveStand, Behaviour)
 public:
  std::string label;
  std::vector<Ref<CharacterMovementState>> moves;
  float collectRange = 0.8f;

  void Fields(FieldVisitor& v) override;
  void Start() override;

  float CollectRange() override { return collectRange; }
  // Taken on arrival, once per visit: walking away and back takes the moves again.
  bool ImmediatelyCollect() override { return false; }
  bool ReadyForCollection() override { return false; }
  void AddToListOfCollectingCharacters(CharacterMovement* character) override { Collect(character); }
  void RemoveFromListOfCollectingCharacters(CharacterMovement*) override {}
  void Collect(CharacterMovement* character) override;
};
