/*
 * Spawns trial effects under the mouse pointer. Update turns a press of button 0 into an explosion
 * and button 1 into a paper copy, both through SpawnAtPointer, which places the copy, sets off the
 * explosion if asked and schedules its removal.
 */
#include "presentation/EffectsTest.h"

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "combat/DamageData.h"
#include "combat/Explosion.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/CameraShake.h"
#include "sound/EffectSoundBank.h"

CO_REGISTER(EffectsTest, Behaviour) {}

void EffectsTest::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_rb", _rb);
  v.Field("explosionPrefab", explosionPrefab);
  v.Field("paperPrefab", paperPrefab);
  v.Field("_damage", _damage);
  v.Field("_screenshake", _screenshake);
  v.Field("_faction", _faction);
  v.Field("_unit", _unit);
  v.Field("character", character);
  v.Field("_bodyImpactSound", _bodyImpactSound);
}

void EffectsTest::Update() {
  if (Input::GetMouseButtonDown(0)) SpawnAtPointer(explosionPrefab.get(), 4.0f, true);
  if (Input::GetMouseButtonDown(1)) SpawnAtPointer(paperPrefab.get(), 10.0f, false);
}

// The point under the pointer on the play plane (z = 0).
void EffectsTest::SpawnAtPointer(GameObject* original, float lifetime, bool explode) {
  const Camera* camera = Camera::main();
  if (!original || !camera) return;
  Vector3 screen = Input::mousePosition();
  // ScreenToWorldPoint takes the distance from the camera as z. A camera at z -12 gives 12, which
  // lands on the play plane when it looks straight along z.
  screen.z = -camera->transform()->position().z;
  GameObject* copy = Instantiate(original, camera->ScreenToWorldPoint(screen), transform()->rotation());
  if (!copy) return;
  if (explode) {
    if (auto* explosion = copy->GetComponent<Explosion>()) explosion->Setup(character.get());
    // A shake strength of zero or less turns the rumble off.
    if (_screenshake > 0.0f)
      if (auto* shake = CameraShake::Instance()) shake->ShakeRumble(0.4f, _screenshake, 1.0f, 1.0f);
  }
  // The delayed destroy keeps repeated clicks from filling the scene.
  Object::Destroy(copy, lifetime);
}
