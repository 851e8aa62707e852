// Cloth: Bullet soft bodies that the world steps itself, after the rigid bodies have moved the
// bones, so each sheet starts from where its object is this step. They stay out of Bullet's world:
// the sheets collide with nothing, and the broadphase and the contact diff never see them. Bullet
// solves the sheet's links; the reach of each vertex from its skin is ours.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletSoftBody/btSoftBody.h>

#include <cmath>
#include <limits>

#include "engine/physics/Cloth.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace {
// Position iterations per step: a small sheet at the game's step keeps its edges' lengths with these.
constexpr int kIterations = 4;
// Every free vertex weighs the same; the pinned ones weigh nothing to the solver (they do not move).
constexpr float kVertexMass = 1.0f;

bool Pinned(const ClothSkinningCoefficient& c) { return !(c.maxDistance > 0); }
}  // namespace

ClothRecord::ClothRecord() = default;
ClothRecord::~ClothRecord() = default;

ClothRecord* PhysicsWorld::Create(Cloth* owner, const ClothSettings* settings) {
  ClothRecord* r = _clothStore.Make();
  r->owner = owner;
  r->transform = owner->transform();
  r->settings = settings;
  r->info = std::make_unique<btSoftBodyWorldInfo>();
  return r;
}

void PhysicsWorld::Add(ClothRecord* c) {
  if (c->registered) return;
  c->registered = true;
  c->slot = static_cast<uint32_t>(_cloths.size());
  _cloths.push_back(c);
  BuildCloth(*c);
}

void PhysicsWorld::Remove(ClothRecord* c) {
  if (!c->registered) return;
  c->registered = false;
  c->body.reset();
  ClothRecord* last = _cloths.back();
  _cloths[c->slot] = last;
  last->slot = c->slot;
  _cloths.pop_back();
}

void PhysicsWorld::Destroy(ClothRecord* c) {
  Remove(c);
  _clothStore.Free(c);
}

void PhysicsWorld::Rebuild(ClothRecord* c) {
  if (c->registered) BuildCloth(*c);
}

void PhysicsWorld::BuildCloth(ClothRecord& c) {
  const ClothSettings& s = *c.settings;
  const size_t n = s.restVertices.size();
  const Matrix4x4 m = c.transform->localToWorldMatrix();
  c.skin.resize(n);
  std::vector<btVector3> x(n);
  for (size_t i = 0; i < n; i++) {
    c.skin[i] = m.MultiplyPoint3x4(s.restVertices[i]);
    x[i] = ToBt(c.skin[i]);
  }
  c.body = std::make_unique<btSoftBody>(c.info.get(), static_cast<int>(n), x.data(), nullptr);
  btSoftBody& b = *c.body;
  b.m_cfg.collisions = 0;
  b.m_cfg.piterations = kIterations;
  // Edges of the triangles hold the sheet's lengths (the diagonals its shear); links across two
  // edges, in a softer material, hold its bend.
  for (size_t t = 0; t + 2 < s.triangles.size(); t += 3) {
    const int i = s.triangles[t], j = s.triangles[t + 1], k = s.triangles[t + 2];
    b.appendFace(i, j, k);
    b.appendLink(i, j, nullptr, true);
    b.appendLink(j, k, nullptr, true);
    b.appendLink(k, i, nullptr, true);
  }
  b.generateBendingConstraints(2, b.appendMaterial());
  b.updateConstants();  // rest lengths from the sheet as built
  b.m_bUpdateRtCst = false;
  c.vertices = s.restVertices;
  c.normals.assign(n, Vector3::forward);  // as the triangles wind
  c.steps = 0;
  c.dirty = true;
}

void PhysicsWorld::ApplyClothSettings(ClothRecord& c) {
  const ClothSettings& s = *c.settings;
  btSoftBody& b = *c.body;
  b.m_materials[0]->m_kLST = s.stretchingStiffness;
  for (int i = 1; i < b.m_materials.size(); i++) b.m_materials[i]->m_kLST = s.bendingStiffness;
  for (int i = 0; i < b.m_nodes.size(); i++) b.m_nodes[i].m_im = Pinned(s.coefficients[i]) ? 0 : 1 / kVertexMass;
  // Not updateConstants: that would take the rest lengths from the sheet as it hangs now.
  b.updateLinkConstants();
  c.dirty = false;
}

void PhysicsWorld::StepCloths(float dt) {
  const btVector3 g = _world->getGravity();
  for (ClothRecord* c : _cloths) {
    if (!c->body) continue;
    const ClothSettings& s = *c->settings;
    btSoftBody& b = *c->body;
    const int n = b.m_nodes.size();
    if (s.coefficients.size() != static_cast<size_t>(n) || s.restVertices.size() != static_cast<size_t>(n)) continue;
    if (c->dirty) ApplyClothSettings(*c);
    const Matrix4x4 m = c->transform->localToWorldMatrix();
    for (int i = 0; i < n; i++) c->skin[i] = m.MultiplyPoint3x4(s.restVertices[i]);
    // Pinned vertices go where the skin is before the sheet moves, so the free ones are pulled
    // along within this step.
    for (int i = 0; i < n; i++)
      if (Pinned(s.coefficients[i])) {
        btSoftBody::Node& node = b.m_nodes[i];
        node.m_x = ToBt(c->skin[i]);
        node.m_v.setZero();
      }
    c->info->m_gravity = s.useGravity ? g : btVector3(0, 0, 0);
    // Bullet's damping takes this fraction of the velocity each step; as a body's drag, per second.
    b.m_cfg.kDP = s.damping * dt / (1 + s.damping * dt);
    // The step Bullet's prediction would take, without the node tree it keeps for collisions (a
    // third of the cost, and these sheets collide with nothing).
    b.m_sst.sdt = dt;
    b.m_sst.isdt = 1 / dt;
    const btVector3 fall = c->info->m_gravity * dt;
    for (int i = 0; i < n; i++) {
      btSoftBody::Node& node = b.m_nodes[i];
      node.m_q = node.m_x;
      if (node.m_im > 0) node.m_v += fall;
      node.m_x += node.m_v * dt;
    }
    b.solveConstraints();
    // Free vertices stay within their distance of the skin; one held back keeps only the velocity
    // that brought it there.
    const btScalar keep = (1 - b.m_cfg.kDP) / dt;
    for (int i = 0; i < n; i++) {
      const float reach = s.coefficients[i].maxDistance;
      if (Pinned(s.coefficients[i]) || reach == std::numeric_limits<float>::max()) continue;
      btSoftBody::Node& node = b.m_nodes[i];
      const btVector3 skin = ToBt(c->skin[i]);
      const btVector3 away = node.m_x - skin;
      const btScalar d2 = away.length2();
      if (d2 <= reach * reach) continue;
      node.m_x = skin + away * (reach / std::sqrt(d2));
      node.m_v = (node.m_x - node.m_q) * keep;
    }
    b.integrateMotion();  // the normals
    const Matrix4x4 inv = m.inverse();
    for (int i = 0; i < n; i++) {
      // A pinned vertex is its rest position exactly, whatever the rounding of the way there and back.
      c->vertices[i] = Pinned(s.coefficients[i]) ? s.restVertices[i] : inv.MultiplyPoint3x4(FromBt(b.m_nodes[i].m_x));
      c->normals[i] = inv.MultiplyVector(FromBt(b.m_nodes[i].m_n)).normalized();
    }
    c->steps++;
  }
}
