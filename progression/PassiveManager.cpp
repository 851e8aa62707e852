/*
 * Holds the passive cards each player owns and answers what they change in health, combo,
 * ammunition, damage and enemies. The shared state is activePassiveDictionary, keyed by player
 * number: Start fills it from the current game state, AddPassive extends it, and Count and Sum
 * read it through pointers to card members. Maximum health is rebuilt from several sources at
 * once, so a card and its extraHealth must be in place before CalculateHeroMaxHealth runs. An
 * offer draws up to three different cards from the candidates and hands each new card object to
 * passiveCardCreated.
 */
#include "progression/PassiveManager.h"

#include <algorithm>

#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/ComboManager.h"
#include "combat/Health.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "flow/PlayerManager.h"
#include "progression/DataManager.h"
#include "progression/GameProgressManager.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "progression/OfficeArchitype.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveOffer.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(PassiveManager, SingletonBehaviour<PassiveManager>) {}
// The forced name is static and belongs to no instance, so it has to be cleared separately.
CO_RESET_STATICS(PassiveManager) { _forcedPassive.clear(); }

void PassiveManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("passiveList", passiveList);
  v.Field("dummyPassive", dummyPassive);
  v.Field("emptyPassiveCard", emptyPassiveCard);
  v.Field("cardDescription", cardDescription);
  v.Field("_luckyBulletPrefab", _luckyBulletPrefab);
  v.Field("_moveUpSound", _moveUpSound);
}

namespace {
// Without a PlayerManager the game counts as having one player.
int PlayerCount() {
  const PlayerManager* manager = PlayerManager::Instance();
  return manager ? manager->totalPlayers : 1;
}

// Gives -1 when there is no unit or it has no input; callers skip negative numbers.
int PlayerNumberOf(const Unit* unit) {
  const PlayerInput* input = unit ? unit->GetPlayerInput() : nullptr;
  return input ? input->PlayerNumber() : -1;
}
}  // namespace

void PassiveManager::Awake() {
  Super::Awake();
  // Read once, so that a bonus saved later in the scene does not enter the base. With a start of
  // 10 and a card worth 5, SaveHealth banks 5; reading that back live would make the base 15, and
  // adding the card's 5 again would give 20.
  _sceneHealthBonus = DataManager::HealthMaxBonus();
}

void PassiveManager::Start() {
  const GameState* state = GameProgressManager::CurrentGameState();
  if (const PlayerManager* players = PlayerManager::Instance()) {
    for (const Ref<Unit>& unit : players->players) {
      const int p = PlayerNumberOf(unit.get());
      if (p < 0) continue;
      // The lookup creates the entry even when no saved state exists, so the loop below still
      // applies the starting effects to a player without cards.
      std::vector<Ref<PassiveCards>>& owned = activePassiveDictionary[p];
      if (state && p < state->NumPlayers())
        for (const Ref<PassiveCards>& passive : state->playerList[static_cast<size_t>(p)].passivesList)
          if (passive) owned.push_back(passive);
    }
  }
  // Comes before the starting pass, so that the forced card's combo, ammunition and head effects
  // are applied together with the saved ones.
  GiveForcedPassive();
  for (const auto& [p, owned] : activePassiveDictionary) ApplyStartingPassives(p, false);
  for (int p = 0; p < static_cast<int>(cardDescription.size()); p++) SetCardDesciption(false, p);
}

void PassiveManager::GiveForcedPassive() {
  if (_forcedPassive.empty()) return;
  // Matched against the packaged cards' names, so the option never steers a path.
  PassiveCards* passive = nullptr;
  // The loop runs to the end, so if two cards share the name, the last one loaded is taken.
  for (PassiveCards* card : Resources::LoadAll<PassiveCards>("PassiveCards/"))
    if (card && card->name() == _forcedPassive) passive = card;
  if (!passive) {
    Debug::LogError("no passive card named '" + _forcedPassive + "'");
    return;
  }
  const UnitManager* units = UnitManager::Instance();
  for (int p = 0; p < PlayerCount(); p++) {
    // Goes straight into the dictionary rather than through AddPassive, so the card stays in the
    // pool whatever its canRepeat says.
    activePassiveDictionary[p].emplace_back(passive);
    if (const Unit* hero = units ? units->GetHero(p) : nullptr; hero && hero->GetHealth())
      hero->GetHealth()->extraHealth += passive->increaseMaxHealth;
  }
  Debug::Log("passive for every player: " + passive->DisplayName());
  // The maximum is worked out again only for a card that can change it.
  if (passive->increaseMaxHealth > 0 || passive->increaseMaxHealthPerMove) CalculateHeroMaxHealth();
}

void PassiveManager::Update() {
  const PlayerManager* players = PlayerManager::Instance();
  const UnitManager* units = UnitManager::Instance();
  if (!players || !units) return;
  for (const Ref<Unit>& unit : players->players) {
    const int p = PlayerNumberOf(unit.get());
    if (p < 0) continue;
    if (std::optional<int> move = units->GetCurrentlyPerformingMoveOrMoveIndex(p)) IncreaseHealthCombo(*move, p);
  }
}

// Uses find instead of the index operator, so asking about an unknown player adds no entry. Count
// and Sum turn the null into zero.
const std::vector<Ref<PassiveCards>>* PassiveManager::Owned(int p) const {
  auto it = activePassiveDictionary.find(p);
  return it == activePassiveDictionary.end() ? nullptr : &it->second;
}

bool PassiveManager::Any(int p, bool PassiveCards::*flag) const { return Count(p, flag) > 0; }

// Taking the flag as a pointer to member lets one loop serve every yes-or-no passive. Copies count
// separately: two bigHead cards give 2.
int PassiveManager::Count(int p, bool PassiveCards::*flag) const {
  const auto* owned = Owned(p);
  if (!owned) return 0;
  int n = 0;
  for (const Ref<PassiveCards>& card : *owned)
    if (card && (*card).*flag) n++;
  return n;
}

float PassiveManager::Sum(int p, float PassiveCards::*value) const {
  const auto* owned = Owned(p);
  if (!owned) return 0.0f;
  float sum = 0.0f;
  for (const Ref<PassiveCards>& card : *owned)
    if (card) sum += (*card).*value;
  return sum;
}

int PassiveManager::Sum(int p, int PassiveCards::*value) const {
  const auto* owned = Owned(p);
  if (!owned) return 0;
  int sum = 0;
  for (const Ref<PassiveCards>& card : *owned)
    if (card) sum += (*card).*value;
  return sum;
}

// Asks about player numbers from 0 up to the player count, for effects that apply to everyone once
// a single player has the card.
bool PassiveManager::AnyPlayer(bool PassiveCards::*flag) const {
  for (int p = 0; p < PlayerCount(); p++)
    if (Any(p, flag)) return true;
  return false;
}

bool PassiveManager::AreOdoursToxic(int p) const { return Any(p, &PassiveCards::toxicOdours); }
bool PassiveManager::HasBigHead(int p) const { return Any(p, &PassiveCards::bigHead); }
bool PassiveManager::DoesHeroSmellBad(int p) const { return Any(p, &PassiveCards::bodyOdour); }
bool PassiveManager::HasNinjaRun(int p) const { return Any(p, &PassiveCards::ninjaRun); }
bool PassiveManager::HasLoudMouth(int p) const { return Any(p, &PassiveCards::loudMouth); }
bool PassiveManager::IgnoreDamageWhenIdle(int p) const { return Any(p, &PassiveCards::ignoreAllDamageWhenIdle); }
bool PassiveManager::IsRockHard(int p) const { return Any(p, &PassiveCards::rockHard); }
bool PassiveManager::IsPacifist(int p) const { return Any(p, &PassiveCards::pacifist); }
bool PassiveManager::CanMissOneMove(int p) const { return Any(p, &PassiveCards::canMissAttackWithoutBreakingCombo); }
bool PassiveManager::HasDrunkenMaster(int p) const { return Any(p, &PassiveCards::drunkenMaster); }
bool PassiveManager::CanCorpsesFart(int p) const { return Any(p, &PassiveCards::corpsesCanFart); }
bool PassiveManager::ScreamingCorpses() const { return AnyPlayer(&PassiveCards::screamingCorpses); }
bool PassiveManager::HasBasicTraining() const { return AnyPlayer(&PassiveCards::basicTraining); }
bool PassiveManager::EnemiesAreClumsy() const { return AnyPlayer(&PassiveCards::clumsyEnemies); }
bool PassiveManager::EnemiesStickToWalls() const { return AnyPlayer(&PassiveCards::enemiesStickToWalls); }
bool PassiveManager::IsAScrounger() const { return AnyPlayer(&PassiveCards::scrounger); }
int PassiveManager::HowMuchCreditIsTaken(int p) const { return Count(p, &PassiveCards::creditTaker); }
int PassiveManager::ExtraAmmo(int p) const { return Sum(p, &PassiveCards::increaseAmmoSupply); }
bool PassiveManager::HasGroinVampirePassive(int p) const { return Sum(p, &PassiveCards::stealHealthGroin) > 0.0f; }
float PassiveManager::ExtraGroinPain(int p) const { return Sum(p, &PassiveCards::groinPainTime); }

// Tests the cards one by one instead of adding them up, so a negative amount on one card cannot
// cancel a positive one on another.
bool PassiveManager::ReduceDamage(int p) const {
  const auto* owned = Owned(p);
  if (!owned) return false;
  return std::any_of(owned->begin(), owned->end(),
                     [](const Ref<PassiveCards>& card) { return card && card->reduceDamage > 0; });
}

// Five moves and two such cards give 10 extra health; without such a card the result is 0.
int PassiveManager::CalculateIncreasedMaxHealth(int movesListCount, int p) const {
  return movesListCount * Count(p, &PassiveCards::increaseMaxHealthPerMove);
}

// Compares the card objects themselves, not their names, over the cards of every player in the
// count.
bool PassiveManager::AlreadyHasPassive(const PassiveCards* otherPassive) const {
  if (!otherPassive) return false;
  for (int p = 0; p < PlayerCount(); p++)
    if (const auto* owned = Owned(p))
      for (const Ref<PassiveCards>& card : *owned)
        if (card.get() == otherPassive) return true;
  return false;
}

bool PassiveManager::HasCaffeineHigh(int p) const {
  const ComboManager* combos = ComboManager::Instance();
  ComboCounter* counter = combos ? combos->Counter(p) : nullptr;
  // Needs a running combo: a multiplier of 1 or less gives false whatever cards are held.
  if (!counter || counter->GetDamageMultiplier() <= 1) return false;
  return Any(p, &PassiveCards::caffeineHigh);
}

// Answering true uses up the floor: the first call on floor 4 records 4, and a second one there
// gives false. Returning to a lower floor does not renew it.
bool PassiveManager::CanIgnoreDamage(int p) {
  const UnitManager* units = UnitManager::Instance();
  if (!Any(p, &PassiveCards::ignoreFirstDamageOnFloor) || !units) return false;
  const Unit* hero = units->GetHero(p);
  if (!hero || hero->Floor() <= _highestIgnoreDamageFloor) return false;
  _highestIgnoreDamageFloor = hero->Floor();
  return true;
}

// A true answer records the hero's floor, and the next needs a floor at least three higher: after
// floor 2, floors 3 and 4 give false and floor 5 gives true.
bool PassiveManager::HasMoreEnemies(int p) {
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero(p) : nullptr;
  if (!hero || !Any(p, &PassiveCards::moreEnemies) || hero->Floor() < _highestExtraEnemyFloor + 3) return false;
  _highestExtraEnemyFloor = hero->Floor();
  return true;
}

int PassiveManager::ExtraDamage(DamageSourceType sourceType, int p) const {
  switch (sourceType) {
    case DamageSourceType::Arm: return Sum(p, &PassiveCards::increasePunchDamage);
    case DamageSourceType::Leg: return Sum(p, &PassiveCards::increaseKickDamage);
    case DamageSourceType::Head: return Sum(p, &PassiveCards::increaseHeadDamage);
    default: return 0;
  }
}

// Amounts of zero or less are dropped here, so the callers can pass a sum of no cards without
// checking it.
void PassiveManager::HealHero(int p, float amount) const {
  const UnitManager* units = UnitManager::Instance();
  if (amount <= 0.0f || !units) return;
  const Unit* hero = units->GetHero(p);
  if (hero && hero->GetHealth()) hero->GetHealth()->ReceiveHealing(amount);
}

void PassiveManager::VampirePassive(int p) const { HealHero(p, Sum(p, &PassiveCards::stealHealth)); }

void PassiveManager::GroinVampirePassive(int p) const { HealHero(p, Sum(p, &PassiveCards::stealHealthGroin)); }

// Each card heals 6 in a call of its own, so two cards heal twice, 12 in all.
void PassiveManager::PerformReroll(int p) const {
  for (int i = Count(p, &PassiveCards::reRollsHeal); i > 0; i--) HealHero(p, 6.0f);
}

void PassiveManager::ConsiderSpawningLuckyBullet(Vector3 position, int p) const {
  // Each card adds a fifth, so two give 0.4. The strict comparison below means a chance of 0 never
  // spawns a bullet, even if the random value is 0.
  const float chance = 0.2f * static_cast<float>(Count(p, &PassiveCards::luckyBullet));
  if (!(chance > Random::value()) || !_luckyBulletPrefab) return;
  GameObject* pickup = Instantiate(_luckyBulletPrefab.get(), position, Quaternion::identity);
  Vector3 throwDirection = Random::onUnitSphere();
  // The throw stays in the x-y plane. Scaling y to at most 0.6 either way and adding 3 upward
  // gives a vertical speed between 2.4 and 3.6, so the bullet always starts by rising.
  throwDirection.z = 0.0f;
  throwDirection.y *= 0.6f;
  if (Rigidbody* body = pickup->GetComponent<Rigidbody>()) {
    body->SetVelocity(throwDirection + Vector3::up * 3.0f);
    body->SetAngularVelocity(Random::onUnitSphere() * 10.0f);
  }
  pickup->transform()->Rotate(Vector3(0, 0, Random::Range(0.0f, 360.0f)));
}

void PassiveManager::IncreaseHealthCombo(int comboCount, int p) {
  // Update calls this on every frame that has a value, so a value equal to the last one is
  // skipped; otherwise a lone player holding the same count would be healed every frame. Counts
  // below 6 neither heal nor replace the remembered one.
  if (comboCount < 6 || comboCount == currentCombo) return;
  if (Any(p, &PassiveCards::increaseHealthCombo))
    if (const UnitManager* units = UnitManager::Instance())
      if (const Unit* hero = units->GetHero(); hero && hero->GetHealth()) hero->GetHealth()->ReceiveHealing(0.1f);
  currentCombo = comboCount;
}

// Works out every player's maximum from its parts instead of adding to the current one, so calling
// it again with nothing changed gives the same maximum.
void PassiveManager::CalculateHeroMaxHealth() {
  const PlayerManager* players = PlayerManager::Instance();
  if (!players) return;
  const GameState* state = GameProgressManager::CurrentGameState();
  // At least 1, because the whole is divided by it below.
  const int shares = std::max(1, players->totalPlayers);
  for (const Ref<Unit>& unit : players->players) {
    Health* health = unit ? unit->GetHealth() : nullptr;
    const int p = PlayerNumberOf(unit.get());
    if (!health || p < 0) continue;
    const OfficeArchitype* archetype =
        state && p < state->NumPlayers() ? state->playerList[static_cast<size_t>(p)].architype.get() : nullptr;
    if (!archetype) {
      Debug::LogError("max health: player " + std::to_string(p) + " has no archetype");
      continue;
    }
    const int base = archetype->startingHealth + _sceneHealthBonus;
    const MoveManager* moves = MoveManager::Instance();
    const MoveListObject* list = moves ? moves->GetMoveList(p) : nullptr;
    const int perMove = CalculateIncreasedMaxHealth(list ? list->MovesCount() : 0, p);
    // With a start of 10, a scene bonus of 4, two moves under one per-move card and extraHealth 5,
    // the whole is 21. The bank gets 19, leaving out the per-move part, which is counted afresh
    // from the move list each time.
    const int whole = base + perMove + health->extraHealth;
    // The bank is the whole, not the share: a share fed back as the next base would shrink co-op
    // health toward the extra health alone.
    _bankableMaxHealth[p] = whole - perMove;
    // Integer division drops the remainder: 21 between two players gives each a maximum of 10.
    const int newMax = whole / shares;
    // On the game mode screen the bar's maximum is left alone, though the bank above is still
    // updated.
    if (!players->isGameModeScreen) health->SetMaxHealth(static_cast<float>(newMax));
    if (_lastCalculatedMaxHealth < newMax)
      health->ReceiveHealing(static_cast<float>(newMax - _lastCalculatedMaxHealth));
    _lastCalculatedMaxHealth = newMax;
  }
}

// Empty until CalculateHeroMaxHealth has reached this player, which tells SaveHealth to use the
// health bar's maximum instead.
std::optional<int> PassiveManager::BankableMaxHealth(int p) const {
  auto it = _bankableMaxHealth.find(p);
  if (it == _bankableMaxHealth.end()) return std::nullopt;
  return it->second;
}

void PassiveManager::SetComboMultiplier(int p) {
  const ComboManager* combos = ComboManager::Instance();
  if (!combos) return;
  // Cards worth 0.05 and 0.1 give 0.25; without cards the multiplier is the plain 0.1.
  const float multiplier = 0.1f + Sum(p, &PassiveCards::comboEfficiency);
  for (const Ref<ComboCounter>& counter : combos->comboCounters)
    if (counter) counter->comboMultiplier = multiplier;
}

void PassiveManager::CalculateMaxAmmo(int p) {
  const auto* owned = Owned(p);
  int extra = 0;
  if (owned)
    for (const Ref<PassiveCards>& card : *owned)
      if (card && card->increaseAmmoSupply > 0) extra++;
  // The ammunition limits are recalculated only when the number of such cards has changed.
  if (extra == _extraMaxAmmo) return;
  _extraMaxAmmo = extra;
  if (auto* moves = MoveManager::Instance()) moves->RecalculateMaxAmmo();
}

// Applies what owning the cards implies without adding any card. Start passes false for health, so
// this leaves the maximum untouched there.
void PassiveManager::ApplyStartingPassives(int p, bool health) {
  if (health) CalculateHeroMaxHealth();
  SetComboMultiplier(p);
  if (const UnitManager* units = UnitManager::Instance())
    if (const Unit* hero = units->GetHero(p))
      if (CharacterMovement* movement = hero->Movement())
        for (int i = Count(p, &PassiveCards::bigHead); i > 0; i--) movement->MakeHeadBig();
  CalculateMaxAmmo(p);
}

// Makes sure the player has an entry; cards already in one are kept.
void PassiveManager::AddPassiveDictionary(int playerInt) { activePassiveDictionary.try_emplace(playerInt); }

// The card must be in the dictionary and its health in extraHealth before the recalculations
// below, which read both. In the other order the new card's bonus would be missing until the next
// recalculation.
void PassiveManager::AddPassive(int p, PassiveCards* passive) {
  if (!passive) return;
  activePassiveDictionary[p].emplace_back(passive);
  if (!passive->canRepeat) RemoveFromPool(passive);
  if (const UnitManager* units = UnitManager::Instance())
    if (const Unit* hero = units->GetHero(p); hero && hero->GetHealth())
      hero->GetHealth()->extraHealth += passive->increaseMaxHealth;
  CalculateHeroMaxHealth();
  SetComboMultiplier(p);
  // Enlarges the head for the new card alone, since the earlier cards had their turn when they
  // were applied.
  if (passive->bigHead)
    if (const UnitManager* units = UnitManager::Instance())
      if (const Unit* hero = units->GetHero(p); hero && hero->Movement()) hero->Movement()->MakeHeadBig();
  CalculateMaxAmmo(p);
}

// Removes every copy of the card from the pool, and does nothing when it holds none.
void PassiveManager::RemoveFromPool(const PassiveCards* passive) {
  std::erase_if(passiveList, [passive](const Ref<PassiveCards>& c) { return c.get() == passive; });
}

// Does not look for an existing copy, so adding a card twice puts it in the pool twice.
void PassiveManager::AddToPool(PassiveCards* passive) { passiveList.emplace_back(passive); }

void PassiveManager::SetDummyPassive(PassiveCards* passive) { dummyPassive = Ref<PassiveCards>(passive); }

void PassiveManager::SetCardDesciption(bool isOn, int playerInt) {
  if (playerInt < 0 || playerInt >= static_cast<int>(cardDescription.size())) return;
  Text* text = cardDescription[static_cast<size_t>(playerInt)].get();
  // Switches the text's parent, so the whole panel around the description appears or disappears
  // with it.
  if (Transform* panel = text ? text->transform()->parent() : nullptr) panel->gameObject()->SetActive(isOn);
}

void PassiveManager::SetCardDescriptionText(int playerInt, const std::string& text) {
  if (playerInt < 0 || playerInt >= static_cast<int>(cardDescription.size())) return;
  if (Text* label = cardDescription[static_cast<size_t>(playerInt)].get()) label->SetText(text);
}

void PassiveManager::RemovePassiveCards() {
  for (const Ref<GameObject>& card : activePassiveList)
    if (card) Object::Destroy(card.get());
  activePassiveList.clear();
  for (int p = 0; p < static_cast<int>(cardDescription.size()); p++) {
    // The text is emptied as well as hidden, so a panel switched on later does not show the
    // description of a removed card.
    SetCardDescriptionText(p, "");
    SetCardDesciption(false, p);
  }
}

std::vector<PassiveCards*> PassiveManager::PickPassiveOffer() {
  for (int p = 0; p < static_cast<int>(cardDescription.size()); p++) SetCardDesciption(true, p);
  if (!activePassiveList.empty()) RemovePassiveCards();
  std::vector<PassiveCards*> candidates = PassiveOffer::Candidates(*this);
  std::vector<PassiveCards*> picked;
  // Stops early when the candidates run out, so the offer can hold fewer than three cards, or
  // none.
  for (int i = 0; i < 3 && !candidates.empty(); i++) {
    PassiveCards* passive = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    picked.push_back(passive);
    // Erasing by value removes every copy, so a card listed twice cannot be offered twice in one
    // draw.
    std::erase(candidates, passive);
    if (passive->clumsyEnemies) _hasShownClumsyEnemies = true;
  }
  return picked;
}

void PassiveManager::Choose3PassCardUpgrades() {
  for (PassiveCards* passive : PickPassiveOffer()) {
    // Without the card prefab no card object is made, but the offer has already been drawn and the
    // sound below still plays.
    if (!emptyPassiveCard) break;
    GameObject* card = Instantiate(emptyPassiveCard.get(), transform()->position(), transform()->rotation());
    card->transform()->SetLocalScale(Vector3(1, 1, 0));
    passiveCardCreated(card, passive);
  }
  EffectSoundBankExtenstions::Play(_moveUpSound.get(), transform()->position());
}
