// The rules every guest of a service day runs through: spawn, order, serve and rate, and the
// dish questions asked on the way. A busy day runs these thousands of times.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "menu/dish_data.h"
#include "menu/recipe_library.h"
#include "rating/rating.h"
#include "save/game_state.h"
#include "service/serve_ticket.h"
#include "services/game_data.h"

namespace {

// One benchmark takes a new guest through a whole ticket, from spawn to rating; the other asks
// only for the food cost and rating of a ticket filled in by hand. Both call load_shipped before
// their loop, so loading is not timed.
const std::filesystem::path SOURCE = ISLE_SOURCE_DIR;

void load_shipped() {
    isle::GameData::global().load(SOURCE / "data");
    isle::GameState::global().reset();
}

void BM_GuestVisit(benchmark::State& state) {
    load_shipped();
    const std::vector<std::string> menu = isle::RecipeLibrary::available({});
    const std::vector<std::string> favored = {"salad", "fischsuppe", "matjes"};
    // Seeded once outside the loop: the draws move on from round to round, yet every run begins at
    // the same point.
    isle::RandomSource rng(7);
    for (auto _ : state) {
        auto guest = std::make_shared<isle::Guest>(isle::Guest::spawn(&rng, 0.4));
        isle::ServeTicket ticket(guest, 6.0);
        ticket.seat();
        ticket.order(rng, menu, favored);
        ticket.start_cook();
        // One step of 6.5, longer than the 6.0 the ticket was made with, in place of many small
        // ticks.
        ticket.tick(6.5);
        double paid = ticket.serve_and_pay(0.0, 0.2);
        isle::Json rating = isle::Rating::evaluate(ticket, rng, 0.8, 0.6, 0.5, 0.7);
        benchmark::DoNotOptimize(paid);
        benchmark::DoNotOptimize(rating);
    }
}
BENCHMARK(BM_GuestVisit);

void BM_FoodCostAndRating(benchmark::State& state) {
    load_shipped();
    auto guest = std::make_shared<isle::Guest>();
    guest->disliked_ingredient = "basil";
    isle::ServeTicket ticket(guest, 6.0);
    // Set directly, without seat or order, so every round asks about the same dish.
    ticket.dish_id = "pasta_pomodoro";
    isle::RandomSource rng(7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(isle::DishData::food_cost(ticket.dish_id, "summer"));
        benchmark::DoNotOptimize(isle::Rating::evaluate(ticket, rng));
    }
}
BENCHMARK(BM_FoodCostAndRating);

}  // namespace

BENCHMARK_MAIN();
