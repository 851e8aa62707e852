/*
 * Holds a joint's authored settings and passes changes to the record PhysicsWorld keeps for it.
 * The record is made on the first enable, added on each enable, removed on disable and destroyed
 * with the component. The connected body is kept twice, as a reference here and as an instance id
 * in the frame, and the two must be synced whenever the reference changes. Anchor, axis and body
 * setters write the frame first and then notify the world; without a record they only store.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsRecords.h"
#include "engine/physics/detail/PhysicsWorld.h"

CO_REGISTER(ConfigurableJoint, Component) {}

ConfigurableJoint::ConfigurableJoint() = default;

ConfigurableJoint::~ConfigurableJoint() {
  if (_record)
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Destroy(_record);
}

void ConfigurableJoint::OnEnable() {
  PhysicsWorld& w = PhysicsWorld::Get();
  // Runs before Create, which is handed the frame holding the id.
  SyncConnectedId();
  if (!_record) _record = w.Create(this, this, this, &_frame);
  w.Add(_record);
}
void ConfigurableJoint::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Existing(); w && _record) w->Remove(_record);
}
void ConfigurableJoint::OnDestroy() { OnDisable(); }

void ConfigurableJoint::SyncConnectedId() {
  Rigidbody* b = _connectedBody.get();
  // Id 0 stands for the world, so a joint without a connected body is anchored there.
  _frame.connectedBodyId = b ? b->GetInstanceID() : 0;
}

void ConfigurableJoint::SetConnectedBody(Rigidbody* body) {
  if (_connectedBody.get() == body) return;
  _connectedBody = body;
  // The id has to be current before the world is told that the body changed.
  SyncConnectedId();
  if (_record) PhysicsWorld::Get().ConnectedBodyChanged(*_record);
}

void ConfigurableJoint::SetAnchor(Vector3 a) {
  _frame.anchor = a;
  if (_record) PhysicsWorld::Get().AnchorsChanged(*_record);
}

Vector3 ConfigurableJoint::connectedAnchor() const {
  if (!_record) return _frame.connectedAnchor;
  // Pending changes may still move a computed anchor, so they are applied before the record is
  // read. A joint that was never enabled has no record and answers with the authored value.
  if (_record->registered) PhysicsWorld::Get().Flush();
  return _record->connectedAnchor;
}

void ConfigurableJoint::SetConnectedAnchor(Vector3 a) {
  _frame.connectedAnchor = a;
  // An explicit anchor ends auto-configuration.
  _frame.autoConnectedAnchor = false;
  if (_record) PhysicsWorld::Get().AnchorsChanged(*_record);
}

void ConfigurableJoint::SetAutoConfigureConnectedAnchor(bool on) {
  // Turning it off keeps the anchor it has now.
  if (!on && _frame.autoConnectedAnchor && _record && _record->connectedAnchorKnown)
    _frame.connectedAnchor = _record->connectedAnchor;
  // Cleared last, because the test above needs the old flag to tell that the anchor was automatic
  // until now. If no anchor is known yet, the authored one stays.
  _frame.autoConnectedAnchor = on;
}

void ConfigurableJoint::SetAxis(Vector3 a) {
  _frame.axis = a;
  if (_record) PhysicsWorld::Get().AxesChanged(*_record);
}

void ConfigurableJoint::SetSecondaryAxis(Vector3 a) {
  _frame.secondaryAxis = a;
  if (_record) PhysicsWorld::Get().AxesChanged(*_record);
}

void ConfigurableJoint::SetEnableCollision(bool on) {
  if (_frame.enableCollision == on) return;
  _frame.enableCollision = on;
  // Only a registered joint is marked for rebuilding; otherwise the stored flag is enough until it
  // is added.
  if (_record && _record->registered) PhysicsWorld::Get().MarkDirty(_record);
}

Vector3 ConfigurableJoint::currentForce() const {
  if (!_record) return Vector3::zero;
  // Has to run before the record's force is returned; currentTorque() follows the same order.
  PhysicsWorld::ReadJointForce(*_record);
  return _record->currentForce;
}
Vector3 ConfigurableJoint::currentTorque() const {
  if (!_record) return Vector3::zero;
  PhysicsWorld::ReadJointForce(*_record);
  return _record->currentTorque;
}
bool ConfigurableJoint::IsBroken() const { return _record && _record->broken; }
// Gives 0 without a record, so ask IsBroken() first to tell a break from none.
float ConfigurableJoint::BrokenBy() const { return _record ? _record->brokenBy : 0; }

void ConfigurableJoint::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v.Field("connectedBody", _connectedBody);
  // The visitor may just have replaced the reference, so the id is derived again at once.
  SyncConnectedId();
  v.Field("anchor", _frame.anchor);
  v.Field("autoConfigureConnectedAnchor", _frame.autoConnectedAnchor);
  // Visits a local copy so that the anchor in use is what gets shown, then stores the result in
  // the frame. With (0, 0, 0) authored and (0, 2, 0) known, a visitor that only reads sees (0, 2,
  // 0), and the frame holds that value afterwards.
  Vector3 connected = _record && _record->connectedAnchorKnown ? _record->connectedAnchor : _frame.connectedAnchor;
  v.Field("connectedAnchor", connected);
  _frame.connectedAnchor = connected;
  v.Field("axis", _frame.axis);
  v.Field("secondaryAxis", _frame.secondaryAxis);
  v.Field("xMotion", xMotion);
  v.Field("yMotion", yMotion);
  v.Field("zMotion", zMotion);
  v.Field("angularXMotion", angularXMotion);
  v.Field("angularYMotion", angularYMotion);
  v.Field("angularZMotion", angularZMotion);
  v.Field("linearLimit", linearLimit);
  v.Field("lowAngularXLimit", lowAngularXLimit);
  v.Field("highAngularXLimit", highAngularXLimit);
  v.Field("angularYLimit", angularYLimit);
  v.Field("angularZLimit", angularZLimit);
  v.Field("xDrive", xDrive);
  v.Field("yDrive", yDrive);
  v.Field("zDrive", zDrive);
  v.Field("angularXDrive", angularXDrive);
  v.Field("angularYZDrive", angularYZDrive);
  v.Field("slerpDrive", slerpDrive);
  v.Field("rotationDriveMode", rotationDriveMode);
  v.Field("targetRotation", targetRotation);
  v.Field("targetPosition", targetPosition);
  // Infinity is accepted because it is the default and means the joint doesn't break.
  v.Field("breakForce", breakForce, NumberRange::AtLeast(0).OrInfinity());
  v.Field("breakTorque", breakTorque, NumberRange::AtLeast(0).OrInfinity());
  v.Field("enableCollision", _frame.enableCollision);
}
