#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"

// Generated sounds: a JSON recipe of layers (oscillators or noise, each with an envelope,
// optional filters and an optional list of notes) rendered into a mono clip.
//
//   { "length": 0.4, "frequency": 48000, "seed": 3, "normalize": 0.9,
//     "layers": [ { "source": "sine", "frequency": 140, "frequencyEnd": 45, "gain": 1,
//                   "start": 0, "length": 0.3,
//                   "envelope": { "attack": 0.002, "hold": 0, "decay": 0.25, "sustain": 0, "release": 0.02 },
//                   "filters": [ { "type": "lowpass", "cutoff": 900, "cutoffEnd": 300, "resonance": 1 } ],
//                   "notes": [ { "time": 0, "length": 0.2, "note": 45, "gain": 1 } ],
//                   "repeat": { "every": 2.0, "count": 4 } } ] }
//
// source: sine, square, saw, triangle, noise ("noise": white, pink, brown). With "notes" the
// layer sounds once per note (times relative to the layer's start), each note taking the
// envelope; "repeat" repeats the note list. Noise is seeded, so a recipe always makes the same clip.
namespace ClipRecipe {
// On failure returns nullptr and sets `error`.
std::unique_ptr<AudioClip> Build(const nlohmann::json& recipe, const std::string& name, std::string& error);
std::unique_ptr<AudioClip> LoadFile(const std::string& path, std::string& error);
// assets/Sounds/<name>.json
std::unique_ptr<AudioClip> LoadAsset(const std::string& name, std::string& error);
}  // namespace ClipRecipe
