#pragma once
#include <limits>

#include "engine/base/FieldVisitor.h"

// How a joint lets one degree of freedom move.
enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };
CO_ENUM_NAMES(ConfigurableJointMotion, {ConfigurableJointMotion::Locked, "Locked"},
              {ConfigurableJointMotion::Limited, "Limited"}, {ConfigurableJointMotion::Free, "Free"});

// One slerp drive for all three angular axes, or an X drive and a shared YZ drive.
enum class RotationDriveMode { XYAndZ = 0, Slerp = 1 };
CO_ENUM_NAMES(RotationDriveMode, {RotationDriveMode::XYAndZ, "XYAndZ"}, {RotationDriveMode::Slerp, "Slerp"});

// A spring-damper toward a target. Spring, damper and maximum force are what the game scales together.
struct JointDrive {
  float positionSpring = 0.0f;
  float positionDamper = 0.0f;
  // Unlimited; kept a little under the float maximum so it survives a text round trip.
  float maximumForce = 3.4e38f;
  void Fields(FieldVisitor& v) {
    v.Field("positionSpring", positionSpring, NumberRange::AtLeast(0));
    v.Field("positionDamper", positionDamper, NumberRange::AtLeast(0));
    v.Field("maximumForce", maximumForce, NumberRange::AtLeast(0).OrInfinity());
  }
};

// A limit in metres (linear) or degrees (angular).
struct SoftJointLimit {
  float limit = 0.0f;
  float bounciness = 0.0f;
  float contactDistance = 0.0f;
  void Fields(FieldVisitor& v) {
    v.Field("limit", limit);
    v.Field("bounciness", bounciness, NumberRange::Between(0, 1));
    v.Field("contactDistance", contactDistance, NumberRange::AtLeast(0));
  }
};
