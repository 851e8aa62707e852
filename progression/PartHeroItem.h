#pragma once
#include <memory>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Ref.h"

class FieldVisitor;
class Material;
class Mesh;
class OfficeArchitype;

// The look of one body part; an empty mesh or material leaves that part as it is.
struct PartInfoItem {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  void Fields(FieldVisitor& v);
};

// One complete hero look (a data asset, listed by the scene's PartItemManager in look order).
class PartHeroItem : public ScriptableObject {
  CO_OBJECT(PartHeroItem, ScriptableObject)
 public:
  PartInfoItem head, leftHand, rightHand, leftLeg, rightLeg, body1, body2, body3;
  // Given to the hero's renderers tagged "Ignore", which the faction colours leave alone.
  std::shared_ptr<Material> materialDefault;
  Ref<OfficeArchitype> officeArchitype;

  void Fields(FieldVisitor& v) override;
};
