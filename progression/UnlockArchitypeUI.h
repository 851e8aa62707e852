#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;
class Image;
class OfficeArchitype;
class Text;
class Transform;

// One panel of the unlock screen: the newly opened archetype's picture, name, description and
// starting moves.
class UnlockArchitypeUI : public Behaviour {
  CO_OBJECT(UnlockArchitypeUI, Behaviour)
 public:
  void SetArchetype(OfficeArchitype* a);
  OfficeArchitype* Archetype() const { return archetype.get(); }
  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  Ref<OfficeArchitype> archetype;
  Ref<Transform> _movesParent;
  Ref<GameObject> _emptyMoveCard;
  Ref<Image> _archetypeIcon;
  Ref<Text> _archetypeName;
  Ref<Text> _archetypeDescription;
};
