#pragma once

// One stage of a voice's or a group's processing chain. Works in place on interleaved stereo
// frames at the mixer's rate. Parameter setters only store targets; the stage moves towards them
// while it processes, so a change every frame does not click.
class AudioEffect {
 public:
  virtual ~AudioEffect() = default;
  virtual void Process(float* stereo, int frames, int sampleRate) = 0;
  // Forgets delay lines and filter memory (the next sound starts clean).
  virtual void Reset() = 0;
  // How long the stage may keep sounding after its input falls silent.
  virtual float TailSeconds() const { return 0.0f; }
};
