#pragma once
#include <vector>

class PassiveCards;
class PassiveManager;

// The passive offer's candidates: the pool in range, weighted by basic training and filtered by
// what the players' moves and passives make useless.
namespace PassiveOffer {
// In pool order; a passive may appear more than once (more likely in the draw). Never empty while
// the manager has a dummy passive.
std::vector<PassiveCards*> Candidates(PassiveManager& manager);
}  // namespace PassiveOffer
