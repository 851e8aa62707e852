/*
 * Start copies the loaded game's save name onto the sign once; without a text mesh or a
 * CustomGameManager it changes nothing.
 */
#include "building/CustomGameCompanySign.h"

#include "building/CustomGameManager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/TextMesh.h"

CO_REGISTER(CustomGameCompanySign, Behaviour) {}

void CustomGameCompanySign::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_companyNameText", _companyNameText);
}

void CustomGameCompanySign::Start() {
  if (!_companyNameText) return;
  if (auto* custom = CustomGameManager::Instance()) _companyNameText->SetText(custom->LoadedGame().saveName);
}
