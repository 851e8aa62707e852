#pragma once
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

class CharacterMovement;
class Health;

// The distinct healths of the characters with a collider on the Enemy layer within `range` of
// `point`, in the order their colliders are found (a body caught by several colliders counts once).
// Into `results`, cleared first.
void FindEnemyHealthsNear(Vector3 point, float range, std::vector<Health*>& results);

// The x of the character's torso centre of mass, or its object's x when it has no torso.
float TorsoCentreX(const Health& health);

// Hits `health` with a harmless Force shove owned by `shover`'s unit.
void ShoveWithForce(CharacterMovement& shover, Health& health, Vector3 point, Vector3 velocity, float explosionForce);
