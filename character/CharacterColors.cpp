/*
 * Hands the faction's shared materials to a character's renderers and animates the emission on
 * each renderer's own copy. Start calls AssignColors to choose the current set and then applies it
 * part by part; Flash, GrowBrighter and Fade set the state that Update plays out. Update looks at
 * the corpse fade first, then the growing glow, then the flash, and an earlier effect keeps the
 * later ones from running. The flash and the glow share `_flashCounter`, which counts down for the
 * one and up for the other.
 */
#include "character/CharacterColors.h"

#include <algorithm>

#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/ComboCounter.h"
#include "combat/ComboManager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

CO_REGISTER(CharacterColors, Behaviour) {}

namespace {
constexpr const char* kEmission = "_EmissionColor";
const Color kFlashWhite = Color::white * 1.3f;
const Color kCorpseGrey(0.16f, 0.165f, 0.185f, 1.0f);
const Color kDoubleDamageBlue = Color(0.2f, 0.4f, 1.0f, 1.0f) * 2.4f;
// The corpse fade runs this long before the driver may take the corpse away.
constexpr float kFadeTime = 6.0f;
}  // namespace

void CharacterColors::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_enemyColor", _enemyColor);
  v.Field("_heroColor", _heroColor);
  v.Field("_neutralColor", _neutralColor);
  v.Field("_emmissiveColor", _emmissiveColor);
  v.Field("_tieEmmissiveColor", _tieEmmissiveColor);
  v.Field("_weaponEmmissiveColor", _weaponEmmissiveColor);
  v.Field("damageNumberColor", damageNumberColor);
  v.Field("_flashDuration", _flashDuration);
  v.Field("_enemyMaterial", _enemyMaterial);
  v.Field("_neutralMaterial", _neutralMaterial);
  v.Field("_heroMaterial", _heroMaterial);
  v.Field("_heroTieMaterial", _heroTieMaterial);
  v.Field("_neutralTieMaterial", _neutralTieMaterial);
  v.Field("_enemyTieMaterial", _enemyTieMaterial);
  v.Field("_heroWeaponMaterial", _heroWeaponMaterial);
  v.Field("_neutralWeaponMaterial", _neutralWeaponMaterial);
  v.Field("_enemyWeaponMaterial", _enemyWeaponMaterial);
  v.Field("_color", _color);
}

void CharacterColors::Awake() {
  // This runs before Start calls AssignColors, so the sprites are tinted with the `_color` from
  // the fields, not with the faction's colour.
  for (SpriteRenderer* s : gameObject()->GetComponentsInChildren<SpriteRenderer>()) s->SetColor(_color);
}

void CharacterColors::Start() {
  _unit = Ref<Unit>(GetComponent<Unit>());
  AssignColors(_unit.get());
  // The renderers are collected once. An object attached later gets its materials through
  // SetupColors but is not part of the flashes and fades.
  meshRenderers.clear();
  for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>()) meshRenderers.emplace_back(r);
  for (const Ref<MeshRenderer>& r : meshRenderers) {
    std::shared_ptr<Material> m = SharedMaterialFor(PartOf(r.get()));
    if (m) r->SetSharedMaterial(std::move(m));
  }
}

CharacterColors::Part CharacterColors::PartOf(const MeshRenderer* r) {
  const GameObject* o = r ? r->gameObject() : nullptr;
  // A renderer that is gone counts as Ignored, so the callers that skip this part never
  // dereference it.
  if (!o || o->CompareTag(kIgnoreTag)) return Part::Ignored;
  if (o->CompareTag(kDecorationTag)) return Part::Tie;
  if (o->CompareTag(kWeaponTag)) return Part::Weapon;
  return Part::Body;
}

std::shared_ptr<Material> CharacterColors::SharedMaterialFor(Part part) const {
  switch (part) {
    case Part::Body: return _material;
    case Part::Tie: return _tieMaterial;
    case Part::Weapon: return _weaponMaterial;
    case Part::Ignored: break;
  }
  return nullptr;
}

Color CharacterColors::RestingEmission(Part part) const {
  switch (part) {
    case Part::Tie: return _tieEmmissiveColor;
    case Part::Weapon: return _weaponEmmissiveColor;
    default: return _emmissiveColor;
  }
}

void CharacterColors::AssignColors(Unit* unit) {
  const FactionType faction = unit ? unit->Faction() : FactionType::None;
  if (faction == FactionType::Neutral) {
    _color = _neutralColor;
    _material = _neutralMaterial;
    _tieMaterial = _neutralTieMaterial;
    _weaponMaterial = _neutralWeaponMaterial;
  } else if (faction == FactionType::Enemy) {
    _color = _enemyColor;
    _material = _enemyMaterial;
    _tieMaterial = _enemyTieMaterial;
    _weaponMaterial = _enemyWeaponMaterial;
  } else {
    _color = _heroColor;
    _material = _heroMaterial;
    _tieMaterial = _heroTieMaterial;
    _weaponMaterial = _heroWeaponMaterial;
  }
  // A set without a material keeps the emission it had.
  if (_material) _emmissiveColor = _material->GetColor(kEmission);
  if (_tieMaterial) _tieEmmissiveColor = _tieMaterial->GetColor(kEmission);
  if (_weaponMaterial) _weaponEmmissiveColor = _weaponMaterial->GetColor(kEmission);
}

void CharacterColors::SetupColors(GameObject* o) {
  if (!o) return;
  for (MeshRenderer* r : o->GetComponentsInChildren<MeshRenderer>()) {
    std::shared_ptr<Material> m = SharedMaterialFor(PartOf(r));
    if (m) r->SetSharedMaterial(std::move(m));
  }
}

void CharacterColors::SetBodyEmission(Color emission) {
  // The emission goes on the renderer's own copy; written to the shared material, it would light
  // up every character that uses the same set.
  for (const Ref<MeshRenderer>& r : meshRenderers)
    if (r && PartOf(r.get()) == Part::Body) r->material()->SetColor(kEmission, emission);
}

void CharacterColors::Flash() {
  // Growth stops before the early return, so a glow already at full strength is left with its
  // counter, which Update then counts down like a flash.
  _growingBrighter = false;
  if (_flashCounter >= _flashDuration) return;
  SetBodyEmission(kFlashWhite);
  _flashCounter = _flashDuration;
}

void CharacterColors::GrowBrighter() {
  _growingBrighter = true;
  // The counter climbs from 0: with the default duration of 0.2 s the body is halfway to white
  // after 0.1 s, then stays white until Flash or Fade ends the growth.
  _flashCounter = 0.0f;
}

void CharacterColors::Fade() {
  // Nothing here clears this flag again, and Update returns early while it is set, so later
  // flashes no longer play out.
  _fading = true;
  _growingBrighter = false;
}

bool CharacterColors::HasDoubleDamage() const {
  const ComboManager* combos = ComboManager::Instance();
  // A missing unit, manager, input or counter on the way counts as no double damage, as does a
  // unit that is not a hero.
  if (!_unit || !_unit->IsHero() || !combos) return false;
  const PlayerInput* input = GetComponent<PlayerInput>();
  const ComboCounter* counter = input ? combos->Counter(input->PlayerNumber()) : nullptr;
  return counter && counter->GetDamageMultiplier() > 1;
}

void CharacterColors::Update() {
  if (_fading) {
    // The corpse fade follows game time.
    _fadeCounter += Time::deltaTime();
    // The blend starts a fifth of the way to grey and gains 0.25 a second for 4 s: after 2 s it is
    // 0.5 + 0.2 = 0.7.
    const float t = Mathf::Clamp01(_fadeCounter * 0.25f) + 0.2f;
    for (const Ref<MeshRenderer>& r : meshRenderers) {
      const Part part = PartOf(r.get());
      if (part != Part::Ignored) r->material()->SetColor(kEmission, Color::Lerp(RestingEmission(part), kCorpseGrey, t));
    }
    if (_fadeCounter >= kFadeTime) finishedFading = true;
    return;
  }
  // Glows and flashes run on real time, so slow motion and pauses do not hold them.
  const float dt = Time::unscaledDeltaTime();
  if (_growingBrighter) {
    _flashCounter += dt;
    const float t = Mathf::Clamp01(_flashCounter / _flashDuration);
    if (t > 0.0f) SetBodyEmission(Color::Lerp(_emmissiveColor, kFlashWhite, t));
    return;
  }
  // The double damage glow sits below this check, so it starts only once a flash has raised the
  // counter; its lower clamp then keeps the counter above zero.
  if (_flashCounter <= 0.0f) return;
  if (HasDoubleDamage()) {
    // The blue glow never drops below half while the double damage lasts.
    _flashCounter = std::clamp(_flashCounter - dt, 0.5f * _flashDuration, _flashDuration);
    SetBodyEmission(Color::Lerp(_emmissiveColor, kDoubleDamageBlue, Mathf::Clamp01(_flashCounter / _flashDuration)));
    return;
  }
  // When double damage ends with the counter held at half the duration, the countdown goes on from
  // there, so the blue gives way to the tail of a white flash just below half strength.
  _flashCounter -= dt;
  const float t = Mathf::Clamp01(_flashCounter / _flashDuration);
  if (t > 0.0f) {
    SetBodyEmission(Color::Lerp(_emmissiveColor, kFlashWhite, t));
    return;
  }
  // The flash is over: the copies go and the current faction's shared materials show.
  for (const Ref<MeshRenderer>& r : meshRenderers) {
    const Part part = PartOf(r.get());
    // The flash never tints the ties, but they are reset here too, which is how a set newly chosen
    // by AssignColors reaches them. Weapons are left out and take theirs through SetupColors.
    if (part != Part::Body && part != Part::Tie) continue;
    if (std::shared_ptr<Material> m = SharedMaterialFor(part)) r->SetSharedMaterial(std::move(m));
  }
}
