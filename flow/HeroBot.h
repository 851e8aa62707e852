#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterInput;
class Ladder;
class Unit;

// Plays a hero by itself (the game's --autoplay): once per frame it writes the hero's input flags
// as an enemy's AI writes an enemy's. In order it walks into an open promotion door on its floor,
// fights the nearest enemy on its floor, walks into the open elevator on its floor, and otherwise
// climbs the ladders toward the enemies left (up when none are known). It jumps out over a crowd
// that hems it in. Its choices follow the game, so a seeded run replays.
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
  // Walks toward x; true once within `tolerance` of it.
  bool WalkTo(CharacterInput& input, float x, float tolerance);
  // Toward the floor `direction` (+1 up, -1 down) by the nearest ladder that leads there.
  // False when no ladder of this floor leads that way.
  bool Climb(CharacterInput& input, int direction);
  // The nearest living fighter but a hero on that floor, within sight.
  Unit* NearestOtherOnFloor(int floor);
  // -1, 0 or +1: where the fighters the hero still has to beat are.
  int EnemyDirection(int floor) const;
  // Hemmed in by fighters on both sides: a jump over the nearer side (which confuses who is jumped
  // over) and out. True when it took the frame.
  bool EscapeSurrounding(CharacterInput& input, int floor);
  // Jumps when a walk has gone nowhere for a while (a desk, a step, a body in the way).
  void ConsiderUnsticking(CharacterInput& input, bool walking);
  // Walks to a collectable present lying on its floor nearby; false when there is none.
  bool TakePresent(CharacterInput& input, int floor);
  // The scene's ladders, looked up again every few seconds as the building grows.
  const std::vector<Ref<Ladder>>& Ladders();

  static inline bool _enabled = false;
  Ref<Unit> _unit;
  int _attackFrame = 0;
  int _escapeFrame = 0;
  float _stuckTime = 0.0f;
  float _lastX = 0.0f;
  bool _walking = false;
  std::vector<Ref<Ladder>> _ladders;
  float _laddersFoundAt = -1000.0f;
  float _panelShownAt = -1.0f;
};
