/*
 * Tests helper functions for game objects, transforms and general values on small hierarchies put
 * together with Child. Part, SpecialPart and Plain serve as components with a known inheritance,
 * and ExpectNear and ExpectSameRotation absorb rounding. Ordinary destruction waits for the end of
 * a frame, so tests that check it run a frame between the request and the result. State held
 * outside the scene, such as the destruction counter and the random generator, is set by the tests
 * that read it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/MiscExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "engine/math/Random.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"

namespace {
namespace GOX = GameObjectExtensions;
namespace TX = TransformExtensions;

// The id lets predicate look-ups tell parts apart. The destroyed counter is static and shared by
// all instances, including those of SpecialPart, so a test has to zero it before counting.
class Part : public Behaviour {
  CO_OBJECT(Part, Behaviour)
 public:
  int id = 0;
  static inline int destroyed = 0;

 protected:
  void OnDestroy() override { destroyed++; }
};
CO_REGISTER(Part, Behaviour) {}

// Derives from Part so that look-ups, ordering and subtype searches can tell an exact type from
// its base.
class SpecialPart : public Part {
  CO_OBJECT(SpecialPart, Part)
};
CO_REGISTER(SpecialPart, Part) {}

// Derives straight from Component, so it is neither a Part nor a Behaviour and gives the type
// tests a negative case.
class Plain : public Component {
  CO_OBJECT(Plain, Component)
};
CO_REGISTER(Plain, Component) {}

using ExtensionsTest = EngineTest;

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
// A quaternion and its negation describe the same rotation, so the sign of the dot product is
// dropped; for unit quaternions a result of 1 means equal rotations.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
  EXPECT_NEAR(std::abs(Quaternion::Dot(a, b)), 1.0f, 1e-5f);
}

// Siblings keep the order in which they are made here, and checks that compare whole lists rely on
// it.
GameObject* Child(GameObject* parent, const char* name) {
  auto* go = GameObject::Create(name);
  go->transform()->SetParent(parent->transform(), false);
  return go;
}

TEST_F(ExtensionsTest, ResetPutsTheTransformExactlyOnItsParent) {
  auto* parent = GameObject::Create("p");
  parent->transform()->SetPosition(Vector3(3, -2, 5));
  parent->transform()->SetRotation(Quaternion::Euler(10, 70, -30));
  auto* card = GameObject::Create("card");
  card->transform()->SetPosition(Vector3(9, 9, 9));
  card->transform()->SetLocalScale(Vector3(2, 2, 2));
  // Parented only after being moved and scaled, so that Reset has an offset and a scale to remove.
  card->transform()->SetParent(parent->transform());
  TX::Reset(card->transform());
  ExpectNear(card->transform()->position(), parent->transform()->position());
  ExpectSameRotation(card->transform()->rotation(), parent->transform()->rotation());
  EXPECT_EQ(card->transform()->localScale(), Vector3(1, 1, 1));
  TX::SetScale(card->transform(), 0.5f);
  EXPECT_EQ(card->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(ExtensionsTest, AxisSettersTouchOneComponent) {
  auto* parent = GameObject::Create("p");
  parent->transform()->SetPosition(Vector3(10, 0, 0));
  auto* go = Child(parent, "c");
  go->transform()->SetLocalPosition(Vector3(1, 2, 3));
  // SetX works in world space: the parent stands at x = 10, so world x 0 becomes local x -10, as
  // the local check below shows.
  TX::SetX(go->transform(), 0);
  ExpectNear(go->transform()->position(), Vector3(0, 2, 3));
  TX::SetLocalY(go->transform(), 7);
  ExpectNear(go->transform()->localPosition(), Vector3(-10, 7, 3));
  // Adds to the present value instead of replacing it: 3 + 1 = 4.
  TX::AddZ(go->transform(), 1);
  ExpectNear(go->transform()->position(), Vector3(0, 7, 4));
  TX::SetScaleY(go->transform(), 4);
  EXPECT_EQ(go->transform()->localScale(), Vector3(1, 4, 1));
}

TEST_F(ExtensionsTest, MatricesRoundTrip) {
  auto* a = GameObject::Create("a");
  a->transform()->SetPosition(Vector3(1, 2, 3));
  a->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  a->transform()->SetLocalScale(Vector3(2, 3, 4));
  auto* b = GameObject::Create("b");
  TX::SetTRS(b->transform(), TX::GetTRSMatrix(a->transform()));
  ExpectNear(b->transform()->position(), Vector3(1, 2, 3));
  ExpectSameRotation(b->transform()->rotation(), a->transform()->rotation());
  ExpectNear(b->transform()->localScale(), Vector3(2, 3, 4));
  auto local = TX::GetLocalTRSMatrix(a->transform());
  // Scaling (1, 0, 0) by 2 and turning it 90 degrees about y gives (0, 0, -2); adding the position
  // (1, 2, 3) gives (1, 2, 1).
  ExpectNear(local.MultiplyPoint3x4(Vector3(1, 0, 0)), Vector3(1, 2, 1));
}

TEST_F(ExtensionsTest, MovingAParentWithoutItsChildren) {
  auto* parent = GameObject::Create("p");
  auto* c1 = Child(parent, "c1");
  auto* c2 = Child(parent, "c2");
  c1->transform()->SetLocalPosition(Vector3(1, 0, 0));
  c2->transform()->SetLocalPosition(Vector3(0, 0, 2));
  c2->transform()->SetLocalRotation(Quaternion::Euler(0, 30, 0));
  // World poses are recorded before the move because they are what the true argument has to
  // preserve.
  const Vector3 p1 = c1->transform()->position(), p2 = c2->transform()->position();
  const Quaternion r2 = c2->transform()->rotation();
  // The children's local values change to make up for the move: c1 stays at (1, 0, 0) in the
  // world, so its local position becomes (-4, -1, 0).
  TX::SetPositionAndRotation(parent->transform(), Vector3(5, 1, 0), Quaternion::identity, true);
  ExpectNear(c1->transform()->position(), p1);
  ExpectNear(c2->transform()->position(), p2);
  TX::SetPositionAndRotation(parent->transform(), Vector3(5, 1, 0), Quaternion::Euler(0, 90, 0), true);
  ExpectSameRotation(c2->transform()->rotation(), r2);
  // Read again here because the two moves above changed it. With the parent's rotation back at
  // identity, the world position is the parent's position plus this offset.
  const Vector3 local = c1->transform()->localPosition();
  TX::SetPositionAndRotation(parent->transform(), Vector3(2, 0, 0), Quaternion::identity, false);
  ExpectNear(c1->transform()->position(), Vector3(2, 0, 0) + local);  // children go along
}

TEST_F(ExtensionsTest, DestroyChildrenDestroysEachDirectChildOnceAtFrameEnd) {
  Part::destroyed = 0;
  auto* root = GameObject::Create("root");
  root->AddComponent<Part>();
  // The parts sit on grandchildren, so three destructions show that whole subtrees go. The part on
  // the root would make it four if the root went too.
  for (int i = 0; i < 3; i++) Child(Child(root, "c"), "grandchild")->AddComponent<Part>();
  TX::DestroyChildren(root->transform());
  // Destruction is only requested so far, so the children still count until the frame has run.
  EXPECT_EQ(root->transform()->childCount(), 3);
  FrameLoop::RunFrame(0.1f);
  EXPECT_EQ(root->transform()->childCount(), 0);
  EXPECT_EQ(Part::destroyed, 3);
  EXPECT_TRUE(root->IsAlive());
}

TEST_F(ExtensionsTest, ChildOnlyAndParentOnlyLookUps) {
  auto* grand = GameObject::Create("grand");
  Part* grandPart = grand->AddComponent<Part>();
  auto* parent = Child(grand, "parent");
  auto* self = Child(parent, "self");
  self->AddComponent<Part>();
  auto* a = Child(self, "a");
  auto* b = Child(self, "b");
  auto* bChild = Child(b, "b1");
  Part* pa = a->AddComponent<Part>();
  Part* pb = bChild->AddComponent<Part>();
  // self has a Part of its own, so getting pa shows that the starting object is left out.
  EXPECT_EQ(GOX::GetComponentInChildrenOnly<Part>(self), pa);
  EXPECT_EQ(GOX::GetComponentsInChildrenOnly<Part>(self), (std::vector<Part*>{pa, pb}));
  EXPECT_TRUE(GOX::GetComponentsInChildrenOnly<Part>(bChild).empty());
  a->SetActive(false);
  // With a inactive the search moves on to b's branch and finds pb one level deeper; passing true
  // brings pa back.
  EXPECT_EQ(GOX::GetComponentInChildrenOnly<Part>(self), pb);
  EXPECT_EQ(GOX::GetComponentInChildrenOnly<Part>(self, true), pa);

  // The direct parent has no Part, so the walk goes on up to grand.
  EXPECT_EQ(GOX::GetComponentInParentOnly<Part>(self), grandPart);
  EXPECT_EQ(GOX::GetComponentsInParentOnly<Part>(self), (std::vector<Part*>{grandPart}));
  parent->SetActive(false);  // self goes inactive too, but the walk starts at the parent
  // An inactive parent gives no result here, although grand above it has a Part.
  // MiscExtensions::GetComponentInParent differs: it goes on past an inactive level.
  EXPECT_EQ(GOX::GetComponentInParentOnly<Part>(self), nullptr);
  EXPECT_TRUE(GOX::GetComponentsInParentOnly<Part>(self).empty());
  EXPECT_EQ(GOX::GetComponentInParentOnly<Part>(self, true), grandPart);
  // grand has no parent, and its own Part does not count.
  EXPECT_EQ(GOX::GetComponentInParentOnly<Part>(grand, true), nullptr);
}

TEST_F(ExtensionsTest, PredicateLookUpsAndGetOrAdd) {
  auto* go = GameObject::Create("go");
  Part* first = go->AddComponent<Part>();
  Part* second = go->AddComponent<Part>();
  second->id = 2;
  Part* deep = Child(go, "c")->AddComponent<Part>();
  deep->id = 3;
  EXPECT_EQ(GOX::GetComponent<Part>(go, [](Part* p) { return p->id == 2; }), second);
  // The part with id 3 sits on the child, out of reach of a look-up on go alone.
  EXPECT_EQ(GOX::GetComponent<Part>(go, [](Part* p) { return p->id == 3; }), nullptr);
  // Returns a single match despite the plural name.
  EXPECT_EQ(GOX::GetComponentsInChildren<Part>(go, [](Part* p) { return p->id == 3; }), deep);
  EXPECT_EQ(GOX::GetOrAddComponent<Part>(go), first);
  auto* bare = GameObject::Create("bare");
  Part* added = GOX::GetOrAddComponent<Part>(bare);
  ASSERT_NE(added, nullptr);
  // Removed at once rather than at the end of the frame, so the next call has to add a new part
  // instead of finding this one.
  Object::DestroyImmediate(added);
  EXPECT_NE(GOX::GetOrAddComponent<Part>(bare), nullptr);
}

TEST_F(ExtensionsTest, LayersActivityAndSceneMembership) {
  auto* go = GameObject::Create("go");
  auto* c = Child(go, "c");
  auto* cc = Child(c, "cc");
  GOX::SetLayerRecursively(go, 31);
  EXPECT_EQ(cc->layer(), 31);
  // Layer 31 is the sign bit of a 32-bit int: INT_MIN has only that bit set and INT_MAX has all
  // the others. Masking gives a negative number on a match, so testing for greater than zero would
  // fail.
  EXPECT_TRUE(GOX::IsInLayerMask(cc, INT_MIN));
  EXPECT_FALSE(GOX::IsInLayerMask(cc, 0));
  EXPECT_FALSE(GOX::IsInLayerMask(cc, INT_MAX));
  // Only the direct child's own flag changes; go and cc keep theirs.
  GOX::SetChildrenActive(go, false);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FALSE(c->activeSelf());
  EXPECT_TRUE(cc->activeSelf());
  EXPECT_TRUE(GOX::SceneExists(go));
  EXPECT_FALSE(GOX::IsPrefabAsset(go));
  // An object made in a detached scene counts as a prefab asset, while go, made in the ordinary
  // scene, does not.
  auto templates = Scene::CreateDetached("templates");
  EXPECT_TRUE(GOX::IsPrefabAsset(GameObject::Create("template", templates.get())));
}

TEST_F(ExtensionsTest, ComponentOrdering) {
  auto* go = GameObject::Create("go");
  SpecialPart* special = go->AddComponent<SpecialPart>();
  Plain* plain = go->AddComponent<Plain>();
  const std::vector<const TypeInfo*> types = {&Part::StaticType(), &Plain::StaticType(), &SpecialPart::StaticType()};
  EXPECT_EQ(GOX::GetComponentOrderIndex(special, types), 2);  // exact type beats an earlier base
  // Without an exact entry the base type counts, so Part at index 1 is the match. A component that
  // fits no entry gives -1, as below.
  EXPECT_EQ(GOX::GetComponentOrderIndex(special, {&Plain::StaticType(), &Part::StaticType()}), 1);
  EXPECT_EQ(GOX::GetComponentOrderIndex(plain, {&Part::StaticType()}), -1);
  // In ascending order a plain component comes before both the transform and a behaviour. The
  // pairs are checked both ways round because a sort needs the two answers to have opposite signs.
  EXPECT_EQ(GOX::DefaultComponentComparison(go->transform(), plain), 1);
  EXPECT_EQ(GOX::DefaultComponentComparison(plain, go->transform()), -1);
  EXPECT_EQ(GOX::DefaultComponentComparison(plain, special), -1);
  EXPECT_EQ(GOX::DefaultComponentComparison(special, plain), 1);
  Part* part = go->AddComponent<Part>();
  // Both are behaviours, so the names decide, and "Part" comes before "SpecialPart".
  EXPECT_LT(GOX::DefaultComponentComparison(part, special), 0);  // by name
  EXPECT_EQ(GOX::DefaultComponentComparison(part, part), 0);
}

TEST_F(ExtensionsTest, IconsAndReorderingLeaveTheObjectAsItWas) {
  auto* go = GameObject::Create("go");
  Plain* plain = go->AddComponent<Plain>();
  Part* part = go->AddComponent<Part>();
  auto picture = std::make_shared<Texture2D>(2, 2);
  // The icon can be given as a raw pointer, a shared pointer or a value of either enum; each form
  // is called once.
  GOX::SetIcon(go, picture.get());
  GOX::SetIcon(go, picture);
  GOX::SetIcon(go, GameObjectLabelIcon::Red);
  GOX::SetIcon(go, GameObjectShapeIcon::DiamondPurple);
  GOX::ClearIcon(go);
  GOX::ReorderComponents(go, {&Part::StaticType()});
  // Part was asked for first, yet plain still precedes it, so ReorderComponents leaves the order
  // as it was.
  EXPECT_EQ(go->GetComponents<Component>(), (std::vector<Component*>{go->transform(), plain, part}));
  EXPECT_EQ(go->name(), "go");
  EXPECT_EQ(picture.use_count(), 1);  // no icon kept a hold on the picture
}

TEST_F(ExtensionsTest, TypeTestsAndChildren) {
  auto* go = GameObject::Create("go");
  SpecialPart* special = go->AddComponent<SpecialPart>();
  EXPECT_TRUE(MiscExtensions::IsTypeOf<Part>(special));
  EXPECT_TRUE(MiscExtensions::IsTypeOf<Behaviour>(special));
  EXPECT_FALSE(MiscExtensions::IsTypeOf<Plain>(special));
  EXPECT_TRUE(MiscExtensions::IsTypeOf<Component>(SpecialPart::StaticType()));
  // The relation runs one way: a SpecialPart is a Part, but not the reverse.
  EXPECT_FALSE(MiscExtensions::IsTypeOf(Part::StaticType(), SpecialPart::StaticType()));
  auto* a = Child(go, "a");
  auto* b = Child(go, "b");
  EXPECT_EQ(MiscExtensions::GetChildren(go->transform()), (std::vector<Transform*>{a->transform(), b->transform()}));
  MiscExtensions::SmartDestroy(a);
  // Only marked for now, so go still has two children until the frame ends.
  EXPECT_TRUE(a->IsDestroyRequested());
  EXPECT_EQ(go->transform()->childCount(), 2);
  FrameLoop::RunFrame(0.1f);
  EXPECT_EQ(go->transform()->childCount(), 1);
}

TEST_F(ExtensionsTest, ParentWalkSkipsInactiveLevelsButGoesOn) {
  auto* top = GameObject::Create("top");
  Part* topPart = top->AddComponent<Part>();
  auto* middle = Child(top, "middle");
  middle->AddComponent<Part>();
  auto* self = Child(middle, "self");
  Plain* plain = self->AddComponent<Plain>();
  auto* selfBehaviour = self->AddComponent<Part>();
  // With self's own part gone, the nearest one is on middle.
  Object::DestroyImmediate(selfBehaviour);
  EXPECT_EQ(MiscExtensions::GetComponentInParent<Part>(plain, false), middle->GetComponent<Part>());
  // From here the chain is rebuilt as top, off, self, so that an inactive level lies between self
  // and topPart.
  middle->transform()->SetParent(nullptr);
  self->transform()->SetParent(top->transform());
  auto* off = Child(top, "off");
  off->SetActive(false);
  self->transform()->SetParent(off->transform(), false);
  EXPECT_EQ(MiscExtensions::GetComponentInParent<Part>(plain, false), topPart);
}

TEST_F(ExtensionsTest, PathsValuesAndTexts) {
  auto* root = GameObject::Create("Desk");
  auto* drawer = Child(root, "Drawer");
  const std::string scene = root->scene()->name();
  EXPECT_EQ(MiscExtensions::GetPath(root), scene + "/Desk");
  EXPECT_EQ(MiscExtensions::GetPath(drawer), scene + "/Desk/Drawer");
  EXPECT_EQ(MiscExtensions::GetPath(nullptr), "NULL");

  // The lower end belongs to the range and the upper end does not.
  EXPECT_TRUE(MiscExtensions::IsBetween(5, 5, 10));
  EXPECT_FALSE(MiscExtensions::IsBetween(10, 5, 10));
  EXPECT_FALSE(MiscExtensions::IsBetween(4.9f, 5.0f, 10.0f));
  EXPECT_EQ(MiscExtensions::Squared(-3.0f), 9.0f);
  // Offsets from the corner divided by the size: (35 - 10) / 100 = 0.25 and (45 - 20) / 50 = 0.5.
  EXPECT_EQ(MiscExtensions::GetNormalizedPosition(Rect(10, 20, 100, 50), Vector2(35, 45)), Vector2(0.25f, 0.5f));
  // The second vector is the full size, so the volume is 2 * 3 * 4; the centre plays no part.
  EXPECT_EQ(MiscExtensions::GetVolume(Bounds(Vector3(1, 1, 1), Vector3(2, 3, 4))), 24.0f);

  const std::vector<uint8_t> empty1, empty2, ab{1, 2}, ac{1, 3}, abc{1, 2, 3};
  EXPECT_TRUE(MiscExtensions::AreBytesTheSame(empty1, empty2));
  EXPECT_TRUE(MiscExtensions::AreBytesTheSame(ab, ab));
  EXPECT_FALSE(MiscExtensions::AreBytesTheSame(ab, ac));
  // A shared beginning is not enough, as the lengths have to match too.
  EXPECT_FALSE(MiscExtensions::AreBytesTheSame(ab, abc));

  EXPECT_TRUE(MiscExtensions::ContainsCaseInsensitive("Corner OFFICE", "office"));
  // These are the capital and small forms of one accented letter, so ignoring case has to work
  // beyond ASCII.
  EXPECT_TRUE(MiscExtensions::ContainsCaseInsensitive("caf\u00c9", "\u00e9"));
  EXPECT_TRUE(MiscExtensions::ContainsCaseInsensitive("abc", ""));
  EXPECT_FALSE(MiscExtensions::ContainsCaseInsensitive("abc", "abd"));

  std::array<uint8_t, 16> guid{};
  // Gives sixteen different bytes: 10, 27, 44 and so on, with the last one, 265, wrapping to 9.
  for (int i = 0; i < 16; i++) guid[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 17 + 10);
  const std::string text = MiscExtensions::ToStringUnformatted(guid);
  EXPECT_EQ(text.size(), 32u);
  EXPECT_EQ(text.find_first_not_of("0123456789abcdef"), std::string::npos);
  // Bytes are written in array order with two digits each, so 10 keeps its leading zero as 0a.
  EXPECT_EQ(text.substr(0, 6), "0a1b2c");
}

TEST_F(ExtensionsTest, SubtypesExcludeTheTypeItself) {
  auto subs = MiscExtensions::GetAllSubtypesInScriptAssemblies(Part::StaticType());
  EXPECT_EQ(subs, (std::vector<const TypeInfo*>{&SpecialPart::StaticType()}));
  // The capture starts after the first look-up, so the single entry counted below comes from the
  // second.
  LogCapture log;
  EXPECT_EQ(MiscExtensions::GetAllSubtypesInCurrentAssembly(Part::StaticType()), subs);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ExtensionsTest, TemporaryRandomStateIsPutBack) {
  Random::InitState(1);
  const Random::State saved = Random::state();
  // Moves the generator away from saved, so that switching to it and switching back can be told
  // apart.
  Random::InitState(99);
  // Reads the next value of the outer sequence, then puts the state back so that nothing is used
  // up.
  const float next = [] {
    const Random::State s = Random::state();
    const float v = Random::value();
    Random::SetState(s);
    return v;
  }();
  float inside;
  {
    // The outer state returns when temp goes out of scope. It needs a name, because an unnamed
    // temporary would be destroyed at the end of this statement.
    auto temp = MiscExtensions::UseTemporarily(saved);
    inside = Random::value();
  }
  EXPECT_EQ(Random::value(), next);
  // Replaying saved shows that the value drawn inside the block did come from that state.
  Random::SetState(saved);
  EXPECT_EQ(Random::value(), inside);
}
}  // namespace
