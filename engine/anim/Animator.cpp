#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/HoleList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(Animator, Behaviour) {}

namespace {
// A runaway speed on a short loop must not stall the frame: at most this many cycles of events
// per evaluation.
constexpr double kMaxCyclesPerEvaluation = 64;

// Enabled animators in the order they came.
HoleList<Animator>& Live() {
  static HoleList<Animator> live;
  return live;
}

// Keeps the cycle arithmetic in range whatever speed is set (about 30 years of play).
constexpr double kMaxTime = 1e9;

using AnimationEvents::WarnOnce;

void CollectBones(Transform* t, std::vector<Transform*>& out) {
  for (auto& child : t->Children()) {
    out.push_back(child->transform());
    CollectBones(child->transform(), out);
  }
}
}  // namespace

Animator::Animator() = default;

Animator::~Animator() { Unlist(); }

void Animator::Unlist() {
  if (!_listed) return;
  Live().Remove(_slot);
  _listed = false;
}

void Animator::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Property("controller", _controller,
             [this](const std::shared_ptr<const AnimatorController>& c) { SetController(c); });
  v.Property("speed", _speed, [this](float s) { SetSpeed(s); });
}

void Animator::Awake() { EnsureBound(); }

void Animator::OnEnable() {
  if (_listed) return;
  Live().Add(this, _slot);
  _listed = true;
}

void Animator::OnDisable() { Unlist(); }

void Animator::UpdateAll() {
  const std::vector<Animator*>& live = Live().Closed([](Animator* a) -> size_t& { return a->_slot; });
  // Held by reference while they run, as one may destroy another; the list keeps its room from
  // frame to frame.
  static std::vector<Ref<Animator>> these;
  these.assign(live.begin(), live.end());
  float dt = Time::deltaTime();
  for (auto& a : these)
    if (a && a->isActiveAndEnabled()) a->Evaluate(dt);
  these.clear();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _clip.reset();
  _stateName.clear();
  _time = 0.0;
  _generation++;
  if (_bound) MarkAnimatedBones();
}

void Animator::Play(const std::string& stateName, int layer) {
  if (stateName.empty()) return;
  if (_clip && stateName == _stateName && layer <= 0) return;
  Play(stateName, layer, 0.0f);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  if (stateName.empty()) return;
  if (layer > 0) {
    WarnOnce("animator: only layer 0 exists, not layer " + std::to_string(layer));
    return;
  }
  const AnimatorController::State* state = _controller ? _controller->FindState(stateName) : nullptr;
  if (!state) {
    WarnOnce("animator '" + gameObject()->name() + "': no state '" + stateName + "'");
    return;
  }
  Start(*state, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

void Animator::Stop() {
  _clip.reset();
  _stateName.clear();
  _time = 0.0;
  _generation++;
}

void Animator::Start(const AnimatorController::State& state, float normalizedTime) {
  EnsureBound();
  _clip = state.clip;
  _stateName = state.name;
  _stateSpeed = state.speed;
  _time = std::clamp(static_cast<double>(normalizedTime) * _clip->length, 0.0, kMaxTime);
  _generation++;
  _trackBones.clear();
  for (auto& track : _clip->tracks) {
    int bone = BoneIndex(track.bone);
    if (bone < 0) WarnOnce("clip '" + _clip->name + "': no bone '" + track.bone + "' under " + gameObject()->name());
    _trackBones.push_back(bone);
  }
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int /*layer*/) const {
  AnimatorStateInfo info;
  if (!_clip) return info;
  info.length = _clip->length;
  info.normalizedTime = static_cast<float>(_time / _clip->length);
  return info;
}

void Animator::Evaluate(float deltaTime) {
  if (!_clip) return;
  EnsureBound();
  double from = _time;
  double delta = static_cast<double>(deltaTime) * _speed * _stateSpeed;
  if (!std::isfinite(delta)) delta = 0.0;
  // Playing backwards rewinds towards the start and fires nothing.
  _time = std::clamp(_time + delta, 0.0, kMaxTime);
  WritePose();
  if (delta > 0.0) FireEvents(from, _time);
}

void Animator::WritePose() {
  const AnimationClip& clip = *_clip;
  double t = clip.loop ? std::fmod(_time, static_cast<double>(clip.length)) : std::min(_time, double(clip.length));
  float ct = static_cast<float>(t);
  for (auto& b : _bones)
    if (b.animated && b.transform) b.transform->SetLocalRotation(b.restRotation);
  for (size_t i = 0; i < _trackBones.size(); i++) {
    int bi = _trackBones[i];
    if (bi < 0) continue;
    Bone& b = _bones[bi];
    if (b.transform) b.transform->SetLocalRotation(b.restRotation * clip.SampleTrack(i, ct));
  }
  if (_rootBone >= 0 && _bones[_rootBone].animated) {
    Bone& root = _bones[_rootBone];
    if (root.transform) root.transform->SetLocalPosition(root.restPosition + clip.SampleRoot(ct));
  }
}

void Animator::FireEvents(double from, double to) {
  if (_clip->events.empty()) return;
  // Events fire when the played time crosses them: from <= event time < to.
  std::shared_ptr<const AnimationClip> clip = _clip;  // a handler may replace it
  unsigned generation = _generation;
  double length = clip->length;
  double firstCycle = clip->loop ? std::floor(from / length) : 0.0;
  double lastCycle = clip->loop ? std::floor(to / length) : 0.0;
  lastCycle = std::min(lastCycle, firstCycle + (kMaxCyclesPerEvaluation - 1));
  for (double cycle = firstCycle; cycle <= lastCycle; cycle += 1.0) {
    double base = cycle * length;
    for (const AnimationEvent& e : clip->events) {
      double at = base + e.time;
      if (at < from || at >= to) continue;
      // Nothing more from a clip that was replaced, or once the animator is gone.
      if (!Dispatch(e) || _generation != generation) return;
    }
  }
}

bool Animator::Dispatch(const AnimationEvent& e) {
  Ref<Animator> self(this);
  // Handles, because a handler may destroy a receiver (or this animator) at once.
  std::vector<Ref<AnimationEventReceiver>> receivers;
  for (AnimationEventReceiver* r : gameObject()->GetComponents<AnimationEventReceiver>()) receivers.emplace_back(r);
  bool handled = false;
  for (auto& r : receivers) {
    if (!r) continue;
    if (const AnimationHandlerTable::Invoke* call = r->AnimationHandlers().Find(e.handler)) {
      handled = true;
      (*call)(*r, e);
      if (!self) return false;
    }
  }
  if (!handled) WarnOnce("animation event '" + e.handler + "' has no handler");
  return true;
}

Transform* Animator::FindBone(const std::string& boneName) {
  EnsureBound();
  int i = BoneIndex(boneName);
  return i >= 0 ? _bones[i].transform.get() : nullptr;
}

Quaternion Animator::GetRestLocalRotation(const std::string& boneName) {
  EnsureBound();
  int i = BoneIndex(boneName);
  return i >= 0 ? _bones[i].restRotation : Quaternion::identity;
}

Vector3 Animator::GetRestLocalPosition(const std::string& boneName) {
  EnsureBound();
  int i = BoneIndex(boneName);
  return i >= 0 ? _bones[i].restPosition : Vector3::zero;
}

void Animator::Rebind() {
  _bound = false;
  EnsureBound();
  if (_clip) {
    // Track bindings point into the old bone list.
    for (size_t i = 0; i < _clip->tracks.size(); i++) _trackBones[i] = BoneIndex(_clip->tracks[i].bone);
  }
}

void Animator::EnsureBound() {
  // Without a skeleton yet, keep trying: a template may add the bones after this component.
  if (_bound || transform()->childCount() == 0) return;
  _bound = true;
  _bones.clear();
  std::vector<Transform*> found;
  CollectBones(transform(), found);
  for (Transform* t : found)
    _bones.push_back(Bone{t->gameObject()->name(), Ref<Transform>(t), t->localRotation(), t->localPosition(), false});
  _rootBone = transform()->childCount() > 0 ? 0 : -1;
  MarkAnimatedBones();
}

int Animator::BoneIndex(const std::string& name) {
  // Bones are in depth-first order, so the first match is the depth-first one.
  for (size_t i = 0; i < _bones.size(); i++)
    if (_bones[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::MarkAnimatedBones() {
  // Only what the controller's clips move is written; anything else under the skeleton
  // (attachments, props) is left alone.
  for (auto& b : _bones) b.animated = false;
  if (!_controller) return;
  for (auto& state : _controller->States()) {
    for (auto& track : state.clip->tracks) {
      int i = BoneIndex(track.bone);
      if (i >= 0) _bones[i].animated = true;
    }
    if (state.clip->HasRootMotion() && _rootBone >= 0) _bones[_rootBone].animated = true;
  }
}
