#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterInput;
class Unit;

// Plays a hero by itself (the game's --autoplay): once per frame it writes the hero's input flags
// as an enemy's AI writes an enemy's, aimed at the nearest enemy on the hero's floor, else at the
// way out of the floor. Its choices draw on the shared random generator, so a seeded run replays.
class HeroBot : public Behaviour {
  CO_OBJECT(HeroBot, Behaviour)
 public:
  // Every hero made while this is on gets a bot (set by the app before the first scene).
  static bool Enabled() { return _enabled; }
  static void SetEnabled(bool on) { _enabled = on; }
  static void ResetStatics();

  // Overwrites the movement and action flags with the bot's decision for this frame.
  void Drive(CharacterInput& input);

  // Within this distance along x the bot stops and attacks.
  static constexpr float kReach = 1.1f;

 private:
  Unit* OwnUnit();
  void Attack(CharacterInput& input);
  void Walk(CharacterInput& input, float dx);
  // Jumps when a walk has gone nowhere for a while (a desk, a step, a body in the way).
  void ConsiderUnsticking(CharacterInput& input, bool walking);

  static inline bool _enabled = false;
  Ref<Unit> _unit;
  int _attackFrame = 0;
  float _stuckTime = 0.0f;
  float _lastX = 0.0f;
};
