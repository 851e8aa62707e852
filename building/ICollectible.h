#pragma once

class CharacterMovement;

// Everything a hero collects by standing near it: elevator entries, triggers, doors, presents.
class ICollectible {
 public:
  virtual ~ICollectible() = default;
  // The reach along x, in metres.
  virtual float CollectRange() = 0;
  virtual bool ImmediatelyCollect() = 0;
  virtual bool ReadyForCollection() = 0;
  virtual void AddToListOfCollectingCharacters(CharacterMovement* character) = 0;
  virtual void RemoveFromListOfCollectingCharacters(CharacterMovement* character) = 0;
  virtual void Collect(CharacterMovement* character) = 0;
};
