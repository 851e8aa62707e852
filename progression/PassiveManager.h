#pragma once
#include <map>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class PassiveCards;

// The players' active passive cards and the questions the fighters ask of them.
class PassiveManager : public SingletonBehaviour<PassiveManager> {
  CO_OBJECT(PassiveManager, SingletonBehaviour<PassiveManager>)
 public:
  std::map<int, std::vector<Ref<PassiveCards>>> activePassiveDictionary;

  // One player: true when an active card of player `p` has the flag.
  bool AreOdoursToxic(int p) const;
  bool HasBigHead(int p) const;
  bool HasNinjaRun(int p) const;
  bool IgnoreDamageWhenIdle(int p) const;

 private:
  bool Any(int p, bool PassiveCards::*flag) const;
};
