/*
 * Gives new banks their shared default values, using an object made in memory when the singleton
 * lookup finds none.
 */
#include "sound/DefaultSoundBankValues.h"

#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/Ref.h"

CO_REGISTER(DefaultSoundBankValues, ScriptableObject) {}

DefaultSoundBankValues* DefaultSoundBankValues::Instance() {
  if (auto* loaded = ScriptableObjectSingleton::Instance()) return loaded;
  // Stored in _instance first, so the raw pointer returned refers to an object that is still held.
  _instance = ScriptableObject::CreateInstance<DefaultSoundBankValues>();
  return _instance.get();
}

void DefaultSoundBankValues::Fields(FieldVisitor& v) {
  ScriptableObject::Fields(v);
  v.Field("_effectBank", _effectBank);
  v.Field("_impactBank", _impactBank);
  v.Field("_ambienceBank", _ambienceBank);
  v.Field("_blendBank", _blendBank);
  v.Field("_sequenceBank", _sequenceBank);
}
