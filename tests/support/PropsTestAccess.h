/*
 * Sets the fields of level props, spawners and boss-floor components straight from test code, in
 * place of a floor template. Each setter writes one group of related fields on the object passed
 * in and triggers no behaviour itself. Lists are replaced whole, so a setter can be called again
 * without leaving old entries behind. Values go in without range or consistency checks.
 */
#pragma once
#include <vector>

#include "building/ActivateBasedOnDifficulty.h"
#include "building/BossHelicopter.h"
#include "building/BreakableProp.h"
#include "building/GlassShatter.h"
#include "building/LightColorSwitcher.h"
#include "building/LoopingCar.h"
#include "building/MenuTroopsSpawner.h"
#include "building/Poster.h"
#include "building/SpawnWavesOfEnemies.h"
#include "building/TeleportBossToHelicopter.h"
#include "building/ThingSpawner.h"
#include "building/WaterCooler.h"
#include "building/ZombiePile.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// What the floor templates author on props, panes, wave spawners and variants, set by tests.
class PropsTestAccess {
 public:
  // The flag and the damage kind are independent fields: passing false still stores `kind`.
  static void SetDamaging(BreakableProp* prop, bool canCauseDamage, DamageData* kind) {
    prop->_canCauseDamage = canCauseDamage;
    prop->_damageData = Ref<DamageData>(kind);
  }
  static void SetBreakOnGround(BreakableProp* prop, bool on) { prop->_canBreakOnGround = on; }
  static void SetPieces(BreakableProp* prop, GameObject* holder) { prop->_piecesHolder = Ref<GameObject>(holder); }
  // Also overwrites the wood-chip flag, so each call has to state it, even when only the present
  // changes.
  static void SetPresent(BreakableProp* prop, GameObject* present, bool wood) {
    prop->_presentPrefab = Ref<GameObject>(present);
    prop->_breakIntoWoodChips = wood;
  }

  static void SetPane(GlassShatter* pane, GameObject* pieces, ConfigurableJoint* hinge) {
    pane->piecesObject = Ref<GameObject>(pieces);
    pane->hinge = Ref<ConfigurableJoint>(hinge);
  }
  // Reads a distance back from the pane, so a test can place things relative to it without
  // repeating the number.
  static float ShardsAffectDist(const GlassShatter* pane) { return pane->_shardsAffectDistM; }

  // The waves and positions are taken by value and moved in, so a caller that passes named vectors
  // keeps its own copies.
  static void SetWaves(SpawnWavesOfEnemies* s, Health* watched, std::vector<EnemyWaveData> waves,
                       std::vector<Ref<Transform>> positions) {
    s->_untilDead = Ref<Health>(watched);
    s->_enemyWaves = std::move(waves);
    s->_spawnPositions = std::move(positions);
  }

  static void SetHelicopter(BossHelicopter* h, Transform* railing, Rigidbody* grip, GameObject* holder) {
    h->_railing = Ref<Transform>(railing);
    h->_railingGripRight = Ref<Rigidbody>(grip);
    h->_helicopterHolder = Ref<GameObject>(holder);
  }
  static void SetBossFloor(TeleportBossToHelicopter* t, int floor) { t->_bossFloor = floor; }

  // The two counts are set separately, so a test can start with a partly used cooler, for example
  // 5 in total with 1 remaining.
  static void SetCooler(WaterCooler* c, int total, int remaining) {
    c->_sipsTotal = total;
    c->_sipsRemaining = remaining;
  }
  // The switch delay is always set to 1 here, so a test that needs another delay can't get it
  // through this call.
  static void SetColours(LightColorSwitcher* s, std::vector<Color> colours, int offset) {
    s->_colours = std::move(colours);
    s->_colourOffset = offset;
    s->_switchDelay = 1.0f;
  }
  static void SetThing(MenuTroopsSpawner* s, GameObject* thing) { s->_thing = Ref<GameObject>(thing); }
  static void SetThing(ThingSpawner* s, GameObject* thing) { s->_thing = Ref<GameObject>(thing); }
  // The vectors are moved in but hold shared pointers, so a test that keeps its own pointers can
  // compare them with the material a poster ends up showing.
  static void SetPosters(Poster* p, std::vector<std::shared_ptr<Material>> lower,
                         std::vector<std::shared_ptr<Material>> upper, bool isUpper) {
    p->_lowerPosters = std::move(lower);
    p->_upperPosters = std::move(upper);
    p->_isUpperLevel = isUpper;
  }

  // Assigns a one-element list, dropping earlier prefabs, so this prefab is the only one to choose
  // from.
  static void SetZombies(ZombiePile* pile, GameObject* zombie) { pile->_zombiePrefabs = {Ref<GameObject>(zombie)}; }

  // The argument order is the difficulty order: `v0` goes to difficulty 0, `v2` to difficulty 2.
  static void SetVariants(ActivateBasedOnDifficulty* a, GameObject* v0, GameObject* v1, GameObject* v2) {
    a->_difficulty0 = Ref<GameObject>(v0);
    a->_difficulty1 = Ref<GameObject>(v1);
    a->_difficulty2 = Ref<GameObject>(v2);
  }
};
