#pragma once
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class CharacterMovementState;

// The scene's list of states for placed office workers; the first is what a seated worker plays.
class MovementStateManager : public SingletonBehaviour<MovementStateManager> {
  CO_OBJECT(MovementStateManager, SingletonBehaviour<MovementStateManager>)
 public:
  std::vector<Ref<CharacterMovementState>> listMovement;
  void Fields(FieldVisitor& v) override;
};
