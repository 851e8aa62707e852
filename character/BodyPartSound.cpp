/*
 * Picks one of two sound banks by the speed of the hit and plays it at this object's position,
 * passing the speed on to the bank's player.
 */
#include "character/BodyPartSound.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"
#include "sound/ImpactSoundBank.h"
#include "sound/ImpactSoundBankExtenstions.h"

CO_REGISTER(BodyPartSound, Behaviour) {}

void BodyPartSound::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_softHit", _softHit);
  v.Field("_hardHit", _hardHit);
  v.Field("_hardThreshold", _hardThreshold);
}

void BodyPartSound::PlaySound(float speed) {
  ImpactSoundBank* bank = speed >= _hardThreshold ? _hardHit.get() : _softHit.get();
  ImpactSoundBankExtenstions::Play(bank, transform()->position(), speed);
}
