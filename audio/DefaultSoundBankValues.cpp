/*
 * Provides one shared set of default sound banks, loaded from its asset on the first Instance call
 * and reused afterwards, and lists the banks for the field visitor.
 */
#include "audio/DefaultSoundBankValues.h"

#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/Ref.h"

CO_REGISTER(DefaultSoundBankValues, ScriptableObject) {}

DefaultSoundBankValues* DefaultSoundBankValues::Instance() {
  // Kept past static teardown, like the asset store it points into.
  static Ref<DefaultSoundBankValues>& instance = *new Ref<DefaultSoundBankValues>();
  if (!instance) {
    instance = Resources::Load<DefaultSoundBankValues>(kAssetPath);
    if (!instance) {
      Debug::LogError("Could not load ScriptableObjectSingleton: DefaultSoundBankValues - Make sure it exists in a "
                      "Resources directory.");
      // The substitute is kept just as a loaded asset would be, so later calls neither retry the
      // load nor log the error again.
      instance = ScriptableObject::CreateInstance<DefaultSoundBankValues>();
    }
  }
  return instance.get();
}

void DefaultSoundBankValues::Fields(FieldVisitor& v) {
  ScriptableObject::Fields(v);
  v.Field("_effectBank", _effectBank);
  v.Field("_impactBank", _impactBank);
  v.Field("_ambienceBank", _ambienceBank);
  v.Field("_blendBank", _blendBank);
  v.Field("_sequenceBank", _sequenceBank);
}
