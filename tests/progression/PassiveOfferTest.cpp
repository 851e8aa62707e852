// The passive offer: the pool in the promotion range, what is owned, what must come first, basic
// training's weight, the filters by moves, and the dummy passive when nothing is left.
#include <algorithm>
#include <string>
#include <vector>

#include "flow/PlayerManager.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "progression/PassiveOffer.h"
#include "progression/PlayerPromotion.h"
#include "support/EngineTest.h"

namespace {
class PassiveOfferTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* game = GameObject::Create("Game");
    game->AddComponent<PlayerManager>()->totalPlayers = 2;
    _promotion = game->AddComponent<PlayerPromotion>();
    _passives = game->AddComponent<PassiveManager>();
    _passives->AddPassiveDictionary(0);
    _passives->AddPassiveDictionary(1);
  }
  PassiveCards* Pooled(const std::string& name, void (*edit)(PassiveCards&) = nullptr) {
    auto* card = ScriptableObject::CreateInstance<PassiveCards>();
    card->SetName(name);
    if (edit) edit(*card);
    _pool.emplace_back(card);
    return card;
  }
  // The candidates' names in order, with the pool in place.
  std::vector<std::string> Offer(int promotionLevel) {
    _promotion->SetPromotionLevel(promotionLevel);
    PassiveManagerPool::Set(*_passives, _pool);
    std::vector<std::string> names;
    for (PassiveCards* c : PassiveOffer::Candidates(*_passives)) names.push_back(c->name());
    return names;
  }
  static int CountOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }

  struct PassiveManagerPool {
    static void Set(PassiveManager& m, const std::vector<Ref<PassiveCards>>& pool) {
      const std::vector<Ref<PassiveCards>> old = m.PassiveList();
      for (const Ref<PassiveCards>& c : old) m.RemoveFromPool(c.get());
      for (const Ref<PassiveCards>& c : pool) m.AddToPool(c.get());
    }
  };

  PlayerPromotion* _promotion = nullptr;
  PassiveManager* _passives = nullptr;
  std::vector<Ref<PassiveCards>> _pool;
};
}  // namespace

// Offered from promotion 3 up to 6, not at 7.
TEST_F(PassiveOfferTest, APassiveIsOfferedInsideItsPromotionRange) {
  Pooled("Ranged", [](PassiveCards& c) {
    c.minPromotionLevel = 3;
    c.maxPromotionLevel = 7;
  });
  for (const int level : {2, 3, 6, 7}) EXPECT_EQ(CountOf(Offer(level), "Ranged"), level >= 3 && level < 7) << level;
}

// A passive player two owns is not offered to anyone unless it can repeat; one that must come
// after another waits for it; basic training makes a basic passive three times as likely.
TEST_F(PassiveOfferTest, OwnedPrerequisiteAndBasicTrainingShapeTheOffer) {
  PassiveCards* owned = Pooled("Owned");
  PassiveCards* repeat = Pooled("Repeat", [](PassiveCards& c) { c.canRepeat = true; });
  PassiveCards* after = Pooled("After");
  after->onlyAvailableAfter = Ref<PassiveCards>(repeat);
  PassiveCards* waiting = Pooled("Waiting");
  waiting->onlyAvailableAfter = Ref<PassiveCards>(owned);
  Pooled("Basic", [](PassiveCards& c) { c.isPassiveBasic = true; });
  Pooled("Basic Health", [](PassiveCards& c) {
    c.isPassiveBasic = true;
    c.increaseMaxHealth = 2;
  });
  EXPECT_EQ(Offer(0), (std::vector<std::string>{"Owned", "Repeat", "Basic", "Basic Health"}));

  _passives->activePassiveDictionary[1].emplace_back(owned);
  _passives->activePassiveDictionary[1].emplace_back(repeat);
  auto* training = ScriptableObject::CreateInstance<PassiveCards>();
  training->basicTraining = true;
  _passives->activePassiveDictionary[0].emplace_back(training);
  const std::vector<std::string> offer = Offer(0);
  EXPECT_EQ(CountOf(offer, "Owned"), 0);
  EXPECT_EQ(CountOf(offer, "Repeat"), 1);
  EXPECT_EQ(CountOf(offer, "After"), 1);
  EXPECT_EQ(CountOf(offer, "Waiting"), 1);
  EXPECT_EQ(CountOf(offer, "Basic"), 3);
  EXPECT_EQ(CountOf(offer, "Basic Health"), 1);
}

// Without moves that need them, move-bound passives leave the offer; with nothing left, the dummy
// passive is offered. A draw shows a passive on one card at most.
TEST_F(PassiveOfferTest, PassivesTheMovesCannotUseLeaveAndTheDummyFillsAnEmptyOffer) {
  Pooled("Lucky", [](PassiveCards& c) { c.luckyBullet = true; });
  Pooled("Kicks", [](PassiveCards& c) { c.increaseKickDamage = 1; });
  Pooled("Loud", [](PassiveCards& c) { c.loudMouth = true; });
  EXPECT_TRUE(Offer(0).empty());
  auto* dummy = ScriptableObject::CreateInstance<PassiveCards>();
  dummy->SetName("Dummy");
  PassiveManagerPool::Set(*_passives, _pool);
  _passives->SetDummyPassive(dummy);
  EXPECT_EQ(Offer(0), std::vector<std::string>{"Dummy"});

  _pool.clear();
  for (const char* name : {"A", "B", "C", "D"}) Pooled(name, [](PassiveCards& c) { c.isPassiveBasic = true; });
  auto* training = ScriptableObject::CreateInstance<PassiveCards>();
  training->basicTraining = true;
  _passives->activePassiveDictionary[0].emplace_back(training);
  Offer(0);
  for (int draw = 0; draw < 20; draw++) {
    std::vector<PassiveCards*> picked = _passives->PickPassiveOffer();
    ASSERT_EQ(picked.size(), 3u);
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(std::unique(picked.begin(), picked.end()), picked.end());
  }
}
