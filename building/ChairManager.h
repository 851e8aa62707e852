#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class OfficeChair;

// Holds a scene's chair for the scene's own use; nothing reads it yet.
class ChairManager : public SingletonBehaviour<ChairManager> {
  CO_OBJECT(ChairManager, SingletonBehaviour<ChairManager>)
 public:
  Ref<OfficeChair> officeChair;
  void Fields(FieldVisitor& v) override;
};
