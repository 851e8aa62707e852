/*
 * Renders JSON recipes into mono AudioClips and serves them to asset references by path. Build,
 * the file loaders and the resource provider all end in Make, which has RenderLayer add each layer
 * to one buffer, then applies gain and clamps. One Reader travels through a build, holding the
 * first error and the samples spent; after a failure its reads return fallbacks until the next
 * status check. The provider caches clips and failed builds by path until unload, while LoadFile
 * and LoadAsset build a new clip that the caller owns.
 */
#include "engine/audio/ClipRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/audio/dsp/BiquadFilterEffect.h"
#include "engine/platform/AppLifecycle.h"

using nlohmann::json;

namespace {
// Bounds far above any recipe we write, so that a hostile one cannot stall start-up: the work is
// layers x notes x samples, and each factor is capped.
constexpr size_t kMaxLayers = 32;
constexpr size_t kMaxNotes = 4096;
constexpr size_t kMaxFilters = 8;
// Counted in samples over all layers, so the budget lasts 600 seconds of notes at 48 kHz but 300
// at 96 kHz. Overlapping notes each count.
constexpr double kMaxNoteSamples = 48000.0 * 600.0;  // ten minutes of notes in all, at 48 kHz

// Reads a recipe's values; the first problem is kept and every later read returns its fallback.
struct Reader {
  Status status;
  double noteSamples = 0.0;

  // Counts a note's samples against the budget; also where a termination request is noticed.
  bool Spend(int samples) {
    noteSamples += samples;
    if (noteSamples > kMaxNoteSamples) return Fail("the notes add up to more than ten minutes of sound");
    if (AppLifecycle::isTerminationRequested()) return Fail("stopped: the game is shutting down");
    return true;
  }

  // Stores a reason only while the status is still good. The readers pair the call with their
  // fallback through the comma operator.
  bool Fail(std::string why) {
    if (status) status = Status::Fail(std::move(why));
    return false;
  }
  // A missing key returns the fallback without a range check. A present value must be finite and
  // within lo..hi, ends included, or the build fails; nothing is clamped.
  float Num(const json& j, const char* key, float fallback, float lo, float hi) {
    auto it = j.find(key);
    if (!status || it == j.end()) return fallback;
    if (!it->is_number()) return Fail(std::string("\"") + key + "\" must be a number"), fallback;
    double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) {
      std::ostringstream m;
      m << "\"" << key << "\" must be within " << lo << ".." << hi;
      return Fail(m.str()), fallback;
    }
    return static_cast<float>(v);
  }
  // A whole number in lo..hi, compared exactly (a float would round 4294967296 into range).
  int64_t Whole(const json& j, const char* key, int64_t fallback, int64_t lo, int64_t hi) {
    auto it = j.find(key);
    if (!status || it == j.end()) return fallback;
    // A value that is not a number becomes NaN, which fails the negated range test, so wrong type,
    // out of range and fractions such as 2.5 share one message. The range test must precede the
    // cast: converting a double that does not fit int64_t is undefined.
    const double v = it->is_number() ? it->get<double>() : std::nan("");
    if (!(v >= static_cast<double>(lo) && v <= static_cast<double>(hi)) || v != std::floor(v))
      return Fail(std::string("\"") + key + "\" must be a whole number from " + std::to_string(lo) + " to " +
                  std::to_string(hi)),
             fallback;
    return static_cast<int64_t>(v);
  }
  std::string Str(const json& j, const char* key, const std::string& fallback) {
    auto it = j.find(key);
    if (!status || it == j.end()) return fallback;
    if (!it->is_string()) return Fail(std::string("\"") + key + "\" must be a string"), fallback;
    return it->get<std::string>();
  }
};

struct Note {
  float time, length, frequency, gain;
};

struct Envelope {
  float attack = 0.005f, hold = 0.0f, decay = 0.0f, sustain = 1.0f, release = 0.01f;
  // Level at `t` seconds into a note of `length` seconds.
  float At(float t, float length) const {
    // With attack 0 the first test cannot hold for t >= 0, so nothing divides by zero. Attack
    // 0.002, decay 0.25 and sustain 0 give 1 - 0.125 / 0.25 = 0.5 at t = 0.127.
    float level;
    if (t < attack) level = t / attack;
    else if (t < attack + hold) level = 1.0f;
    else if (decay > 0.0f && t < attack + hold + decay) level = 1.0f + (sustain - 1.0f) * (t - attack - hold) / decay;
    else level = sustain;
    // Release counts back from the note's end and scales whatever level the other stages give. A
    // note shorter than its release never reaches full level: length 0.005 with release 0.01
    // starts at a factor of 0.5.
    float releaseStart = length - release;
    if (t > releaseStart && release > 0.0f) level *= std::max(0.0f, (length - t) / release);
    return level;
  }
};

class Noise {
 public:
  // The shifts and xors in White map 0 to 0, so a zero state would give a constant instead of
  // noise.
  explicit Noise(uint32_t seed) : _s(seed ? seed : 0x9E3779B9u) {}
  float White() {
    _s ^= _s << 13;
    _s ^= _s >> 17;
    _s ^= _s << 5;
    return static_cast<float>(_s) / 2147483648.0f - 1.0f;
  }
  float Pink() {
    float w = White();
    _b[0] = 0.99765f * _b[0] + w * 0.0990460f;
    _b[1] = 0.96300f * _b[1] + w * 0.2965164f;
    _b[2] = 0.57000f * _b[2] + w * 1.0526913f;
    return (_b[0] + _b[1] + _b[2] + w * 0.1848f) * 0.25f;
  }
  // A leaky sum of white noise. The leak bounds it to 0.2 / (1 - 0.98) = 10, so it can pass 1
  // before the final clamp in Make.
  float Brown() {
    _brown = 0.98f * _brown + 0.2f * White();
    return _brown;
  }

 private:
  uint32_t _s;
  float _b[3] = {0, 0, 0};
  float _brown = 0;
};

// Checks the layer, draws its notes into a buffer of its own, filters that and adds it to `out`
// last, so a layer that fails leaves `out` untouched. Failure shows only in r.status, which the
// caller must check.
void RenderLayer(Reader& r, const json& layer, int index, uint32_t seed, int rate, std::vector<float>& out) {
  if (!layer.is_object()) return void(r.Fail("each layer must be an object"));
  const float clipLength = static_cast<float>(out.size()) / static_cast<float>(rate);
  const float start = r.Num(layer, "start", 0.0f, 0.0f, clipLength);
  const float length = r.Num(layer, "length", clipLength - start, 0.0f, 600.0f);
  const float gain = r.Num(layer, "gain", 1.0f, 0.0f, 16.0f);
  const std::string source = r.Str(layer, "source", "");
  enum { Sine, Square, Saw, Triangle, NoiseSrc } kind;
  if (source == "sine") kind = Sine;
  else if (source == "square") kind = Square;
  else if (source == "saw") kind = Saw;
  else if (source == "triangle") kind = Triangle;
  else if (source == "noise") kind = NoiseSrc;
  else return void(r.Fail("layer " + std::to_string(index) + ": unknown source \"" + source + "\""));
  const std::string noiseColour = r.Str(layer, "noise", "white");
  if (noiseColour != "white" && noiseColour != "pink" && noiseColour != "brown")
    return void(r.Fail("layer " + std::to_string(index) + ": unknown noise \"" + noiseColour + "\""));
  const float baseFreq = r.Num(layer, "frequency", 440.0f, 1.0f, 20000.0f);
  const float endFreq = r.Num(layer, "frequencyEnd", baseFreq, 1.0f, 20000.0f);

  Envelope env;
  if (auto it = layer.find("envelope"); it != layer.end()) {
    if (!it->is_object()) return void(r.Fail("\"envelope\" must be an object"));
    env.attack = r.Num(*it, "attack", env.attack, 0.0f, 60.0f);
    env.hold = r.Num(*it, "hold", env.hold, 0.0f, 60.0f);
    env.decay = r.Num(*it, "decay", env.decay, 0.0f, 60.0f);
    env.sustain = r.Num(*it, "sustain", env.sustain, 0.0f, 1.0f);
    env.release = r.Num(*it, "release", env.release, 0.0f, 60.0f);
  }

  std::vector<Note> notes;
  if (auto it = layer.find("notes"); it != layer.end()) {
    if (!it->is_array()) return void(r.Fail("\"notes\" must be an array"));
    if (it->size() > kMaxNotes)
      return void(r.Fail("layer " + std::to_string(index) + ": more than " + std::to_string(kMaxNotes) + " notes"));
    for (const json& n : *it) {
      if (!n.is_object()) return void(r.Fail("each note must be an object"));
      Note note{r.Num(n, "time", 0.0f, 0.0f, 600.0f), r.Num(n, "length", 0.1f, 0.0f, 600.0f), baseFreq,
                r.Num(n, "gain", 1.0f, 0.0f, 16.0f)};
      // Semitones around 69 = 440 Hz: 45 gives 440 * 2^(-24/12) = 110 Hz, and fractions are
      // allowed. An explicit frequency is applied afterwards and wins.
      if (n.contains("note")) note.frequency = 440.0f * std::pow(2.0f, (r.Num(n, "note", 69, 0, 127) - 69.0f) / 12.0f);
      if (n.contains("frequency")) note.frequency = r.Num(n, "frequency", baseFreq, 1.0f, 20000.0f);
      notes.push_back(note);
    }
    // The count includes the original pass: every 2.0 with count 4 places the list at offsets 0,
    // 2, 4 and 6 seconds.
    if (auto rep = layer.find("repeat"); rep != layer.end()) {
      if (!rep->is_object()) return void(r.Fail("\"repeat\" must be an object"));
      float every = r.Num(*rep, "every", 1.0f, 0.001f, 600.0f);
      const int count = static_cast<int>(r.Whole(*rep, "count", 1, 1, 1024));
      if (static_cast<size_t>(count) * notes.size() > kMaxNotes)
        return void(r.Fail("layer " + std::to_string(index) + ": more than " + std::to_string(kMaxNotes) + " notes"));
      // Taken before the loop because push_back grows the vector; looping to notes.size() would
      // copy the copies.
      size_t base = notes.size();
      for (int k = 1; k < count; ++k)
        for (size_t i = 0; i < base; ++i) {
          Note copy = notes[i];
          copy.time += every * static_cast<float>(k);
          notes.push_back(copy);
        }
    }
  } else {
    notes.push_back(Note{0.0f, length, baseFreq, 1.0f});
  }

  if (!r.status) return;
  // The layer is drawn into its own buffer (stereo, so the shared filter stage can run on it).
  const int first = static_cast<int>(std::lround(start * static_cast<float>(rate)));
  // Trims the layer to the clip: in a clip of 19200 samples, a layer starting at 9600 and asking
  // for 14400 gets 9600.
  const int count = std::max(0, std::min(static_cast<int>(out.size()) - first,
                                         static_cast<int>(std::lround(length * static_cast<float>(rate)))));
  if (count == 0) return;
  std::vector<float> buf(static_cast<size_t>(count) * 2, 0.0f);
  // The layer index enters the seed so that layers of one recipe get different noise. One
  // generator serves the whole layer, so successive notes do not restart the same noise.
  Noise noise(seed * 2654435761u + static_cast<uint32_t>(index) * 40503u + 1u);
  for (const Note& note : notes) {
    int n0 = static_cast<int>(std::lround(note.time * static_cast<float>(rate)));
    int n1 = std::min(count, n0 + static_cast<int>(std::lround(note.length * static_cast<float>(rate))));
    if (!r.Spend(std::max(0, n1 - std::max(0, n0)))) return;
    double phase = 0.0;
    // A ratio, so notes with their own pitch glide by the same interval. From 140 to 45 Hz the
    // midpoint is sqrt(140 * 45), about 79 Hz, and a 110 Hz note ends near 35 Hz.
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
        case Triangle: v = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase); break;
        default:
          v = noiseColour == "pink" ? noise.Pink() : noiseColour == "brown" ? noise.Brown() : noise.White();
          break;
      }
      // Adding up the current frequency sample by sample keeps the pitch right during a glide,
      // where f * t would not. The square and triangle tests against 0.5 need the phase wrapped to
      // 0..1.
      phase += f / static_cast<double>(rate);
      phase -= std::floor(phase);
      float s = v * env.At(t, note.length) * note.gain;
      buf[static_cast<size_t>(i) * 2] += s;
      buf[static_cast<size_t>(i) * 2 + 1] += s;
    }
  }

  if (auto it = layer.find("filters"); it != layer.end()) {
    if (!it->is_array()) return void(r.Fail("\"filters\" must be an array"));
    if (it->size() > kMaxFilters)
      return void(r.Fail("layer " + std::to_string(index) + ": more than " + std::to_string(kMaxFilters) + " filters"));
    for (const json& f : *it) {
      if (!f.is_object()) return void(r.Fail("each filter must be an object"));
      std::string type = r.Str(f, "type", "");
      BiquadFilterEffect::Kind fk;
      if (type == "lowpass") fk = BiquadFilterEffect::Kind::LowPass;
      else if (type == "highpass") fk = BiquadFilterEffect::Kind::HighPass;
      else return void(r.Fail("unknown filter \"" + type + "\""));
      float cutoff = r.Num(f, "cutoff", 1000.0f, 10.0f, 24000.0f);
      float cutoffEnd = r.Num(f, "cutoffEnd", cutoff, 10.0f, 24000.0f);
      const float resonance = r.Num(f, "resonance", 1.0f, 0.1f, 10.0f);
      if (!r.status) return;
      BiquadFilterEffect stage(fk, cutoff, resonance);
      constexpr int kChunk = 64;
      // The cutoff moves in steps of 64 frames, on an exponential curve like the pitch: from 900
      // to 300 Hz it is about 520 Hz halfway.
      for (int i = 0; i < count; i += kChunk) {
        float progress = static_cast<float>(i) / static_cast<float>(count);
        stage.SetCutoff(cutoff * std::pow(cutoffEnd / cutoff, progress));
        stage.Process(buf.data() + 2 * i, std::min(kChunk, count - i), rate);
      }
    }
  }
  // Both channels were filled with the same samples, so the left one is enough for the mono clip.
  // Layer gain comes after the filters.
  for (int i = 0; i < count; ++i) out[static_cast<size_t>(first + i)] += gain * buf[static_cast<size_t>(i) * 2];
}
}  // namespace

namespace ClipRecipe {

namespace {
std::unique_ptr<AudioClip> Make(Reader& r, const json& recipe, const std::string& name) {
  if (!recipe.is_object()) return r.Fail("a recipe must be an object"), nullptr;
  // The -1 fallback lies inside the allowed range, so a missing length and a length of 0 both
  // reach the message below.
  float length = r.Num(recipe, "length", -1.0f, -1.0f, 120.0f);
  if (!r.status) return nullptr;
  if (length <= 0.0f) return r.Fail("\"length\" must be a positive number of seconds (at most 120)"), nullptr;
  int rate = static_cast<int>(r.Num(recipe, "frequency", 48000.0f, 8000.0f, 96000.0f));
  uint32_t seed = static_cast<uint32_t>(r.Whole(recipe, "seed", 1, 0, UINT32_MAX));
  auto layers = recipe.find("layers");
  if (!r.status) return nullptr;
  if (layers == recipe.end() || !layers->is_array() || layers->empty())
    return r.Fail("\"layers\" must be a non-empty array"), nullptr;
  if (layers->size() > kMaxLayers)
    return r.Fail("\"layers\" holds more than " + std::to_string(kMaxLayers) + " layers"), nullptr;
  int frames = std::max(1, static_cast<int>(std::lround(length * static_cast<float>(rate))));
  std::vector<float> mono(static_cast<size_t>(frames), 0.0f);
  int index = 0;
  for (const json& layer : *layers) {
    // The index also feeds the noise seed, so moving a noise layer in the list changes its sound.
    RenderLayer(r, layer, index++, seed, rate, mono);
    if (!r.status) return nullptr;
  }
  float gain = r.Num(recipe, "gain", 1.0f, 0.0f, 16.0f);
  if (recipe.contains("normalize")) {
    float target = r.Num(recipe, "normalize", 1.0f, 0.0f, 1.0f);
    float peak = 0.0f;
    for (float v : mono) peak = std::max(peak, std::fabs(v));
    // Works on top of gain: a peak of 1.8 with target 0.9 and gain 1 gives 0.5, while gain 2 would
    // bring the peak to 1.8 and into the clamp. Silence skips this, as it would divide by zero.
    if (peak > 0.0f) gain *= target / peak;
  }
  if (!r.status) return nullptr;
  for (float& v : mono) v = std::clamp(v * gain, -1.0f, 1.0f);
  auto clip = AudioClip::Create(name, frames, 1, rate);
  clip->SetData(mono.data(), mono.size(), 0);
  return clip;
}
}  // namespace

std::unique_ptr<AudioClip> Build(const json& recipe, const std::string& name, std::string& error) {
  Reader r;
  std::unique_ptr<AudioClip> clip = Make(r, recipe, name);
  if (!r.status) error = r.status.message;
  return clip;
}

std::unique_ptr<AudioClip> LoadFile(const std::string& path, std::string& error) {
  nlohmann::ordered_json doc;
  if (Status read = ReadJsonFile(path, doc); !read) {
    error = read.message;
    return nullptr;
  }
  const json recipe(doc);
  std::string name = path;
  // The folder goes first, so a dot in a folder name cannot cut the result short.
  if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
  if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
  auto clip = Build(recipe, name, error);
  if (!clip) error = path + ": " + error;
  return clip;
}

std::unique_ptr<AudioClip> LoadAsset(const std::string& name, std::string& error) {
  return LoadFile(Resources::Root() + "/Sounds/" + name + ".json", error);
}

}  // namespace ClipRecipe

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

// The cache keeps owning the clip that the returned pointer refers to. A failed build is answered
// from `failed` without reading the file again.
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
    // Not recorded in `failed`, so a file added later is found on the next load.
    error = "missing asset '" + path + "'";
    return nullptr;
  }
  nlohmann::ordered_json doc;
  std::unique_ptr<AudioClip> clip;
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the name.
  if (Status read = ReadJsonFile(file, doc, path + ".json"); !read) error = read.message;
  else clip = ClipRecipe::Build(json(doc), path.substr(path.rfind('/') + 1), error);
  if (!clip) {
    error = "sound recipe '" + path + "': " + error;
    c.failed[path] = error;
    return nullptr;
  }
  AudioClip* raw = clip.get();
  c.clips[path] = std::move(clip);
  return raw;
}

[[maybe_unused]] const bool kClipProvider = [] {
  Resources::Provider p;
  p.load = LoadRecipeClip;
  p.pathOf = [](const Object& obj) {
    for (auto& [path, clip] : Clips().clips)
      if (clip.get() == &obj) return path;
    return std::string();
  };
  // Destroys the clips, so pointers returned by load end here, and forgets failures so that the
  // next load reads the files again.
  p.unload = [] {
    Clips().clips.clear();
    Clips().failed.clear();
  };
  Resources::AddProvider(AudioClip::StaticType(), std::move(p));
  return true;
}();
}  // namespace
