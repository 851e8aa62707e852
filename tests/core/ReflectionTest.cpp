/*
 * Checks how the fields that a Fields method lists are found again, and how a condition that names
 * a member is judged on a live object. The small classes feed both: their Fields methods hand
 * names and annotations to a visitor, and registered properties give a second source of values.
 * The lookups turn this into FieldInfo records, which the tests compare by order, declaring type
 * and attributes. An annotation is tied to the field listed before it, so the order of calls
 * inside Fields matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/attributes/ClampAttribute.h"
#include "core/attributes/ExposeIfAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "core/attributes/HideFieldAttribute.h"
#include "core/attributes/NotEditableAttribute.h"
#include "core/attributes/TypeProperties.h"
#include "core/enums/ScriptableEnum.h"
#include "core/extensions/MiscExtensionsReflection.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/FieldVisitor.h"
#include "support/EngineTest.h"

// A base with a protected constructor, as the asset bases have.
class Shelf : public ScriptableObject {
  CO_OBJECT(Shelf, ScriptableObject)
 public:
  float width = 1;
  int slots = 3;
  void Fields(FieldVisitor& v) override {
    ScriptableObject::Fields(v);
    v.Field("width", width);
    // Sits between the two Field calls so that the clamp lands on width. One line lower it would
    // land on slots, which the tests expect to have no clamp.
    AnnotateField(v, ClampAttribute(0, 10));
    v.Field("slots", slots);
  }

 protected:
  Shelf() = default;
};
CO_REGISTER(Shelf, ScriptableObject) {}

class Bookcase : public Shelf {
  CO_OBJECT(Bookcase, Shelf)
 public:
  std::string label;
  bool glass = false;
  void Fields(FieldVisitor& v) override {
    // The base lists its fields first, yet the lookup has to return label and glass ahead of width
    // and slots, so its order goes by level and not by the order of visits.
    Shelf::Fields(v);
    v.Field("label", label);
    // NotEditable has to stay ahead of Hide: a test asks for an attribute of any kind and expects
    // this one back.
    AnnotateField(v, NotEditableAttribute(true));
    AnnotateField(v, HideFieldAttribute());
    v.Field("glass", glass);
  }
};
CO_REGISTER(Bookcase, Shelf) {}

// Lists nothing of its own.
class CornerBookcase : public Bookcase {
  CO_OBJECT(CornerBookcase, Bookcase)
};
CO_REGISTER(CornerBookcase, Bookcase) {}

class Genre : public ScriptableEnum {
  CO_OBJECT(Genre, ScriptableEnum)
};
CO_REGISTER(Genre, ScriptableEnum) {}

// A record outside the type registry.
struct Tray {
  float depth = 0;
  // Not an override, since Tray has no base. Its fields therefore have a null declaring type.
  void Fields(FieldVisitor& v) {
    AnnotateField(v, HideFieldAttribute());  // before any field: belongs to nothing
    v.Field("depth", depth);
    AnnotateField(v, ClampAttribute(0.5f, 2));
  }
};

// Values count up from 0, so EnumValue{0} in the tests is Dim and EnumValue{1} is Bright.
enum class LampMode { Dim, Bright };
CO_ENUM_NAMES(LampMode, {LampMode::Dim, "Dim"}, {LampMode::Bright, "Bright"});

class Lamp : public ScriptableObject {
  CO_OBJECT(Lamp, ScriptableObject)
 public:
  bool on = true;
  int _power = 5;
  bool IsOn() const { return on; }
  int Watts() const { return _power * 10; }
  // With the starting _power of 5 this gives Bright; a test later sets 2 and expects Dim.
  LampMode Mode() const { return _power > 3 ? LampMode::Bright : LampMode::Dim; }
  std::string Shade() const { return "linen"; }
  void Fields(FieldVisitor& v) override {
    ScriptableObject::Fields(v);
    v.Field("on", on);
    v.Field("_power", _power);
  }
};
CO_REGISTER(Lamp, ScriptableObject) {}
CO_PROPERTY(Lamp, IsOn);
CO_PROPERTY(Lamp, Watts);
CO_PROPERTY(Lamp, Mode);
CO_PROPERTY(Lamp, Shade);
// Shadowed by the field of the same name.
[[maybe_unused]] static const bool kPowerProperty =
    TypeProperties::Register(Lamp::StaticType(), "_power", [](const Object&) { return ExposeIfAttribute::Value(0LL); });

class DeskLamp : public Lamp {
  CO_OBJECT(DeskLamp, Lamp)
};
CO_REGISTER(DeskLamp, Lamp) {}

namespace {
namespace MX = MiscExtensions;
using ReflectionTest = EngineTest;

TEST_F(ReflectionTest, FieldsComeMostDerivedTypeFirstWithTheirDeclaringTypes) {
  struct Expected {
    std::string name;
    const TypeInfo* declaringType;
  };
  const std::vector<Expected> expected = {{"label", &Bookcase::StaticType()},
                                          {"glass", &Bookcase::StaticType()},
                                          {"width", &Shelf::StaticType()},
                                          {"slots", &Shelf::StaticType()}};
  // The flag has to make no difference here: the list holds the same four fields with it and
  // without it.
  for (bool dontIncludeEngineObjectFields : {false, true}) {
    const std::vector<FieldInfo> fields =
        MX::GetFieldsIncludingParentTypes<CornerBookcase>(dontIncludeEngineObjectFields);
    // Stops the test on a wrong size, because the loop indexes expected by positions in fields.
    ASSERT_EQ(fields.size(), expected.size());
    for (size_t i = 0; i < fields.size(); ++i) {
      EXPECT_EQ(fields[i].Name(), expected[i].name) << i;
      EXPECT_EQ(fields[i].DeclaringType(), expected[i].declaringType) << i;
    }
  }
  const std::vector<FieldInfo> tray = MX::GetFieldsIncludingParentTypes<Tray>();
  ASSERT_EQ(tray.size(), 1u);
  EXPECT_EQ(tray[0].DeclaringType(), nullptr);
}

TEST_F(ReflectionTest, AFieldIsFoundOnTheNearestLevelThatDeclaresIt) {
  auto width = MX::GetFieldIncludingParentTypes<CornerBookcase>("width");
  ASSERT_TRUE(width.has_value());
  EXPECT_EQ(width->DeclaringType(), &Shelf::StaticType());
  EXPECT_FALSE(MX::GetFieldIncludingParentTypes<CornerBookcase>("Width").has_value());
  EXPECT_FALSE(MX::GetFieldIncludingParentTypes<CornerBookcase>("depth").has_value());

  auto guid = MX::GetFieldIncludingParentTypes<Genre>("_guid");
  ASSERT_TRUE(guid.has_value());
  EXPECT_EQ(guid->DeclaringType(), &ScriptableEnum::StaticType());
  EXPECT_NE(MX::GetAttribute<HideFieldAttribute>(*guid), nullptr);
}

TEST_F(ReflectionTest, AnnotationsBelongToTheFieldListedJustBefore) {
  // Dereferences the optional unchecked, so it may be called only with names that the lookup
  // finds.
  auto field = [](const char* name) { return *MX::GetFieldIncludingParentTypes<CornerBookcase>(name); };
  auto clamp = MX::GetAttribute<ClampAttribute>(field("width"));
  ASSERT_NE(clamp, nullptr);
  EXPECT_EQ(clamp->MaxFloat(), 10.0f);
  EXPECT_EQ(MX::GetAttribute<ClampAttribute>(field("slots")), nullptr);

  const FieldInfo label = field("label");
  ASSERT_EQ(label.Attributes().size(), 2u);
  auto first = MX::GetAttribute<FieldAttribute>(label);  // any kind: the first attached
  auto notEditable = MX::GetAttribute<NotEditableAttribute>(label, false);
  ASSERT_NE(notEditable, nullptr);
  EXPECT_EQ(first.get(), notEditable.get());
  EXPECT_TRUE(notEditable->OnlyShowInPlayMode);
  EXPECT_NE(MX::GetAttribute<HideFieldAttribute>(label), nullptr);
  EXPECT_TRUE(field("glass").Attributes().empty());

  const std::vector<FieldInfo> tray = MX::GetFieldsIncludingParentTypes<Tray>();
  ASSERT_EQ(tray[0].Attributes().size(), 1u);
  EXPECT_EQ(MX::GetAttribute<ClampAttribute>(tray[0])->MinFloat(), 0.5f);
}

TEST_F(ReflectionTest, ExposeIfFallsBackFromFieldsToProperties) {
  auto* lamp = ScriptableObject::CreateInstance<Lamp>();
  auto* desk = ScriptableObject::CreateInstance<DeskLamp>();
  // Makes the two lamps differ, so the IsOn case shows that an inherited getter runs on the object
  // passed in.
  desk->on = false;
  // A value matches by kind as well as by number. Watts gives 5 * 10 = 50 as an integer, so 50LL
  // matches and 50.0f does not. For _power the field holds 5 and the property gives 0, so
  // expecting 5 tells which was read. A name that is found nowhere counts as met, even against
  // false.
  struct Case {
    const char* member;
    ExposeIfAttribute::Value value;
    Object* obj;
    bool expected;
  } cases[] = {
      {"IsOn", true, lamp, true},
      {"IsOn", true, desk, false},  // a base's property serves its subclasses
      {"Watts", 50LL, lamp, true},
      {"Watts", 50.0f, lamp, false},  // same number, other kind
      {"Mode", ExposeIfAttribute::EnumValue{1}, lamp, true},
      {"Mode", 1LL, lamp, false},
      {"Shade", std::string("linen"), desk, true},
      {"_power", 5LL, lamp, true},        // the field wins over a property of the same name
      {"Brightness", false, lamp, true},  // neither field nor property
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExposeIfAttribute(c.member, c.value).EvaluateCondition(*c.obj), c.expected) << c.member;
  // 2 is not above 3, so Mode now gives Dim, which is 0.
  lamp->_power = 2;
  EXPECT_TRUE(ExposeIfAttribute("Mode", ExposeIfAttribute::EnumValue{0}).EvaluateCondition(*lamp));  // read live
}
}  // namespace
