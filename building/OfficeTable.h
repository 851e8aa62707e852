#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class Transform;

// A desk: where, and facing which way, its chair stands when pushed in.
class OfficeTable : public Behaviour {
  CO_OBJECT(OfficeTable, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  Vector3 ChairPosition() const;
  Vector3 ChairForward() const;

 private:
  Ref<Transform> _chairPositionDummy;
};
