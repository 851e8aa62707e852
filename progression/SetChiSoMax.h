#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class TextMesh;

// The record board: best floor, most kills and most boss kills of any run.
class SetChiSoMax : public Behaviour {
  CO_OBJECT(SetChiSoMax, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override { SetMaxIndex(); }
  // Raises the records to the current run, then shows them.
  void SetMaxIndex();

 private:
  Ref<TextMesh> textLevelMax;
  Ref<TextMesh> textEnemiesMax;
  Ref<TextMesh> textBossMax;
};
