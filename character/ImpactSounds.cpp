/*
 * Plays an impact bank at the object's position when a contact begins fast enough, passing the
 * speed along.
 */
#include "character/ImpactSounds.h"

#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Transform.h"
#include "sound/ImpactSoundBank.h"
#include "sound/ImpactSoundBankExtenstions.h"

CO_REGISTER(ImpactSounds, Behaviour) {}

void ImpactSounds::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("impactSounds", impactSounds);
}

void ImpactSounds::ChangeImpactSounds(ImpactSoundBank* newImpactSounds) {
  impactSounds = Ref<ImpactSoundBank>(newImpactSounds);
}

void ImpactSounds::OnCollisionEnter(const Collision& collision) {
  ImpactSoundBank* bank = impactSounds.get();
  // Having no bank means silence, so ChangeImpactSounds with null mutes the prop.
  if (!bank) return;
  const float speed = collision.relativeVelocity().magnitude();
  // The comparison is strict: a contact at exactly the minimum speed makes no sound.
  if (speed > bank->VelocityRange().Min()) ImpactSoundBankExtenstions::Play(bank, transform()->position(), speed);
}
