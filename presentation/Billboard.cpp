/*
 * Resets the object's world rotation to identity on every Update.
 */
#include "presentation/Billboard.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

CO_REGISTER(Billboard, Behaviour) {}

void Billboard::Update() { transform()->SetRotation(Quaternion::identity); }
