#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class Transform;

// What the current state of a layer is doing.
struct AnimatorStateInfo {
  // Time played over the clip's length; it keeps growing past 1 (the whole part counts loops).
  float normalizedTime = 0.0f;
  // The clip's length in seconds; 0 when nothing plays.
  float length = 0.0f;
};

// Plays a controller's states by name on the skeleton under its object (bones are the scene
// objects below it, found by name depth first) and fires clip events into the
// AnimationEventReceiver components on its object. Advanced once per frame in the animation
// phase with scaled time × speed; physics steps read the pose it wrote last.
class Animator : public Behaviour {
  CO_OBJECT(Animator, Behaviour)
 public:
  Animator();
  ~Animator() override;

  // The controller by asset path, and the speed, both through their setters.
  void Fields(FieldVisitor& v) override;

  const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }
  // Stops the current state; the skeleton keeps its pose until the next play.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // Plays a state on layer 0 (or -1, the same). Without a start time a state that already plays
  // continues; with one it restarts at that normalised time. An empty name plays nothing; an
  // unknown name is logged once and changes nothing.
  void Play(const std::string& stateName, int layer = -1);
  void Play(const std::string& stateName, int layer, float normalizedTime);
  // Stops the current state where it is: the skeleton holds its present pose and no events fire
  // until the next play.
  void Stop();

  float speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  // Name of the state playing, empty when none.
  const std::string& currentStateName() const { return _stateName; }

  // The first bone of that name under this object, depth first; null when none.
  Transform* FindBone(const std::string& boneName);
  // A bone's local rotation and position when the skeleton was bound (at rest).
  Quaternion GetRestLocalRotation(const std::string& boneName);
  Vector3 GetRestLocalPosition(const std::string& boneName);
  // Reads the skeleton again and takes its present pose as the rest pose (after rebuilding it).
  void Rebind();

  // Advances by `deltaTime` scaled seconds × speed, writes the pose and fires the events passed.
  // The animation phase calls it once per frame; tools call it directly.
  void Evaluate(float deltaTime);

  // The animation phase: every active, enabled animator, in the order they were enabled.
  static void UpdateAll();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Bone {
    std::string name;
    Ref<Transform> transform;
    Quaternion restRotation;
    Vector3 restPosition;
    bool animated = false;  // some clip of the controller moves it
  };

  void EnsureBound();
  int BoneIndex(const std::string& name);
  void Start(const AnimatorController::State& state, float normalizedTime);
  void WritePose();
  void FireEvents(double from, double to);
  // False when the animator was destroyed by a handler.
  bool Dispatch(const AnimationEvent& e);
  void MarkAnimatedBones();

  std::shared_ptr<const AnimatorController> _controller;
  std::shared_ptr<const AnimationClip> _clip;
  std::string _stateName;
  float _stateSpeed = 1.0f;
  float _speed = 1.0f;
  double _time = 0.0;            // seconds into the state, not wrapped
  unsigned _generation = 0;      // bumped on every (re)start
  std::vector<int> _trackBones;  // clip track -> bone index, -1 when the bone is missing
  int _rootBone = -1;            // moved by the clip's root offset
  std::vector<Bone> _bones;
  bool _bound = false;
  bool _listed = false;
  size_t _slot = 0;  // in the enabled list while listed
  void Unlist();
};
