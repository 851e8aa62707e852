#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterInput;
class Ladder;
class Unit;

// Plays a hero by itself (the game's --autoplay): once per frame it writes the hero's input flags
// as an enemy's AI writes an enemy's. In order it goes for a present when hurt, fights whoever is
// within reach, walks into an open promotion door on its floor, takes a present nearby, walks into
// the open elevator on its floor, fights the others on its floor once none is left above on the
// level, and otherwise climbs: to the door's floor, the elevator's, the level's top floor, then
// toward those left on the level. It takes the full health card when hurt and keeps the special
// ability for a crowd. Its choices follow the game, so a seeded run replays.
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
  // Presses the primary every other frame, turned toward the target `towardX` away along x.
  void Attack(CharacterInput& input, float towardX);
  // Walks up to the fighter and attacks it.
  void Fight(CharacterInput& input, const Unit& other);
  // The special ability when a crowd is about and the meter is full.
  void UseSpecialInCrowd(CharacterInput& input, int floor);
  // Under half its health.
  bool Hurt();
  // Walks toward x; true once within `tolerance` of it.
  bool WalkTo(CharacterInput& input, float x, float tolerance);
  // A jump when a walk toward `toX` is about to drop into a ladder's hole in the floor.
  void JumpOverHoles(CharacterInput& input, float toX);
  // Toward the floor `direction` (+1 up, -1 down) by the nearest ladder that leads there.
  // False when no ladder of this floor leads that way.
  bool Climb(CharacterInput& input, int direction);
  // Over a ladder's last rungs, a lean toward the way on beyond its top.
  void LeanOffTheTop(CharacterInput& in);
  // The nearest living fighter but a hero on that floor, within sight.
  Unit* NearestOtherOnFloor(int floor);
  // -1, 0 or +1: where the fighters on the level's floors (its top one `targetFloor`) still are.
  int LevelDirection(int floor, int targetFloor) const;
  // -1, 0 or +1: the way to an open promotion door, else to the open elevator, else up to the
  // level's top floor, else toward the fighters left on the level.
  int GoalDirection(int floor, int targetFloor) const;
  // Waits beside the elevator on the level's top floor while those left below come up to it;
  // false when that is not what to do now.
  bool HoldAtTheElevator(CharacterInput& in, int floor, int targetFloor, int direction);
  // An open promotion door or the open elevator anywhere.
  bool HasOpenWay() const;
  // The x of an open promotion door, else of the open elevator, on that floor; false when none.
  bool OpenWayOnFloor(int floor, float& x) const;
  // The nearest living fighter but a hero on that floor standing just ahead, between the bot and
  // `toX`.
  Unit* InTheWay(int floor, float toX);
  // Jumps when a walk has gone nowhere for a while (a desk, a step, a body in the way).
  void ConsiderUnsticking(CharacterInput& input, bool walking);
  // Walks to a collectable present lying on its floor nearby; false when there is none.
  bool TakePresent(CharacterInput& input, int floor);
  // The scene's ladders, looked up again every few seconds as the building grows.
  const std::vector<Ref<Ladder>>& Ladders();

  static inline bool _enabled = false;
  Ref<Unit> _unit;
  int _attackFrame = 0;
  // The way of the last climb (+1 up, -1 down).
  int _climbDirection = 1;
  long _holeJumpFrame = -1000;
  float _stuckTime = 0.0f;
  float _lastX = 0.0f;
  bool _walking = false;
  std::vector<Ref<Ladder>> _ladders;
  float _laddersFoundAt = -1000.0f;
  float _panelShownAt = -1.0f;
  // Game time the wait on the level's top floor last had a reason to go on.
  float _heldSince = 0.0f;
};
