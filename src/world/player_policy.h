#pragma once
// A scripted player for headless runs: each morning it hires, orders, rests staff, prices the
// menu, runs a campaign or takes a loan as a player would on the screens, paying for all of it,
// then plays the day and cleans (or not) at the price the rules ask.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "service/day_snapshot.h"
#include "services/json.h"
#include "services/random_source.h"

namespace isle {

class Bistro;

class PlayerPolicy {
public:
    struct Hire {
        std::string role;
        int count = 1;
    };

    std::string name;
    std::vector<Hire> hires;  // hired on the first morning
    bool pick_best = false;   // the most skilled applicant of the role, else the first one
    std::vector<std::string> avoid_traits;  // applicants with any of these are passed over
    std::string supplier = "standard";
    std::string order = "none";  // "none", "fixed" or "demand"
    int order_units = 20;        // a fixed order, every morning
    double order_margin = 1.2;   // a demand order: expected guests times this, less the stock
    double clean_below = 2.0;    // cleans after a day that leaves the venue dirtier; 0: never
    double rest_above = 2.0;     // time off for staff this tired; above 1: never
    std::string resignations = "none";  // answered with "none", "time_off" or "raise"
    double price_factor = 1.0;          // of every catalogue price, kept within the menu's range
    std::string campaign;               // "" for none
    double campaign_reserve = 0.0;      // money kept back after paying for a campaign
    double loan = 0.0;                  // taken on the first morning; 0: none

    // A policy from its JSON record; std::nullopt with `error` set for a malformed one.
    static std::optional<PlayerPolicy> from_json(const Json& record, std::string& error);
    static std::optional<PlayerPolicy> load(const std::filesystem::path& file, std::string& error);

    // The menu board's prices, the same for every venue this policy plays. The board lives on
    // the game's state (GameState::global()), which every venue reads, so set it once before
    // any venue opens, never while one plays: the runner plays its venues side by side.
    void set_prices() const;
    // The first morning's hires and loan. `seed` picks the applicants the office shows.
    void start(Bistro& venue, uint64_t seed);
    // One whole day: the morning's decisions, the service, the cleaning, the closing.
    DaySnapshot play_day(Bistro& venue, RandomSource& rng);

private:
    RandomSource _office;         // the staff office's applicants
    std::vector<double> _demand;  // guests who wanted a dish, per past day
    int _order_for(const Bistro& venue) const;
    void _morning(Bistro& venue);
};

// What one seed's run came to, and the figures over many seeds.
struct PolicyRun {
    int days = 0;
    int profitable = 0;
    bool bankrupt = false;
    int ruin_day = 0;  // the day the venue went bankrupt, 0 when it did not
    double bank = 0.0;
};

struct PolicyFigures {
    int runs = 0;
    int survived = 0;
    double survive_share = 0.0;
    double median_bank = 0.0;
    double p10_bank = 0.0;
    double profitable_share = 0.0;  // of all days played
    double median_ruin_day = 0.0;   // over the runs that went bankrupt; 0 for none
};

// Plays up to `days` days (fewer when the venue goes bankrupt); `on_day` sees every snapshot.
// The policy's prices are set beforehand (set_prices); nothing shared is written here.
PolicyRun play_policy_run(const PlayerPolicy& policy, Bistro& venue, int days, uint64_t seed,
                          const std::function<void(const DaySnapshot&)>& on_day = {});
PolicyFigures summarize(const std::vector<PolicyRun>& runs);

}  // namespace isle
