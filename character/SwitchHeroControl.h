#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "progression/PartHero.h"

class CharacterMovementState;
class PartHeroItem;
struct PartInfoItem;

// Dresses the hero in a look of the scene's catalogue (PartItemManager): meshes and materials of the
// visible parts, the cloak or the tie. A look is kept (saved as "currentHero") or lent for a while
// (`isTrial`), and a lent one is given back with ReturnHero.
class SwitchHeroControl : public Behaviour {
  CO_OBJECT(SwitchHeroControl, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // Wears look `id`; saves it unless it is lent. An id outside the catalogue wears look 0.
  void SetHero(int id, bool isTrial, bool isMain);
  // Wears look `id` without saving it or changing `isTrial`.
  void SetHeroReward(int id);
  // Gives a lent look back: wears the saved one again. Called when a run is won.
  void ReturnHero();
  // With `b`, outside the menu, rebuilds player 0's move cards.
  void SetSkillHero(bool b);
  void SetPartHero(int id);
  static void SetPartHero(const PartInfo& info, const PartInfoItem& infoItem);

  void Start() override;

 private:
  friend struct SwitchHeroControlAccess;
  PartHero partHero;
  int id = 0;
  // The look being worn.
  Ref<PartHeroItem> partHeroItem;
  // Wears look 1 from the first frame without saving it.
  bool reward = false;
  bool isTrial = false;
  std::vector<Ref<CharacterMovementState>> moveLists;
  // Catalogue entry `id`, or look 0 (logged once, `id` becomes 0) when `id` is outside it; none
  // without a catalogue or in an empty one.
  PartHeroItem* Look(int& id);
  bool _loggedBadLook = false;
};
