#pragma once
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class PartHeroItem;

// The scene's catalogue of hero looks, indexed by look number; it does nothing by itself.
class PartItemManager : public SingletonBehaviour<PartItemManager> {
  CO_OBJECT(PartItemManager, SingletonBehaviour<PartItemManager>)
 public:
  std::vector<Ref<PartHeroItem>> listPartHeroItem;

  void Fields(FieldVisitor& v) override;
};
