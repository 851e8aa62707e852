#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

class CharacterColors;
class CharacterMovement;
class CharacterOnFire;
class ControlHealthEnemy;
class Damage;
class GameObject;
class PlayerInput;
class Unit;

// A character's hit points. TakeDamage is the one way a hit lowers them; the component also
// counts the protection timers down, removes the corpse a few seconds after death, heals and
// revives, and mirrors a hero's hit points into the saved run.
class Health : public Behaviour {
  CO_OBJECT(Health, Behaviour)
 public:
  float maxHealth = 1.0f;
  int extraHealth = 0;
  float damageBonus = 0.0f;
  bool isBoss = false;

  void Fields(FieldVisitor& v) override;

  // Raised with the hero when the last hero standing dies (a co-op partner who falls first is only
  // removed); the game-over screen subscribes and starts its death sequence on that hero's object.
  static Signal<Unit*>& LastHeroDied();
  // Drops every subscriber at the engine's reset between tests (CO_RESET_STATICS).
  static void ResetStatics();

  // A hit's amount beyond Damage::kMaxAmount (or not a number) is a fault in its data: reported, and
  // held at the bound (none for NaN) before anything reads it.
  void TakeDamage(Damage& damage);
  void Die(Damage& damage);
  void ReceiveHealing(float healing);
  void ReceiveHealing1(float healing);
  void Reset();
  void SetCurrentHealth(float health) { SetHealth(health); }
  void SetMaxHealth(float newMaxHealth);
  void RevivalHero();
  bool WasRecentlyAlive(float timeAgo) const;
  void SetInvulnerable(float duration) { _invulnerabilityTime = duration; }
  void SetRockHard(float duration) { _rockHardTime = duration; }
  void SetVulnerable(float duration) { _vulnerableTime = duration; }
  void AddEmbeddedObject(GameObject* gO);
  void RemoveEmbeddedObjects();

  // The enemy's own segmented health bar (optional): built at the first frame, one segment per hit point.
  Ref<ControlHealthEnemy> controlHealth;
  void MinusHealth(int count);
  void CreatHealthBar();
  // The player's HUD bar shows the current and maximum hit points.
  void UpdateHealthBar() const;

  float CurrentHealth() const { return healthNew; }
  bool IsAlive() const { return healthNew > 0.0f; }
  float NormalizedHealth() const;
  bool IsHurt() const { return NormalizedHealth() <= 0.75f; }
  bool IsSeriouslyHurt() const { return NormalizedHealth() <= 0.334f; }
  bool IsFragile() const { return _isFragile; }
  int XPPoints() const { return _xpPoints; }
  float DeathTime() const { return _deathTime; }
  float InvulnerabilityTime() const { return _invulnerabilityTime; }
  float VulnerableTime() const { return _vulnerableTime; }
  // The character's colours, which flash on every hit of the living.
  CharacterColors* Colorizer() const { return _colorizer.get(); }
  Unit* GetUnit() const { return _unit.get(); }
  CharacterOnFire* GetCharacterOnFire() const { return _characterOnFire.get(); }

  void Start() override;
  void Update() override;

 protected:
  void Awake() override;

 private:
  void SetHealth(float value);
  bool IsHeroUnit() const;
  int PlayerNumber() const;
  void ApplyHeroPassives(Damage& damage, bool& turnedToHealing);
  void BoundAmount(Damage& damage) const;
  void HitEffects(const Damage& damage);
  void React(Damage& damage, bool mustStun);

  // Set by teleports, dodges and animation events.
  float _invulnerabilityTime = 0.0f;
  float healthNew = 1.0f;
  float _deathTime = -10.0f;
  float _rockHardTime = 0.0f;
  float _vulnerableTime = 0.0f;
  bool _isFragile = false;
  int _xpPoints = 10;
  Ref<CharacterMovement> _character;
  Ref<CharacterOnFire> _characterOnFire;
  Ref<CharacterColors> _colorizer;
  Ref<PlayerInput> _playerInput;
  Ref<Unit> _unit;
  std::vector<Ref<GameObject>> _embeddedObjects;
};
