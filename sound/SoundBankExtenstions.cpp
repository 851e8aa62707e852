/*
 * Finds the concrete kind of a bank at run time and forwards to that kind's own Play. Each public
 * overload wraps its form of the call in a generic lambda. PlayAny tests the kinds and hands the
 * lambda a typed pointer, and overload resolution then picks the matching PlayKind or PlayKindAt.
 */
#include "sound/SoundBankExtenstions.h"

#include "engine/base/Debug.h"
#include "sound/AmbienceSoundBank.h"
#include "sound/AmbienceSoundBankExtenstions.h"
#include "sound/BlendSoundBank.h"
#include "sound/BlendSoundBankExtenstions.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "sound/ImpactSoundBank.h"
#include "sound/ImpactSoundBankExtenstions.h"
#include "sound/SequenceSoundBank.h"
#include "sound/SequenceSoundBankExtenstions.h"

namespace {
constexpr float kImpactVelocityWithoutSpeed = 1000.0f;

// `play(kindBank, ...)` per kind; each form passes a generic callable that picks its overload.
template <class Form>
SoundHandle<SoundInstance> PlayAny(SoundBank* bank, Form form) {
  if (!bank) return nullptr;
  // The first cast that matches wins, so a kind derived from another listed kind would have to be
  // tested before its base.
  if (auto* b = dynamic_cast<EffectSoundBank*>(bank)) return form(b);
  if (auto* b = dynamic_cast<ImpactSoundBank*>(bank)) {
    SoundHandle<SoundInstance> sound = form(b);
    // Logged only when a sound really started; an impact bank that returned an empty handle stays
    // quiet. The sound plays on either way.
    if (sound) Debug::LogError("No velocity for impact sound");
    return sound;
  }
  if (auto* b = dynamic_cast<BlendSoundBank*>(bank)) return form(b);
  if (auto* b = dynamic_cast<AmbienceSoundBank*>(bank)) return form(b);
  if (auto* b = dynamic_cast<SequenceSoundBank*>(bank)) return form(b);
  // A kind not listed above gives an empty handle without a log. A new kind needs a cast here and
  // an overload in both PlayKind and PlayKindAt.
  return nullptr;
}

// PlayAny instantiates the lambda for all five pointer types, so a kind without an overload here
// does not compile.
SoundHandle<SoundInstance> PlayKind(EffectSoundBank* b) { return EffectSoundBankExtenstions::Play(b); }
SoundHandle<SoundInstance> PlayKind(ImpactSoundBank* b) {
  return ImpactSoundBankExtenstions::Play(b, kImpactVelocityWithoutSpeed);
}
SoundHandle<SoundInstance> PlayKind(BlendSoundBank* b) { return BlendSoundBankExtenstions::Play(b); }
SoundHandle<SoundInstance> PlayKind(AmbienceSoundBank* b) { return AmbienceSoundBankExtenstions::Play(b); }
SoundHandle<SoundInstance> PlayKind(SequenceSoundBank* b) { return SequenceSoundBankExtenstions::Play(b); }

// Where is deduced as Vector3 or Transform*, and that type selects the kind's Play overload.
template <class Where>
SoundHandle<SoundInstance> PlayKindAt(EffectSoundBank* b, Where w) {
  return EffectSoundBankExtenstions::Play(b, w);
}
template <class Where>
SoundHandle<SoundInstance> PlayKindAt(ImpactSoundBank* b, Where w) {
  return ImpactSoundBankExtenstions::Play(b, w, kImpactVelocityWithoutSpeed);
}
template <class Where>
SoundHandle<SoundInstance> PlayKindAt(BlendSoundBank* b, Where w) {
  return BlendSoundBankExtenstions::Play(b, w);
}
template <class Where>
SoundHandle<SoundInstance> PlayKindAt(AmbienceSoundBank* b, Where w) {
  return AmbienceSoundBankExtenstions::Play(b, w);
}
template <class Where>
SoundHandle<SoundInstance> PlayKindAt(SequenceSoundBank* b, Where w) {
  return SequenceSoundBankExtenstions::Play(b, w);
}
}  // namespace

SoundHandle<SoundInstance> SoundBankExtenstions::Play(SoundBank* soundBank) {
  return PlayAny(soundBank, [](auto* b) { return PlayKind(b); });
}

SoundHandle<SoundInstance> SoundBankExtenstions::Play(SoundBank* soundBank, const Vector3& position) {
  // Capturing by reference is sound because PlayAny calls the lambda before it returns and does
  // not store it.
  return PlayAny(soundBank, [&](auto* b) { return PlayKindAt(b, position); });
}

SoundHandle<SoundInstance> SoundBankExtenstions::Play(SoundBank* soundBank, Transform* followTransform) {
  return PlayAny(soundBank, [&](auto* b) { return PlayKindAt(b, followTransform); });
}
