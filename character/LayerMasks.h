#pragma once
#include <cstdint>
#include <initializer_list>

// The game's physics layers as single-bit masks (the layer names live in assets/Settings/Physics.json;
// which layers touch is that file's collision matrix).
namespace LayerMasks {
constexpr int32_t Bit(int layer) { return static_cast<int32_t>(1u << layer); }

constexpr int32_t ALL_LAYERS = -1;
constexpr int32_t NO_LAYERS = 0;
constexpr int32_t Default = Bit(0);
constexpr int32_t TransparentFX = Bit(1);
constexpr int32_t Water = Bit(4);
constexpr int32_t UI = Bit(5);
constexpr int32_t Ground = Bit(8);
constexpr int32_t Player = Bit(9);
constexpr int32_t Enemy = Bit(10);
constexpr int32_t PlayerProjectile = Bit(11);
constexpr int32_t EnemyProjectile = Bit(12);
constexpr int32_t Effects = Bit(13);
constexpr int32_t Ladder = Bit(14);
constexpr int32_t OneWayPlatform = Bit(15);
constexpr int32_t CollideWithOneWayPlatform = Bit(16);
constexpr int32_t Rooms = Bit(17);
constexpr int32_t Door = Bit(18);
constexpr int32_t Collectible = Bit(19);
constexpr int32_t Lit = Bit(20);
constexpr int32_t Dodging = Bit(21);
constexpr int32_t NoSelfCollision = Bit(22);
constexpr int32_t EffectsNoBlur = Bit(23);
constexpr int32_t UnderLight = Bit(24);
constexpr int32_t ParticleForces = Bit(25);
constexpr int32_t ThreeDUI = Bit(26);
constexpr int32_t PostProcessing = Bit(31);
// Where the chair probes look: the chairs' own layer, so a hero's sit-down and a worker who starts
// seated find the same chairs.
constexpr int32_t Chairs = Default;
// Shares its bit with PostProcessing.
constexpr int32_t IgnoreRaycast = Bit(31);

// Layer numbers the game sets or compares directly.
constexpr int kDefaultLayer = 0, kGroundLayer = 8, kPlayerLayer = 9, kEnemyLayer = 10, kPlayerProjectileLayer = 11,
              kLadderLayer = 14, kOneWayPlatformLayer = 15, kFeetLayer = 16, kCollectibleLayer = 19, kDodgingLayer = 21;
}  // namespace LayerMasks

// The reference table of which layers each layer's objects are meant to touch (one mask per layer).
// Nothing reads it at run time: the engine's layer rules come from assets/Settings/Physics.json.
// Unlike that matrix it is not symmetric.
namespace CollisionMatrix {
constexpr int32_t Bits(std::initializer_list<int> layers) {
  uint32_t m = 0;
  for (int l : layers) m |= 1u << l;
  return static_cast<int32_t>(m);
}
constexpr int32_t AllBut(std::initializer_list<int> layers) { return ~Bits(layers); }
constexpr int32_t Range(int from, int to) {
  uint32_t m = 0;
  for (int l = from; l <= to; l++) m |= 1u << l;
  return static_cast<int32_t>(m);
}

constexpr int32_t ALL_LAYERS = LayerMasks::ALL_LAYERS;
constexpr int32_t NO_LAYERS = LayerMasks::NO_LAYERS;
constexpr int32_t DefaultCollisionMask = AllBut({13, 14, 15, 17, 19, 31});
constexpr int32_t TransparentFXCollisionMask = DefaultCollisionMask;
constexpr int32_t IgnoreRaycastCollisionMask = DefaultCollisionMask;
constexpr int32_t UICollisionMask = DefaultCollisionMask;
constexpr int32_t GroundCollisionMask = DefaultCollisionMask;
constexpr int32_t WaterCollisionMask = ALL_LAYERS;
constexpr int32_t PlayerCollisionMask = ALL_LAYERS;
constexpr int32_t EnemyCollisionMask = ALL_LAYERS;
constexpr int32_t ThreeDUICollisionMask = ALL_LAYERS;
constexpr int32_t PostProcessingCollisionMask = ALL_LAYERS;
constexpr int32_t PlayerProjectileCollisionMask = AllBut({13, 14, 15, 17, 31});
constexpr int32_t EnemyProjectileCollisionMask = AllBut({11, 13, 14, 15, 17, 19, 21, 31});
constexpr int32_t EffectsCollisionMask = AllBut({12, 13, 14, 15, 17, 19, 21, 31});
constexpr int32_t LadderCollisionMask = AllBut({9, 11, 13, 14, 15, 16, 17, 19, 21, 31});
constexpr int32_t OneWayPlatformCollisionMask = AllBut({10, 12, 13, 14, 15, 16, 17, 19, 21, 31});
constexpr int32_t CollideWithOneWayPlatformCollisionMask = Bits({3, 6, 7}) | Range(23, 30);
constexpr int32_t LitCollisionMask = CollideWithOneWayPlatformCollisionMask;
constexpr int32_t RoomsCollisionMask = Bits({3, 6, 7, 18, 20}) | Range(23, 30);
constexpr int32_t DoorCollisionMask = ~(Bits({0, 1, 2, 4, 5, 17, 31}) | Range(8, 14));
constexpr int32_t CollectibleCollisionMask = AllBut({11, 12, 13, 14, 17, 19, 31});
constexpr int32_t DodgingCollisionMask = AllBut({13, 17, 19, 31});
constexpr int32_t EffectsNoBlurCollisionMask = DodgingCollisionMask;
constexpr int32_t NoSelfCollisionCollisionMask = Bits({3, 6, 7, 8, 15}) | Range(23, 30);
constexpr int32_t UnderLightCollisionMask = ~(Bits({17, 19, 31}) | Range(9, 14));
constexpr int32_t ParticleForcesCollisionMask = AllBut({13, 14, 17, 19, 22});
}  // namespace CollisionMatrix
