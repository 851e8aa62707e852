/*
 * Checks object trees loaded from template files and the copies Instantiate makes of them. Most
 * assertions are about references: one that points inside the copied tree must lead to the
 * matching object in the copy, while one that points outside must keep its target. Fields and pose
 * have to be in place before the creation hooks run, which the tests see through values TestPart
 * records when it awakes. The last test skips the resource loader and drives the parser, tree
 * reader and reference codec by hand.
 */
#include <limits>

#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/detail/AssetRefCodec.h"
#include "engine/assets/detail/ObjectTreeReader.h"
#include "engine/scene/ObjectQueries.h"
#include "support/AssetTest.h"

namespace {
// The path starts below root, so it leaves out root's own name. It gives null when nothing is
// found, and most callers use the result at once, so their paths must match the fixture files.
GameObject* At(GameObject* root, const char* path) {
  Transform* t = root->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

// A component whose list visits other fields when it reads than when it writes: it still takes an
// old file's name for a renamed field, or it writes a figure it works out for itself.
class ListsDifferPart : public Behaviour {
  CO_OBJECT(ListsDifferPart, Behaviour)
 public:
  // Static because Instantiate makes the copy's component itself, and that component must already
  // see the flag when its fields are read.
  static inline bool readsOldName = false;
  // The copy test sets values other than these defaults, so a field that was not copied shows up.
  float speed = 1.0f, reach = 2.0f, weight = 3.0f;
  Ref<Transform> aim;

  void Fields(FieldVisitor& v) override {
    // With the flag on, reading visits five fields and writing only four. A copy that paired them
    // by position would hand speed's value to oldSpeed and reach's value to speed, so values have
    // to be matched by name.
    if (readsOldName && v.Reads()) v.Field("oldSpeed", speed);
    v.Field("speed", speed);
    v.Field("reach", reach);
    v.Field("aim", aim);
    v.Field("weight", weight);
  }
};
}  // namespace
CO_REGISTER(ListsDifferPart, Behaviour) {}

TEST_F(AssetTest, TemplateLivesOutsideEveryScene) {
  auto* enemy = Resources::Load<GameObject>("Templates/Enemy");
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->scene(), nullptr);
  EXPECT_EQ(enemy->tag(), "Enemy");
  EXPECT_EQ(enemy->layer(), 9);
  auto* part = enemy->GetComponent<TestPart>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->awakes, 0);  // templates run no hooks
  // A search by name does not find the template, since it belongs to no scene.
  EXPECT_EQ(GameObject::Find("Enemy"), nullptr);
  // Asking for a component type gives the component on the template's own root, not a second load.
  EXPECT_EQ(Resources::Load<TestPart>("Templates/Enemy"), part);
  // References inside the template point into it.
  EXPECT_EQ(part->target.get(), At(enemy, "Torso/Spine1")->transform());
  EXPECT_EQ(part->buddy.get(), At(enemy, "Torso")->GetComponent<TestPart>());
  EXPECT_EQ(At(enemy, "Torso")->GetComponent<TestPart>()->buddy.get(), part);
  // The path lookup also reaches inactive objects; otherwise this would dereference null.
  EXPECT_FALSE(At(enemy, "Torso/Spine1")->activeSelf());
  EXPECT_FLOAT_EQ(At(enemy, "Torso/Spine1")->transform()->localEulerAngles().y, 90.0f);
  auto* bullet = Resources::Load<GameObject>("Templates/Bullet");
  EXPECT_FALSE(bullet->GetComponent<TestPart>()->enabled());
}

TEST_F(AssetTest, InstantiateRemapsInternalReferencesAndKeepsExternalOnes) {
  auto* enemy = Resources::Load<GameObject>("Templates/Enemy");
  auto* bullet = Resources::Load<GameObject>("Templates/Bullet");
  auto* punch = Resources::Load<TestAsset>("Data/Punch");
  ASSERT_TRUE(enemy && bullet && punch);

  GameObject* copy = Instantiate(enemy, Vector3(5, 0, 0), Quaternion::identity);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Enemy(Clone)");
  EXPECT_EQ(copy->scene(), SceneManager::GetActiveScene());
  EXPECT_EQ(copy->tag(), "Enemy");
  auto* part = copy->GetComponent<TestPart>();
  // Compared with the copy's own Spine1: a reference copied as it stands would still point into
  // the template.
  EXPECT_EQ(part->target.get(), At(copy, "Torso/Spine1")->transform());
  EXPECT_EQ(part->buddy.get(), At(copy, "Torso")->GetComponent<TestPart>());
  EXPECT_EQ(At(copy, "Torso")->GetComponent<TestPart>()->buddy.get(), part);
  // Bullet is a template of its own, outside the copied tree, so the copy shares the pointer. The
  // data asset below is shared in the same way.
  EXPECT_EQ(part->spawn.get(), bullet);
  EXPECT_EQ(part->data.get(), punch);
  // Creation hooks ran inside Instantiate, after the fields and the pose were set.
  EXPECT_EQ(part->awakes, 1);
  EXPECT_EQ(part->hpAtAwake, 30);
  EXPECT_EQ(part->positionAtAwake, Vector3(5, 0, 0));
  auto* torso = At(copy, "Torso")->GetComponent<TestPart>();
  EXPECT_EQ(torso->hpAtAwake, 20);
  // The root's (5, 0, 0) plus Torso's offset of (0, 1, 0): the whole tree was placed before a
  // child's hook ran.
  EXPECT_EQ(torso->positionAtAwake, Vector3(5, 1, 0));
  // The copy is independent of the template.
  part->hp = 1;
  EXPECT_EQ(enemy->GetComponent<TestPart>()->hp, 30);
  EXPECT_EQ(enemy->GetComponent<TestPart>()->awakes, 0);
  EXPECT_FALSE(At(copy, "Torso/Spine1")->activeSelf());
}

TEST_F(AssetTest, InstantiateUnderAParentAndOfAComponent) {
  auto* enemy = Resources::Load<GameObject>("Templates/Enemy");
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetPosition({0, 10, 0});

  GameObject* local = Instantiate(enemy, holder->transform());
  EXPECT_EQ(local->transform()->parent(), holder->transform());
  // Given only a parent, the copy keeps its local pose, so a root at local zero lands on the
  // holder at y = 10.
  EXPECT_EQ(local->transform()->position(), Vector3(0, 10, 0));
  GameObject* world = Instantiate(enemy, Vector3(0, 3, 0), Quaternion::identity, holder->transform());
  EXPECT_EQ(world->transform()->parent(), holder->transform());
  // A position passed along with a parent is in world space: y stays 3 under a holder at y = 10,
  // which makes the local y -7.
  EXPECT_EQ(world->transform()->position(), Vector3(0, 3, 0));
  EXPECT_EQ(world->GetComponent<TestPart>()->positionAtAwake, Vector3(0, 3, 0));

  // Copying a component copies its object and returns the copy's component.
  TestPart* torsoPart = At(local, "Torso")->GetComponent<TestPart>();
  TestPart* again = Instantiate(torsoPart);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, torsoPart);
  EXPECT_EQ(again->gameObject()->name(), "Torso(Clone)");
  // Its buddy was outside the copied subtree, so it still points at the original.
  EXPECT_EQ(again->buddy.get(), local->GetComponent<TestPart>());

  LogCapture log;
  // The type is spelled out because nullptr gives the template argument nothing to be deduced
  // from.
  EXPECT_EQ(Instantiate<GameObject>(nullptr), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "the object to instantiate is null"), 1);
}

TEST_F(AssetTest, ACopyTakesEveryFieldWhetherOrNotTheListReadsAsItWrites) {
  for (bool readsOldName : {false, true}) {
    SCOPED_TRACE(readsOldName ? "reads an old name too" : "reads as it writes");
    GameObject* original = GameObject::Create("Original");
    GameObject* hand = GameObject::Create("Hand");
    hand->transform()->SetParent(original->transform());
    ListsDifferPart::readsOldName = readsOldName;
    auto* part = original->AddComponent<ListsDifferPart>();
    // Neither 0.1f nor 70.3f is exact in binary and JSON has no number for infinity, so the exact
    // comparisons below fail if copying rounds a value or drops it.
    part->speed = 0.1f;
    part->reach = std::numeric_limits<float>::infinity();
    part->weight = 70.3f;
    part->aim = Ref<Transform>(hand->transform());

    LogCapture log;
    GameObject* copy = Instantiate(original);
    auto* copied = copy->GetComponent<ListsDifferPart>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->speed, 0.1f);
    EXPECT_EQ(copied->reach, std::numeric_limits<float>::infinity());
    EXPECT_EQ(copied->weight, 70.3f);
    EXPECT_EQ(copied->aim.get(), At(copy, "Hand")->transform());
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
  }
  // The flag is static and outlives this test, so it goes back to its default.
  ListsDifferPart::readsOldName = false;
}

TEST_F(AssetTest, NestedTemplatesTakeTheirOverrides) {
  auto* squad = Resources::Load<GameObject>("Templates/Squad");
  ASSERT_NE(squad, nullptr);
  GameObject* left = At(squad, "Left");
  GameObject* right = At(squad, "Right");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->transform()->localPosition(), Vector3(-2, 0, 0));
  EXPECT_EQ(At(left, "Torso")->GetComponent<TestPart>()->hp, 20);
  // Left keeps the nested template's 20 while Right is overridden to 50, so an override reaches
  // one nested copy and not its sibling.
  EXPECT_EQ(At(right, "Torso")->GetComponent<TestPart>()->hp, 50);
  EXPECT_EQ(left->GetComponent<TestPart>()->data.get(), Resources::Load<TestAsset>("Data/Punch"));
  EXPECT_EQ(right->GetComponent<TestPart>()->data.get(), Resources::Load<TestAsset>("Data/Kick"));
  EXPECT_FALSE(At(left, "Torso/Spine1")->activeSelf());
  EXPECT_TRUE(At(right, "Torso/Spine1")->activeSelf());
  // Each nested copy's own references point into that copy.
  EXPECT_EQ(right->GetComponent<TestPart>()->target.get(), At(right, "Torso/Spine1")->transform());
  // The outer template refers into its nested copies.
  auto* part = squad->GetComponent<TestPart>();
  EXPECT_EQ(part->target.get(), At(left, "Torso/Spine1")->transform());
  EXPECT_EQ(part->buddy.get(), At(right, "Torso")->GetComponent<TestPart>());
  // The nested template itself is untouched.
  EXPECT_EQ(At(Resources::Load<GameObject>("Templates/Enemy"), "Torso")->GetComponent<TestPart>()->hp, 20);

  GameObject* copy = Instantiate(squad);
  auto* cpart = copy->GetComponent<TestPart>();
  EXPECT_EQ(cpart->target.get(), At(copy, "Left/Torso/Spine1")->transform());
  EXPECT_EQ(cpart->buddy.get(), At(copy, "Right/Torso")->GetComponent<TestPart>());
  EXPECT_EQ(At(copy, "Right")->GetComponent<TestPart>()->target.get(), At(copy, "Right/Torso/Spine1")->transform());
  // One part on the squad's root and two in each nested enemy, on its root and its Torso: 1 + 2 *
  // 2 = 5. The Squad template holds five more, which are not counted because they are in no scene.
  EXPECT_EQ(FindObjectsOfType<TestPart>(true).size(), 5u);
}

TEST_F(AssetTest, DeepInputIsRefusedWithoutCrashing) {
  // Objects nested far deeper than any real tree.
  std::string deep = R"({"name": "D", "children": [)";
  // Each round opens an object and a list, so 5000 rounds nest about 10000 levels deep.
  for (int i = 0; i < 5000; i++) deep += R"({"name": "x", "children": [)";
  for (int i = 0; i < 5000; i++) deep += "]}";
  deep += "]}";
  // A field value nested deeper still.
  std::string array = R"({"name": "A", "components": [{"$type": "TestPart", "hp": )" + std::string(100000, '[') +
                      std::string(100000, ']') + "}]}";
  LogCapture log;
  for (const std::string* text : {&deep, &array}) {
    nlohmann::ordered_json j;
    // The file reader refuses such text; the tree reader holds its own limit for values built in code.
    Status parsed = JsonFields::Parse(*text, "deep.json", j);
    EXPECT_FALSE(parsed.ok);
    EXPECT_NE(parsed.message.find("nested deeper than"), std::string::npos) << parsed.message;
    // The library's own parser sets no depth limit, so this gets the value past the check in
    // JsonFields and on to the tree reader.
    j = nlohmann::ordered_json::parse(*text);
    ObjectTreeReader reader("deep.json");
    auto root = reader.Build(j);
    // Input that is too deep still yields a root; only an error is counted for the part refused.
    ASSERT_NE(root, nullptr);
    AssetRefCodec refs("deep.json");
    // The codec needs the root before ReadFields, which runs once Build has made the objects.
    refs.SetTemplateRoot(root.get());
    reader.ReadFields(refs);
    EXPECT_EQ(reader.Errors(), 1);
  }
  // Counted over both inputs: the nested objects cause this error and the nested list causes the
  // next one, each once.
  EXPECT_EQ(log.Count(LogLevel::Error, "objects nested too deeply"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "hp: expected a whole number, got a list"), 1);
}
