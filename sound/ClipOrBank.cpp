/*
 * Resolves a slot holding either a clip or a bank into a sound instance that is set up but not
 * started. Clips get a bare effect instance, while banks are dispatched by type to their own
 * Fetch. Grouped banks fetch their own slots through here again, so the depth of that recursion is
 * counted.
 */
#include "sound/ClipOrBank.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/LibraryError.h"
#include "sound/AmbienceSoundBank.h"
#include "sound/AmbienceSoundInstance.h"
#include "sound/BlendSoundBank.h"
#include "sound/BlendSoundInstance.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundInstance.h"
#include "sound/ISoundPool.h"
#include "sound/ImpactSoundBank.h"
#include "sound/ImpactSoundInstance.h"
#include "sound/SequenceSoundBank.h"
#include "sound/SequenceSoundInstance.h"
#include "sound/SoundClips.h"

ClipOrBank ClipOrBank::OfClip(AudioClip* clip) {
  ClipOrBank slot(false);
  slot._audioClip = clip;
  return slot;
}

ClipOrBank ClipOrBank::OfBank(SoundBank* bank) {
  ClipOrBank slot(true);
  slot._soundBank = bank;
  return slot;
}

bool ClipOrBank::HasValue() const { return _isBank ? bool(_soundBank) : bool(_audioClip); }

std::string ClipOrBank::GetName() const {
  if (!HasValue()) return "Empty";
  return _isBank ? _soundBank->name() : _audioClip->name();
}

namespace {
// Bank files may refer to each other in a ring; a bank that contains itself must not recurse
// without end.
constexpr int kMaxNesting = 16;
// Shared by all slots, since the recursion passes through a different slot at each level.
int g_nesting = 0;
struct NestingGuard {
  NestingGuard() { ++g_nesting; }
  ~NestingGuard() { --g_nesting; }
};
}  // namespace

SoundInstance* ClipOrBank::Fetch(ISoundPool* pool) const {
  if (!HasValue() || !pool) return nullptr;
  if (!_isBank) {
    // No bank settings apply here: apart from the clip, the instance keeps its reset values, such
    // as base volume 0.5 and pitch 1.
    auto* instance = pool->FetchFromPool<EffectSoundInstance>();
    instance->SetClip(_audioClip.get());
    return instance;
  }
  SoundBank* bank = _soundBank.get();
  // The outermost bank enters at 0 and the sixteenth at 15; a seventeenth sees 16, logs and yields
  // no sound.
  if (g_nesting >= kMaxNesting) {
    Debug::LogError("sound bank '" + bank->name() + "': nested too deep (does it contain itself?)");
    return nullptr;
  }
  // The destructor lowers the count on each way out, including the throw below.
  NestingGuard guard;
  const TypeInfo& type = bank->GetType();
  // Types are compared by address, so only the exact type matches; a class derived from one of
  // these reaches the throw.
  if (&type == &AmbienceSoundBank::StaticType()) return static_cast<AmbienceSoundBank*>(bank)->Fetch(pool);
  if (&type == &BlendSoundBank::StaticType()) return static_cast<BlendSoundBank*>(bank)->Fetch(pool);
  if (&type == &EffectSoundBank::StaticType()) return static_cast<EffectSoundBank*>(bank)->Fetch(pool);
  // No impact speed is known here, so a nested impact bank plays at the low end of its volume
  // range.
  if (&type == &ImpactSoundBank::StaticType()) return static_cast<ImpactSoundBank*>(bank)->Fetch(pool, 0.0f);
  if (&type == &SequenceSoundBank::StaticType()) return static_cast<SequenceSoundBank*>(bank)->Fetch(pool);
  throw LibraryError("SoundBank type not implemented: " + type.Name(), LibraryError::Kind::NotSupported);
}

void ClipOrBank::Fields(FieldVisitor& v) {
  // Both references are visited whichever is selected, so the unselected one is kept too.
  v.Field("_isBank", _isBank);
  SoundClips::Visit(v, "_audioClip", _audioClip);
  v.Field("_soundBank", _soundBank);
}
