/*
 * Turns a look id into a catalogue entry, remembers it as the worn one and puts its meshes and
 * materials on the body parts. SetHero and SetHeroReward both pass the id through Look, which may
 * rewrite it, then store partHeroItem before calling SetPartHero, because SetPartHero dresses from
 * that field and uses the id just to choose cloak or tie. The saved choice and isTrial change in
 * SetHero alone, and ReturnHero depends on both.
 */
#include "character/SwitchHeroControl.h"

#include <string>

#include "character/CharacterColors.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "progression/DataManager.h"
#include "progression/MoveUIManager.h"
#include "progression/PartHeroItem.h"
#include "progression/PartItemManager.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(SwitchHeroControl, Behaviour) {}

void SwitchHeroControl::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("partHero", partHero);
  v.Field("id", id);
  v.Field("partHeroItem", partHeroItem);
  v.Field("reward", reward);
  v.Field("isTrial", isTrial);
  v.Field("moveLists", moveLists);
}

void SwitchHeroControl::Start() {
  if (reward) SetHeroReward(1);
  else SetHero(DataManager::CurrentHero(), false, true);
}

PartHeroItem* SwitchHeroControl::Look(int& lookId) {
  const PartItemManager* catalogue = PartItemManager::Instance();
  if (!catalogue) return nullptr;
  const auto& looks = catalogue->listPartHeroItem;
  if (lookId >= 0 && lookId < static_cast<int>(looks.size()) && looks[static_cast<size_t>(lookId)])
    return looks[static_cast<size_t>(lookId)].get();
  // A bad id (an old or edited preference, a caller's slip) must not cost the hero a look, nor be
  // saved: look 0 is every hero's own.
  const bool haveLook0 = !looks.empty() && looks[0];
  if (!_loggedBadLook)
    Debug::LogWarning(
        "hero looks: no look " + std::to_string(lookId) +
        (haveLook0 ? " in the catalogue; wearing look 0" : " and no look 0 in the catalogue; look unchanged"));
  _loggedBadLook = true;
  if (!haveLook0) return nullptr;
  lookId = 0;
  return looks[0].get();
}

void SwitchHeroControl::SetHero(int lookId, bool trial, bool isMain) {
  PartHeroItem* look = Look(lookId);
  if (!look) return;
  // Runs after Look has corrected the id, so an id past the end is saved as 0. A lent look skips
  // the save, which leaves the hero's own id for ReturnHero to read.
  if (!trial) DataManager::SetCurrentHero(lookId);
  isTrial = trial;
  partHeroItem = Ref<PartHeroItem>(look);
  SetSkillHero(isMain);
  SetPartHero(lookId);
}

void SwitchHeroControl::SetHeroReward(int lookId) {
  PartHeroItem* look = Look(lookId);
  if (!look) return;
  partHeroItem = Ref<PartHeroItem>(look);
  SetPartHero(lookId);
}

void SwitchHeroControl::ReturnHero() {
  // Passing false for the trial clears isTrial, so a second call does nothing.
  if (isTrial) SetHero(DataManager::CurrentHero(), false, false);
}

void SwitchHeroControl::SetSkillHero(bool b) {
  if (DataManager::SceneKind() == CurrentScence::Menu || !b) return;
  if (auto* moveBar = MoveUIManager::Instance()) moveBar->ResetSinglePlayersMoveListUI(0);
}

void SwitchHeroControl::SetPartHero(int lookId) {
  PartHeroItem* look = partHeroItem.get();
  if (!look) return;
  // Shown first: a part's primitive gives it its authored mesh and material when it is first shown,
  // which would undo the look's.
  if (partHero.cloak.meshFilter) partHero.cloak.meshFilter->gameObject()->SetActive(lookId == 1);
  if (partHero.Tie) partHero.Tie->SetActive(lookId == 0);
  // Comes before the slot loop, so a slot whose item has its own material overrides this default.
  if (look->materialDefault)
    for (MeshRenderer* r : GetComponentsInChildren<MeshRenderer>(true))
      if (r->gameObject()->CompareTag(CharacterColors::kIgnoreTag)) r->SetSharedMaterial(look->materialDefault);
  // The two lists are paired by index, so BodyParts must give both in the same order and the look
  // at least as many entries as the hero.
  const auto slots = BodyParts(partHero);
  const auto items = BodyParts(*look);
  for (size_t i = 0; i < slots.size(); ++i) SetPartHero(*slots[i], *items[i]);
}

void SwitchHeroControl::SetPartHero(const PartInfo& info, const PartInfoItem& infoItem) {
  if (infoItem.mesh && info.meshFilter) info.meshFilter->SetSharedMesh(infoItem.mesh);
  // The clone keeps later changes to this renderer's material out of the catalogue's copy.
  if (infoItem.material && info.meshRenderer) info.meshRenderer->SetSharedMaterial(infoItem.material->Clone());
}
