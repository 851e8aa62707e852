#pragma once
#include <string>

#include "engine/base/Ref.h"

class AudioClip;
class FieldVisitor;
class ISoundPool;
class SoundBank;
class SoundInstance;

// A slot of a grouped sound: a plain clip or another bank; only the selected one counts.
class ClipOrBank {
 public:
  ClipOrBank() = default;
  explicit ClipOrBank(bool isBank) : _isBank(isBank) {}
  static ClipOrBank OfClip(AudioClip* clip);
  static ClipOrBank OfBank(SoundBank* bank);

  bool IsBank() const { return _isBank; }
  bool IsClip() const { return !_isBank; }
  AudioClip* Clip() const { return _audioClip.get(); }
  SoundBank* Bank() const { return _soundBank.get(); }
  bool HasValue() const;
  bool IsEmpty() const { return !HasValue(); }
  std::string GetName() const;
  // An instance set up from the slot but not started; none when empty (or a nested grouped bank
  // has nothing to play).
  SoundInstance* Fetch(ISoundPool* pool) const;

  void Fields(FieldVisitor& v);

 private:
  bool _isBank = true;
  Ref<AudioClip> _audioClip;
  Ref<SoundBank> _soundBank;
};
