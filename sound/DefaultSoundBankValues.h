#pragma once
#include "core/singletons/ScriptableObjectSingleton.h"
#include "sound/AmbienceSoundBankData.h"
#include "sound/BlendSoundBankData.h"
#include "sound/EffectSoundBankData.h"
#include "sound/ImpactSoundBankData.h"
#include "sound/SequenceSoundBankData.h"

// The values each kind of newly made bank takes: one asset, found among the packaged assets
// (assets/SoundBanks/DefaultSoundBankValues.json).
class DefaultSoundBankValues : public ScriptableObjectSingleton<DefaultSoundBankValues> {
  CO_OBJECT(DefaultSoundBankValues, ScriptableObject)
 public:
  DefaultSoundBankValues() = default;
  // The packaged asset; when it is missing (logged), an in-memory one with the defaults, so new
  // banks still get values.
  static DefaultSoundBankValues* Instance();

  const EffectSoundBankData& EffectBank() const { return _effectBank; }
  const ImpactSoundBankData& ImpactBank() const { return _impactBank; }
  const AmbienceSoundBankData& AmbienceBank() const { return _ambienceBank; }
  const BlendSoundBankData& BlendBank() const { return _blendBank; }
  const SequenceSoundBankData& SequenceBank() const { return _sequenceBank; }

  void Fields(FieldVisitor& v) override;

 private:
  EffectSoundBankData _effectBank;
  ImpactSoundBankData _impactBank;
  AmbienceSoundBankData _ambienceBank;
  BlendSoundBankData _blendBank;
  SequenceSoundBankData _sequenceBank;
};
