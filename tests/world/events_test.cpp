/*
 * Pins how a day's single event is picked. roll walks the list in order: an event with a usable
 * period fires by the day number, another with a chance fires by a draw, and the highest
 * multiplier above 1.0 wins, the earlier entry on a tie. The result is one object with key,
 * multiplier and tag, or the neutral one when nothing counts. The number of draws depends on the
 * data, not on the day or on which events fire, so a seeded sequence stays in step.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/scripted_random.h"
#include "world/events.h"

namespace isle {

class EventsTest : public test::FixtureDataTest {
protected:
    // The list mixes the cases that must not count: an entry with neither period nor chance, a
    // period of 0, a multiplier of exactly 1.0 that fires daily, and a bare number. Only
    // market_day and cruise draw, because a positive period takes precedence over the chance in
    // event.both.
    void put_sample() {
        put("events", Json::parse(R"({"events": [
            {"name_key": "event.festival", "period": 10, "demand_mult": 1.5, "favor_tag": "hearty"},
            {"name_key": "event.market_day", "chance": 0.3, "demand_mult": 1.5, "favor_tag": "light"},
            {"name_key": "event.both", "period": 7, "chance": 1.0, "demand_mult": 3.0},
            {"name_key": "event.nothing", "demand_mult": 9.0},
            {"name_key": "event.cruise", "chance": 0.5, "demand_mult": 2.5, "favor_tag": "fancy"},
            {"name_key": "event.dull", "period": 1, "demand_mult": 1.0, "favor_tag": "plain"},
            {"name_key": "event.never", "period": 0, "demand_mult": 5.0},
            7
        ]})"));
    }
};

// The two draws are handed out in list order, market_day's first; swapping those events in the
// sample would swap their meaning.
struct RollCase {
    int64_t day;
    double market_draw;
    double cruise_draw;
    const char* key;
    double mult;
    const char* tag;
};

TEST_F(EventsTest, StrongestActiveEventCountsAndEveryChanceEventDrawsOnceInListOrder) {
    put_sample();
    for (RollCase c : {
             RollCase{3, 0.9, 0.9, "", 1.0, ""},                         // nothing active
             RollCase{10, 0.9, 0.9, "event.festival", 1.5, "hearty"},    // period hit
             RollCase{10, 0.1, 0.9, "event.festival", 1.5, "hearty"},    // tie: earlier wins
             RollCase{3, 0.299, 0.9, "event.market_day", 1.5, "light"},  // just below the chance
             RollCase{3, 0.3, 0.9, "", 1.0, ""},                         // at the chance: misses
             RollCase{10, 0.1, 0.2, "event.cruise", 2.5, "fancy"},       // stronger later one
             RollCase{14, 0.1, 0.2, "event.both", 3.0, ""},              // period 7 wins
             RollCase{21, 0.9, 0.9, "event.both", 3.0, ""},              // its chance is ignored
         }) {
        // Two values suffice on period days too: on day 10 festival fires without a draw, yet both
        // chance events still take theirs.
        test::DrawLog rng({c.market_draw, c.cruise_draw});
        Json result = Events::roll(rng, c.day);
        EXPECT_EQ(rng.log(), "uu") << c.day << " " << c.market_draw;
        // The extra parentheses keep the macro from splitting its argument at the commas inside
        // the braces.
        EXPECT_EQ(result, (Json{{"key", c.key}, {"mult", c.mult}, {"favor_tag", c.tag}}))
            << c.day << " " << c.market_draw;
    }
}

TEST_F(EventsTest, EventsOfMultiplierOneOrLessNeverCountTheirTagIncluded) {
    put("events", Json::parse(R"({"events": [
        {"name_key": "event.quiet", "period": 1, "favor_tag": "light"},
        {"name_key": "event.slump", "chance": 0.9, "demand_mult": 0.5, "favor_tag": "hearty"}
    ]})"));
    // A draw of 0.0 is below 0.9, so the slump does fire and is ruled out by its multiplier of 0.5
    // alone. The quiet event has no multiplier and counts as 1.0.
    test::ScriptedRandom rng({0.0});
    EXPECT_EQ(Events::roll(rng, 5), (Json{{"key", ""}, {"mult", 1.0}, {"favor_tag", ""}}));
}

TEST_F(EventsTest, PeriodIsReadAsAWholeNumberAndEveryChanceKeyDraws) {
    // 7.9 counts as 7, not 8; a negative period never fires; a chance that is no number still
    // costs its draw but never fires, so the draw count stays one per chance event
    put("events", Json::parse(R"({"events": [
        {"name_key": "event.weekly", "period": 7.9, "demand_mult": 1.5},
        {"name_key": "event.backwards", "period": -3, "demand_mult": 4.0},
        {"name_key": "event.rumour", "chance": "often", "demand_mult": 3.0},
        {"name_key": "event.late", "chance": 1.0, "demand_mult": 1.2}
    ]})"));
    struct Case {
        int64_t day;
        const char* key;
    };
    // Day 14 is a multiple of 7, and 1.5 beats 1.2. Day 16 would hit a period rounded up to 8, and
    // day 6 would hit a period of 3 if the sign were dropped; on both, the late event wins
    // instead.
    for (Case c : {Case{14, "event.weekly"}, Case{16, "event.late"}, Case{6, "event.late"}}) {
        test::ScriptedRandom rng({0.0, 0.0});
        EXPECT_EQ(Events::roll(rng, c.day)["key"], c.key) << c.day;
        EXPECT_EQ(rng.draws(), 2) << c.day;
    }
}

TEST_F(EventsTest, MissingOrMistypedDataGivesNoEventWithoutDraws) {
    const Json none = {{"key", ""}, {"mult", 1.0}, {"favor_tag", ""}};
    // The last text holds a well-formed entry, but under an object where a list is expected, so it
    // is not read.
    for (const char* text : {"", "[]", "1.5", R"({"events": {"a": {"period": 1}}})"}) {
        if (*text) put("events", Json::parse(text));
        test::ScriptedRandom rng;
        EXPECT_TRUE(Events::all().empty()) << text;
        EXPECT_EQ(Events::roll(rng, 40), none) << text;
        EXPECT_EQ(rng.draws(), 0) << text;
    }
}

}  // namespace isle
