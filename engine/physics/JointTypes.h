#pragma once
#include <limits>

// How a joint lets one degree of freedom move.
enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

// One slerp drive for all three angular axes, or an X drive and a shared YZ drive.
enum class RotationDriveMode { XYAndZ = 0, Slerp = 1 };

// A spring-damper toward a target. Spring, damper and maximum force are what the game scales together.
struct JointDrive {
  float positionSpring = 0.0f;
  float positionDamper = 0.0f;
  float maximumForce = std::numeric_limits<float>::max();
};

// A limit in metres (linear) or degrees (angular).
struct SoftJointLimit {
  float limit = 0.0f;
  float bounciness = 0.0f;
  float contactDistance = 0.0f;
};
