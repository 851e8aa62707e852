#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class TextMesh;

// The building's company sign: while a custom game is played it shows the company's name,
// otherwise the text authored on it.
class CustomGameCompanySign : public Behaviour {
  CO_OBJECT(CustomGameCompanySign, Behaviour)
 public:
  void Start() override;
  void Fields(FieldVisitor& v) override;

 private:
  friend class BuildingTestAccess;

  Ref<TextMesh> _companyNameText;
};
