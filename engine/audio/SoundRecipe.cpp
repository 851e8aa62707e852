/*
 * Synthesises mono audio clips from JSON descriptions: oscillator or noise layers are shaped by
 * envelopes, filtered and summed. Build checks the recipe, has RenderLayer add one layer at a time
 * to a shared mono buffer, then applies the overall gain and fills an AudioClip. A mistake found
 * below Build is thrown as RecipeError and comes out of Build as a null clip with a message.
 * LoadFile and LoadAsset give the caller ownership of the clip, while the provider registered at
 * the end builds clips by asset path, keeps ownership and remembers failures until unload.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/assets/JsonFields.h"
#include "engine/audio/dsp/BiquadFilterEffect.h"
#include "engine/platform/AppLifecycle.h"

using nlohmann::json;

namespace {
// Carries a message meant for the recipe's author. Build catches it, so code called from Build can
// throw at any depth without cleaning up or passing errors back.
struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Bounds far above any recipe we write, so that a hostile one cannot stall start-up: the work is
// layers x notes x samples, and each factor is capped.
constexpr size_t kMaxLayers = 32;
// Counted per layer, and checked again after "repeat" has multiplied the list.
constexpr size_t kMaxNotes = 4096;
constexpr size_t kMaxFilters = 8;
// This is a count of samples, not of seconds: 28,800,000 of them last ten minutes at 48 kHz but
// five at 96 kHz.
constexpr double kMaxNoteSamples = 48000.0 * 600.0;  // ten minutes of notes in all, at 48 kHz

// The running total of note samples; throws past the budget.
struct Budget {
  // One Budget lives through a whole Build, so the layers draw on the same total.
  double samples = 0.0;
  void Spend(double n) {
    samples += n;
    if (samples > kMaxNoteSamples) throw RecipeError("the notes add up to more than ten minutes of sound");
  }
};

// Called before each note is drawn, so a long recipe gives up between notes. The exception takes
// the ordinary failure path through Build.
void CheckTermination() {
  if (AppLifecycle::isTerminationRequested()) throw RecipeError("stopped: the game is shutting down");
}

// Reads an optional number. A missing key gives the fallback, which is not checked against the
// range; Build relies on that to spot a missing "length". A key that is present must hold a
// number, so an explicit null is an error and not a default. Values out of range are refused, not
// clamped.
float Num(const json& j, const char* key, float fallback, float lo, float hi) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number()) throw RecipeError(std::string("\"") + key + "\" must be a number");
  // The test is made on the double, before narrowing, so a value too large for a float is refused
  // and never converted.
  double v = it->get<double>();
  if (!std::isfinite(v) || v < lo || v > hi) {
    std::ostringstream m;
    m << "\"" << key << "\" must be within " << lo << ".." << hi;
    throw RecipeError(m.str());
  }
  return static_cast<float>(v);
}

std::string Str(const json& j, const char* key, const std::string& fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_string()) throw RecipeError(std::string("\"") + key + "\" must be a string");
  return it->get<std::string>();
}

// Times are in seconds from the start of the layer, not of the clip; frequency is in Hz and gain
// is linear.
struct Note {
  float time, length, frequency, gain;
};

// Times are in seconds, sustain is a level from 0 to 1. With attack 0.01, decay 0.1 and sustain
// 0.5, the level at 0.06 s is 1 - 0.5 * 0.05 / 0.1 = 0.75.
struct Envelope {
  float attack = 0.005f, hold = 0.0f, decay = 0.0f, sustain = 1.0f, release = 0.01f;
  // Level at `t` seconds into a note of `length` seconds.
  float At(float t, float length) const {
    float level;
    // A zero attack never enters this branch, as t is not negative, so there is no division by
    // zero.
    if (t < attack) level = t / attack;
    else if (t < attack + hold) level = 1.0f;
    else if (decay > 0.0f && t < attack + hold + decay) level = 1.0f + (sustain - 1.0f) * (t - attack - hold) / decay;
    else level = sustain;
    // Release is counted back from the note's end and scales whatever level the earlier phases
    // gave. When it is longer than the note it is already under way at the first sample: a 0.1 s
    // note with a 0.2 s release starts at half level.
    float releaseStart = length - release;
    if (t > releaseStart && release > 0.0f) level *= std::max(0.0f, (length - t) / release);
    return level;
  }
};

class Noise {
 public:
  // A xorshift generator stays at zero forever once its state is zero, so a zero seed is replaced.
  explicit Noise(uint32_t seed) : _s(seed ? seed : 0x9E3779B9u) {}
  float White() {
    _s ^= _s << 13;
    _s ^= _s >> 17;
    _s ^= _s << 5;
    // Maps the 32-bit state to -1..1; a state of 2147483648 gives 0.
    return static_cast<float>(_s) / 2147483648.0f - 1.0f;
  }
  // Sums three one-pole low-passes with different memories and a little of the white input, which
  // tilts the spectrum towards the low end. The state carries over from call to call.
  float Pink() {
    float w = White();
    _b[0] = 0.99765f * _b[0] + w * 0.0990460f;
    _b[1] = 0.96300f * _b[1] + w * 0.2965164f;
    _b[2] = 0.57000f * _b[2] + w * 1.0526913f;
    return (_b[0] + _b[1] + _b[2] + w * 0.1848f) * 0.25f;
  }
  // A leaky integrator: the factor 0.98 lets old values die away, so the random walk cannot drift
  // off.
  float Brown() {
    _brown = 0.98f * _brown + 0.2f * White();
    return _brown;
  }

 private:
  uint32_t _s;
  float _b[3] = {0, 0, 0};
  float _brown = 0;
};

// Draws one layer and adds it to `out`, whose size sets the clip length. The fields before
// "filters" are checked before any sample is drawn. Nothing reaches `out` until the last line, so
// a layer that throws leaves it as it was.
void RenderLayer(const json& layer, int index, uint32_t seed, int rate, std::vector<float>& out, Budget& budget) {
  if (!layer.is_object()) throw RecipeError("each layer must be an object");
  const float clipLength = static_cast<float>(out.size()) / static_cast<float>(rate);
  const float start = Num(layer, "start", 0.0f, 0.0f, clipLength);
  const float length = Num(layer, "length", clipLength - start, 0.0f, 600.0f);
  const float gain = Num(layer, "gain", 1.0f, 0.0f, 16.0f);
  const std::string source = Str(layer, "source", "");
  enum { Sine, Square, Saw, Triangle, NoiseSrc } kind;
  if (source == "sine") kind = Sine;
  else if (source == "square") kind = Square;
  else if (source == "saw") kind = Saw;
  else if (source == "triangle") kind = Triangle;
  else if (source == "noise") kind = NoiseSrc;
  else throw RecipeError("layer " + std::to_string(index) + ": unknown source \"" + source + "\"");
  const std::string noiseColour = Str(layer, "noise", "white");
  if (noiseColour != "white" && noiseColour != "pink" && noiseColour != "brown")
    throw RecipeError("layer " + std::to_string(index) + ": unknown noise \"" + noiseColour + "\"");
  const float baseFreq = Num(layer, "frequency", 440.0f, 1.0f, 20000.0f);
  const float endFreq = Num(layer, "frequencyEnd", baseFreq, 1.0f, 20000.0f);

  Envelope env;
  if (auto it = layer.find("envelope"); it != layer.end()) {
    if (!it->is_object()) throw RecipeError("\"envelope\" must be an object");
    env.attack = Num(*it, "attack", env.attack, 0.0f, 60.0f);
    env.hold = Num(*it, "hold", env.hold, 0.0f, 60.0f);
    env.decay = Num(*it, "decay", env.decay, 0.0f, 60.0f);
    env.sustain = Num(*it, "sustain", env.sustain, 0.0f, 1.0f);
    env.release = Num(*it, "release", env.release, 0.0f, 60.0f);
  }

  std::vector<Note> notes;
  if (auto it = layer.find("notes"); it != layer.end()) {
    if (!it->is_array()) throw RecipeError("\"notes\" must be an array");
    if (it->size() > kMaxNotes) throw RecipeError("layer " + std::to_string(index) + ": more than " + std::to_string(kMaxNotes) + " notes");
    for (const json& n : *it) {
      if (!n.is_object()) throw RecipeError("each note must be an object");
      Note note{Num(n, "time", 0.0f, 0.0f, 600.0f), Num(n, "length", 0.1f, 0.0f, 600.0f), baseFreq,
                Num(n, "gain", 1.0f, 0.0f, 16.0f)};
      if (n.contains("note")) note.frequency = 440.0f * std::pow(2.0f, (Num(n, "note", 69, 0, 127) - 69.0f) / 12.0f);
      // Read after "note", so a frequency in Hz wins when both are given. Note 69 is 440 Hz and
      // 81, an octave up, is 880 Hz.
      if (n.contains("frequency")) note.frequency = Num(n, "frequency", baseFreq, 1.0f, 20000.0f);
      notes.push_back(note);
    }
    if (auto r = layer.find("repeat"); r != layer.end()) {
      if (!r->is_object()) throw RecipeError("\"repeat\" must be an object");
      float every = Num(*r, "every", 1.0f, 0.001f, 600.0f);
      // "count" includes the original pass: three notes with a count of 4 make twelve. It is read
      // as a float, hence the whole-number test before the cast.
      const float repeats = Num(*r, "count", 1.0f, 1.0f, 1024.0f);
      if (repeats != std::floor(repeats)) throw RecipeError("\"count\" must be a whole number");
      const int count = static_cast<int>(repeats);
      if (static_cast<size_t>(count) * notes.size() > kMaxNotes)
        throw RecipeError("layer " + std::to_string(index) + ": more than " + std::to_string(kMaxNotes) + " notes");
      // The size is taken before copies are appended, so only the original notes are repeated and
      // the copies are not copied again.
      size_t base = notes.size();
      for (int k = 1; k < count; ++k)
        for (size_t i = 0; i < base; ++i) {
          // Copied by value because push_back may move the vector's storage.
          Note copy = notes[i];
          copy.time += every * static_cast<float>(k);
          notes.push_back(copy);
        }
    }
  } else {
    // Without "notes" the layer is a single note over its whole length; "repeat" is not read in
    // that case.
    notes.push_back(Note{0.0f, length, baseFreq, 1.0f});
  }

  // The layer is drawn into its own buffer (stereo, so the shared filter stage can run on it).
  const int first = static_cast<int>(std::lround(start * static_cast<float>(rate)));
  // The layer is cut at the clip's end. In a one-second clip at 48 kHz, a start of 0.75 and a
  // length of 0.5 give first = 36000 and count = min(12000, 24000) = 12000.
  const int count = std::max(0, std::min(static_cast<int>(out.size()) - first, static_cast<int>(std::lround(length * static_cast<float>(rate)))));
  if (count == 0) return;
  std::vector<float> buf(static_cast<size_t>(count) * 2, 0.0f);
  // The layer index is mixed in so that layers of one recipe get different noise, while the same
  // recipe and seed give the same samples again. The unsigned arithmetic wraps by definition.
  Noise noise(seed * 2654435761u + static_cast<uint32_t>(index) * 40503u + 1u);
  for (const Note& note : notes) {
    int n0 = static_cast<int>(std::lround(note.time * static_cast<float>(rate)));
    int n1 = std::min(count, n0 + static_cast<int>(std::lround(note.length * static_cast<float>(rate))));
    // Only the samples that fall inside the layer are charged. A note starting past the end would
    // give a negative number, which is held at zero so that it refunds nothing.
    budget.Spend(std::max(0, n1 - std::max(0, n0)));
    CheckTermination();
    double phase = 0.0;
    // The glide is a ratio, not a target: each note moves by the same interval from its own pitch.
    // With 440 to 1760 Hz the ratio is 4, so a note at 220 Hz passes 440 Hz halfway and heads for
    // 880 Hz.
    float ratio = endFreq / baseFreq;
    for (int i = std::max(0, n0); i < n1; ++i) {
      float t = static_cast<float>(i - n0) / static_cast<float>(rate);
      float progress = note.length > 0.0f ? t / note.length : 0.0f;
      float f = note.frequency * std::pow(ratio, progress);  // exponential glide
      float v;
      switch (kind) {
        case Sine: v = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase)); break;
        case Square: v = phase < 0.5 ? 1.0f : -1.0f; break;
        case Saw: v = static_cast<float>(2.0 * phase - 1.0); break;
        // Rises from -1 at phase 0 to 1 at 0.5, then falls back to -1.
        case Triangle: v = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase); break;
        default:
          v = noiseColour == "pink" ? noise.Pink() : noiseColour == "brown" ? noise.Brown() : noise.White();
          break;
      }
      // Phase counts cycles and is accumulated, not computed from t, so the waveform stays
      // continuous while the frequency glides. Dropping the whole part keeps it in 0..1, as the
      // shapes above expect.
      phase += f / static_cast<double>(rate);
      phase -= std::floor(phase);
      float s = v * env.At(t, note.length) * note.gain;
      buf[static_cast<size_t>(i) * 2] += s;
      buf[static_cast<size_t>(i) * 2 + 1] += s;
    }
  }

  if (auto it = layer.find("filters"); it != layer.end()) {
    if (!it->is_array()) throw RecipeError("\"filters\" must be an array");
    if (it->size() > kMaxFilters) throw RecipeError("layer " + std::to_string(index) + ": more than " + std::to_string(kMaxFilters) + " filters");
    for (const json& f : *it) {
      if (!f.is_object()) throw RecipeError("each filter must be an object");
      std::string type = Str(f, "type", "");
      BiquadFilterEffect::Kind fk;
      if (type == "lowpass") fk = BiquadFilterEffect::Kind::LowPass;
      else if (type == "highpass") fk = BiquadFilterEffect::Kind::HighPass;
      else throw RecipeError("unknown filter \"" + type + "\"");
      float cutoff = Num(f, "cutoff", 1000.0f, 10.0f, 24000.0f);
      float cutoffEnd = Num(f, "cutoffEnd", cutoff, 10.0f, 24000.0f);
      // Made once per filter and kept across the chunks, so its memory runs on through the layer.
      // Filters apply in listed order, each to the output of the one before.
      BiquadFilterEffect stage(fk, cutoff, Num(f, "resonance", 1.0f, 0.1f, 10.0f));
      constexpr int kChunk = 64;
      for (int i = 0; i < count; i += kChunk) {
        float progress = static_cast<float>(i) / static_cast<float>(count);
        // The cutoff sweeps by equal ratios, one step per 64 frames: from 1000 to 4000 Hz it
        // stands at 2000 Hz halfway.
        stage.SetCutoff(cutoff * std::pow(cutoffEnd / cutoff, progress));
        stage.Process(buf.data() + 2 * i, std::min(kChunk, count - i), rate);
      }
    }
  }
  // Both channels were fed the same samples, so the left one is enough for the mono mix.
  for (int i = 0; i < count; ++i) out[static_cast<size_t>(first + i)] += gain * buf[static_cast<size_t>(i) * 2];
}
}  // namespace

namespace SoundRecipe {

// Returns null and sets `error` when the recipe is refused; on success `error` is left alone.
// Exceptions other than the two kinds caught here, such as running out of memory, pass through.
std::unique_ptr<AudioClip> Build(const json& recipe, const std::string& name, std::string& error) {
  try {
    if (!recipe.is_object()) throw RecipeError("a recipe must be an object");
    // The fallback of -1 makes a missing length fail the test below along with zero and negative
    // ones.
    float length = Num(recipe, "length", -1.0f, -1.0f, 120.0f);
    if (length <= 0.0f) throw RecipeError("\"length\" must be a positive number of seconds (at most 120)");
    int rate = static_cast<int>(Num(recipe, "frequency", 48000.0f, 8000.0f, 96000.0f));
    uint32_t seed = static_cast<uint32_t>(Num(recipe, "seed", 1.0f, 0.0f, 4294967295.0f));
    auto layers = recipe.find("layers");
    if (layers == recipe.end() || !layers->is_array() || layers->empty()) throw RecipeError("\"layers\" must be a non-empty array");
    int frames = std::max(1, static_cast<int>(std::lround(length * static_cast<float>(rate))));
    std::vector<float> mono(static_cast<size_t>(frames), 0.0f);
    if (layers->size() > kMaxLayers) throw RecipeError("\"layers\" holds more than " + std::to_string(kMaxLayers) + " layers");
    int index = 0;
    Budget budget;
    for (const json& layer : *layers) RenderLayer(layer, index++, seed, rate, mono, budget);
    float gain = Num(recipe, "gain", 1.0f, 0.0f, 16.0f);
    if (recipe.contains("normalize")) {
      float target = Num(recipe, "normalize", 1.0f, 0.0f, 1.0f);
      float peak = 0.0f;
      for (float v : mono) peak = std::max(peak, std::fabs(v));
      // Works together with "gain": a peak of 0.5 with normalize 0.8 and gain 2 gives 3.2, so the
      // peak would reach 1.6 and the clamp below cuts it at 1. A silent mix has no peak to divide
      // by and is left as it is.
      if (peak > 0.0f) gain *= target / peak;
    }
    for (float& v : mono) v = std::clamp(v * gain, -1.0f, 1.0f);
    auto clip = AudioClip::Create(name, frames, 1, rate);
    clip->SetData(mono.data(), mono.size(), 0);
    return clip;
  } catch (const RecipeError& e) {
    error = e.what();
  } catch (const json::exception& e) {
    error = e.what();
  }
  return nullptr;
}

std::unique_ptr<AudioClip> LoadFile(const std::string& path, std::string& error) {
  nlohmann::ordered_json doc;
  if (Status read = ReadJsonFile(path, doc); !read) {
    error = read.message;
    return nullptr;
  }
  const json recipe(doc);
  std::string name = path;
  // The folder goes first, so that a dot in a folder name is not taken for the extension:
  // "a.b/Thud.json" becomes "Thud".
  if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
  if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
  auto clip = Build(recipe, name, error);
  if (!clip) error = path + ": " + error;
  return clip;
}

std::unique_ptr<AudioClip> LoadAsset(const std::string& name, std::string& error) {
  return LoadFile(Resources::Root() + "/Sounds/" + name + ".json", error);
}

}  // namespace SoundRecipe

namespace {
// Clips that reference fields name by the recipe's asset path ("Sounds/PunchThud"), made once
// each; the reason for those that could not be made.
struct RecipeClips {
  std::map<std::string, std::unique_ptr<AudioClip>> clips;
  std::map<std::string, std::string> failed;
};
RecipeClips& Clips() {
  // Kept past static teardown: voices may still hold handles to clips at exit.
  static RecipeClips* clips = new RecipeClips();
  return *clips;
}

// The returned pointer belongs to the map and lasts until unload. A recipe that cannot be read or
// built is remembered and gives the same message again without another attempt.
Object* LoadRecipeClip(const std::string& path, std::string& error) {
  RecipeClips& c = Clips();
  if (auto it = c.clips.find(path); it != c.clips.end()) return it->second.get();
  if (auto it = c.failed.find(path); it != c.failed.end()) {
    error = it->second;
    return nullptr;
  }
  const std::string file = Resources::FileOf(path);
  std::error_code ec;
  // A folder in its place is not missing: reading it below says what it is.
  if (!std::filesystem::exists(file, ec)) {
    // Not put into `failed`, so a file that appears later is found on the next request.
    error = "missing asset '" + path + "'";
    return nullptr;
  }
  nlohmann::ordered_json doc;
  std::unique_ptr<AudioClip> clip;
  if (Status read = ReadJsonFile(file, doc, path + ".json"); !read)
    error = read.message;
  else
    clip = SoundRecipe::Build(json(doc), path.substr(path.rfind('/') + 1), error);
  if (!clip) {
    error = "sound recipe '" + path + "': " + error;
    c.failed[path] = error;
    return nullptr;
  }
  AudioClip* raw = clip.get();
  c.clips[path] = std::move(clip);
  return raw;
}

// The initialiser registers the provider during static initialisation; the constant itself carries
// no information. Clips() creates its maps on first use, so the order of other static objects does
// not matter to them.
[[maybe_unused]] const bool kClipProvider = [] {
  Resources::Provider p;
  p.load = LoadRecipeClip;
  // Looks the clip up by address; an object that was not made here gives an empty path.
  p.pathOf = [](const Object& obj) {
    for (auto& [path, clip] : Clips().clips)
      if (clip.get() == &obj) return path;
    return std::string();
  };
  // Destroys the clips handed out by LoadRecipeClip and clears the failures, so the next request
  // reads the file again.
  p.unload = [] {
    Clips().clips.clear();
    Clips().failed.clear();
  };
  Resources::AddProvider(AudioClip::StaticType(), std::move(p));
  return true;
}();
}  // namespace
