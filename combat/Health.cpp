/*
 * Resolves a hit in a fixed order: bound the amount, let a hero's passives change it, apply
 * invulnerability, subtract, then go on to death or a reaction. The steps rewrite the same Damage
 * object in place, so their order decides what the later ones see. Hit points change through
 * SetHealth, which for a hero also saves the value and redraws the bar; Awake alone writes the
 * field directly. Die stamps the time of death, from which Update works out when to remove the
 * body. Managers are looked up at each use and may be absent.
 */
#include "combat/Health.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "building/EnemyAI.h"
#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/ControlHealthEnemy.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Abilities.h"
#include "combat/CharacterOnFire.h"
#include "combat/ComboManager.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/AutoplayReport.h"
#include "flow/GameOverUI.h"
#include "flow/PlayerManager.h"
#include "presentation/EffectsController.h"
#include "presentation/HealthBar.h"
#include "progression/DataManager.h"
#include "progression/Experience.h"
#include "progression/PassiveManager.h"
#include "progression/PlayerPromotion.h"

CO_REGISTER(Health, Behaviour) {}
CO_RESET_STATICS(Health) { LastHeroDied().Clear(); }

Signal<Unit*>& Health::LastHeroDied() {
  static Signal<Unit*> signal;
  return signal;
}

void Health::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("maxHealth", maxHealth, NumberRange::Between(0, Damage::kMaxAmount));
  v.Field("extraHealth", extraHealth);
  v.Field("damageBonus", damageBonus, NumberRange::Between(0, Damage::kMaxAmount));
  v.Field("_isFragile", _isFragile);
  v.Field("_xpPoints", _xpPoints);
  v.Field("isBoss", isBoss);
  v.Field("controlHealth", controlHealth);
}

void Health::Awake() {
  _character = Ref<CharacterMovement>(GetComponent<CharacterMovement>());
  _unit = Ref<Unit>(GetComponent<Unit>());
  _characterOnFire = Ref<CharacterOnFire>(GetComponent<CharacterOnFire>());
  _colorizer = Ref<CharacterColors>(GetComponent<CharacterColors>());
  _playerInput = Ref<PlayerInput>(GetComponent<PlayerInput>());
  // Written directly, because SetHealth would overwrite a hero's saved hit points before Start has
  // read them.
  healthNew = maxHealth;
}

void Health::Start() {
  if (!IsHeroUnit()) {
    SetHealth(maxHealth);
  } else {
    // A saved value of zero or less means there is nothing to carry over, so the hero starts full.
    const float saved = DataManager::CurrentHP();
    SetHealth(saved > 0.0f ? saved : maxHealth);
  }
  CreatHealthBar();
}

void Health::MinusHealth(int count) {
  if (controlHealth) controlHealth->MinusHealth(count);
}

void Health::CreatHealthBar() {
  if (controlHealth) controlHealth->CreatHealthBar(static_cast<int>(maxHealth));
}

// Stores the value without clamping; callers set their own limits, and TakeDamage passes a
// negative result through here before it settles on zero.
void Health::SetHealth(float value) {
  healthNew = value;
  if (!IsHeroUnit()) return;
  DataManager::SetCurrentHP(value);
  UpdateHealthBar();
}

void Health::UpdateHealthBar() const {
  // The input's number holds from creation; the driver copies it only at its first frame.
  const int player = _playerInput ? _playerInput->PlayerNumber() : PlayerNumber();
  if (auto* bar = HealthBar::Instance()) bar->UpdateHealthBar(healthNew, maxHealth, player);
}

bool Health::IsHeroUnit() const { return _unit && _unit->IsHero(); }

int Health::PlayerNumber() const { return _character ? _character->PlayerNumber() : 0; }

// A maximum of zero gives 0 instead of a division by zero, and hit points above the maximum still
// read as 1.
float Health::NormalizedHealth() const {
  return maxHealth > 0.0f ? std::clamp(healthNew / maxHealth, 0.0f, 1.0f) : 0.0f;
}

// A death at 12.0 asked about at 12.4 with a window of 0.5 still counts. The initial death time of
// -10 keeps a character that has not died from looking like a fresh death.
bool Health::WasRecentlyAlive(float timeAgo) const { return IsAlive() || Time::time() - _deathTime < timeAgo; }

// Rewrites the amount before anything is subtracted. The caller has already checked that the
// passive manager exists. The cards stack in this order, so a later one works on what an earlier
// one left.
void Health::ApplyHeroPassives(Damage& damage, bool& turnedToHealing) {
  PassiveManager* passives = PassiveManager::Instance();
  const int p = PlayerNumber();
  if (damage.damageAmount > 0.0f && _character && damage.damagedRigidbody &&
      damage.damagedRigidbody.get() == _character->Head() && passives->HasBigHead(p)) {
    damage.damageAmount -= 1.0f;
    // A one-point head hit is cancelled entirely: the combo is kept, and the short invulnerability
    // makes the rest of TakeDamage treat it as deflected.
    if (damage.damageAmount == 0.0f) {
      _character->ProtectCombo();
      _invulnerabilityTime = 0.05f;
    }
  }
  const int n = passives->HowMuchCreditIsTaken(p);
  if (n >= 1) {
    const float chance = n == 1 ? 0.1f : n == 2 ? 0.25f : 0.4f;
    if (Random::value() < chance) {
      // The amount is subtracted later, so a negative one heals: 3 becomes -3, and 2 hit points
      // become 5. The flag only affects the colour of the number shown.
      damage.damageAmount = -damage.damageAmount;
      turnedToHealing = true;
    }
  }
  // Comes after the healing roll, so it cancels a hit that was turned into healing as well.
  if (passives->HasCaffeineHigh(p)) {
    damage.damageAmount = 0.0f;
    if (_character) _character->ProtectCombo();
    if (const ComboManager* combos = ComboManager::Instance())
      if (ComboCounter* c = combos->Counter(p)) c->ResetDamageMultiplier();
  }
  // Amounts of 1 or less are left alone, so this card can turn 3 into 2 but cannot remove a
  // one-point hit.
  if (damage.damageAmount > 1.0f && passives->ReduceDamage(p)) damage.damageAmount -= 1.0f;
}

// Keeps the amount finite and small enough for the casts to int further on, which are undefined
// for infinities and huge values. NaN needs its own branch because clamp would hand it back
// unchanged.
void Health::BoundAmount(Damage& damage) const {
  const float amount = damage.damageAmount;
  if (std::isfinite(amount) && std::fabs(amount) <= Damage::kMaxAmount) return;
  const std::string source = damage.data ? Resources::GetPath(damage.data.get()) : std::string();
  char value[32];
  std::snprintf(value, sizeof value, "%g", static_cast<double>(amount));
  Debug::LogError(std::string("combat: ") + (source.empty() ? "a hit" : source + ": baseDamage") + ": damage " + value +
                      " is beyond +-1000000; " + (std::isnan(amount) ? "taken as none" : "held at the bound"),
                  this);
  damage.damageAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, -Damage::kMaxAmount, Damage::kMaxAmount);
}

void Health::TakeDamage(Damage& damage) {
  BoundAmount(damage);
  const bool hero = IsHeroUnit();
  bool turnedToHealing = false;
  PassiveManager* passives = PassiveManager::Instance();
  if (hero && passives) ApplyHeroPassives(damage, turnedToHealing);
  // The passive is consulted only when no protection is running, so an active timer is not
  // replaced by this shorter one.
  if (hero && _invulnerabilityTime <= 0.0f && passives && passives->CanIgnoreDamage(PlayerNumber())) {
    _invulnerabilityTime = 0.1f;
    if (_character) _character->SetStunInvulnerabilityTime(0.1f);
  }
  // A protected character still gets a weak push. Changing the type to Melee also stops a Fire hit
  // from igniting and a Force hit from forcing a stun. OutOfBounds goes through at full strength.
  if (_invulnerabilityTime > 0.0f && damage.damageType != DamageType::OutOfBounds) {
    damage.damageAmount = 0.0f;
    damage.damageType = DamageType::Melee;
    damage.damageVelocity *= 0.33f;
    Debug::LogDebug("Is invulnerable ");
  }
  // Electric hits take no hit points but still go through the effects and the reaction below.
  if (damage.damageType == DamageType::Electric) damage.damageAmount = 0.0f;

  if (_character && damage.damageAmount != 0.0f) {
    Color color = Color::white;
    if (turnedToHealing) color = Color(0.3f, 0.7f, 1.0f, 1.0f);
    else if (damage.owner && damage.owner->IsHero())
      if (CharacterColors* ownerColors =
              damage.owner->Movement() ? damage.owner->Movement()->CharacterColors() : nullptr)
        color = ownerColors->DamageNumberColor();
    if (auto* effects = EffectsController::Instance())
      effects->MakeDamageNumber(static_cast<int>(damage.damageAmount), _character->Position(), color);
  }

  const float before = healthNew;
  // Measured against the hit points before the blow: with 4 left, 2 does not force a stun and 3
  // does.
  const bool mustStun = damage.damageAmount > 0.5f * before || damage.damageType == DamageType::Force;
  float current = before - damage.damageAmount;
  // A fragile character drops to zero or below whatever the amount was.
  if (_isFragile) current = std::min(current, 0.0f);
  SetHealth(current);
  MinusHealth(static_cast<int>(damage.damageAmount));

  // Taken from the value before the hit, so that the killing blow itself still counts as one on
  // the living. On a corpse only bullets draw hit effects; other blows just move it.
  const bool wasDead = before <= 0.0f;
  if (wasDead && damage.damageType != DamageType::Bullet) {
    React(damage, mustStun);
  } else {
    if (damage.damageType != DamageType::OutOfBounds && damage.damageType != DamageType::Force) HitEffects(damage);
    if (wasDead) {
      React(damage, mustStun);
    } else {
      const FactionType victim = _unit ? _unit->Faction() : FactionType::None;
      SpecialAbilities* abilities = SpecialAbilities::Instance();
      if ((victim == FactionType::Enemy || victim == FactionType::Neutral) && damage.damageAmount > 0.0f && abilities)
        abilities->UpdateAbilityBar(0.1f);
      if (healthNew <= 0.0f) {
        // Discards the overkill, so 3 hit points minus 5 are stored, saved and shown as 0 and not
        // -2.
        SetHealth(0.0f);
        gameObject()->SetTag("Untagged");
        if (hero) {
          PlayerManager* players = PlayerManager::Instance();
          // With two or more players listed, the fallen one only leaves the lists. Otherwise the
          // signal goes out first, then the game-over screen is set up, and the body dies last.
          if (players && players->players.size() >= 2) {
            players->RemovePlayer(_unit.get());
            if (auto* units = UnitManager::Instance()) units->RemoveUnit(_unit.get());
          } else {
            LastHeroDied()(_unit.get());
            if (auto* screens = GameOverUI::Instance()) screens->GameOverSetup();
          }
        }
        Die(damage);
      } else {
        React(damage, mustStun);
      }
    }
  }

  const bool aliveNow = healthNew > 0.0f;
  // A killing fire hit still ignites the body, for 1.6 to 2.1 seconds, while a corpse that was
  // already dead does not catch fire.
  if (damage.damageType == DamageType::Fire && (!wasDead || aliveNow) && _characterOnFire)
    _characterOnFire->StartBurning(1.6f + Random::value() * 0.5f);
  if (!wasDead && _colorizer) _colorizer->Flash();
}

// Picks one of three looks: sparks and a deflection for a protected target, blood on two sides for
// a bullet with a known body part, and otherwise a single splash along the hit's velocity.
void Health::HitEffects(const Damage& damage) {
  const FactionType faction = _unit ? _unit->Faction() : FactionType::Neutral;
  if (_invulnerabilityTime > 0.0f) {
    if (auto* effects = EffectsController::Instance())
      effects->MakeWhiteparks(damage.damagePoint, 0.1f, damage.damageVelocity * -4.0f,
                              7.0f * damage.damageVelocity.magnitude(), 8, 1.0f);
    if (auto* effects = EffectsController::Instance()) effects->ShieldDeflectEffects(damage.damagePoint);
    return;
  }
  if (damage.damageType == DamageType::Bullet && damage.damagedRigidbody) {
    Collider* c = damage.damagedRigidbody->GetComponentInChildren<Collider>();
    if (c) {
      const Vector3 centre = c->transform()->position();
      // The surface point nearest the hit gives an axis through the part's centre. Blood leaves
      // both ways along it, faster on the struck side: at speed 20 that is 25 there and 21
      // opposite.
      const Vector3 q = Physics::ClosestPoint(damage.damagePoint, c, centre, c->transform()->rotation());
      const Vector3 o = q - centre;
      const Vector3 n = o.normalized();
      const float speed = damage.damageVelocity.magnitude();
      if (auto* effects = EffectsController::Instance())
        effects->MakeBlood(centre + o * 0.6f, n * (speed + 5.0f), 15, faction);
      if (auto* effects = EffectsController::Instance())
        effects->MakeBlood(centre - o * 0.6f, n * -(speed + 1.0f), 6, faction);
      return;
    }
  }
  if (auto* effects = EffectsController::Instance())
    effects->MakeBlood(damage.damagePoint, damage.damageVelocity, 20, faction);
}

// Reads the hit points after subtraction, so the amount must already be applied. A body at zero is
// knocked about with 60 percent of the force; a living one may be interrupted.
void Health::React(Damage& damage, bool mustStun) {
  if (!_character) return;
  if (healthNew <= 0.0f) {
    // A corpse is knocked about. With a player's screaming-corpses card an enemy's corpse screams
    // at the blow: it starts over as freshly dead and the first hero flashes; the scream's sound is
    // the enemy AI's death sound.
    const PassiveManager* screaming = PassiveManager::Instance();
    if (EnemyAI* ai = GetComponent<EnemyAI>(); ai && screaming && screaming->ScreamingCorpses()) {
      _character->ResetCorpseFearTime();
      ai->DeathSound();
      if (const UnitManager* units = UnitManager::Instance())
        if (Unit* hero = units->GetHero(); hero && hero->Movement())
          if (CharacterColors* colours = hero->Movement()->CharacterColors()) colours->Flash();
    }
    _character->Knock(damage.damageVelocity * 0.6f, damage.damagePoint, damage.explosionForce * 0.6f, 0.0f);
    // The torso's rotation stays free: frozen, it holds the corpse upright on its limp legs.
    const ComboManager* combos = ComboManager::Instance();
    if (damage.owner && damage.owner->IsHero() && combos)
      if (ComboCounter* c = combos->Counter(damage.owner->Movement() ? damage.owner->Movement()->PlayerNumber() : 0))
        c->SetDoubleDamageFor(0);
    return;
  }
  const PassiveManager* passives = PassiveManager::Instance();
  const bool rockHardHero = IsHeroUnit() && passives && passives->IsRockHard(PlayerNumber());
  // Vulnerability wins over all protection. Without it, a rock-hard passive, a running rock-hard
  // timer or an uninterruptible move each suppress the hurt reaction, though the hit points are
  // already gone.
  if (_vulnerableTime > 0.0f || (!rockHardHero && _rockHardTime <= 0.0f && !_character->CannotBeInterruptedByDamage()))
    _character->Hurt(damage, mustStun);
}

void Health::Die(Damage& damage) {
  // Stamped before the character check, because Update needs it to time the removal even of an
  // object without a character.
  _deathTime = Time::time();
  if (!_character) return;
  _character->Die(damage);
  const FactionType faction = _unit ? _unit->Faction() : FactionType::Neutral;
  AutoplayReport::CountDeath(faction == FactionType::Hero);
  // Heroes skip this part; TakeDamage has already handled their leaving the lists or the end of
  // the game.
  if (faction == FactionType::Enemy || faction == FactionType::Neutral) {
    if (auto* units = UnitManager::Instance()) units->RemoveUnit(_unit.get());
    if (auto* xp = Experience::Instance()) xp->AddExperience(_xpPoints);
    if (isBoss) {
      PlayerPromotion::bossesDefeated++;
      Debug::Log("bosses defeated " + std::to_string(PlayerPromotion::bossesDefeated));
    }
    Unit* owner = damage.owner.get();
    PassiveManager* passives = PassiveManager::Instance();
    // Kill rewards need an owner with a player input, so deaths without an owner or caused by
    // computer-controlled units grant none.
    if (owner && owner->GetPlayerInput() && passives) {
      const int p = owner->Movement() ? owner->Movement()->PlayerNumber() : 0;
      passives->VampirePassive(p);
      passives->ConsiderSpawningLuckyBullet(damage.damagePoint, p);
    }
  }
}

// Healing stops at the maximum: 3 of 5 plus 4 gives 5.
void Health::ReceiveHealing(float healing) { SetHealth(std::min(maxHealth, healthNew + healing)); }

// Ignores the amount it is given and fills up completely.
void Health::ReceiveHealing1(float) { SetHealth(maxHealth); }

void Health::Reset() {
  SetHealth(maxHealth);
  if (IsHeroUnit()) Debug::LogDebug("health " + std::to_string(NormalizedHealth()));
}

// Lowering the maximum trims the current value, while raising it does not heal. A hero's bar is
// redrawn either way, since its proportion changes even when the hit points stay the same.
void Health::SetMaxHealth(float newMaxHealth) {
  maxHealth = newMaxHealth;
  if (healthNew > maxHealth) SetHealth(maxHealth);
  else if (IsHeroUnit()) UpdateHealthBar();
}

void Health::RevivalHero() {
  SetHealth(maxHealth);
  if (!IsHeroUnit()) return;
  if (Rigidbody* torso = _character ? _character->Torso() : nullptr) {
    Vector3 p = torso->transform()->localPosition();
    // Puts the torso back on the z = 0 plane before locking it there; locking first would hold
    // whatever depth it had drifted to.
    torso->transform()->SetLocalPosition(Vector3(p.x, p.y, 0.0f));
    torso->SetConstraints(RigidbodyConstraints::FreezePositionZ);
  }
  if (auto* players = PlayerManager::Instance()) players->SetUpRevivedPlayerContinue(_unit.get());
  // Registering is idempotent, so a solo hero that never left the lists is not listed twice.
  if (auto* units = UnitManager::Instance()) units->RegisterUnit(_unit.get());
}

void Health::AddEmbeddedObject(GameObject* gO) {
  if (gO) _embeddedObjects.emplace_back(gO);
}

void Health::RemoveEmbeddedObjects() {
  for (const Ref<GameObject>& g : _embeddedObjects)
    if (g) Object::Destroy(g.get());
  _embeddedObjects.clear();
}

void Health::Update() {
  const float dt = Time::deltaTime();
  // A timer may end slightly below zero, which is why the checks elsewhere compare with zero and
  // not for equality.
  if (_invulnerabilityTime > 0.0f) _invulnerabilityTime -= dt;
  if (_rockHardTime > 0.0f) _rockHardTime -= dt;
  if (_vulnerableTime > 0.0f) _vulnerableTime -= dt;
  if (IsAlive()) return;
  // A corpse at rest goes after 4 s, one still sliding or flying at 5 s.
  const float since = Time::time() - _deathTime;
  const Rigidbody* body = _character ? _character->Torso() : nullptr;
  // Without a torso, or with its gravity switched off, the body does not count as resting and
  // waits the full 5 seconds.
  const bool resting = body && body->velocity().magnitude() < 0.33f && body->useGravity();
  if ((since > 4.0f && resting) || since > 5.0f) Object::Destroy(gameObject());
}
