#pragma once
#include <array>

#include "engine/base/Ref.h"

class FieldVisitor;
class GameObject;
class MeshFilter;
class MeshRenderer;

// One body-part slot of a character: the mesh it shows and the renderer that draws it.
struct PartInfo {
  Ref<MeshFilter> meshFilter;
  Ref<MeshRenderer> meshRenderer;
  void Fields(FieldVisitor& v);
};

// The slots of one hero that its looks dress.
struct PartHero {
  PartInfo head, leftHand, rightHand, leftLeg, rightLeg, body1, body2, body3, cloak;
  Ref<GameObject> Tie;
  void Fields(FieldVisitor& v);
};

// The eight slots a look dresses, by name and in one order for the look (PartHeroItem) and the hero
// (PartHero), so the two always pair up.
inline constexpr std::array<const char*, 8> kBodyPartNames = {"head",     "leftHand", "rightHand", "leftLeg",
                                                              "rightLeg", "body1",    "body2",     "body3"};
template <class R>
auto BodyParts(R& r) {
  return std::array{&r.head, &r.leftHand, &r.rightHand, &r.leftLeg, &r.rightLeg, &r.body1, &r.body2, &r.body3};
}
