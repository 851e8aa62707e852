/*
 * Three tests use RoundTrip, which reads a template twice: once as raw JSON and once through
 * Resources::Load followed by Instantiate. A Case names an object path and a component type, and
 * that pair finds both the live component and its raw entry, so the file itself serves as the
 * expected value. The last test skips files and feeds small JSON texts to ObjectTreeReader and
 * AssetRefCodec, comparing the damaged component with one built from no fields at all. Log output
 * is part of the result throughout: good files must be silent and a bad value must give one line.
 */
#include <functional>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/detail/AssetRefCodec.h"
#include "engine/assets/detail/ObjectTreeReader.h"
#include "engine/audio/AudioChorusFilter.h"
#include "engine/audio/AudioDistortionFilter.h"
#include "engine/audio/AudioEchoFilter.h"
#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/dsp/ReverbEffect.h"
#include "support/AssetTest.h"

// Audio and animation components placed by template files: the fields the file sets, a copy of the
// template and the JSON written back from either.
namespace {
using json = nlohmann::ordered_json;

// One component of a template file and what it must hold once read.
struct Case {
  // Names are joined with '/', as both Transform::Find and InFile have to follow the same path.
  std::string object;  // below the template's root; empty for the root
  // Compared with "$type" in the file and passed to TypeInfo::Find, whose result is dereferenced
  // at once, so it must be a registered type name.
  std::string type;
  // Runs once on the template and once on its copy, so it must hold for both and leave the
  // component unchanged. An ASSERT inside it ends just this function; RoundTrip still goes on to
  // compare the JSON.
  std::function<void(Component&)> check;
};

// The component entry of `type` on the object at `path` in a template file.
const json* InFile(const json& node, const std::string& path, const std::string& type) {
  // Walks down one name per call. For "A/B" it looks for child "A", calls itself with "B", then
  // with an empty path, and that last call searches "components" instead of "children". The result
  // points into `node`, so the document must outlive it.
  const char* list = path.empty() ? "components" : "children";
  auto it = node.find(list);
  if (it == node.end()) return nullptr;
  // With no '/' left, find gives npos and substr takes the whole path, so `first` equals `path`
  // and `rest` becomes empty. That empty rest makes the next call look at components.
  const std::string first = path.substr(0, path.find('/'));
  const std::string rest = first.size() < path.size() ? path.substr(first.size() + 1) : "";
  for (const json& entry : *it) {
    if (path.empty() && entry.value("$type", "") == type) return &entry;
    if (!path.empty() && entry.value("name", "") == first) return InFile(entry, rest, type);
  }
  return nullptr;
}

// Drops members such as "$type" and "$enabled", which belong to the file format and not to the
// component's fields. The document is taken by value, so the caller's copy keeps them. Nested
// objects are not searched.
json WithoutFileKeys(json j) {
  // The loop has no step of its own: erase already answers the following member, and stepping
  // again would skip one. The end is asked for on every pass because ordered_json stores members
  // in a vector, where erasing moves it.
  for (auto it = j.begin(); it != j.end();)
    it = (!it.key().empty() && it.key()[0] == '$') ? j.erase(it) : std::next(it);
  return j;
}

class ComponentFiles : public AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    UseRoot("components");
  }

  // Loads the template and copies it; on both, each case's component passes its checks and writes
  // back exactly the members its file entry lists. Nothing is logged.
  GameObject* RoundTrip(const std::string& path, const std::vector<Case>& cases) {
    // The file is parsed here independently of the loader, so a field the loader dropped or
    // changed shows up as a difference.
    json file;
    Status read = ReadJsonFile(Resources::FileOf(path), file, path);
    EXPECT_TRUE(read.ok) << read.message;
    // Opened before the load, so the emptiness check at the end covers loading, copying, the case
    // checks and writing back.
    LogCapture log;
    GameObject* original = Resources::Load<GameObject>(path);
    if (!original) {
      // ASSERT macros return without a value and can't be used in a function that returns a
      // pointer, so the failure is added by hand and the caller gets null.
      ADD_FAILURE() << path << " did not load";
      return nullptr;
    }
    GameObject* copy = Instantiate(original);
    // The template goes first: if both fail, the fault came from reading; if just the copy fails,
    // it came from Instantiate.
    for (GameObject* root : {original, copy}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(root->name() + "/" + c.object + " " + c.type);
        Transform* at = c.object.empty() ? root->transform() : root->transform()->Find(c.object);
        Component* comp = at ? at->gameObject()->GetComponent(*TypeInfo::Find(c.type)) : nullptr;
        const json* entry = InFile(file, c.object, c.type);
        if (!comp || !entry) {
          ADD_FAILURE() << "no such component";
          // Goes on with the remaining cases, so one missing component doesn't hide the results of
          // the others.
          continue;
        }
        c.check(*comp);
        // ordered_json compares members in sequence, so the file entry must list every member
        // ToJson writes, and in the same order.
        EXPECT_EQ(WithoutFileKeys(JsonFields::ToJson(*comp)), WithoutFileKeys(*entry));
        // "$enabled" was stripped from both sides above, so it is compared here; an entry without
        // it counts as enabled. The unchecked cast requires that every type used in a Case derives
        // from Behaviour.
        EXPECT_EQ(static_cast<Behaviour*>(comp)->enabled(), entry->value("$enabled", true));
      }
    }
    // The message is built just when the check fails, so front() isn't called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    return copy;
  }
};
}  // namespace

// The listener's check is empty on purpose of the table's shape: RoundTrip still demands that the
// component exists on "Ears", matches its entry and has the right enabled state.
TEST_F(ComponentFiles, AudioSourceAndListenerKeepTheirSettings) {
  RoundTrip("Templates/Speaker", {{"", "AudioSource",
                                   [](Component& c) {
                                     auto& s = static_cast<AudioSource&>(c);
                                     ASSERT_NE(s.clip(), nullptr);
                                     // Pointers are compared, so the component must share the
                                     // loaded clip; a second clip with equal contents would fail.
                                     EXPECT_EQ(s.clip(), Resources::Load<AudioClip>("Sounds/Beep"));
                                     EXPECT_EQ(s.clip()->name(), "Beep");
                                     EXPECT_NEAR(s.clip()->length(), 0.05f, 1e-4f);
                                     EXPECT_TRUE(s.loop());
                                     EXPECT_EQ(s.pitch(), 1.25f);
                                     EXPECT_EQ(s.volume(), 0.5f);
                                     EXPECT_EQ(s.spatialBlend(), 1.0f);
                                     EXPECT_EQ(s.panStereo(), -0.5f);
                                     EXPECT_EQ(s.spread(), 90.0f);
                                     EXPECT_EQ(s.priority(), 64);
                                     EXPECT_EQ(s.reverbZoneMix(), 0.75f);
                                     EXPECT_EQ(s.dopplerLevel(), 2.0f);
                                     EXPECT_EQ(s.rolloffMode(), AudioRolloffMode::Linear);
                                     EXPECT_EQ(s.minDistance(), 2.0f);
                                     EXPECT_EQ(s.maxDistance(), 40.0f);
                                     // The file names a mixer group by text, which must lead to
                                     // the very group object of the default mixer.
                                     EXPECT_EQ(s.outputAudioMixerGroup(), AudioSystem::DefaultMixer().FindGroup("SFX"));
                                     EXPECT_TRUE(s.mute());
                                     EXPECT_TRUE(s.bypassEffects());
                                     EXPECT_TRUE(s.bypassListenerEffects());
                                     EXPECT_TRUE(s.bypassReverbZones());
                                     // With playOnAwake off, neither loading nor copying may have
                                     // started the sound.
                                     EXPECT_FALSE(s.playOnAwake());
                                     EXPECT_FALSE(s.isPlaying());
                                   }},
                                  {"Ears", "AudioListener", [](Component&) {}}});
}

TEST_F(ComponentFiles, FiltersKeepTheirSettingsAndAPresetGoesThroughItsSetter) {
  GameObject* copy =
      RoundTrip("Templates/Filters",
                {{"", "AudioDistortionFilter",
                  [](Component& c) { EXPECT_EQ(static_cast<AudioDistortionFilter&>(c).distortionLevel, 0.8f); }},
                 {"", "AudioLowPassFilter",
                  [](Component& c) {
                    auto& f = static_cast<AudioLowPassFilter&>(c);
                    EXPECT_EQ(f.cutoffFrequency, 800.0f);
                    EXPECT_EQ(f.lowpassResonanceQ, 2.5f);
                  }},
                 {"", "AudioHighPassFilter",
                  [](Component& c) {
                    auto& f = static_cast<AudioHighPassFilter&>(c);
                    EXPECT_EQ(f.cutoffFrequency, 120.0f);
                    EXPECT_EQ(f.highpassResonanceQ, 1.5f);
                  }},
                 {"", "AudioChorusFilter",
                  [](Component& c) {
                    // Floats are compared exactly here: a decimal such as 0.4 in the file has to
                    // become the same float as the literal 0.4f, with no tolerance for a lossy
                    // conversion on the way.
                    auto& f = static_cast<AudioChorusFilter&>(c);
                    EXPECT_EQ(f.dryMix, 0.4f);
                    EXPECT_EQ(f.wetMix1, 0.3f);
                    EXPECT_EQ(f.wetMix2, 0.2f);
                    EXPECT_EQ(f.wetMix3, 0.1f);
                    EXPECT_EQ(f.delay, 25.0f);
                    EXPECT_EQ(f.rate, 1.2f);
                    EXPECT_EQ(f.depth, 0.05f);
                  }},
                 {"", "AudioEchoFilter",
                  [](Component& c) {
                    auto& f = static_cast<AudioEchoFilter&>(c);
                    EXPECT_EQ(f.delay, 250.0f);
                    EXPECT_EQ(f.decayRatio, 0.3f);
                    EXPECT_EQ(f.wetMix, 0.6f);
                    EXPECT_EQ(f.dryMix, 0.9f);
                  }},
                 {"", "AudioReverbFilter", [](Component& c) {
                    auto& f = static_cast<AudioReverbFilter&>(c);
                    EXPECT_EQ(f.reverbPreset(), AudioReverbPreset::User);
                    EXPECT_EQ(f.dryLevel, -100.0f);
                    EXPECT_EQ(f.room, -1200.0f);
                    EXPECT_EQ(f.roomHF, -300.0f);
                    EXPECT_EQ(f.roomLF, -50.0f);
                    EXPECT_EQ(f.decayTime, 2.5f);
                    EXPECT_EQ(f.decayHFRatio, 0.7f);
                    EXPECT_EQ(f.reflectionsLevel, -800.0f);
                    EXPECT_EQ(f.reflectionsDelay, 0.01f);
                    EXPECT_EQ(f.reverbLevel, -400.0f);
                    EXPECT_EQ(f.reverbDelay, 0.02f);
                    EXPECT_EQ(f.hfReference, 4000.0f);
                    EXPECT_EQ(f.lfReference, 200.0f);
                    EXPECT_EQ(f.diffusion, 80.0f);
                    EXPECT_EQ(f.density, 90.0f);
                  }}});
  // Without a copy the loop below would dereference null, so the test stops here.
  ASSERT_NE(copy, nullptr);

  // A preset alone fills the levels, as choosing it in code does; a level the file lists wins.
  const ReverbEffect::Parameters hangar = ReverbEffect::ForPreset(AudioReverbPreset::Hangar);
  for (GameObject* root : {Resources::Load<GameObject>("Templates/Filters"), copy}) {
    // "Hall" is not among the cases above; its settings are checked by hand because they come from
    // the preset as well as from the file.
    auto* hall = root->transform()->Find("Hall")->gameObject()->GetComponent<AudioReverbFilter>();
    EXPECT_EQ(hall->reverbPreset(), AudioReverbPreset::Hangar);
    EXPECT_EQ(hall->room, hangar.room);
    EXPECT_EQ(hall->reverbLevel, hangar.reverbLevel);
    EXPECT_EQ(hall->decayHFRatio, hangar.decayHFRatio);
    // The preset has to be applied before the listed level is stored. In the other order, Hangar's
    // own decay time would overwrite the file's 12.
    EXPECT_EQ(hall->decayTime, 12.0f);
  }
}

TEST_F(ComponentFiles, AnimatorKeepsItsControllerAndSpeed) {
  GameObject* copy =
      RoundTrip("Templates/Fighter", {{"", "Animator", [](Component& c) {
                                         auto& a = static_cast<Animator&>(c);
                                         ASSERT_NE(a.controller(), nullptr);
                                         // The animator must refer to the same controller object
                                         // that a direct load answers, on the template and on the
                                         // copy alike.
                                         EXPECT_EQ(a.controller().get(),
                                                   Resources::Load<AnimatorController>("Animations/Controllers/Waver"));
                                         EXPECT_EQ(a.controller()->name(), "Waver");
                                         EXPECT_EQ(a.speed(), 1.5f);
                                       }}});
  ASSERT_NE(copy, nullptr);
  // The copy plays the file's controller at the file's speed: 0.1 s × 1.5 × the state's 2.
  auto* animator = copy->GetComponent<Animator>();
  // The state is entered first, so the time passed to Evaluate is spent in "Wave".
  animator->Play("Wave");
  animator->Evaluate(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Wave");
  // normalizedTime counts in lengths of the state's motion, so 0.3 s of progress reads as 0.3
  // because that motion lasts one second. The tolerance allows for rounding in the product of the
  // speeds.
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.3f, 1e-5f);
}

// A bad value is one error line naming the field, and the component keeps every default.
TEST_F(ComponentFiles, BadValuesAreReportedByFieldAndKeepTheDefaults) {
  struct Bad {
    const char* type;
    // Raw JSON members, pasted into the component entry straight after "$type".
    const char* members;
    // A part of the expected line. Some rows end at ": " and leave the detail after it open.
    const char* error;
  };
  // The rows go through the ways a value can fail: an unknown enum name, the wrong JSON type, a
  // path to nothing, an asset that exists but can't be read, and a name absent from the mixer. The
  // prefix is built from object, component and field, as in "Bad.AudioSource.volume".
  const Bad cases[] = {
      {"AudioSource", R"("rolloffMode": "Cubic")", "Bad.AudioSource.rolloffMode: unknown value 'Cubic'"},
      {"AudioSource", R"("volume": "loud")", "Bad.AudioSource.volume: expected a number, got text"},
      {"AudioSource", R"("clip": "Sounds/Missing")", "Bad.AudioSource.clip: missing asset 'Sounds/Missing'"},
      {"AudioSource", R"("clip": "Sounds/Broken")", "Bad.AudioSource.clip: sound recipe 'Sounds/Broken': "},
      {"AudioSource", R"("outputAudioMixerGroup": "Drums")",
       "Bad.AudioSource.outputAudioMixerGroup: no mixer group 'Drums'"},
      {"AudioReverbFilter", R"("reverbPreset": "Cathedral")",
       "Bad.AudioReverbFilter.reverbPreset: unknown value 'Cathedral'"},
      {"AudioEchoFilter", R"("delay": [500])", "Bad.AudioEchoFilter.delay: expected a number, got a list"},
      {"Animator", R"("controller": "Animations/Clips/Wave")", "Bad.Animator.controller: controller 'Wave': "},
      {"Animator", R"("controller": 7)", "Bad.Animator.controller: expected an asset path or null"},
      {"Animator", R"("speed": true)", "Bad.Animator.speed: expected a number, got a bool"},
  };
  // Works in two steps. Build makes the objects and components, then ReadFields fills them in,
  // with references resolved by the codec. The codec must know the template root before ReadFields
  // runs, and `j` is declared first so that it outlives the reader. The caller owns the returned
  // tree.
  auto build = [](const std::string& text, int& errors) {
    json j = json::parse(text);
    ObjectTreeReader reader("bad.json");
    std::unique_ptr<GameObject> root = reader.Build(j);
    AssetRefCodec refs("bad.json");
    refs.SetTemplateRoot(root.get());
    reader.ReadFields(refs);
    errors = reader.Errors();
    return root;
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.members);
    int errors = 0;
    // Built before the log is captured, so its output can't be counted against the bad row. Its
    // error count is overwritten by the next build.
    auto fresh = build(std::string(R"({"name": "Fresh", "components": [{"$type": ")") + c.type + "\"}]}", errors);
    LogCapture log;
    // For the volume row the text is {"name": "Bad", "components": [{"$type": "AudioSource",
    // "volume": "loud"}]}.
    auto bad = build(std::string(R"({"name": "Bad", "components": [{"$type": ")") + c.type + "\", " + c.members + "}]}",
                     errors);
    EXPECT_EQ(errors, 1);
    // Must be fatal, as the lines below index the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(c.error), std::string::npos) << log.Lines()[0].text;
    const TypeInfo& type = *TypeInfo::Find(c.type);
    // Comparing with a fresh component avoids listing the defaults here, so changing a default in
    // the engine needs no change to this test.
    EXPECT_EQ(JsonFields::ToJson(*bad->GetComponent(type)), JsonFields::ToJson(*fresh->GetComponent(type)));
  }
}
