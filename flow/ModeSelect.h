#pragma once
#include <memory>
#include <vector>

#include "core/scenes/SceneReference.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class BoxCollider;
class CharacterMovement;
class GameModeSceneManager;
class GameObject;
class Material;
class Renderer;
class Transform;

// One mode door of the hub: a volume the players walk into, with headings and lights that show
// whether someone stands in it and whether it is locked. Every registered player inside an
// unlocked door makes it the hub's current mode. The level-editor door stays locked until the
// career has opened the editor.
class ModeSelect : public Behaviour {
  CO_OBJECT(ModeSelect, Behaviour)
 public:
  bool IsTriggered();
  // The scene for one player, or the two-player one when there is one and two are registered.
  const SceneReference& NextScene() const;
  void AddCurrentMode();
  bool IsLocked() const { return _isLocked; }
  // Whether every registered player stands inside.
  bool EveryPlayerInside() const;
  const std::vector<Ref<CharacterMovement>>& CharactersInside() const { return _charactersTryingToCollect; }

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  // The volume's test, in place of trigger callbacks: the characters whose torso is inside.
  void RefreshInside();

  std::vector<Ref<Renderer>> _lightRenders;
  // The door's lights: the renderers under this child.
  Ref<Transform> _lights;
  std::vector<std::shared_ptr<Material>> _lightMaterials;
  std::vector<Ref<GameObject>> _headingObjects;
  Ref<Transform> _useText;
  std::vector<SceneReference> _nextScene;
  std::vector<Ref<CharacterMovement>> _charactersTryingToCollect;
  Ref<GameModeSceneManager> _gameModeManager;
  Ref<BoxCollider> _volume;
  bool _isLocked = false;
  bool _isStartUpMode = false;
};
