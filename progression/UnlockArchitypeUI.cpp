/*
 * Fills its picture, name and text once, in Start, from the archetype handed over through
 * SetArchetype, then creates one card per starting move. SetArchetype stores the reference and
 * redraws nothing, so the call has to come before Start runs. Without an archetype the panel keeps
 * its authored content.
 */
#include "progression/UnlockArchitypeUI.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/OfficeArchitype.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(UnlockArchitypeUI, Behaviour) {}

void UnlockArchitypeUI::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("archetype", archetype);
  v.Field("_movesParent", _movesParent);
  v.Field("_emptyMoveCard", _emptyMoveCard);
  v.Field("_archetypeIcon", _archetypeIcon);
  v.Field("_archetypeName", _archetypeName);
  v.Field("_archetypeDescription", _archetypeDescription);
}

void UnlockArchitypeUI::SetArchetype(OfficeArchitype* a) { archetype = Ref<OfficeArchitype>(a); }

void UnlockArchitypeUI::Start() {
  const OfficeArchitype* a = archetype.get();
  if (!a) return;
  if (Image* i = _archetypeIcon.get(); i && a->Icon()) {
    i->SetSprite(a->Icon()->mainTexture());
    i->SetColor(a->Icon()->color());
  }
  if (Text* t = _archetypeName.get()) t->SetText(a->name());
  if (Text* t = _archetypeDescription.get()) t->SetText(a->Description());
  for (const Ref<CharacterMovementState>& move : a->StartingMoves()) {
    if (!move || !_emptyMoveCard) continue;
    GameObject* go = Instantiate(_emptyMoveCard.get(), transform()->position(), transform()->rotation());
    if (!go) continue;
    if (Transform* parent = _movesParent.get()) go->transform()->SetParent(parent, false);
    // The second image found is the one that takes the move's icon. A card with fewer than two
    // images is still shown, only without that icon being set.
    std::vector<Image*> images = go->GetComponentsInChildren<Image>(true);
    if (images.size() > 1) images[1]->SetSprite(move->iconNew());
    go->transform()->SetLocalScale(Vector3::one);
  }
}
