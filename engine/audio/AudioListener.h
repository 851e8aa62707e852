#pragma once
#include "engine/scene/Behaviour.h"

// Where the mix is heard from: its object's position, and its right-hand direction for panning.
// With several, the first enabled one counts; with none, the world origin facing +z.
class AudioListener : public Behaviour {
  CO_OBJECT(AudioListener, Behaviour)
 public:
  AudioListener();
  ~AudioListener() override;
  // The listener that counts this frame, or nullptr.
  static AudioListener* Current();
};
