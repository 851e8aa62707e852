/*
 * Checks how audio clips are made from wave bytes, from JSON recipes and from plain sample
 * buffers. The wave tests assemble small files in memory with the helpers below, then compare the
 * decoded floats or break one part of the file. The recipe tests look at loudness over stretches
 * of the samples, because the envelope and notes show there. A refused wave or recipe gives an
 * empty clip and puts the reason in the error string passed in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRecipe.h"
#include "support/Fixtures.h"

namespace {
// Wave files store numbers with the low byte first: 22050 is 0x5622 and goes out as 22 56 00 00.
void PutU32(std::vector<unsigned char>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void PutU16(std::vector<unsigned char>& b, uint16_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
// A minimal wave file with the given format and raw sample bytes.
std::vector<unsigned char> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                               const std::vector<unsigned char>& data) {
  std::vector<unsigned char> b;
  for (char c : std::string("RIFF")) b.push_back(static_cast<unsigned char>(c));
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
  // for the data header make 36.
  PutU32(b, static_cast<uint32_t>(36 + data.size()));
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<unsigned char>(c));
  // Size of the fmt body, the six fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
  PutU32(b, 16);
  PutU16(b, format);
  PutU16(b, channels);
  PutU32(b, rate);
  // Bytes per second, then bytes per frame: 16-bit stereo at 22050 gives 88200 and 4.
  PutU32(b, rate * channels * bits / 8);
  PutU16(b, static_cast<uint16_t>(channels * bits / 8));
  PutU16(b, bits);
  for (char c : std::string("data")) b.push_back(static_cast<unsigned char>(c));
  PutU32(b, static_cast<uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}
}  // namespace

TEST(AudioClip, ReadsIntegerAndFloatWaves) {
  std::string error;
  // 16-bit stereo: two frames.
  std::vector<unsigned char> pcm16;
  // Channels are interleaved, so the frames are (16384, -32768) and (0, 32767). The cast keeps the
  // bit pattern of the negative value.
  for (int16_t v : {int16_t(16384), int16_t(-32768), int16_t(0), int16_t(32767)})
    PutU16(pcm16, static_cast<uint16_t>(v));
  auto clip = AudioClip::FromWavBytes("a", Wav(1, 2, 22050, 16, pcm16), error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 22050);
  // Counts frames, not values: four values over two channels.
  EXPECT_EQ(clip->samples(), 2);
  // 16-bit values are divided by 32768, so 16384 gives 0.5 and -32768 gives exactly -1.
  EXPECT_FLOAT_EQ(clip->data()[0], 0.5f);
  EXPECT_FLOAT_EQ(clip->data()[1], -1.0f);
  EXPECT_NEAR(clip->length(), 2.0f / 22050.0f, 1e-9f);

  // 24-bit mono, negative value sign-extended.
  std::vector<unsigned char> pcm24 = {0x00, 0x00, 0xC0};  // -0.5
  clip = AudioClip::FromWavBytes("b", Wav(1, 1, 48000, 24, pcm24), error);
  ASSERT_TRUE(clip) << error;
  // The bytes form 0xC00000, which is -4194304 once the sign is extended; divided by 8388608 that
  // is -0.5. Without the extension it would come out as 1.5.
  EXPECT_FLOAT_EQ(clip->data()[0], -0.5f);

  // 32-bit float.
  std::vector<unsigned char> f32(4);
  float quarter = 0.25f;
  std::memcpy(f32.data(), &quarter, 4);
  // Format 3 marks float samples, where the cases above use 1 for integers.
  clip = AudioClip::FromWavBytes("c", Wav(3, 1, 48000, 32, f32), error);
  ASSERT_TRUE(clip) << error;
  EXPECT_FLOAT_EQ(clip->data()[0], 0.25f);
}

TEST(AudioClip, BadWavesAreRefusedWithAReason) {
  std::vector<unsigned char> twoFrames(4, 0);
  auto notRiff = Wav(1, 1, 48000, 16, twoFrames);
  notRiff[0] = 'X';
  auto noData = Wav(1, 1, 48000, 16, {});
  auto badFormat = Wav(2, 1, 48000, 16, twoFrames);  // compressed
  auto badBits = Wav(1, 1, 48000, 12, twoFrames);
  // With no channels a frame has zero bytes, which leaves nothing to divide the data size by.
  auto noChannels = Wav(1, 0, 48000, 16, twoFrames);
  std::vector<unsigned char> tooShort(notRiff.begin(), notRiff.begin() + 8);
  // The fmt body begins at byte 20, so a cut at 26 keeps the format, the channel count and half of
  // the rate.
  std::vector<unsigned char> truncatedFmt(badFormat.begin(), badFormat.begin() + 26);
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  } cases[] = {{"not riff", notRiff},       {"empty data", noData}, {"compressed", badFormat},   {"12 bits", badBits},
               {"no channels", noChannels}, {"8 bytes", tooShort},  {"cut in fmt", truncatedFmt}};
  for (auto& c : cases) {
    // Declared afresh for each case, so text left by an earlier failure cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(AudioClip::FromWavBytes("x", c.bytes, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  std::string error;
  EXPECT_FALSE(AudioClip::FromWavFile("/nonexistent/file.wav", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(AudioClip, TruncatedDataKeepsTheWholeFramesPresent) {
  std::vector<unsigned char> pcm(8, 0);
  auto bytes = Wav(1, 1, 48000, 16, pcm);
  bytes.resize(bytes.size() - 3);  // the last frame is cut in half
  std::string error;
  auto clip = AudioClip::FromWavBytes("t", bytes, error);
  ASSERT_TRUE(clip) << error;
  // Five of the eight data bytes remain, which is two whole 16-bit frames and one spare byte. The
  // header still claims eight, so the count has to come from the bytes present.
  EXPECT_EQ(clip->samples(), 2);
}

TEST(AudioClip, GetAndSetDataCheckBounds) {
  auto clip = AudioClip::Create("s", 4, 2, 48000);
  ASSERT_TRUE(clip);
  float in[4] = {1, 2, 3, 4};
  // The count is in values but the offset is in frames. The clip holds 4 * 2 = 8 values, so four
  // values from frame 2 fill places 4 to 7 exactly, and from frame 3 they would need 6 to 9.
  EXPECT_TRUE(clip->SetData(in, 4, 2));
  EXPECT_FALSE(clip->SetData(in, 4, 3)) << "would run past the end";
  float out[2] = {0, 0};
  EXPECT_TRUE(clip->GetData(out, 2, 3));
  // Frame 3 begins at value 6, where the write above put in[2].
  EXPECT_EQ(out[0], 3.0f);
  EXPECT_FALSE(clip->GetData(out, 2, -1));
  EXPECT_FALSE(AudioClip::Create("bad", 0, 1, 48000));
}

TEST(AudioClip, EverySoundRecipeInTheAssetsBuildsAnAudibleClip) {
  int count = 0;
  for (auto& entry : std::filesystem::directory_iterator(Resources::DefaultRoot() + "/Sounds")) {
    if (entry.path().extension() != ".json") continue;
    ++count;
    std::string error;
    auto clip = ClipRecipe::LoadFile(entry.path().string(), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), entry.path().stem().string());
    float peak = 0;
    for (float v : clip->data()) peak = std::max(peak, std::fabs(v));
    // Loud enough to hear, yet within full scale.
    EXPECT_GT(peak, 0.1f) << clip->name();
    EXPECT_LE(peak, 1.0f) << clip->name();
    // The same recipe always makes the same samples (noise is seeded).
    auto again = ClipRecipe::LoadFile(entry.path().string(), error);
    EXPECT_EQ(clip->data(), again->data()) << clip->name();
  }
  // Without this the test would pass on a folder with no recipes, since the loop would check
  // nothing.
  EXPECT_GE(count, 4);
}

TEST(AudioClip, RecipeShapesTheSound) {
  using nlohmann::json;
  std::string error;
  // A decaying 1 kHz tone: length, rate and envelope show in the samples.
  json tone = {
      {"length", 0.5},
      {"frequency", 8000},
      {"layers",
       {{{"source", "sine"}, {"frequency", 1000}, {"envelope", {{"attack", 0.0}, {"decay", 0.4}, {"sustain", 0.0}}}}}}};
  auto clip = ClipRecipe::Build(tone, "tone", error);
  ASSERT_TRUE(clip) << error;
  // 0.5 seconds at 8000 samples a second.
  EXPECT_EQ(clip->samples(), 4000);
  EXPECT_EQ(clip->frequency(), 8000);
  auto peakIn = [&](int from, int to) {
    float p = 0;
    for (int i = from; i < to; ++i) p = std::max(p, std::fabs(clip->data()[static_cast<size_t>(i)]));
    return p;
  };
  EXPECT_GT(peakIn(0, 400), 0.8f);
  // The window is centred on sample 1600, or 0.2 seconds, halfway through the 0.4-second decay, so
  // the level is about half. A cycle takes 8 samples, so the window is sure to hold several
  // crests.
  EXPECT_NEAR(peakIn(1550, 1650), 0.5f, 0.05f);
  // The decay ends at sample 3200 (0.4 * 8000), and a sustain of zero leaves exact silence after
  // it.
  EXPECT_EQ(peakIn(3300, 4000), 0.0f);

  // Notes: silence between two short notes.
  json notes = json::parse(R"({"length": 1.0, "layers": [{"source": "square",
      "notes": [{"time": 0.0, "length": 0.1, "note": 57}, {"time": 0.5, "length": 0.1, "note": 69}]}]})");
  clip = ClipRecipe::Build(notes, "n", error);
  ASSERT_TRUE(clip) << error;
  // The recipe names no rate, so 48000 applies. The three probes fall at 0.05, 0.3 and 0.55
  // seconds: inside the first note, in the gap and inside the second note. A square wave stays
  // near its peak, so a single sample will do.
  EXPECT_GT(std::fabs(clip->data()[48000 / 20]), 0.5f);
  EXPECT_EQ(clip->data()[48000 * 3 / 10], 0.0f);
  EXPECT_GT(std::fabs(clip->data()[48000 * 11 / 20]), 0.5f);
}

TEST(AudioClip, BadRecipesAreRefusedWithAReason) {
  using nlohmann::json;
  // A valid layer, so that rows using it can fail only for their length.
  json sine = {{"source", "sine"}};
  struct Case {
    const char* what;
    json recipe;
    const char* expected;
  } cases[] = {
      {"not an object", json::array(), "object"},
      {"no length", {{"layers", {sine}}}, "length"},
      {"negative length", {{"length", -1}, {"layers", {sine}}}, "length"},
      {"no layers", {{"length", 1}}, "layers"},
      {"unknown source", {{"length", 1}, {"layers", {{{"source", "kazoo"}}}}}, "kazoo"},
      {"string number", {{"length", 1}, {"layers", {{{"source", "sine"}, {"frequency", "high"}}}}}, "frequency"},
      {"frequency too high", {{"length", 1}, {"layers", {{{"source", "sine"}, {"frequency", 1e9}}}}}, "frequency"},
      {"bad filter", {{"length", 1}, {"layers", {{{"source", "noise"}, {"filters", {{{"type", "comb"}}}}}}}}, "comb"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ClipRecipe::Build(c.recipe, "x", error)) << c.what;
    // The message must name the faulty field or quote the bad value, not merely exist.
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(ClipRecipe::LoadFile(FixturesDir() + "/audio/broken_recipe.json", error));
  EXPECT_NE(error.find("malformed json"), std::string::npos) << error;
}
