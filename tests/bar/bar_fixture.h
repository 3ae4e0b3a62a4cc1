/*
 * Gives bar tests a "drinks" dataset that mixes plain records with incomplete and mistyped ones.
 */
#pragma once
// A small bar whose scores make every mixing result easy to work out by hand.

#include "support/game_fixture.h"

namespace isle::test {

class BarTest : public FixtureDataTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, and the bar's data is put on top of it.
        FixtureDataTest::SetUp();
        put("drinks", bar_data());
    }
    static Json bar_data() {
        // The odd entries are deliberate inputs: a number among the pairs, a numeric name_key, a
        // preset with an ingredient missing from the list, a pairing without a score and one
        // scored 1.5. Rum and lime appear twice, in both orders, with 0.9 and 0.1, so a lookup's
        // choice between them shows in the result. The first scores listed for rum, lime and mint
        // (0.9, 0.8, 0.85) average 0.85.
        return Json::parse(R"({
            "menu": [
                {"id": "beer", "name_key": "drink.beer", "price": 3.5, "cost": 1.0, "pairs": ["hearty"]},
                {"id": "water", "name_key": "drink.water", "price": 2.0, "cost": 0.5, "pairs": [7, "light"]},
                {"id": "tea", "price": 2.0}
            ],
            "menu_attach_chance": 0.3,
            "pairing_tip_bonus": 2.5,
            "ingredients": {"rum": {"name_key": "bar.ingredient.rum"}, "soda": {}, "lime": {},
                            "mint": {"name_key": 4}, "gin": {}, "tonic": {}},
            "presets": [{"id": "classic", "ingredients": ["rum", "mint", "lime", "sugar"],
                         "name_key": "mix.classic"}],
            "pairings": [
                {"a": "rum", "b": "lime", "score": 0.9},
                {"a": "mint", "b": "rum", "score": 0.8},
                {"a": "lime", "b": "mint", "score": 0.85},
                {"a": "lime", "b": "rum", "score": 0.1},
                {"a": "soda", "b": "mint"},
                {"a": "soda", "b": "lime", "score": 0.125},
                {"a": "gin", "b": "tonic", "score": 1.5}
            ],
            "default_pairing": 0.4,
            "amateur_factor": 0.5,
            "discover_threshold": 0.7
        })");
    }
};

}  // namespace isle::test
