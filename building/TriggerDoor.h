#pragma once
#include <memory>
#include <vector>

#include "building/ICollectible.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;
class Material;
class Renderer;
class TextMesh;

// A door that becomes the level's exit once every enemy is down, and takes the players on to the
// next scene when used.
class TriggerDoor : public Behaviour, public ICollectible {
  CO_OBJECT(TriggerDoor, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  float CollectRange() override { return 1.2f; }
  bool ImmediatelyCollect() override { return true; }
  bool ReadyForCollection() override { return true; }
  // Immediate collectibles are never registered with.
  void AddToListOfCollectingCharacters(CharacterMovement* character) override;
  void RemoveFromListOfCollectingCharacters(CharacterMovement* character) override;
  void Collect(CharacterMovement* character) override;

  void Use();
  void Activate();
  bool IsLevelExit() const { return _isLevelExit; }

 private:
  Ref<GameObject> _activeDoor;
  bool _isLevelExit = false;
  bool _becomeExitWhenAllEnemiesDead = true;
  std::shared_ptr<Material> _materialStrongGlow;
  std::vector<Ref<Renderer>> _rendererStrongGlow;
  std::shared_ptr<Material> _materialMildGlow;
  std::vector<Ref<Renderer>> _rendererMildGlow;
  std::shared_ptr<Material> _materialTextGlow;
  Ref<TextMesh> text;
  bool _transitionStarted = false;

  void BecomeExit();
};
