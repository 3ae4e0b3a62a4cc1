/*
 * Checks the sound cues from the dataset to the samples. Audio reads its cues and the saved mute
 * setting in start, makes a cue's samples when it is first played and hands each accepted cue to
 * the next voice of a fixed pool. The tests follow this through the return value of play, the
 * voice records, the cached stream and the settings file in a temporary user directory. The
 * synthesis tests call the static synthesize directly and need no started Audio.
 */
#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>

#include <gtest/gtest.h>

#include "gui_support.h"
#include "ui/audio.h"
#include "support/game_fixture.h"

namespace isle {

namespace {

Json read_file(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return parse_json(text.str());
}

// Three cues with distinct volumes, so each voice's last cue can be told apart.
Json three_cues() {
    // "cash" has no volume and "odd" has no keys at all, so the defaults for missing cue fields
    // are used as well.
    return Json{{"master_volume_db", -10.0},
                {"sfx",
                 {{"click", {{"freq", 1000.0}, {"dur", 0.01}, {"volume_db", -2.0}}},
                  {"cash", {{"freq", 1500.0}, {"dur", 0.02}}},
                  {"odd", Json::object()}}}};
}

}  // namespace

class AudioTest : public test::FixtureDataTest {
protected:
    void SetUp() override {
        test::qt_app();
        FixtureDataTest::SetUp();
    }
    test::TempDir user;
};

// This test stands outside the fixture because it needs the shipped data, so it loads the global
// GameData itself and clears it at the end to leave nothing behind for later tests.
TEST(AudioShipped, EveryCueOfTheGameIsDefined) {
    test::qt_app();
    GameData::global().load(test::shipped_data_dir());
    test::TempDir user;
    Audio audio;
    audio.start(user.path());
    for (const char* cue : {"click", "cash", "day_close", "confirm", "error"})
        EXPECT_TRUE(audio.has_sfx(cue)) << cue;
    EXPECT_FALSE(audio.has_sfx("fanfare"));
    EXPECT_TRUE(audio.play("click"));
    EXPECT_FALSE(audio.play("fanfare"));
    GameData::global().clear();
}

TEST_F(AudioTest, MutingIsRefusedPlayKeptInTheFileAndReadAtStart) {
    put("sound", three_cues());
    Audio audio;
    audio.start(user.path());
    ASSERT_TRUE(audio.is_enabled());
    EXPECT_TRUE(audio.play("click"));

    audio.set_enabled(false);
    EXPECT_FALSE(audio.is_enabled());
    EXPECT_FALSE(audio.play("click"));
    EXPECT_EQ(read_file(user.path() / "audio.json"), Json({{"enabled", false}}));

    // A second Audio on the same directory stands for the next program run: it can know about the
    // muting only from the file.
    Audio restarted;
    restarted.start(user.path());
    EXPECT_FALSE(restarted.is_enabled());

    EXPECT_TRUE(audio.toggle());
    EXPECT_TRUE(audio.is_enabled());
    EXPECT_EQ(read_file(user.path() / "audio.json"), Json({{"enabled", true}}));
    EXPECT_TRUE(audio.play("click"));
}

TEST_F(AudioTest, UnusableMuteFilesLeaveSoundOn) {
    put("sound", three_cues());
    // In order: an empty file, a cut-off one, an array, an object without the key and a bare
    // false. Only an object with a usable "enabled" entry may mute the game.
    for (const char* text : {"", "{\"enabled\": fals", "[false]", "{\"volume\": 0}", "false"}) {
        user.write("audio.json", text);
        Audio audio;
        audio.start(user.path());
        EXPECT_TRUE(audio.is_enabled()) << text;
    }
}

TEST_F(AudioTest, MissingOrWrongDatasetGivesNoCuesAndTheDefaultVolume) {
    for (const Json& sound : {Json(), Json::array(), Json{{"sfx", Json::array()}}}) {
        // The null case puts nothing, so it tests a dataset that is absent rather than one of the
        // wrong type.
        if (!sound.is_null()) put("sound", sound);
        Audio audio;
        audio.start(user.path());
        EXPECT_FALSE(audio.has_sfx("click")) << sound;
        EXPECT_FALSE(audio.play("click")) << sound;
        EXPECT_DOUBLE_EQ(audio.master_volume_db(), -6.0) << sound;
    }
}

TEST_F(AudioTest, BeforeStartNothingPlaysAndNoFileIsWritten) {
    put("sound", three_cues());
    Audio audio;
    EXPECT_FALSE(audio.play("click"));
    // Without a user directory the relative settings path would resolve against the working
    // directory. A file may already lie there, so the test compares its presence before and after
    // the call.
    const auto stray = std::filesystem::current_path() / Audio::SETTINGS_PATH;
    const bool existed = std::filesystem::exists(stray);
    audio.set_enabled(false);
    EXPECT_FALSE(audio.is_enabled());
    EXPECT_EQ(std::filesystem::exists(stray), existed);
}

TEST_F(AudioTest, VoicesTakeTurnsAndTheSeventhCueReusesTheFirst) {
    put("sound", three_cues());
    Audio audio;
    audio.start(user.path());
    ASSERT_EQ(audio.voice_count(), Audio::POOL);

    for (int i = 0; i < Audio::POOL; ++i) {
        EXPECT_EQ(audio.next_voice(), i);
        ASSERT_TRUE(audio.play("click"));
    }
    EXPECT_EQ(audio.next_voice(), 0);
    ASSERT_TRUE(audio.play("cash"));
    EXPECT_EQ(audio.next_voice(), 1);

    // Voice 0 took the first click and then the cash cue after the index wrapped, while the other
    // voices still hold their single click at -10 + -2 = -12 dB.
    EXPECT_EQ(audio.voice(0).plays, 2);
    EXPECT_EQ(audio.voice(0).cue, "cash");
    EXPECT_DOUBLE_EQ(audio.voice(0).volume_db, -10.0);  // master plus no cue volume
    EXPECT_EQ(audio.voice(1).cue, "click");
    EXPECT_DOUBLE_EQ(audio.voice(1).volume_db, -12.0);
    for (int i = 1; i < Audio::POOL; ++i) EXPECT_EQ(audio.voice(i).plays, 1) << i;

    // Refused cues take no voice.
    audio.play("nope");
    audio.set_enabled(false);
    audio.play("click");
    EXPECT_EQ(audio.next_voice(), 1);
}

TEST_F(AudioTest, CueIsSynthesisedOnFirstUseSampleBySample) {
    put("sound", three_cues());
    Audio audio;
    audio.start(user.path());
    EXPECT_EQ(audio.stream("click"), nullptr);
    ASSERT_TRUE(audio.play("click"));
    const std::vector<int16_t>* samples = audio.stream("click");
    ASSERT_NE(samples, nullptr);

    // 0.01 s at 22050 Hz; a 1000 Hz sine at half amplitude fading to nothing.
    const int n = static_cast<int>(0.01 * 22050);
    // 0.01 * 22050 is 220.5, and the half sample is cut, leaving 220.
    ASSERT_EQ(samples->size(), static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = i / 22050.0;
        const double value =
            std::sin(2 * std::numbers::pi * 1000.0 * t) * (1.0 - double(i) / n) * 0.5;
        ASSERT_EQ((*samples)[i], static_cast<int16_t>(std::trunc(value * 32767))) << "sample " << i;
    }

    audio.play("click");
    EXPECT_EQ(audio.stream("click"), samples);  // from the cache, not made again

    // A cue object without keys is 880 Hz for 0.06 s.
    audio.play("odd");
    EXPECT_EQ(audio.stream("odd")->size(), static_cast<size_t>(0.06 * 22050));
}

TEST(AudioSynthesis, QuarterRateSineTruncatesTowardZero) {
    // At a quarter of the mix rate the sine steps 0, 1, 0, -1: 22 samples fade by i / 22.
    const auto samples = Audio::synthesize(22050.0 / 4, 0.001);
    ASSERT_EQ(samples.size(), 22u);
    struct Case {
        int index;
        int16_t value;
    };
    // Half amplitude is 16383.5. Sample 1 is 16383.5 * 21 / 22 = 15638.8, cut to 15638. Sample 3
    // is -14149.4, where rounding down would give -14150, and sample 5 is 12659.98, where rounding
    // to nearest would give 12660.
    for (Case c :
         {Case{0, 0}, Case{1, 15638}, Case{2, 0}, Case{3, -14149}, Case{5, 12659}, Case{21, 744}}) {
        EXPECT_EQ(samples[c.index], c.value) << "sample " << c.index;
    }
}

TEST(AudioSynthesis, LengthIsAtLeastOneSampleAndBounded) {
    EXPECT_EQ(Audio::synthesize(880.0, 0.0).size(), 1u);
    EXPECT_EQ(Audio::synthesize(880.0, -3.0).size(), 1u);
    EXPECT_EQ(Audio::synthesize(880.0, 1e12).size(),
              static_cast<size_t>(Audio::MAX_CUE_SECONDS * Audio::MIX_RATE));
    EXPECT_EQ(Audio::synthesize(880.0, 0.06).front(), 0);
}

TEST(AudioSynthesis, ExtremeCuesFromDataAreClampedBeforeAnyConversion) {
    // Huge but finite lengths are held to this maximum, while infinity and NaN fall to a single
    // sample. The clamp has to come before the multiplication by the mix rate, since 1e308 * 22050
    // overflows to infinity. An extreme frequency leaves the length alone, so 0.001 s still gives
    // 22 samples.
    const auto most = static_cast<size_t>(Audio::MAX_CUE_SECONDS * Audio::MIX_RATE);
    struct Case {
        double freq, dur;
        size_t samples;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A "dur" of 1e15 once became an int64 past its range and asked for 2^63 samples.
    for (Case c : {Case{880.0, 1e15, most}, Case{880.0, 1e308, most}, Case{880.0, inf, 1},
                   Case{880.0, nan, 1}, Case{880.0, -1e308, 1}, Case{1e308, 0.001, 22},
                   Case{nan, 0.001, 22}}) {
        const auto samples = Audio::synthesize(c.freq, c.dur);
        ASSERT_EQ(samples.size(), c.samples) << c.freq << " Hz, " << c.dur << " s";
        // The bound is symmetric, so -32768 would fail too.
        for (int16_t s : samples) ASSERT_LE(std::abs(static_cast<int>(s)), 32767);
    }
}

}  // namespace isle
