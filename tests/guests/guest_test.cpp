#include <gtest/gtest.h>

#include "guests/guest.h"
#include "support/game_fixture.h"
#include "support/scripted_random.h"

namespace isle {

namespace {

Json fixture_guests() {
    return Json::parse(R"({
        "names": ["Hauke", "Frauke", "Okke"],
        "types": [
            {"id": "single", "key": "guest.type.single", "size": 1, "weight": 1},
            {"id": "family", "key": "guest.type.family", "size": 4, "weight": 1},
            {"id": "regular", "key": "guest.type.regular", "size": 1, "weight": 1}
        ],
        "regular": {"patience_mult": 2.0, "tip_mult": 1.8},
        "wallet_tiers": [
            {"id": "tight", "key": "guest.wallet.tight", "max_price": 8, "weight": 1},
            {"id": "rich", "key": "guest.wallet.rich", "max_price": 30, "weight": 1}
        ],
        "diets": [
            {"id": "omnivore", "key": "guest.diet.omnivore"},
            {"id": "vegan", "key": "guest.diet.vegan", "weight": 3}
        ],
        "patience_seconds": {"min": 40, "max": 80},
        "doneness_targets": ["doneness.rare", "doneness.medium"],
        "allergens": ["cheese_slice", "krabben"],
        "allergen_chance": 0.5,
        "critic": {"chance": 0.5, "max_price": 25}
    })");
}

}  // namespace

class GuestSpawn : public test::FixtureDataTest {
protected:
    void SetUp() override {
        FixtureDataTest::SetUp();
        put("guests", fixture_guests());
        // Not sorted, so a pick in sorted order would show.
        put("ingredients",
            Json::parse(R"({"bun": {}, "patty": {}, "krabben": {}, "cheese_slice": {}})"));
    }
};

TEST_F(GuestSpawn, DrawsInOrderAndTakesEachPickFromItsDraw) {
    struct Case {
        const char* what;
        std::deque<double> uniforms;  // type, wallet, diet, patience, allergen, critic
        std::deque<int64_t> ints;     // name, doneness, disliked, allergen
        const char* log;
        const char* type_id;
        double max_price;
        double patience;
        const char* allergen;
        bool critic;
    };
    const Case cases[] = {
        {"family, allergic critic",
         {0.5, 0.9, 0.5, 0.25, 0.1, 0.2},
         {1, 1, 1, 1},
         "iuuuriiuiu",
         "family",
         30.0,
         50.0,
         "krabben",
         true},
        {"tight critic is lifted to the critic's budget",
         {0.1, 0.1, 0.1, 0.0, 0.6, 0.2},
         {0, 0, 0},
         "iuuuriiuu",
         "single",
         25.0,
         40.0,
         "",
         true},
        {"no critic above the chance",
         {0.1, 0.9, 0.1, 1.0, 0.6, 0.5},
         {0, 0, 0},
         "iuuuriiuu",
         "single",
         30.0,
         80.0,
         "",
         false},
        {"regular draws no critic roll",
         {0.9, 0.1, 0.1, 0.25, 0.1},
         {0, 0, 0, 0},
         "iuuuriiui",
         "regular",
         8.0,
         100.0,
         "cheese_slice",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::DrawLog rng(c.uniforms, c.ints);
        Guest g = Guest::spawn(&rng);
        EXPECT_EQ(rng.log(), c.log);
        EXPECT_EQ(rng.uniforms_left(), 0u);
        EXPECT_EQ(rng.ints_left(), 0u);
        EXPECT_EQ(g.type_id, c.type_id);
        EXPECT_DOUBLE_EQ(g.max_price, c.max_price);
        EXPECT_DOUBLE_EQ(g.patience, c.patience);
        EXPECT_EQ(g.allergen, c.allergen);
        EXPECT_EQ(g.is_critic, c.critic);
        EXPECT_EQ(g.is_regular, g.type_id == std::string("regular"));
    }
}

TEST_F(GuestSpawn, FillsEveryFieldFromThePickedEntries) {
    test::ScriptedRandom rng({0.5, 0.9, 0.5, 0.25, 0.1, 0.9}, {1, 1, 1, 1});
    Guest g = Guest::spawn(&rng);
    EXPECT_EQ(g.guest_name, "Frauke");
    EXPECT_EQ(g.type_key, "guest.type.family");
    EXPECT_EQ(g.party_size, 4);
    EXPECT_EQ(g.wallet_id, "rich");
    EXPECT_EQ(g.wallet_key, "guest.wallet.rich");
    EXPECT_EQ(g.diet_id, "vegan");
    EXPECT_EQ(g.diet_key, "guest.diet.vegan");
    EXPECT_EQ(g.doneness_pref_key, "doneness.medium");
    EXPECT_EQ(g.disliked_ingredient, "patty");  // dataset order, not sorted
    EXPECT_DOUBLE_EQ(g.tip_mult, 1.0);

    test::ScriptedRandom regular_rng({0.9, 0.1, 0.1, 0.0, 0.9}, {0, 0, 0});
    Guest r = Guest::spawn(&regular_rng);
    EXPECT_TRUE(r.is_regular);
    EXPECT_DOUBLE_EQ(r.tip_mult, 1.8);
    EXPECT_DOUBLE_EQ(r.patience, 80.0);
}

TEST_F(GuestSpawn, PopularityBoostsRegularsWithoutTouchingTheData) {
    // Weights 1, 1, 1 plus the default boost of 6 on the regular at full popularity.
    struct Case {
        double popularity;
        double type_draw;
        const char* type_id;
    };
    const Case cases[] = {
        {0.0, 0.5, "family"},
        {1.0, 0.5, "regular"},
        {5.0, 0.2, "family"},    // clamped to 1: an unclamped boost would pick the regular
        {-1.0, 0.9, "regular"},  // clamped to 0: a negative boost would zero the sum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popularity);
        // Only the type draw matters here; every later draw answers the midpoint.
        test::ScriptedRandom rng({c.type_draw}, {}, 0.5);
        EXPECT_EQ(Guest::spawn(&rng, c.popularity).type_id, c.type_id);
    }
    EXPECT_EQ(Guest::config()["types"][2]["weight"], 1);
}

TEST_F(GuestSpawn, EveryTypeAroundARegularCountsInThePick) {
    // single 1, regular 1 (+6 at full popularity), family 1: every type before and after the
    // boosted one weighs in the total, so a draw near 1 still reaches the family.
    Json cfg = fixture_guests();
    cfg["types"] = Json::parse(R"([
        {"id": "single", "weight": 1},
        {"id": "regular", "weight": 1},
        {"id": "family", "weight": 1}
    ])");
    put("guests", cfg);
    struct Case {
        double popularity;
        double type_draw;
        const char* type_id;
    };
    const Case cases[] = {
        {0.0, 0.30, "single"},   // 0.9 of 3
        {0.0, 0.95, "family"},   // 2.85 of 3
        {1.0, 0.10, "single"},   // 0.9 of 9
        {1.0, 0.85, "regular"},  // 7.65 of 9
        {1.0, 0.95, "family"},   // 8.55 of 9: a total without the family would pick the regular
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.popularity << " " << c.type_draw);
        test::ScriptedRandom rng({c.type_draw}, {}, 0.5);
        EXPECT_EQ(Guest::spawn(&rng, c.popularity).type_id, c.type_id);
    }
}

TEST_F(GuestSpawn, SpawningIntoAKeptGuestLeavesNothingOfItBehind) {
    // A venue spawns each day's guests into the guests of earlier days.
    struct Case {
        const char* old_guest;
        std::deque<double> uniforms;
        std::deque<int64_t> ints;
    };
    const Case olds[] = {
        {"allergic regular", {0.9, 0.1, 0.1, 0.25, 0.1}, {1, 1, 1, 1}},
        {"allergic family critic", {0.5, 0.9, 0.5, 0.25, 0.1, 0.2}, {1, 1, 1, 1}},
    };
    const Guest::SpawnRules rules = Guest::spawn_rules();
    // A plain single: no allergen, no critic, not regular.
    const std::deque<double> plain_uniforms{0.1, 0.1, 0.1, 1.0, 0.6, 0.5};
    const std::deque<int64_t> plain_ints{0, 0, 0};
    test::ScriptedRandom fresh_rng(plain_uniforms, plain_ints);
    Guest fresh;
    Guest::spawn(fresh, fresh_rng, 0.0, rules);
    for (const Case& c : olds) {
        SCOPED_TRACE(c.old_guest);
        test::ScriptedRandom old_rng(c.uniforms, c.ints);
        Guest kept;
        Guest::spawn(kept, old_rng, 0.0, rules);
        ASSERT_NE(kept, fresh);

        test::ScriptedRandom rng(plain_uniforms, plain_ints);
        Guest::spawn(kept, rng, 0.0, rules);
        EXPECT_EQ(kept, fresh);
        EXPECT_EQ(rng.uniforms_left(), 0u);
        EXPECT_EQ(rng.ints_left(), 0u);
    }
}

namespace {
// A scripted source that answers every draw with the generator's own, as the base class does.
class GeneratorScript : public RandomSource {
public:
    explicit GeneratorScript(uint64_t seed) : RandomSource(Scripted{}) { reseed(seed); }
};
}  // namespace

TEST_F(GuestSpawn, AnUnscriptedSourceSpawnsTheGuestsItsDrawsOneByOneGive) {
    // A plain source spawns in a burst of its state, a scripted one draw by draw: the same
    // guests from the same numbers, and both sources end in the same place. Every branch of a
    // spawn is met: regulars, critics, allergens, and popularity boosting the regulars.
    const Guest::SpawnRules rules = Guest::spawn_rules();
    for (uint64_t seed : {1ULL, 7ULL, 2026ULL}) {
        SCOPED_TRACE(seed);
        RandomSource plain(seed);
        GeneratorScript scripted(seed);
        Guest a, b;
        for (int i = 0; i < 200; ++i) {
            const double popularity = (i % 5) * 0.3;  // 1.2 is held to full popularity
            Guest::spawn(a, plain, popularity, rules);
            Guest::spawn(b, scripted, popularity, rules);
            ASSERT_EQ(a, b) << "guest " << i;
        }
        EXPECT_EQ(plain.next_u32(), scripted.next_u32());
    }
}

TEST_F(GuestSpawn, MissingOrMistypedDataGivesTheDefaults) {
    for (bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "mistyped or empty");
        if (missing) {
            std::filesystem::remove(dir() / "guests.json");
            std::filesystem::remove(dir() / "ingredients.json");
            GameData::global().load(dir());
        } else {
            put("guests", Json::array({1, 2}));
            put("ingredients", Json::object());
        }
        test::DrawLog rng({0.5, 0.5}, {0, 0});
        Guest g = Guest::spawn(&rng);
        // Name and doneness from their one-element defaults, patience, and the critic roll.
        EXPECT_EQ(rng.log(), "iriu");
        EXPECT_EQ(g.guest_name, "Guest");
        EXPECT_EQ(g.type_id, "single");
        EXPECT_EQ(g.type_key, "guest.type.single");
        EXPECT_EQ(g.party_size, 1);
        EXPECT_EQ(g.wallet_id, "normal");
        EXPECT_EQ(g.wallet_key, "guest.wallet.normal");
        EXPECT_DOUBLE_EQ(g.max_price, 10.0);
        EXPECT_EQ(g.diet_id, "omnivore");
        EXPECT_EQ(g.diet_key, "guest.diet.omnivore");
        EXPECT_DOUBLE_EQ(g.patience, 55.0);
        EXPECT_EQ(g.doneness_pref_key, "doneness.medium");
        EXPECT_EQ(g.disliked_ingredient, "");
        EXPECT_EQ(g.allergen, "");
        EXPECT_FALSE(g.is_critic);
        EXPECT_FALSE(g.is_regular);
    }
}

TEST_F(GuestSpawn, EntriesWithoutKeysTakeTheEntryDefaults) {
    put("guests",
        Json::parse(R"({"types": [{"weight": 2}], "wallet_tiers": [{}], "diets": [{}]})"));
    Guest g = Guest::spawn(nullptr);  // a fresh entropy-seeded source
    EXPECT_EQ(g.type_id, "single");
    EXPECT_EQ(g.party_size, 1);
    EXPECT_EQ(g.wallet_id, "normal");
    EXPECT_DOUBLE_EQ(g.max_price, 10.0);
    EXPECT_EQ(g.diet_key, "guest.diet.omnivore");
    EXPECT_GE(g.patience, 20.0);
    EXPECT_LE(g.patience, 90.0);
}

TEST(GuestWallet, EqualityPays) {
    Guest g;
    g.max_price = 12.5;
    EXPECT_TRUE(g.will_pay(12.5));
    EXPECT_TRUE(g.will_pay(0.0));
    EXPECT_FALSE(g.will_pay(13.5));
}

class ShippedGuests : public test::ShippedDataTest {};

TEST_F(ShippedGuests, PopularityBringsRegularsWhoTipMoreAndAreNeverCritics) {
    const Json& cfg = Guest::config();
    const Json& bounds = object_of(cfg, "patience_seconds");
    const double lo = real_of(bounds, "min", 20.0), hi = real_of(bounds, "max", 90.0);
    const Json& regular = object_of(cfg, "regular");
    const double mult = real_of(regular, "patience_mult", 1.5);
    const double regular_tip = real_of(regular, "tip_mult", 1.6);

    RandomSource rng(20240611);
    int regulars[2] = {0, 0};
    for (int p = 0; p < 2; ++p) {
        for (int i = 0; i < 2000; ++i) {
            Guest g = Guest::spawn(&rng, p);
            if (g.is_regular) {
                ++regulars[p];
                EXPECT_DOUBLE_EQ(g.tip_mult, regular_tip);
                EXPECT_FALSE(g.is_critic);
                EXPECT_GE(g.patience, lo * mult);
                EXPECT_LE(g.patience, hi * mult);
            } else {
                EXPECT_DOUBLE_EQ(g.tip_mult, 1.0);
                EXPECT_GE(g.patience, lo);
                EXPECT_LE(g.patience, hi);
            }
        }
    }
    // About 9 % of guests at popularity 0 and a third at 1 with the shipped weights.
    EXPECT_GT(regulars[1], regulars[0] + 200) << regulars[0] << " vs " << regulars[1];
}

}  // namespace isle
