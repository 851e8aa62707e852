#pragma once
#include <memory>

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
  // After a Reset, for a stage joining a chain that is already sounding, before it processes
  // `stereoFrame`. Filters settle their memory as if the input had been holding at that frame,
  // so they start from where the sound is rather than from silence; delay lines, which cannot
  // know what came before, take their input in over `rampFrames` so the first repeats do not
  // start on a step.
  virtual void Join(const float* /*stereoFrame*/, int /*rampFrames*/) {}
  // A copy with all its state, or none when the stage cannot be copied; lets a voice fade a
  // stage out after the component that owned it has gone.
  virtual std::unique_ptr<AudioEffect> Clone() const { return nullptr; }
};
