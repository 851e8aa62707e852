#pragma once
#include <cstdint>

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
// Shares its bit with PostProcessing.
constexpr int32_t IgnoreRaycast = Bit(31);

// Layer numbers the character code sets directly.
constexpr int kGroundLayer = 8, kPlayerLayer = 9, kEnemyLayer = 10, kOneWayPlatformLayer = 15, kFeetLayer = 16,
              kDodgingLayer = 21;
}  // namespace LayerMasks
