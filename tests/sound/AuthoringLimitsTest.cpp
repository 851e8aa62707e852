/*
 * Uses reflection to gather the clamp limits on the fields of sound banks, bank data, filters and
 * their nested layer types, then compares them with a fixed table. Collect appends to a shared
 * vector, so rows come in the order of the Collect calls and, within a type, in the order
 * reflection lists the fields. The table has to keep that same order, because rows are compared
 * index by index.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/attributes/ClampAttribute.h"
#include "core/extensions/MiscExtensionsReflection.h"
#include "sound/AmbienceSoundBank.h"
#include "sound/AmbienceSoundBankData.h"
#include "sound/BlendSoundBank.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankData.h"
#include "sound/ImpactSoundBank.h"
#include "sound/ImpactSoundBankData.h"
#include "sound/SequenceSoundBank.h"

namespace {
// Marks a clamp with no upper end. The comparison is exact, so such a clamp has to report infinity
// itself and not the largest finite float.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// One clamped field. The owner is the label passed to Collect, not a name found by reflection,
// which is why filters can appear under short labels such as "Chorus".
struct Limit {
  std::string owner;
  std::string field;
  float min;
  float max;
};

// Adds to out without clearing it, so one vector can gather several types. Fields without a clamp
// leave no row, and a clamped field inherited from a parent is listed under the label of the type
// asked for.
template <class T>
void Collect(const char* owner, std::vector<Limit>& out) {
  for (const FieldInfo& f : MiscExtensions::GetFieldsIncludingParentTypes<T>())
    if (auto clamp = MiscExtensions::GetAttribute<ClampAttribute>(f))
      out.push_back({owner, f.Name(), clamp->MinFloat(), clamp->MaxFloat()});
}

// The editor keeps the tuning fields of banks, filters and defaults within these limits; every
// other field is free.
TEST(AuthoringLimits, TuningFieldsCarryTheirClamps) {
  std::vector<Limit> actual;
  Collect<ImpactSoundBank>("ImpactSoundBank", actual);
  Collect<EffectSoundBankData>("EffectSoundBankData", actual);
  Collect<ImpactSoundBankData>("ImpactSoundBankData", actual);
  Collect<AmbienceSoundBankData>("AmbienceSoundBankData", actual);
  Collect<ChorusSoundBankFilter>("Chorus", actual);
  Collect<DistortionSoundBankFilter>("Distortion", actual);
  Collect<EchoSoundBankFilter>("Echo", actual);
  Collect<StartFadeSoundBankFilter>("StartFade", actual);
  Collect<EndFadeSoundBankFilter>("EndFade", actual);
  Collect<LowPassSoundBankFilter>("LowPass", actual);
  Collect<HighPassSoundBankFilter>("HighPass", actual);
  Collect<ReverbSoundBankFilter>("Reverb", actual);
  Collect<VolumeCurveSoundBankFilter>("VolumeCurve", actual);
  Collect<PitchCurveSoundBankFilter>("PitchCurve", actual);
  Collect<AmbienceSoundBank::EffectData>("AmbienceEffect", actual);
  Collect<AmbienceSoundBank::LoopData>("AmbienceLoop", actual);
  Collect<BlendSoundBank::LayerData>("BlendLayer", actual);
  Collect<SequenceSoundBank::SectionData>("SequenceSection", actual);

  // Reverb, VolumeCurve and PitchCurve are collected above but have no rows here, so a clamp added
  // to one of them makes the size check fail.
  const std::vector<Limit> expected = {
      {"ImpactSoundBank", "_velocityRange", 0, kNoLimit},
      {"ImpactSoundBank", "_volumeRange", 0, 1},
      {"ImpactSoundBank", "_rolloffDistance", 0, kNoLimit},
      {"EffectSoundBankData", "VolumeRange", 0, 1},
      {"ImpactSoundBankData", "VolumeRange", 0, 1},
      {"AmbienceSoundBankData", "LoopVariationVolumeRange", 0, 1},
      {"Chorus", "dryMix", 0, 1},
      {"Chorus", "wetMix1", 0, 1},
      {"Chorus", "wetMix2", 0, 1},
      {"Chorus", "wetMix3", 0, 1},
      {"Chorus", "delay", 0.1f, 100},
      {"Chorus", "rate", 0, 20},
      {"Chorus", "depth", 0, 1},
      {"Distortion", "distortionLevel", 0, 1},
      {"Echo", "delay", 10, 5000},
      {"Echo", "decayRatio", 0, 1},
      {"Echo", "wetMix", 0, 1},
      {"Echo", "dryMix", 0, 1},
      {"StartFade", "startVolume", 0, 1},
      {"StartFade", "endVolume", 0, 1},
      {"EndFade", "startVolume", 0, 1},
      {"EndFade", "endVolume", 0, 1},
      {"LowPass", "lowpassResonanceQ", 1, 10},
      {"HighPass", "highpassResonanceQ", 1, 10},
      {"AmbienceEffect", "SpawnDistance", 0, kNoLimit},
      {"AmbienceEffect", "Cooldown", 0.01f, kNoLimit},
      {"AmbienceLoop", "RolloffDistance", 0, kNoLimit},
      {"AmbienceLoop", "VolumeVariationRange", 0, 1},
      {"BlendLayer", "RolloffDistance", 0, kNoLimit},
      {"SequenceSection", "RolloffDistance", 0, kNoLimit},
  };
  // Must stop the test on a mismatch, since the loop indexes actual by the size of expected.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].owner + "." + expected[i].field);
    EXPECT_EQ(actual[i].owner, expected[i].owner);
    EXPECT_EQ(actual[i].field, expected[i].field);
    EXPECT_EQ(actual[i].min, expected[i].min);
    EXPECT_EQ(actual[i].max, expected[i].max);
  }
  // An effect bank has the single-clip bank's limits (and not the impact bank's own).
  std::vector<Limit> effect;
  Collect<EffectSoundBank>("EffectSoundBank", effect);
  // The count of two is what rules out _velocityRange: the impact bank yields three rows, and the
  // other two have these same names.
  ASSERT_EQ(effect.size(), 2u);
  EXPECT_EQ(effect[0].field, "_volumeRange");
  EXPECT_EQ(effect[1].field, "_rolloffDistance");
}
}  // namespace
