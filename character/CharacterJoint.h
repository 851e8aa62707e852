#pragma once
#include "engine/base/Ref.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/JointTypes.h"
#include "engine/physics/Rigidbody.h"

// One catalogued joint of a fighter's body: the joint, its body, its authored drive and the body
// region its name places it in. Made only by CharacterPhysics at creation.
struct CharacterJoint {
  Ref<Rigidbody> rigidbody;
  Ref<ConfigurableJoint> joint;
  // The authored angular X drive: the base of every rescale, so scaling never compounds.
  JointDrive drive;
  bool isArm = false;
  bool isLeg = false;
  bool isLeft = false;
  bool isRight = false;
  bool isSpine = false;
  bool isHead = false;
  Ref<ConfigurableJoint> previousJoint;
  Ref<ConfigurableJoint> nextJoint;
  bool isDamaged = false;
};
