#pragma once
// The cooking datasets of these tests: the station's pasta and steak, the pasta pot and the
// prepared components, with the figures the game ships.

#include "support/game_fixture.h"

namespace isle::test {

class CookingDataTest : public FixtureDataTest {
protected:
    void SetUp() override {
        FixtureDataTest::SetUp();
        put("cooking", Json::parse(R"({
            "pasta": {"name_key": "dish.pasta", "cook_time": 8.0, "burn_time": 22.0},
            "steak": {"name_key": "dish.steak", "cook_time": 3.5, "burn_time": 15.0}})"));
        put("doneness", Json::parse(R"({"steak": {"stages": [
            {"at": 0.0, "key": "doneness.raw"}, {"at": 3.5, "key": "doneness.rare"},
            {"at": 6.0, "key": "doneness.medium_rare"}, {"at": 8.0, "key": "doneness.medium"},
            {"at": 10.0, "key": "doneness.well_done"}, {"at": 15.0, "key": "doneness.burnt"}]}})"));
        put("batches", Json::parse(R"({
            "pasta_pot": {"cook_time": 8.0, "batch_size": 100, "shelf_life": 18.0}})"));
    }
};

}  // namespace isle::test
