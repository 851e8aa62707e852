#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

class GameObject;
class Material;
class MeshRenderer;
class Unit;

// A character's faction look and its emission effects: the hit flash, the glow that grows before a
// teleport, the blue glow of a hero with double damage and the dark fade of a corpse. Renderers are
// told apart by their object's tag: "Ignore" is never touched, "Decoration" is the tie, "Weapon" a
// held object, anything else the body.
class CharacterColors : public Behaviour {
  CO_OBJECT(CharacterColors, Behaviour)
 public:
  static constexpr const char* kIgnoreTag = "Ignore";
  static constexpr const char* kDecorationTag = "Decoration";
  static constexpr const char* kWeaponTag = "Weapon";

  void Fields(FieldVisitor& v) override;

  // The colour of the damage numbers this hero deals (set per player by the player manager).
  Color DamageNumberColor() const { return damageNumberColor; }
  void SetDamageNumberColor(Color c) { damageNumberColor = c; }
  // The hero set, replaced for the second player.
  void SetHeroMaterial(std::shared_ptr<Material> m) { _heroMaterial = std::move(m); }
  void SetHeroTieMaterial(std::shared_ptr<Material> m) { _heroTieMaterial = std::move(m); }
  void SetHeroWeaponMaterial(std::shared_ptr<Material> m) { _heroWeaponMaterial = std::move(m); }
  // The current shared materials of body, tie and weapon.
  Material* CurrentMaterial() const { return _material.get(); }
  Material* CurrentTieMaterial() const { return _tieMaterial.get(); }
  Material* CurrentWeaponMaterial() const { return _weaponMaterial.get(); }
  // The corpse fade is running, and has run its 6 s (the driver waits for it before the corpse goes).
  bool IsFading() const { return _fading; }
  bool FinishedFading() const { return finishedFading; }

  // The current colour and materials become `unit`'s faction set (the hero set for a hero, none or
  // no unit); renderers change when the next flash ends or through SetupColors.
  void AssignColors(Unit* unit);
  // Every mesh renderer under `o` not tagged "Ignore" takes the current shared material of its tag.
  void SetupColors(GameObject* o);
  void Flash();
  void GrowBrighter();
  void Fade();

  void Start() override;
  void Update() override;

 protected:
  void Awake() override;

 private:
  // Tests plant the faction materials and read the flash and fade counters through it.
  friend struct CharacterColorsAccess;

  Color _enemyColor = Color::red;
  Color _heroColor = Color::blue;
  Color _neutralColor = Color::grey;
  // Resting emission of body, tie and weapon; read from the faction materials by AssignColors.
  Color _emmissiveColor = Color::red;
  Color _tieEmmissiveColor = Color::red;
  Color _weaponEmmissiveColor = Color::red;
  Color damageNumberColor = Color::white;
  float _flashCounter = 0.0f;
  float _flashDuration = 0.2f;
  bool _fading = false;
  float _fadeCounter = 0.0f;
  Ref<Unit> _unit;
  std::shared_ptr<Material> _enemyMaterial, _neutralMaterial, _heroMaterial;
  std::shared_ptr<Material> _heroTieMaterial, _neutralTieMaterial, _enemyTieMaterial;
  std::shared_ptr<Material> _heroWeaponMaterial, _neutralWeaponMaterial, _enemyWeaponMaterial;
  Color _color = Color::white;
  std::shared_ptr<Material> _material, _tieMaterial, _weaponMaterial;
  std::vector<Ref<MeshRenderer>> meshRenderers;
  bool _growingBrighter = false;
  // The corpse fade has run its 6 s; the driver waits for it before the corpse goes.
  bool finishedFading = false;

  enum class Part { Ignored, Body, Tie, Weapon };
  static Part PartOf(const MeshRenderer* r);
  std::shared_ptr<Material> SharedMaterialFor(Part part) const;
  Color RestingEmission(Part part) const;
  // Writes the emission on every body renderer's own material copy.
  void SetBodyEmission(Color emission);
  bool HasDoubleDamage() const;
};
