#pragma once
#include "engine/scene/Behaviour.h"

// The enemy AI of a non-hero character. Its states, targeting and timers come with the building's
// enemy waves; so far it is the seat that EnemyInput reads once per frame.
class EnemyAI : public Behaviour {
  CO_OBJECT(EnemyAI, Behaviour)
 public:
  // Writes the nine flags in place: all clear, then whatever the running AI state decides.
  virtual void GetInput(bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee, bool& jump,
                        bool& facingUp, bool& facingDown);

  // Asks the AI to panic after a short random delay; the AI's panic state counts it down.
  void Panic();
  float PanicDelay() const { return _panicDelay; }

 private:
  float _panicDelay = 0.0f;
};
