/*
 * Builds the weighted list of passives from which an offer is drawn. Cards that are in promotion
 * range and still obtainable go in first, some are then entered again to raise their odds, and a
 * run of filters removes those that the players' moves and passives don't support. A filter erases
 * every copy of a matching card, so earlier duplicates go with it. The list is shared by all
 * players, so one player's state can remove a card for everybody.
 */
#include "progression/PassiveOffer.h"

#include <algorithm>
#include <string>

#include "building/CustomGameManager.h"
#include "core/strings/TextForm.h"
#include "engine/base/Debug.h"
#include "flow/PlayerManager.h"
#include "progression/MoveManager.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "progression/PlayerPromotion.h"

namespace {
using List = std::vector<PassiveCards*>;

template <class Pred>
void RemoveIf(List& list, Pred pred) {
  // Dereferences without a check, so the list must hold no null; the pool loops and the dummy
  // fallback test for that before adding.
  std::erase_if(list, [&pred](const PassiveCards* c) { return pred(*c); });
}

// Falls back to 1 so that the per-player loops below still run once without a manager.
int PlayerCount() {
  const PlayerManager* manager = PlayerManager::Instance();
  return manager ? manager->totalPlayers : 1;
}
}  // namespace

namespace PassiveOffer {
List Candidates(PassiveManager& manager) {
  const auto* promotion = PlayerPromotion::Instance();
  const int level = promotion ? promotion->PromotionLevel() : 0;
  const int players = PlayerCount();
  // A one-off card owned by one player is out for the others too, because AlreadyHasPassive looks
  // across all players.
  auto available = [&manager](const PassiveCards& c) { return c.canRepeat || !manager.AlreadyHasPassive(&c); };

  List list;
  for (const Ref<PassiveCards>& c : manager.PassiveList())
    if (c && available(*c) && c->IsInPromotionRange(level)) list.push_back(c.get());
  // Two further entries per qualifying card. If ten single entries include one such card, the list
  // grows to twelve and the card holds three of them.
  if (manager.HasBasicTraining())
    for (const Ref<PassiveCards>& c : manager.PassiveList())
      if (c && available(*c) && c->isPassiveBasic && c->increaseMaxHealth == 0 && !c->increaseMaxHealthPerMove &&
          !c->canMissAttackWithoutBreakingCombo)
        list.insert(list.end(), 2, c.get());
  RemoveIf(list, [&manager](const PassiveCards& c) {
    return c.onlyAvailableAfter && !manager.AlreadyHasPassive(c.onlyAvailableAfter.get());
  });

  const MoveManager* moves = MoveManager::Instance();
  // Both helpers answer false without a MoveManager, so the filters that rest on a move alone then
  // drop their cards.
  auto has = [moves](bool (MoveManager::*query)() const) { return moves && (moves->*query)(); };
  auto hasCount = [moves](bool (MoveManager::*query)(int) const, int n) { return moves && (moves->*query)(n); };
  if (!hasCount(&MoveManager::HasGuns, 2)) RemoveIf(list, [](const PassiveCards& c) { return c.luckyBullet; });
  if (!hasCount(&MoveManager::HasMovesNeedingAmmo, 3))
    RemoveIf(list, [](const PassiveCards& c) { return c.increaseAmmoSupply > 0; });
  if (!hasCount(&MoveManager::HasGroinKick, 1))
    RemoveIf(list, [](const PassiveCards& c) { return c.groinPainTime > 0.0f || c.stealHealthGroin > 0.0f; });
  // Doubling compounds per player: one clumsy entry becomes two after the first pass and four
  // after the second.
  for (int p = 0; p < players; p++) {
    if (has(&MoveManager::HasDodge) || has(&MoveManager::HasAnyGrossMove) || manager.HasDrunkenMaster(p)) {
      if (manager.HasShownClumsyEnemies()) continue;
      // Collected into a separate list first, since inserting while iterating over the same vector
      // would invalidate the iterators.
      const List clumsy = [&list] {
        List out;
        for (PassiveCards* c : list)
          if (c->clumsyEnemies) out.push_back(c);
        return out;
      }();
      list.insert(list.end(), clumsy.begin(), clumsy.end());
    } else {
      RemoveIf(list, [](const PassiveCards& c) { return c.clumsyEnemies; });
    }
  }
  // The re-roll count comes with the promotion menu; until it exists there are no re-rolls.
  RemoveIf(list, [](const PassiveCards& c) { return c.reRollsHeal; });
  if (!has(&MoveManager::HasAnyGrossMove)) RemoveIf(list, [](const PassiveCards& c) { return c.bodyOdour; });
  if (!has(&MoveManager::HasAnyToolMove)) RemoveIf(list, [](const PassiveCards& c) { return c.enemiesStickToWalls; });
  if (!has(&MoveManager::HasFart)) RemoveIf(list, [](const PassiveCards& c) { return c.corpsesCanFart; });
  for (int p = 0; p < players; p++)
    if (!has(&MoveManager::HasFart) && !manager.DoesHeroSmellBad(p))
      RemoveIf(list, [](const PassiveCards& c) { return c.toxicOdours; });
  if (!has(&MoveManager::HasCaffeine)) RemoveIf(list, [](const PassiveCards& c) { return c.caffeineHigh; });
  for (int p = 0; p < players; p++)
    if (!has(&MoveManager::AlreadyHasReload) && manager.ExtraAmmo(p) == 0)
      RemoveIf(list, [](const PassiveCards& c) { return c.scrounger; });
  if (!has(&MoveManager::HasVocalAttack)) RemoveIf(list, [](const PassiveCards& c) { return c.loudMouth; });
  // These two flags exclude each other: once a player holds one, cards with the other leave the
  // offer.
  for (int p = 0; p < players; p++) {
    if (manager.CanMissOneMove(p)) RemoveIf(list, [](const PassiveCards& c) { return c.drunkenMaster; });
    if (manager.HasDrunkenMaster(p))
      RemoveIf(list, [](const PassiveCards& c) { return c.canMissAttackWithoutBreakingCombo; });
  }
  for (int p = 0; p < players; p++)
    if (!has(&MoveManager::HasFlexMove) && !manager.IgnoreDamageWhenIdle(p))
      RemoveIf(list, [](const PassiveCards& c) { return c.rockHard; });
  const bool kicks = hasCount(&MoveManager::HasKicks, 2);
  const bool punches = hasCount(&MoveManager::HasPunches, 2);
  if (!kicks) RemoveIf(list, [](const PassiveCards& c) { return c.increaseKickDamage > 0; });
  if (!punches) RemoveIf(list, [](const PassiveCards& c) { return c.increasePunchDamage > 0; });
  if (!hasCount(&MoveManager::HasHeadButts, 1))
    RemoveIf(list, [](const PassiveCards& c) { return c.increaseHeadDamage > 0; });
  if (!has(&MoveManager::HasDelegatorMove)) RemoveIf(list, [](const PassiveCards& c) { return c.creditTaker; });

  // Counts entries, not distinct cards, and is taken before the last two filters.
  Debug::Log("passives left: " + std::to_string(list.size()) + " kicks " + TextForm::Of(kicks) + " punches " +
             TextForm::Of(punches));
  // Applies only while more than three entries remain: with four the card goes, with three it
  // stays to help fill the offer.
  if (!has(&MoveManager::HasEgoMove) && list.size() > 3)
    RemoveIf(list, [](const PassiveCards& c) { return c.moreEnemies; });
  if (const CustomGameManager* custom = CustomGameManager::Instance()) {
    const std::vector<std::string>& excluded = custom->LoadedGame().excludedPassives;
    RemoveIf(list, [&excluded](const PassiveCards& c) {
      return std::find(excluded.begin(), excluded.end(), c.name()) != excluded.end();
    });
  }
  // Comes after the custom game's exclusions, so those can't remove the dummy passive.
  if (list.empty() && manager.DummyPassive()) list.push_back(manager.DummyPassive());
  return list;
}
}  // namespace PassiveOffer
