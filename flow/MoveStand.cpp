/*
 * Writes the stand's label on a child text and, when a hero collects, builds a move list from the
 * stand's set moves and assigns it to that hero.
 */
#include "flow/MoveStand.h"

#include <memory>

#include "character/CharacterMovement.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "progression/MoveListObject.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(MoveStand, Behaviour) {}

void MoveStand::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("label", label);
  v.Field("moves", moves);
  v.Field("collectRange", collectRange);
}

void MoveStand::Start() {
  if (TextMesh* text = GetComponentInChildren<TextMesh>(true)) text->SetText(label);
}

void MoveStand::Collect(CharacterMovement* character) {
  if (!character || !character->IsHero()) return;
  // Unset entries are dropped and the order is kept: {A, none, B} becomes {A, B}.
  std::vector<Ref<CharacterMovementState>> found;
  for (const Ref<CharacterMovementState>& m : moves)
    if (m) found.push_back(m);
  // A stand with nothing to teach returns here, so the hero keeps the current move list.
  if (found.empty()) {
    Debug::LogWarning("MoveStand " + gameObject()->name() + " has no moves");
    return;
  }
  // Made anew for each collection, since the list is tied to the collecting character's unit.
  character->AssignMoveList(std::make_shared<MoveListObject>(character->GetUnit(), found));
  Debug::Log("Took the moves of " + label);
}
