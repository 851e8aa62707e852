/*
 * Animates values over time from one shared list of tweens that Tweens::Update walks once per
 * frame. Advance uses up the delay, captures the start value through Begin on the first real step,
 * and lets Goto turn elapsed time into a loop and an eased progress for Apply to write. A sequence
 * takes over the tweens added to it: they are marked nested, Update stops driving them, and
 * Sequence::Goto places them on its own timeline. Killing and finishing only set flags; Update
 * removes such tweens from the list at its end.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"

namespace {
std::vector<TweenPtr>& Active() {
  static std::vector<TweenPtr> a;
  return a;
}

// Every factory goes through here, so a tween plays from the next Update without a start call.
TweenPtr Track(TweenPtr t) {
  Active().push_back(t);
  return t;
}

// Picks the equivalent angle at most half a turn away. From 350 to 10 the difference is -340,
// which becomes 20, so the target is 370; the result may lie outside 0..360.
float ShortestTarget(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return from + d;
}
}  // namespace

struct TweenRunner {
  static bool Advance(Tween& t, float dt) { return t.Advance(dt); }
  static bool Nested(const Tween& t) { return t._nested; }
};

TweenPtr Tween::SetEase(Ease e) {
  _ease = e;
  return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
  _ignoreTimeScale = ignoreTimeScale;
  return shared_from_this();
}
TweenPtr Tween::SetDelay(float seconds) {
  _delay = std::max(0.0f, seconds);
  return shared_from_this();
}
TweenPtr Tween::SetRelative(bool relative) {
  _relative = relative;
  return shared_from_this();
}
TweenPtr Tween::SetLoops(int loops, LoopType type) {
  // A negative count loops forever; 0 is taken as a single pass.
  _loops = loops == 0 ? 1 : loops;
  _loopType = type;
  return shared_from_this();
}
TweenPtr Tween::SetTarget(Object* target) {
  _target = target;
  // Kept apart from _target so that a target destroyed later can be told from a tween that never
  // had one.
  _hasTarget = target != nullptr;
  return shared_from_this();
}
TweenPtr Tween::OnComplete(std::function<void()> fn) {
  _onComplete = std::move(fn);
  return shared_from_this();
}
TweenPtr Tween::OnUpdate(std::function<void()> fn) {
  _onUpdate = std::move(fn);
  return shared_from_this();
}

// Begin is put off until the tween first moves, after any delay, so it starts from the value at
// that moment and not from the one at creation.
void Tween::EnsureBegun() {
  if (_begun) return;
  _begun = true;
  Begin();
}

void Tween::Goto(float time) {
  // Without a length there is no progress to divide out, so the end value is applied directly.
  if (_duration <= 0) {
    Apply(1.0f);
    return;
  }
  const bool forever = _loops < 0;
  const float total = forever ? std::numeric_limits<float>::infinity() : _duration * static_cast<float>(_loops);
  int loop;
  float local;
  // The end is pinned to the last loop. With duration 2 and 3 loops, time 6 would otherwise give
  // loop 3 at local 0, the start value, instead of loop 2 at local 2.
  if (!forever && time >= total) {
    loop = _loops - 1;
    local = _duration;
  } else {
    loop = static_cast<int>(std::floor(time / _duration));
    local = time - static_cast<float>(loop) * _duration;
  }
  float t = local / _duration;
  // Odd loops run backwards: with duration 1, time 1.25 is loop 1 at 0.25, so t is 0.75. An even
  // number of loops thus ends back at the start value.
  if (_loopType == LoopType::Yoyo && (loop % 2) == 1) t = 1.0f - t;
  Apply(EaseValue(_ease, t));
}

// Returns true once the tween is over. A tween whose target has been destroyed ends here without
// another write and without OnComplete.
bool Tween::Advance(float dt) {
  if (!_active) return true;
  if (_hasTarget && !_target) {
    _active = false;
    return true;
  }
  if (_paused) return false;
  // A negative _delayLeft means the delay has not been taken up yet. It must end at exactly 0
  // below, or the delay would start over on the next call.
  if (_delayLeft < 0) _delayLeft = _delay;
  if (_delayLeft > 0) {
    _delayLeft -= dt;
    if (_delayLeft > 0) return false;
    // Time beyond the delay goes into the tween: 0.1 s left and a dt of 0.25 leave 0.15 s of
    // movement.
    dt = -_delayLeft;
    _delayLeft = 0;
  }
  EnsureBegun();
  _elapsed += dt;
  const float total = _loops < 0 ? std::numeric_limits<float>::infinity() : _duration * static_cast<float>(_loops);
  if (_elapsed >= total) {
    Goto(total);
    Finish();
    return true;
  }
  Goto(_elapsed);
  if (_onUpdate) _onUpdate();
  return false;
}

// The flags are set before the callback, so it already sees the tween as inactive. _completed is
// what lets a sequence tell a finished child from a killed one.
void Tween::Finish() {
  _completed = true;
  _active = false;
  if (_onComplete) {
    auto fn = _onComplete;  // the callback may start tweens or kill this one
    fn();
  }
}

void Tween::Complete() {
  if (!_active) return;
  if (_hasTarget && !_target) {
    _active = false;
    return;
  }
  EnsureBegun();
  // A tween that loops forever has no last loop, so it is placed at the end of a single pass.
  Goto(_loops < 0 ? _duration : _duration * static_cast<float>(_loops));
  Finish();
}

// Without complete the value stays where it is and OnComplete is not called.
void Tween::Kill(bool complete) {
  if (complete) Complete();
  else _active = false;
}

// Sequences.

void Sequence::Add(float at, TweenPtr t) {
  if (!t) return;
  // From here on Update neither advances the tween nor keeps it in its list; the entry below holds
  // it for the sequence.
  t->_nested = true;
  _duration = std::max(_duration, at + t->Span());
  _entries.push_back({at, std::move(t), nullptr});
}

SequencePtr Sequence::Append(TweenPtr t) {
  // Remembered for Join. After a 1 s and a 0.5 s Append, _lastStart is 1, so a joined 2 s tween
  // also starts at 1 and stretches the sequence from 1.5 to 3.
  _lastStart = _duration;
  Add(_duration, std::move(t));
  return std::static_pointer_cast<Sequence>(shared_from_this());
}
SequencePtr Sequence::Join(TweenPtr t) {
  Add(_lastStart, std::move(t));
  return std::static_pointer_cast<Sequence>(shared_from_this());
}
SequencePtr Sequence::Insert(float at, TweenPtr t) {
  Add(std::max(0.0f, at), std::move(t));
  return std::static_pointer_cast<Sequence>(shared_from_this());
}
SequencePtr Sequence::AppendInterval(float seconds) {
  // A Join after an interval starts together with the interval, not with the tween before it.
  _lastStart = _duration;
  _duration += std::max(0.0f, seconds);
  return std::static_pointer_cast<Sequence>(shared_from_this());
}
// Callbacks leave _lastStart alone, so a later Join still lines up with the last appended tween or
// interval.
SequencePtr Sequence::AppendCallback(std::function<void()> fn) { return InsertCallback(_duration, std::move(fn)); }
SequencePtr Sequence::InsertCallback(float at, std::function<void()> fn) {
  _entries.push_back({at, nullptr, std::move(fn)});
  _duration = std::max(_duration, at);
  return std::static_pointer_cast<Sequence>(shared_from_this());
}

void Sequence::Goto(float time) {
  // A sequence plays forwards once per loop; a new loop starts its entries afresh.
  if (time < _lastTime)
    for (auto& e : _entries) e.fired = false;
  _lastTime = time;
  // Entries are visited in the order they were added, not by start time, so callbacks passed in
  // one long frame fire in that order. Finished children are placed again on each call, so of
  // those writing the same property the later entry wins.
  for (auto& e : _entries) {
    if (e.callback) {
      if (!e.fired && time >= e.at) {
        e.fired = true;
        e.callback();
      }
      continue;
    }
    Tween& t = *e.tween;
    if (!t._active && !t._completed) continue;  // killed
    if (t._hasTarget && !t._target) continue;
    // The child's own delay is counted here because Advance, which normally uses it up, isn't
    // called for nested tweens. An entry at 1 with a delay of 0.5 is 0.5 s in at time 2.
    const float local = time - e.at - t._delay;
    // Returning to the loop before EnsureBegun keeps a later child from capturing its start value
    // while earlier ones are still moving it.
    if (local < 0) continue;
    t.EnsureBegun();
    // An endlessly looping child counts as one pass, so that it has an end within the sequence.
    const float total = t._loops < 0 ? t._duration : t._duration * static_cast<float>(t._loops);
    t.Goto(std::min(local, total));
    if (local >= total && !t._completed) t.Finish();
  }
}

// Factories.

namespace Tweens {
TweenPtr To(std::function<float()> get, std::function<void(const float&)> set, float end, float duration) {
  return Track(std::make_shared<ValueTween<float>>(std::move(get), std::move(set), end, duration));
}
TweenPtr To(std::function<Vector2()> get, std::function<void(const Vector2&)> set, Vector2 end, float duration) {
  return Track(std::make_shared<ValueTween<Vector2>>(std::move(get), std::move(set), end, duration));
}
TweenPtr To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, Vector3 end, float duration) {
  return Track(std::make_shared<ValueTween<Vector3>>(std::move(get), std::move(set), end, duration));
}
TweenPtr To(std::function<Color()> get, std::function<void(const Color&)> set, Color end, float duration) {
  return Track(std::make_shared<ValueTween<Color>>(std::move(get), std::move(set), end, duration));
}

TweenPtr DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  // A tween of no length that writes nothing: the delay does the waiting and OnComplete makes the
  // call. Killing it without complete cancels the call.
  auto t = Track(std::make_shared<ValueTween<float>>([] { return 0.0f; }, [](const float&) {}, 0.0f, 0.0f));
  t->SetDelay(delay)->SetUpdate(ignoreTimeScale)->OnComplete(std::move(fn));
  return t;
}

// The lambdas hold a plain pointer. Setting the transform as target makes Advance stop before they
// would use a destroyed one, and is also the key that Kill and Complete look for.
TweenPtr Scale(Transform* tr, Vector3 end, float duration) {
  return To([tr] { return tr->localScale(); }, [tr](const Vector3& v) { tr->SetLocalScale(v); }, end, duration)
      ->SetTarget(tr);
}
TweenPtr Scale(Transform* tr, float end, float duration) { return Scale(tr, Vector3(end, end, end), duration); }
TweenPtr Move(Transform* tr, Vector3 end, float duration) {
  return To([tr] { return tr->position(); }, [tr](const Vector3& v) { tr->SetPosition(v); }, end, duration)
      ->SetTarget(tr);
}
TweenPtr LocalMove(Transform* tr, Vector3 end, float duration) {
  return To([tr] { return tr->localPosition(); }, [tr](const Vector3& v) { tr->SetLocalPosition(v); }, end, duration)
      ->SetTarget(tr);
}
TweenPtr LocalMoveX(Transform* tr, float end, float duration) {
  return To([tr] { return tr->localPosition().x; },
            [tr](const float& x) {
              // The other axes are read afresh on each step, so LocalMoveX and LocalMoveY can run
              // on one transform together.
              Vector3 p = tr->localPosition();
              tr->SetLocalPosition(Vector3(x, p.y, p.z));
            },
            end, duration)
      ->SetTarget(tr);
}
TweenPtr LocalMoveY(Transform* tr, float end, float duration) {
  return To([tr] { return tr->localPosition().y; },
            [tr](const float& y) {
              Vector3 p = tr->localPosition();
              tr->SetLocalPosition(Vector3(p.x, y, p.z));
            },
            end, duration)
      ->SetTarget(tr);
}

namespace {
class RotateTween : public Tween {
 public:
  RotateTween(Transform* t, Vector3 end, float duration, RotateMode mode)
      : Tween(duration), _t(t), _end(end), _mode(mode) {}

 protected:
  void Begin() override {
    _start = _t->localEulerAngles();
    if (IsRelative()) {
      _to = _start + _end;
    } else if (_mode == RotateMode::Fast) {
      _to =
          Vector3(ShortestTarget(_start.x, _end.x), ShortestTarget(_start.y, _end.y), ShortestTarget(_start.z, _end.z));
    } else {
      // The angles are taken as given, so going from 0 to 720 makes two full turns.
      _to = _end;
    }
  }
  // Blends the Euler angles and not quaternions, which would lose whole turns.
  void Apply(float p) override { _t->SetLocalRotation(Quaternion::Euler(_start + (_to - _start) * p)); }

 private:
  Transform* _t;
  Vector3 _end, _start, _to;
  RotateMode _mode;
};

class PunchTween : public Tween {
 public:
  PunchTween(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity, bool scale)
      : Tween(duration),
        _t(t),
        _punch(punch),
        _vibrato(std::max(1, vibrato)),
        _elasticity(std::clamp(elasticity, 0.0f, 1.0f)),
        _scale(scale) {}

 protected:
  void Begin() override { _start = _scale ? _t->localScale() : _t->localPosition(); }
  // Vibrato is the number of half swings. With 10 of them and elasticity 0.5, p = 0.15 gives a
  // sine of -1, scaled to -0.5, then faded by 0.85 to -0.425 of the punch.
  void Apply(float p) override {
    // Decaying swings: positive lobes at full size, negative ones scaled by elasticity.
    float s = std::sin(p * static_cast<float>(_vibrato) * 3.14159265f);
    if (s < 0) s *= _elasticity;
    Vector3 v = _start + _punch * ((1.0f - p) * s);
    if (p >= 1.0f) v = _start;
    if (_scale) _t->SetLocalScale(v);
    else _t->SetLocalPosition(v);
  }

 private:
  Transform* _t;
  Vector3 _punch, _start;
  int _vibrato;
  float _elasticity;
  bool _scale;
};
}  // namespace

TweenPtr LocalRotate(Transform* tr, Vector3 endEuler, float duration, RotateMode mode) {
  return Track(std::make_shared<RotateTween>(tr, endEuler, duration, mode))->SetTarget(tr);
}

// Linear ease keeps the swings evenly spaced, since the decay is already in PunchTween::Apply.
TweenPtr PunchScale(Transform* tr, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Track(std::make_shared<PunchTween>(tr, punch, duration, vibrato, elasticity, true))
      ->SetEase(Ease::Linear)
      ->SetTarget(tr);
}
TweenPtr PunchPosition(Transform* tr, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Track(std::make_shared<PunchTween>(tr, punch, duration, vibrato, elasticity, false))
      ->SetEase(Ease::Linear)
      ->SetTarget(tr);
}

SequencePtr CreateSequence() {
  auto s = std::make_shared<Sequence>();
  Track(s);
  return s;
}

int Kill(const Object* target, bool complete) {
  int n = 0;
  // Completing runs callbacks that may add tweens, so the loop works on a copy. Tweens inside a
  // sequence leave the list at the next Update and are not found here after that.
  auto snapshot = Active();
  for (auto& t : snapshot)
    if (t->IsActive() && t->HasTarget() && t->target() == target) {
      t->Kill(complete);
      n++;
    }
  return n;
}

int Complete(const Object* target) {
  int n = 0;
  auto snapshot = Active();
  for (auto& t : snapshot)
    if (t->IsActive() && t->HasTarget() && t->target() == target) {
      t->Complete();
      n++;
    }
  return n;
}

void KillAll(bool complete) {
  auto snapshot = Active();
  for (auto& t : snapshot) t->Kill(complete);
  // Also drops tweens that completion callbacks started during the loop.
  Active().clear();
}

// A sequence counts as one, whatever it contains.
int ActiveCount() {
  int n = 0;
  for (auto& t : Active())
    if (t->IsActive() && !TweenRunner::Nested(*t)) n++;
  return n;
}

void Update(float dt, float unscaledDt) {
  auto& active = Active();
  if (active.empty()) return;
  auto snapshot = active;  // tweens started during the update run from the next frame
  for (auto& t : snapshot) {
    if (TweenRunner::Nested(*t)) continue;
    TweenRunner::Advance(*t, t->ignoresTimeScale() ? unscaledDt : dt);
  }
  // Removal waits until the walk is over and goes by the flags, so it also catches tweens killed
  // by callbacks of other tweens.
  active.erase(std::remove_if(active.begin(), active.end(),
                              [](const TweenPtr& t) { return !t->IsActive() || TweenRunner::Nested(*t); }),
               active.end());
}
}  // namespace Tweens
