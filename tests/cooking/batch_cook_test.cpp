/*
 * Tests a pot that cooks a whole batch at once, from cooking through ready to spoiled. advance()
 * drives it: the portions appear when the cooking time is reached, and from then on freshness
 * falls from 1 to 0 over the shelf life. take() hands out portions only while the batch is ready.
 * The remaining tests cover odd figures, missing data and refused requests.
 */
#include <limits>

#include <gtest/gtest.h>

#include "cooking/batch_cook.h"
#include "cooking/cooking_fixture.h"

namespace isle {

using State = BatchCook::State;
using BatchCookTest = test::CookingDataTest;

TEST_F(BatchCookTest, PastaPotCooksServesAndSpoils) {
    BatchCook pot = BatchCook::from_data("pasta_pot");
    EXPECT_EQ(pot.state(), State::COOKING);
    EXPECT_EQ(pot.portions, 0);
    EXPECT_FALSE(pot.take());  // nothing to take while cooking

    pot.advance(4.0);
    EXPECT_EQ(pot.state(), State::COOKING);
    EXPECT_DOUBLE_EQ(pot.cook_progress(), 0.5);
    pot.advance(4.0);
    EXPECT_EQ(pot.state(), State::READY);
    EXPECT_EQ(pot.portions, 100);
    EXPECT_EQ(pot.percent_fresh(), 100);

    EXPECT_TRUE(pot.take(3));
    EXPECT_EQ(pot.portions, 97);
    // A request larger than the stock is refused whole; it does not hand out the 97 that are left.
    EXPECT_FALSE(pot.take(1000));
    EXPECT_EQ(pot.portions, 97);

    // Half of the 18 s shelf life is gone, so freshness is 1 - 9 / 18 = 0.5. The next 10 s bring
    // the age to 19 s, and spoiling throws away the remaining portions.
    pot.advance(9.0);
    EXPECT_NEAR(pot.freshness, 0.5, 0.01);
    EXPECT_EQ(pot.state(), State::READY);
    pot.advance(10.0);
    EXPECT_EQ(pot.state(), State::SPOILED);
    EXPECT_EQ(pot.portions, 0);
    EXPECT_DOUBLE_EQ(pot.freshness, 0.0);
    EXPECT_FALSE(pot.take(1));

    pot.advance(100.0);  // spoiled is final
    EXPECT_EQ(pot.state(), State::SPOILED);
    EXPECT_DOUBLE_EQ(pot.freshness, 0.0);
}

TEST_F(BatchCookTest, SecondsPastTheCookingTimeDoNotAgeTheBatch) {
    BatchCook pot("pot", 2.0, 10, 4.0);
    pot.advance(3.5);  // 1.5 s beyond the cooking time in the finishing step
    EXPECT_EQ(pot.state(), State::READY);
    EXPECT_EQ(pot.portions, 10);
    EXPECT_DOUBLE_EQ(pot.freshness, 1.0);
    pot.advance(1.0);
    // The first second of ageing costs a quarter of the 4 s shelf life.
    EXPECT_DOUBLE_EQ(pot.freshness, 0.75);
    EXPECT_EQ(pot.percent_fresh(), 75);
}

TEST_F(BatchCookTest, FiguresAreBoundedAndMissingDataGivesTheDefaults) {
    BatchCook fallback = BatchCook::from_data("soup");
    EXPECT_DOUBLE_EQ(fallback.cook_time, 8.0);
    EXPECT_EQ(fallback.batch_size, 100);
    EXPECT_DOUBLE_EQ(fallback.shelf_life, 18.0);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Times below 0.01 and times that are no number are raised to 0.01, and a batch holds at least
    // one portion.
    BatchCook odd("odd", -1.0, 0, nan);
    EXPECT_DOUBLE_EQ(odd.cook_time, 0.01);
    EXPECT_EQ(odd.batch_size, 1);
    EXPECT_DOUBLE_EQ(odd.shelf_life, 0.01);

    // A batch size of 1e300 fits no integer, so it has to be bounded before the conversion or the
    // portion count could turn out negative or zero.
    put("batches",
        Json::parse(R"({"huge": {"batch_size": 1e300, "cook_time": 0, "shelf_life": -5}})"));
    BatchCook huge = BatchCook::from_data("huge");
    EXPECT_GT(huge.batch_size, 1);
    EXPECT_DOUBLE_EQ(huge.cook_time, 0.01);
    huge.advance(0.01);
    EXPECT_EQ(huge.portions, huge.batch_size);
    EXPECT_GT(huge.portions, 0);
}

TEST_F(BatchCookTest, TakingRefusesWhatItCannotGive) {
    BatchCook pot("pot", 1.0, 5, 10.0);
    pot.advance(1.0);
    EXPECT_FALSE(pot.take(-2));
    EXPECT_EQ(pot.portions, 5);
    EXPECT_TRUE(pot.take(5));
    EXPECT_EQ(pot.portions, 0);
    EXPECT_EQ(pot.state(), State::READY);  // empty but still good
    EXPECT_FALSE(pot.take());
    // Neither a non-number nor a negative step may age the batch or make it fresher.
    pot.advance(std::numeric_limits<double>::quiet_NaN());
    pot.advance(-3.0);
    EXPECT_DOUBLE_EQ(pot.freshness, 1.0);
}

}  // namespace isle
