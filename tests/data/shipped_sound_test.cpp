#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace isle {

using ShippedSound = test::ShippedDataTest;

TEST_F(ShippedSound, EveryCueOfTheGameIsAShortAudibleTone) {
    const Json& sound = data("sound");
    ASSERT_TRUE(member(sound, "master_volume_db") &&
                member(sound, "master_volume_db")->is_number());
    EXPECT_LE(real_of(sound, "master_volume_db", 0.0), 0.0);
    const Json& sfx = object_of(sound, "sfx");
    for (const char* name : {"click", "cash", "confirm", "error", "day_close"}) {
        const Json* cue = member(sfx, name);
        ASSERT_TRUE(cue && cue->is_object()) << name;
        for (const char* key : {"freq", "dur", "volume_db"})
            EXPECT_TRUE(member(*cue, key) && member(*cue, key)->is_number()) << name << "." << key;
        // Audible, under the mix rate's limit, and short enough not to hold a voice for long.
        EXPECT_GE(real_of(*cue, "freq", 0.0), 40.0) << name;
        EXPECT_LT(real_of(*cue, "freq", 0.0), 22050.0 / 2) << name;
        EXPECT_GT(real_of(*cue, "dur", 0.0), 0.005) << name;
        EXPECT_LE(real_of(*cue, "dur", 0.0), 1.0) << name;
        EXPECT_LE(real_of(*cue, "volume_db", 1.0), 0.0) << name;
    }
    // The click follows every button press, so it is the shortest cue.
    for (const auto& [name, cue] : sfx.items())
        EXPECT_LE(real_of(sfx["click"], "dur", 0.0), real_of(cue, "dur", 0.0)) << name;
}

}  // namespace isle
