// Physics numbers read from files: each is finite and in its range, or refused with the file, the
// field and the value named while the field keeps what it held.
#include <cmath>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonFields.h"
#include "engine/physics/ConfigurableJoint.h"
#include "support/PhysicsTest.h"

using json = nlohmann::ordered_json;

// Each row is fed to a freshly built body through JsonFields, then three things are checked: the
// log, the value that had to survive, and that the body can still be simulated.
TEST_F(PhysicsTest, HostileAuthoredNumbersAreRefusedAndTheDefaultKept) {
  struct Row {
    // A JSON object keyed by component type name, each entry holding the fields to read into that
    // component.
    const char* fields;
    const char* message;  // empty: read without a word
    std::function<bool(GameObject*)> kept;
  };
  // These predicates compare with the values the loop below gives the body, mass 2, size 1, spring
  // 50 and limit -30, so the two places must change together. Some rows watch a neighbouring field
  // instead of the refused one: the drag row checks that the mass is untouched.
  auto mass = [](GameObject* g) { return g->GetComponent<Rigidbody>()->mass() == 2.0f; };
  auto size = [](GameObject* g) { return g->GetComponent<BoxCollider>()->size() == Vector3(1, 1, 1); };
  auto spring = [](GameObject* g) { return g->GetComponent<ConfigurableJoint>()->slerpDrive.positionSpring == 50.0f; };
  auto limit = [](GameObject* g) { return g->GetComponent<ConfigurableJoint>()->lowAngularXLimit.limit == -30.0f; };
  // JSON has no literal for NaN or infinity, so they are written as strings. 1e39 parses as a
  // double but exceeds the largest float, about 3.4e38. Messages are matched as substrings, so a
  // row may give just a part.
  const Row rows[] = {
      {R"({"Rigidbody": {"mass": -1}})", "Ragdoll.json: mass: -1 is out of range: above 0", mass},
      {R"({"Rigidbody": {"mass": 0}})", "Ragdoll.json: mass: 0 is out of range: above 0", mass},
      {R"({"Rigidbody": {"mass": "NaN"}})", "Ragdoll.json: mass: 'NaN' is refused: give a finite number", mass},
      {R"({"Rigidbody": {"mass": "Infinity"}})", "'Infinity' is refused", mass},
      {R"({"Rigidbody": {"mass": 1e39}})", "Ragdoll.json: mass: too large for a float", mass},
      {R"({"Rigidbody": {"drag": -0.5}})", "Ragdoll.json: drag: -0.5 is out of range: at least 0", mass},
      {R"({"BoxCollider": {"size": [1, -2, 1]}})", "Ragdoll.json: size[1]: -2 is out of range: at least 0", size},
      {R"({"BoxCollider": {"size": [1, "NaN", 1]}})", "Ragdoll.json: size[1]: 'NaN' is refused", size},
      {R"({"BoxCollider": {"center": ["-Infinity", 0, 0]}})", "Ragdoll.json: center[0]: '-Infinity' is refused", size},
      {R"({"ConfigurableJoint": {"slerpDrive": {"positionSpring": -10}}})",
       "Ragdoll.json: slerpDrive.positionSpring: -10 is out of range: at least 0", spring},
      {R"({"ConfigurableJoint": {"slerpDrive": {"positionDamper": "NaN"}}})", "positionDamper: 'NaN' is refused",
       spring},
      {R"({"ConfigurableJoint": {"lowAngularXLimit": {"limit": "Infinity"}}})", "limit: 'Infinity' is refused", limit},
      {R"({"ConfigurableJoint": {"lowAngularXLimit": {"bounciness": 2}}})", "2 is out of range: from 0 to 1", limit},
      {R"({"ConfigurableJoint": {"breakForce": "-Infinity"}})", "breakForce: '-Infinity' is refused", limit},
      {R"({"ConfigurableJoint": {"breakForce": -1}})", "-1 is out of range: at least 0, or \"Infinity\"", limit},
      // Documented as unlimited: "Infinity" is the field's own value.
      {R"({"ConfigurableJoint": {"breakForce": "Infinity", "slerpDrive": {"maximumForce": "Infinity"}}})", "", limit},
  };
  for (const Row& row : rows) {
    FrameLoop::ResetWorld();
    Box("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    GameObject* g = Box("Body", Vector3(0, 1, 0), Vector3(1, 1, 1), 2.0f);
    auto* joint = g->AddComponent<ConfigurableJoint>();
    joint->slerpDrive.positionSpring = 50.0f;
    joint->lowAngularXLimit.limit = -30.0f;
    const json j = json::parse(row.fields);
    // Capturing starts after the body is built, so only lines logged while reading are counted.
    LogCapture log;
    for (auto& [type, fields] : j.items()) {
      // The result of Find is dereferenced at once, so a row must name a registered type; a
      // component absent from the body is caught by the assertion.
      Component* c = g->GetComponent(*TypeInfo::Find(type));
      ASSERT_NE(c, nullptr) << type;
      JsonFields::FromJson(fields, *c, "Ragdoll.json");
    }
    if (*row.message) {
      ASSERT_EQ(log.Lines().size(), 1u) << row.fields;
      EXPECT_NE(log.Lines()[0].text.find(row.message), std::string::npos) << log.Lines()[0].text;
      EXPECT_NE(log.Lines()[0].text.find("Ragdoll.json"), std::string::npos) << log.Lines()[0].text;
    } else {
      // The streamed text is evaluated only when the expectation fails, so Lines()[0] is not
      // touched while the log is empty.
      EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
      EXPECT_TRUE(std::isinf(joint->breakForce));
      EXPECT_TRUE(std::isinf(joint->slerpDrive.maximumForce));
    }
    EXPECT_TRUE(row.kept(g)) << row.fields;
    // Whatever was refused, the world keeps simulating the body.
    Steps(5);
    // A NaN or infinity that got through to the simulation would spread into the position within a
    // few steps and show up here.
    EXPECT_TRUE(std::isfinite(g->transform()->position().y)) << row.fields;
  }
}
