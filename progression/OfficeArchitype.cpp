#include "progression/OfficeArchitype.h"

#include <string>

#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/LibraryError.h"
#include "progression/DataManager.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(OfficeArchitype, ScriptableEnum) {}

void OfficeArchitype::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("startingMoves", startingMoves);
  v.Field("startingPassives", startingPassives);
  v.Field("startingHealth", startingHealth);
}

namespace {
// Looked up once and kept; looked up again only once the kept value is gone. A value that is not
// packaged is none, so comparing with it never matches.
OfficeArchitype* Named(Ref<OfficeArchitype>& kept, const char* name) {
  if (kept) return kept.get();
  try {
    kept = Ref<OfficeArchitype>(ScriptableEnum::GetValue<OfficeArchitype>(name));
  } catch (const LibraryError&) {
    return nullptr;
  }
  return kept.get();
}
}  // namespace

OfficeArchitype* OfficeArchitype::EgoManiac() {
  static Ref<OfficeArchitype> kept;
  return Named(kept, "Ego Maniac");
}
OfficeArchitype* OfficeArchitype::Weeb() {
  static Ref<OfficeArchitype> kept;
  return Named(kept, "Weeb");
}
OfficeArchitype* OfficeArchitype::Jogger() {
  static Ref<OfficeArchitype> kept;
  return Named(kept, "Jogger");
}
OfficeArchitype* OfficeArchitype::BeefCake() {
  static Ref<OfficeArchitype> kept;
  return Named(kept, "Beef Cake");
}
OfficeArchitype* OfficeArchitype::Gorvald() {
  static Ref<OfficeArchitype> kept;
  return Named(kept, "Gorvald");
}

void OfficeArchitype::SaveHealth() const {
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  const Health* health = hero ? hero->GetHealth() : nullptr;
  if (!health) return;
  DataManager::SetHealthMaxBonus(static_cast<int>(health->maxHealth - static_cast<float>(startingHealth)));
}
