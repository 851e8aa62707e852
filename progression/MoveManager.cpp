/*
 * Owns the move lists of the players and answers questions about their content.
 * GetMoveListAndAssignHero fills a list from the saved run state; the other methods then work on
 * these live lists and do not write back to that state. Ammunition changes go to the entries
 * themselves. The Has methods pass a test to Count, which runs it over the lists together, either
 * directly or through AnimationContains for a word search in the animation names.
 */
#include "progression/MoveManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/DamageData.h"
#include "engine/base/Debug.h"
#include "mathlib/MathUtils.h"
#include "progression/GameProgressManager.h"
#include "progression/MoveListObject.h"
#include "states/CharacterMovementState.h"
#include "states/ForceChokeMovementState.h"
#include "states/ReloadMovementState.h"

CO_REGISTER(MoveManager, SingletonBehaviour<MoveManager>) {}

namespace {
// Returns a copy, empty when there is no run state or the player is out of range, so a list built
// from it simply has no moves.
std::vector<Ref<CharacterMovementState>> SavedMoves(int player) {
  const GameState* state = GameProgressManager::CurrentGameState();
  if (!state || player < 0 || player >= state->NumPlayers()) return {};
  return state->playerList[static_cast<size_t>(player)].movesList;
}

// Gives -1 for a missing unit or input, which matches no real player number.
int PlayerNumberOf(const Unit* unit) {
  const PlayerInput* input = unit ? unit->GetPlayerInput() : nullptr;
  return input ? input->PlayerNumber() : -1;
}

std::string Lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A state without damage data matches no type, so callers may read damageData once this has
// returned true.
bool SourceIs(const CharacterMovementState& s, DamageSourceType type) {
  return s.damageData && s.damageData->sourceType == type;
}
}  // namespace

std::shared_ptr<MoveListObject> MoveManager::GetMoveListAndAssignHero(Unit* unit, int index) {
  if (index < 0) return nullptr;
  if (static_cast<size_t>(index) < _moveLists.size()) {
    // The list is replaced, not refilled: a caller still holding the earlier pointer keeps the old
    // list, so it has to use the one returned here.
    _moveLists[static_cast<size_t>(index)] = std::make_shared<MoveListObject>(unit, SavedMoves(index));
  } else {
    // The size before each push is the number of the player being added. From an empty vector,
    // index 1 adds player 0 and then player 1, each from their own saved moves.
    while (_moveLists.size() <= static_cast<size_t>(index))
      _moveLists.push_back(std::make_shared<MoveListObject>(unit, SavedMoves(static_cast<int>(_moveLists.size()))));
  }
  std::shared_ptr<MoveListObject>& list = _moveLists[static_cast<size_t>(index)];
  list->heroUnit = Ref<Unit>(unit);
  return list;
}

// The pointer is not owning and stays valid only while the manager, or another holder, keeps that
// list.
MoveListObject* MoveManager::GetMoveList(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _moveLists.size()) return nullptr;
  return _moveLists[static_cast<size_t>(index)].get();
}

// Has to run after a change in the passives' extra, because entries store their maximum. Entries
// that are not guns are left as they are.
void MoveManager::RecalculateMaxAmmo() {
  for (const auto& list : _moveLists)
    for (MoveObject& m : list->moves) m.RecalculateAmmo();
}

void MoveManager::ReloadAmmo(int heroNumber) {
  // Matched through the hero's input, not the position in the vector, so a list whose hero has no
  // input is passed over for a real player number.
  for (const auto& list : _moveLists)
    if (PlayerNumberOf(list->heroUnit.get()) == heroNumber)
      for (MoveObject& m : list->moves) m.Reload();
}

void MoveManager::ReloadOneAmmo(const Unit* heroUnit, int moveIndex) {
  for (const auto& list : _moveLists) {
    // An empty list is skipped because an index cannot be wrapped into a count of 0.
    if (list->heroUnit.get() != heroUnit || list->MovesCount() == 0) continue;
    list->moves[static_cast<size_t>(MathUtils::WrapIndex(moveIndex, list->MovesCount()))].ReloadOneAmmo();
  }
}

void MoveManager::AddMoveToList(CharacterMovementState* state, int playerIndex) {
  if (MoveListObject* list = GetMoveList(playerIndex)) list->AddMove(state);
}

void MoveManager::AddMoveAtIndex(CharacterMovementState* state, int index, int playerIndex) {
  if (MoveListObject* list = GetMoveList(playerIndex)) list->AddMoveAtIndex(state, index);
}

// Adds a separate entry to each list, so ammunition is counted per player although the state asset
// is shared.
void MoveManager::AddMoveToBothLists(CharacterMovementState* state) {
  for (const auto& list : _moveLists) list->AddMove(state);
}

void MoveManager::AddMoveToListAtCurrentPosition(CharacterMovementState* state, CharacterMovement* character,
                                                 bool isTemporary) {
  if (!state || !character) return;
  Debug::Log(std::string("Insert ") + (isTemporary ? "True" : "False") + "  " + state->name());
  MoveListObject* list = character->MoveList();
  if (!list || list->MovesCount() == 0) return;
  // The current index is brought into the list's range first. The new entry takes that place and
  // pushes the move there, and those after it, back by one.
  const int at = MathUtils::WrapIndex(character->GetCurrentMoveListIndex(), list->MovesCount());
  list->AddMoveAtIndex(state, at, isTemporary);
}

// Entries without a state are skipped, so the tests can take the state by reference. Being a
// template defined in this .cpp, it can only be instantiated from here.
template <class Pred>
int MoveManager::Count(Pred pred) const {
  int n = 0;
  for (const auto& list : _moveLists)
    for (const MoveObject& m : list->moves)
      if (m.characterMovementState && pred(m, *m.characterMovementState)) n++;
  return n;
}

// Only the animation name is lower-cased, so the words passed in must already be lower case. A
// match anywhere in the name counts.
bool MoveManager::AnimationContains(std::initializer_list<const char*> words) const {
  return Count([&](const MoveObject&, const CharacterMovementState& s) {
           if (s.fullBodyAnimationState.empty()) return false;
           const std::string anim = Lower(s.fullBodyAnimationState);
           return std::any_of(words.begin(), words.end(),
                              [&](const char* w) { return anim.find(w) != std::string::npos; });
         }) > 0;
}

bool MoveManager::HasMissingAmmo() const {
  return Count([](const MoveObject& m, const CharacterMovementState&) {
           // True below 60 percent: with a maximum of 10, 5 left is missing ammunition and 7 is
           // not. An entry with 0 of 0 compares 0 with 0 and does not count.
           return static_cast<float>(m.maxAmmo) * 0.6f > static_cast<float>(m.currentAmmo);
         }) > 0;
}
// Reads the asset's flag, not the entry's, which Mutate leaves unchanged. As in the other counted
// questions, a required count of 0 is met even by empty lists.
bool MoveManager::HasGuns(int requiredCount) const {
  return Count([](const MoveObject&, const CharacterMovementState& s) { return s.isGun; }) >= requiredCount;
}
// Uses the asset's own maximum, without the extra from passives.
bool MoveManager::HasMovesNeedingAmmo(int requiredCount) const {
  return Count([](const MoveObject&, const CharacterMovementState& s) { return s.maxAmmo > 0; }) >= requiredCount;
}
bool MoveManager::AlreadyHasReload() const {
  return Count([](const MoveObject&, const CharacterMovementState& s) {
           // The cast also accepts classes derived from the reload state.
           return dynamic_cast<const ReloadMovementState*>(&s) != nullptr;
         }) > 0;
}
bool MoveManager::HasKicks(int requiredCount) const {
  return Count([](const MoveObject&, const CharacterMovementState& s) { return SourceIs(s, DamageSourceType::Leg); }) >=
         requiredCount;
}
bool MoveManager::HasGroinKick(int requiredCount) const {
  return Count([](const MoveObject&, const CharacterMovementState& s) {
           // The source test comes first because it rules out missing damage data before the force
           // is read. An upward force of exactly 2 is not enough.
           return SourceIs(s, DamageSourceType::Leg) && s.damageData->extraForce.y > 2.0f;
         }) >= requiredCount;
}
bool MoveManager::HasPunches(int requiredCount) const {
  return Count([](const MoveObject&, const CharacterMovementState& s) { return SourceIs(s, DamageSourceType::Arm); }) >=
         requiredCount;
}
bool MoveManager::HasHeadButts(int requiredCount) const {
  return Count([](const MoveObject&, const CharacterMovementState& s) {
           return SourceIs(s, DamageSourceType::Head);
         }) >= requiredCount;
}
bool MoveManager::HasVocalAttack() const { return AnimationContains({"shout", "brag"}); }
bool MoveManager::HasDodge() const { return AnimationContains({"dodge", "teleport", "black"}); }
// Compares the whole name with its exact case, unlike the word searches. The same move also
// satisfies HasFart.
bool MoveManager::HasEggMayo() const {
  return Count([](const MoveObject&, const CharacterMovementState& s) {
           return s.fullBodyAnimationState == "FartEggMayo";
         }) > 0;
}
bool MoveManager::HasFart() const {
  return Count([](const MoveObject&, const CharacterMovementState& s) {
           return s.fullBodyAnimationState == "FartEggMayo" || s.fullBodyAnimationState == "Fart";
         }) > 0;
}
// The search is case-sensitive on purpose of the match: lower-cased, "sip" would also be found at
// the end of "gossip".
bool MoveManager::HasCaffeine() const {
  return Count([](const MoveObject&, const CharacterMovementState& s) {
           return s.fullBodyAnimationState.find("Sip") != std::string::npos;
         }) > 0;
}
// Besides the state's class, this looks at the asset's name, not at its animation.
bool MoveManager::HasDelegatorMove() const {
  return Count([](const MoveObject&, const CharacterMovementState& s) {
           return dynamic_cast<const ForceChokeMovementState*>(&s) != nullptr ||
                  s.name().find("Point") != std::string::npos || s.name().find("Fired") != std::string::npos;
         }) > 0;
}
bool MoveManager::HasAnyGrossMove() const {
  return AnimationContains({"fart", "burp", "banana", "filth", "garbage", "trash"});
}
// Shares "brag" and "shout" with HasVocalAttack, so one such move answers both questions.
bool MoveManager::HasEgoMove() const { return AnimationContains({"brag", "shout", "mob", "gossip"}); }
bool MoveManager::HasFlexMove() const { return AnimationContains({"flex", "pumped", "swoll"}); }
bool MoveManager::HasAnyToolMove() const { return AnimationContains({"stapler", "hammer", "axe", "chainsaw"}); }
