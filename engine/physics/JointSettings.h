#pragma once
#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointTypes.h"

// What a ConfigurableJoint was given, read by the world each step. Motions, limits and drives are
// plain fields: the game rewrites drives every physics step, and the next step uses what they hold.
struct JointSettings {
  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
  SoftJointLimit linearLimit;
  SoftJointLimit lowAngularXLimit, highAngularXLimit, angularYLimit, angularZLimit;

  JointDrive xDrive, yDrive, zDrive;
  JointDrive angularXDrive, angularYZDrive, slerpDrive;
  RotationDriveMode rotationDriveMode = RotationDriveMode::XYAndZ;
  // Target of this body relative to the connected one, in joint space, from the rest pose.
  Quaternion targetRotation = Quaternion::identity;
  Vector3 targetPosition;

  // The joint breaks in the step its force (newtons) or its torque about the anchor (newton metres)
  // reaches these; the body's object hears of it (OnJointBreak with the limit reached) and the joint
  // is destroyed.
  float breakForce = std::numeric_limits<float>::infinity();
  float breakTorque = std::numeric_limits<float>::infinity();
};

// Where a joint sits, as authored; changes go through the joint's setters.
struct JointFrameSettings {
  int connectedBodyId = 0;  // instance id of the connected Rigidbody; 0: the world
  Vector3 anchor;
  Vector3 connectedAnchor;  // used when not auto-configured
  bool autoConnectedAnchor = true;
  Vector3 axis = Vector3::right;
  Vector3 secondaryAxis = Vector3::up;
  bool enableCollision = false;
};
