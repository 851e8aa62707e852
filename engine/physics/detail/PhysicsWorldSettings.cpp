// The world's layer rules, pair ignores and settings file.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonFields.h"
#include "engine/base/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldInternal.h"

using physics_internal::PairKey;

namespace {
// The bound is inclusive: LoadSettings accepts 255 and refuses 256.
constexpr int kMaxSolverIterations = 255;
}  // namespace

// ---------------------------------------------------------------------------------------------
// Layers and ignores

void PhysicsWorld::SetLayersCollide(int a, int b, bool on) {
  // Both numbers index _matrix and serve as shift counts on a 32-bit value, where a shift of 32 or
  // more is undefined, so the range check has to come first.
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Debug::LogError("physics: layer must be in 0..31");
    return;
  }
  // An unchanged rule returns here and spares the refresh of every affected object below.
  if (LayersCollide(a, b) == on) return;
  if (on) {
    // The matrix is kept symmetric, so both halves change together. Turning off 2 and 5 clears bit
    // 5 of _matrix[2] and bit 2 of _matrix[5]; when a equals b the same bit is simply written
    // twice.
    _matrix[a] |= 1u << b;
    _matrix[b] |= 1u << a;
  } else {
    _matrix[a] &= ~(1u << b);
    _matrix[b] &= ~(1u << a);
  }
  // Pairs that may start or stop: rebuild the pair cache of everything on those layers.
  for (BodyRecord* rb : _bodies)
    if (rb->inWorld) {
      // A body is matched against a mask with one bit per layer, so it is refreshed if any of its
      // bits is a or b. The value is made unsigned before shifting so that bit 31 does not smear
      // into the lower ones.
      uint32_t bits = static_cast<uint32_t>(rb->rb->getUserIndex2());
      if ((bits >> a) & 1u || (bits >> b) & 1u) Refresh(rb->rb.get());
    }
  // Only colliders with a collision object of their own are handled here, each by its single
  // layer.
  for (ColliderRecord* c : _colliders)
    if (c->inWorld && c->object && (c->layer == a || c->layer == b)) Refresh(c->object.get());
}

// Pairs are looked up by instance ID. The empty test saves building a key in the common case of no
// ignores.
bool PhysicsWorld::Ignored(const Collider* a, const Collider* b) const {
  if (_ignored.empty()) return false;
  return _ignored.count(PairKey(a->GetInstanceID(), b->GetInstanceID())) != 0;
}

// Both conditions must hold, so an ignored pair stays apart even where the layer matrix lets it
// collide.
bool PhysicsWorld::ChildrenCollide(const ColliderRecord* a, const ColliderRecord* b) const {
  return LayersCollide(a->layer, b->layer) && !Ignored(a->owner, b->owner);
}

void PhysicsWorld::SetIgnored(Collider* a, Collider* b, bool ignore) {
  if (!a || !b || a == b) return;
  uint64_t key = PairKey(a->GetInstanceID(), b->GetInstanceID());
  // insert reports false when the pair was already ignored, and erase returns 0 when it was not.
  // Either way nothing changed, so the flush and refresh are skipped.
  if (ignore ? !_ignored.insert(key).second : _ignored.erase(key) == 0) return;
  // Drop (or find again) the pair's cached manifold now, not when the two next separate.
  Flush();
  // A collider without a record, or not in the world, has nothing to refresh; its entry in
  // _ignored stands all the same.
  for (Collider* owner : {a, b}) {
    ColliderRecord* const* found = _byId.Find(owner->GetInstanceID());
    if (!found || !(*found)->inWorld) continue;
    ColliderRecord* c = *found;
    // A collider with its own object is refreshed alone. One that belongs to a body has no proxy
    // of its own, so the whole body is refreshed.
    if (c->object) Refresh(c->object.get());
    else if (c->body && c->body->inWorld) Refresh(c->body->rb.get());
  }
}

void PhysicsWorld::Refresh(btCollisionObject* o) {
  // Bullet destroys and recreates the proxy, which drops its cached pairs and looks for overlaps
  // anew. An object without a proxy has no pairs to drop.
  if (o->getBroadphaseHandle()) _world->refreshBroadphaseProxy(o);
}

// ---------------------------------------------------------------------------------------------
// Settings

bool PhysicsWorld::LoadSettings(const std::string& path) {
  auto fail = [&](const std::string& why) {
    Debug::LogError("physics: " + path + ": " + why);
    return false;
  };
  nlohmann::ordered_json j;
  if (Status read = ReadJsonFile(path, j); !read) {
    Debug::LogError("physics: " + read.message);
    return false;
  }
  if (!j.is_object()) return fail("expected an object");

  // Parsing works on copies of the current values. A key absent from the file keeps its present
  // setting, and a failure at any later key returns before anything in the world has changed.
  Vector3 g = gravity();
  int iterations = solverIterations();
  bool hitTriggers = queriesHitTriggers;
  std::array<std::string, 32> names = _layerNames;
  std::array<uint32_t, 32> matrix = _matrix;
  try {
    if (j.contains("gravity")) {
      const auto& a = j["gravity"];
      if (!a.is_array() || a.size() != 3 || !a[0].is_number() || !a[1].is_number() || !a[2].is_number())
        return fail("gravity must be three numbers");
      g = Vector3(a[0].get<float>(), a[1].get<float>(), a[2].get<float>());
    }
    if (j.contains("defaultSolverIterations")) {
      // Each iteration is a pass over every contact and joint: beyond a few hundred a step stalls.
      const auto& n = j["defaultSolverIterations"];
      // (An integer above int64's range reads as negative here, so it is refused too.)
      if (!n.is_number_integer() || n.get<int64_t>() < 1 || n.get<int64_t>() > kMaxSolverIterations)
        return fail("defaultSolverIterations must be a whole number from 1 to " + std::to_string(kMaxSolverIterations));
      // The range was checked as int64_t, so narrowing to int cannot lose anything.
      iterations = n.get<int>();
    }
    if (j.contains("queriesHitTriggers")) {
      if (!j["queriesHitTriggers"].is_boolean()) return fail("queriesHitTriggers must be true or false");
      hitTriggers = j["queriesHitTriggers"].get<bool>();
    }
    if (j.contains("layers")) {
      const auto& a = j["layers"];
      if (!a.is_array() || a.size() != 32) return fail("layers must list 32 names");
      for (size_t i = 0; i < 32; i++) {
        if (!a[i].is_string()) return fail("layer " + std::to_string(i) + " name is not a string");
        names[i] = a[i].get<std::string>();
      }
      // Empty names are exempt, so several layers may stay unnamed, but the same name at layers 4
      // and 9 refuses the file.
      for (size_t i = 0; i < 32; i++)
        for (size_t k = i + 1; k < 32; k++)
          if (!names[i].empty() && names[i] == names[k]) return fail("layer name '" + names[i] + "' used twice");
    }
    if (j.contains("collisionMatrix")) {
      const auto& a = j["collisionMatrix"];
      if (!a.is_array() || a.size() != 32) return fail("collisionMatrix must have 32 rows");
      for (size_t i = 0; i < 32; i++) {
        if (!a[i].is_string()) return fail("collisionMatrix row " + std::to_string(i) + " is not a string");
        std::string row = a[i].get<std::string>();
        // Spaces may group the digits for reading; the length is checked after they are gone.
        row.erase(std::remove(row.begin(), row.end(), ' '), row.end());
        if (row.size() != 32) return fail("collisionMatrix row " + std::to_string(i) + " must have 32 digits");
        uint32_t bits = 0;
        for (size_t k = 0; k < 32; k++) {
          if (row[k] != '0' && row[k] != '1')
            return fail("collisionMatrix row " + std::to_string(i) + " holds other than 0 and 1");
          // The leftmost character is layer 0, the reverse of how a binary number is written: a
          // row starting "011" with zeros after it gives bits 1 and 2, the value 6.
          if (row[k] == '1') bits |= 1u << k;
        }
        matrix[i] = bits;
      }
      // This needs all rows read first. A '1' for layer 7 in row 3 with a '0' for layer 3 in row 7
      // is refused, since a pair's answer must not depend on which layer is asked first.
      for (int i = 0; i < 32; i++)
        for (int k = 0; k < 32; k++)
          if (((matrix[i] >> k) & 1u) != ((matrix[k] >> i) & 1u))
            return fail("collisionMatrix is not symmetric at layers " + std::to_string(i) + " and " +
                        std::to_string(k));
    }
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  // Everything has been validated by now, so the settings are applied together.
  SetGravity(g);
  SetSolverIterations(iterations);
  queriesHitTriggers = hitTriggers;
  _layerNames = names;
  if (matrix != _matrix) {
    // The new matrix is stored before the refreshes, so that pairs found again are judged by the
    // new rules.
    _matrix = matrix;
    for (BodyRecord* rb : _bodies)
      if (rb->inWorld) Refresh(rb->rb.get());
    for (ColliderRecord* c : _colliders)
      if (c->inWorld && c->object) Refresh(c->object.get());
  }
  return true;
}
