#pragma once
#include <string>
#include <vector>

#include "core/scenes/SceneReference.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

class EffectSoundBank;
class GameModeScreenTransition;
class GameObject;
class Text;

// A job card of the application: the normal career, or the custom mode (the level editor), which
// stays locked until the career has opened the editor. Choosing an open card leaves through the
// mask-sphere transition for the scene of the run's player count.
class JobCard : public Behaviour {
  CO_OBJECT(JobCard, Behaviour)
 public:
  void SelectCard();
  void OnSelected();
  void OnDeselected();
  bool IsLocked() const { return _isLocked; }
  // The scene for the run's player count.
  const SceneReference& NextScene() const;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

 private:
  Ref<Text> _descriptionText;
  std::string _description;
  Ref<GameObject> _border;
  bool _isCustomModeCard = false;
  Ref<GameObject> _lockedOverlay;
  bool hasIncreased = false;
  std::vector<SceneReference> _nextScene;
  Ref<GameModeScreenTransition> _gameModeTrans;
  Ref<EffectSoundBank> _clickSound, _hoverOverSound, _noSound;
  Ref<Text> _nameText;
  std::string _name;
  bool _isLocked = false;
  std::vector<Signal<>::Token> _tokens;
};
