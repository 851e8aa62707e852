#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/Ease.h"

class Transform;
class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

enum class LoopType { Restart, Yoyo };
enum class RotateMode { Fast, FastBeyond360 };

// A timed change of a value. Start values are read when the tween starts (after its delay), so a
// relative tween moves from wherever the value is then. A tween whose target is destroyed ends
// silently. Setters return the tween for chaining.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  TweenPtr SetEase(Ease e);
  TweenPtr SetUpdate(bool ignoreTimeScale);
  TweenPtr SetDelay(float seconds);
  TweenPtr SetRelative(bool relative = true);
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: for ever
  TweenPtr SetTarget(Object* target);
  TweenPtr OnComplete(std::function<void()> fn);
  TweenPtr OnUpdate(std::function<void()> fn);

  // Ends the tween; with `complete` it first jumps to the end and calls its completion.
  void Kill(bool complete = false);
  // Jumps to the end, calls the completion, ends.
  void Complete();
  void Pause() { _paused = true; }
  void Play() { _paused = false; }

  bool IsActive() const { return _active; }
  bool IsPlaying() const { return _active && !_paused; }
  bool IsComplete() const { return _completed; }
  bool IsRelative() const { return _relative; }
  float Duration() const { return _duration; }
  float Elapsed() const { return _elapsed; }
  float Delay() const { return _delay; }
  // Delay plus all loops; infinite loops count once.
  float Span() const { return _delay + _duration * static_cast<float>(_loops < 0 ? 1 : _loops); }
  Object* target() const { return _target.get(); }
  bool HasTarget() const { return _hasTarget; }
  bool ignoresTimeScale() const { return _ignoreTimeScale; }

 protected:
  explicit Tween(float duration) : _duration(duration < 0 ? 0 : duration) {}
  // Reads start values.
  virtual void Begin() {}
  // Applies eased progress (0..1, may overshoot).
  virtual void Apply(float /*progress*/) {}
  // Places the tween at `time` seconds after its delay, across loops.
  virtual void Goto(float time);
  void EnsureBegun();

 private:
  friend class Sequence;
  friend struct TweenRunner;
  // Advances by dt; returns true when finished.
  bool Advance(float dt);
  void Finish();

  float _duration;
  float _delay = 0;
  float _delayLeft = -1;  // -1 until the tween first runs
  float _elapsed = 0;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  Ease _ease = Ease::OutQuad;
  bool _ignoreTimeScale = false;
  bool _relative = false;
  bool _paused = false;
  bool _begun = false;
  bool _active = true;
  bool _completed = false;
  bool _nested = false;
  bool _hasTarget = false;
  Ref<Object> _target;
  std::function<void()> _onComplete, _onUpdate;
};

// A value tween between a getter and a setter.
template <class T>
class ValueTween : public Tween {
 public:
  ValueTween(std::function<T()> get, std::function<void(const T&)> set, T end, float duration)
      : Tween(duration), _get(std::move(get)), _set(std::move(set)), _end(end) {}

 protected:
  void Begin() override {
    _start = _get();
    _to = IsRelative() ? _start + _end : _end;
  }
  void Apply(float p) override { _set(_start + (_to - _start) * p); }

 private:
  std::function<T()> _get;
  std::function<void(const T&)> _set;
  T _end, _start{}, _to{};
};

// Tweens placed on one timeline. Nested tweens start when the timeline reaches them.
class Sequence : public Tween {
 public:
  Sequence() : Tween(0) { _ease = Ease::Linear; }
  SequencePtr Append(TweenPtr t);
  SequencePtr Join(TweenPtr t);  // starts with the last appended one
  SequencePtr Insert(float at, TweenPtr t);
  SequencePtr AppendInterval(float seconds);
  SequencePtr AppendCallback(std::function<void()> fn);
  SequencePtr InsertCallback(float at, std::function<void()> fn);

 protected:
  void Goto(float time) override;

 private:
  struct Entry {
    float at;
    TweenPtr tween;
    std::function<void()> callback;
    bool fired = false;
  };
  void Add(float at, TweenPtr t);
  std::vector<Entry> _entries;
  float _lastStart = 0;
  float _lastTime = -1;
};

namespace Tweens {
TweenPtr To(std::function<float()> get, std::function<void(const float&)> set, float end, float duration);
TweenPtr To(std::function<Vector2()> get, std::function<void(const Vector2&)> set, Vector2 end, float duration);
TweenPtr To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, Vector3 end, float duration);
TweenPtr To(std::function<Color()> get, std::function<void(const Color&)> set, Color end, float duration);
// Calls `fn` after `delay` seconds.
TweenPtr DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);

TweenPtr Scale(Transform* t, Vector3 end, float duration);
TweenPtr Scale(Transform* t, float end, float duration);
TweenPtr Move(Transform* t, Vector3 end, float duration);
TweenPtr LocalMove(Transform* t, Vector3 end, float duration);
TweenPtr LocalMoveX(Transform* t, float end, float duration);
TweenPtr LocalMoveY(Transform* t, float end, float duration);
TweenPtr LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// Scale shakes about its start value `vibrato` times and settles back; elasticity 0..1 is how far
// it swings back past the start.
TweenPtr PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenPtr PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

SequencePtr CreateSequence();

// Tweens whose target is `target`. Returns how many.
int Kill(const Object* target, bool complete = false);
int Complete(const Object* target);
void KillAll(bool complete = false);
int ActiveCount();

// Frame loop: scaled and unscaled step.
void Update(float dt, float unscaledDt);
}  // namespace Tweens
