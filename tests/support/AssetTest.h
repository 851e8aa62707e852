/*
 * Supplies the asset and component types that the asset tests work with, and a fixture that points
 * the asset root at a chosen fixture tree. The types expose their stored members through Fields(),
 * where the names given are the keys a visitor matches. TestAsset counts its enable and destroy
 * calls in static counters that outlive a single test. SetUp therefore unloads all assets and
 * zeroes the counters first, and TearDown unloads again and puts the default root back.
 */
#pragma once
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/Fixtures.h"

enum class TestKind { Light, Heavy, Special };
CO_ENUM_NAMES(TestKind, {TestKind::Light, "Light"}, {TestKind::Heavy, "Heavy"}, {TestKind::Special, "Special"});

// Stands for a range type of a library above the engine: it serialises itself as min and max only.
struct TestRange {
  float min = 0.0f;
  float max = 0.0f;
  float drawn = -1.0f;  // not stored
  // drawn is left out, so a visit leaves it at -1 or at whatever a test gave it.
  void Fields(FieldVisitor& v) {
    v.Field("min", min);
    v.Field("max", max);
  }
};

// Every field kind the files hold.
class TestAsset : public ScriptableObject {
  CO_OBJECT(TestAsset, ScriptableObject)
 public:
  bool flag = false;
  int count = 0;
  uint8_t small = 0;
  int64_t big = 0;
  float speed = 0.0f;
  double precise = 0.0;
  std::string label;
  TestKind kind = TestKind::Light;
  Vector2 v2;
  Vector3 v3;
  Vector4 v4;
  Quaternion rot = Quaternion::identity;
  Color tint;
  Color32 tint32;
  Vector2Int cell;
  Vector3Int cell3;
  Rect area;
  TestRange range;
  std::vector<int> numbers;
  std::vector<bool> switches;
  std::vector<TestRange> ranges;
  AnimationCurve curve;
  std::array<float, 3> weights{};
  float limit = 0.0f;  // documents "Infinity" as unlimited
  Ref<TestAsset> other;
  TestAsset* rawOther = nullptr;
  Ref<GameObject> prefab;

  void Fields(FieldVisitor& v) override {
    Super::Fields(v);
    v.Field("flag", flag);
    v.Field("count", count);
    v.Field("small", small);
    v.Field("big", big);
    v.Field("speed", speed);
    v.Field("precise", precise);
    v.Field("label", label);
    v.Field("kind", kind);
    v.Field("v2", v2);
    v.Field("v3", v3);
    v.Field("v4", v4);
    v.Field("rot", rot);
    v.Field("tint", tint);
    v.Field("tint32", tint32);
    v.Field("cell", cell);
    v.Field("cell3", cell3);
    v.Field("area", area);
    v.Field("range", range);
    v.Field("numbers", numbers);
    v.Field("switches", switches);
    v.Field("ranges", ranges);
    v.Field("curve", curve);
    v.Field("weights", weights);
    v.Field("limit", limit, NumberRange::AtLeast(0).OrInfinity());
    v.Field("other", other);
    v.Field("rawOther", rawOther);
    v.Field("prefab", prefab);
  }

  // Returning a reference to the static lets the fixture zero the count. TestDerivedAsset inherits
  // the hooks below, so its instances count here too.
  static int& Enabled() {
    static int n = 0;
    return n;
  }
  static int& Destroyed() {
    static int n = 0;
    return n;
  }

 protected:
  void OnEnable() override { Enabled()++; }
  void OnDestroy() override { Destroyed()++; }
};

class TestDerivedAsset : public TestAsset {
  CO_OBJECT(TestDerivedAsset, TestAsset)
 public:
  int extra = 0;
  void Fields(FieldVisitor& v) override {
    Super::Fields(v);
    v.Field("extra", extra);
  }
};

// Not derived from TestAsset, so it is the wrong type for a reference to one.
class OtherAsset : public ScriptableObject {
  CO_OBJECT(OtherAsset, ScriptableObject)
 public:
  int value = 0;
  void Fields(FieldVisitor& v) override { v.Field("value", value); }
};

// A component with references inside and outside its template.
class TestPart : public Behaviour {
  CO_OBJECT(TestPart, Behaviour)
 public:
  int hp = 10;
  Ref<Transform> target;
  Ref<TestPart> buddy;
  Ref<GameObject> spawn;
  Ref<TestAsset> data;

  // What Awake saw.
  int hpAtAwake = -1;
  Vector3 positionAtAwake;
  int awakes = 0;

  void Fields(FieldVisitor& v) override {
    v.Field("hp", hp);
    v.Field("target", target);
    v.Field("buddy", buddy);
    v.Field("spawn", spawn);
    v.Field("data", data);
  }

 protected:
  // Copies the values at the moment Awake runs, so a test can tell whether the fields were filled
  // before it. The copies are not in Fields(); an awakes of 0 means that Awake has not run.
  void Awake() override {
    awakes++;
    hpAtAwake = hp;
    positionAtAwake = transform()->position();
  }
};

#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

// Engine test with the asset root on one of the fixture trees.
class AssetTest : public EngineTest {
 protected:
  // A failed assertion leaves only this helper: the caller goes on with a bad root unless it
  // checks for the fatal failure itself.
  void UseRoot(const std::string& tree) {
    Status root = Resources::SetRoot(FixturesDir() + "/assets/" + tree);
    ASSERT_TRUE(root.ok) << root.message;
  }
  void SetUp() override {
    EngineTest::SetUp();
    // Unloading comes before the zeroing, so that destroy calls it causes for leftovers do not
    // count towards the new test.
    Resources::UnloadAll();
    TestAsset::Enabled() = 0;
    TestAsset::Destroyed() = 0;
    UseRoot("good");
  }
  void TearDown() override {
    Resources::UnloadAll();
    Resources::SetRoot(Resources::DefaultRoot());
    EngineTest::TearDown();
  }
};
