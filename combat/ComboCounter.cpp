/*
 * Keeps a running hit count and shows it on a text label. Hits and resets change only the true
 * count; Update then compares it with the count on display and, through CatchUp, rewrites the
 * label, picks the level, colour and sound, and starts a flash. Double damage is measured against
 * the displayed count, so it follows changes from the next Update on.
 */
#include "combat/ComboCounter.h"

#include "engine/physics/Rigidbody.h"
#include "presentation/EffectsController.h"

#include <string>

#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "combat/LabelFlash.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "progression/PassiveManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(ComboCounter, Behaviour) {}

void ComboCounter::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("comboLevelColors", comboLevelColors);
  v.Field("_comboBreakSound", _comboBreakSound);
  v.Field("_comboLevelUpSounds", _comboLevelUpSounds);
  v.Field("comboMultiplier", comboMultiplier);
}

void ComboCounter::IncreaseComboCount(int amount) { _comboCount += amount; }

void ComboCounter::ResetComboCount(CharacterMovement* heroMovement) {
  // What a lost combo sets off depends on its size: up to 4 nothing, from 5 the passive's
  // outburst, from 10 also the break sound and the colour flash. All of it must come before the
  // count is cleared below.
  if (_comboCount > 4) {
    if (_comboCount > 9) {
      if (Camera* camera = Camera::main()) {
        Transform* t = camera->transform();
        EffectSoundBankExtenstions::Play(_comboBreakSound.get(), t->position() + t->forward() * 5.0f);
      }
      if (::CharacterColors* colors = heroMovement ? heroMovement->CharacterColors() : nullptr) colors->Flash();
    }
    const int p = heroMovement ? heroMovement->PlayerNumber() : 0;
    const PassiveManager* passives = PassiveManager::Instance();
    if (passives && passives->HasDrunkenMaster(p)) DrunkenOutburst(heroMovement);
  }
  _doubleDamageUntilMove = -1;
  _comboCount = 0;
}

void ComboCounter::DrunkenOutburst(CharacterMovement* heroMovement) {
  Unit* hero = heroMovement ? heroMovement->GetUnit() : nullptr;
  const UnitManager* units = UnitManager::Instance();
  if (!hero || !units) return;
  // Without a torso there is no centre for the ring, the bottle and the blast, but the enemies
  // still panic.
  if (const Rigidbody* torso = heroMovement->Torso()) {
    const Vector3 centre = torso->worldCenterOfMass();
    if (auto* effects = EffectsController::Instance()) {
      effects->CreateWhiteRing(centre);
      effects->CreateEmptyBottle(centre, Vector3(0, 6, 0) + torso->velocity());
    }
    EffectsController::ApplyExplosionForce(centre, 4.2f, 4.0f, hero, hero->Faction(), hero->Floor());
  }
  for (Unit* enemy : units->GetAllEnemiesOnFloor(hero, false))
    if (CharacterMovement* m = enemy->Movement()) m->StartPanicking(false, 0.4f);
}

void ComboCounter::ResetDamageMultiplier() { _doubleDamageUntilMove = -1; }

// Stores the last count that still doubles. At a displayed count of 7, three moves give 10, so
// counts up to 10 deal double and 11 is back to single. A new call replaces the old limit.
void ComboCounter::SetDoubleDamageFor(int moves) { _doubleDamageUntilMove = _currentCombo + moves; }

// The cleared value of -1 lies below every count from zero up, so it yields 1.
int ComboCounter::GetDamageMultiplier() const { return _doubleDamageUntilMove >= _currentCombo ? 2 : 1; }

// Adds to the moves still left, unlike the double damage, which is set anew.
void ComboCounter::SetUpgradedAmmoFor(int moves) { _upgradedMovesLeft += moves; }

void ComboCounter::UpdateCombo(int combo) {
  if (Text* label = text.get()) label->SetText(std::to_string(combo));
}

void ComboCounter::Start() {
  text = Ref<Text>(GetComponent<Text>());
  if (!text) Debug::LogError("combo counter: no text label on '" + gameObject()->name() + "'");
  // The first level colour wins over the label's own, which serves only when no colours are
  // authored.
  if (!comboLevelColors.empty()) _color = comboLevelColors[0];
  else if (text) _color = text->color();
  if (Text* label = text.get()) label->SetColor(_color);
  _currentCombo = 1;  // so that the first frame rewrites the label from the true count
  _textPosition = LabelFlash::RestingPosition(text.get());
}

void ComboCounter::Update() {
  // Developer keys, in every build.
  if (Input::GetKeyDown(KeyCode::KeypadPlus)) _comboCount += 1;
  if (const UnitManager* units = UnitManager::Instance(); units && Input::GetKeyDown(KeyCode::KeypadMinus))
    if (Unit* hero = units->GetHero())
      if (Health* health = hero->GetHealth()) {
        Damage hurt(nullptr, 1.0f, DamageType::Force);
        health->TakeDamage(hurt);
      }
  // Comes before the flash step, so a new hit starts flashing in the same frame.
  CatchUp();
  if (_flashTime > 0.0f)
    LabelFlash::Step(text.get(), _flashTime, _color, _textPosition, _currentComboLevel >= 1,
                     1.0f + 0.5f * static_cast<float>(_currentComboLevel));
}

void ComboCounter::CatchUp() {
  if (_comboCount == _currentCombo) return;
  // Several hits between two frames make one flash, and a falling count starts none here.
  if (_comboCount > _currentCombo) _flashTime = 0.2f;
  else _doubleDamageUntilMove = -1;  // the combo was reset
  _currentCombo = _comboCount;
  UpdateCombo(_currentCombo);
  // With a multiplier of 0.1, a count of 25 gives level 2, and 60 would give 6 but is held at 4.
  const int level = Mathf::Clamp(Mathf::FloorToInt(comboMultiplier * static_cast<float>(_currentCombo)), 0, 4);
  if (level == _currentComboLevel) return;
  _currentComboLevel = level;
  // With fewer colours than levels, the higher levels keep the last colour that was set.
  if (level < static_cast<int>(comboLevelColors.size())) _color = comboLevelColors[level];
  // Reached on a falling level too, so losing a combo that had gained a level does flash.
  _flashTime = 0.2f;
  // Level 1 plays the first sound; dropping to level 0 is silent.
  if (level >= 1 && level - 1 < static_cast<int>(_comboLevelUpSounds.size()))
    EffectSoundBankExtenstions::Play(_comboLevelUpSounds[level - 1].get());
}
