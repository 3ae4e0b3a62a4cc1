// island-bistro-sim: plays whole service days headless and prints how the venue fares, for
// balance work on the datasets.

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "coop/coop.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "service/bistro.h"
#include "services/game_data.h"
#include "services/json.h"
#include "services/text_file.h"
#include "staff/applicant.h"
#include "staff/staff.h"
#include "world/formats.h"
#include "world/offline_sim.h"
#include "world/player_policy.h"
#include "world/season.h"

#include "in_seed_order.h"

// The table of fields a saved game carries into a venue.
#include "service/venue_state.h"

namespace fs = std::filesystem;
using isle::Json;

namespace {

constexpr int BAD_OPTIONS = 2;
// Bounds of the whole-number options; far beyond any sensible run.
constexpr int MOST = 1000000;
constexpr int MOST_JOBS = 256;

// One thread per core by default.
int default_jobs() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MOST_JOBS);
}

struct Options {
    int days = 40;
    uint64_t seed = 1;
    int seeds = 1;
    std::string season;  // "" for the first season of the data
    double popularity = 0.0;
    std::string format;  // "" for the venue as the data builds it
    std::optional<int> seats;
    std::vector<std::string> coop;
    std::vector<double> cooks, waiters, baristas;
    std::optional<int> restock;
    std::optional<double> restock_quality;
    bool rest = false;
    bool json = false;
    std::string data_dir;
    std::string from_save;  // "" for a fresh venue
    std::string policy;     // "" for the unplayed venue
    int jobs = default_jobs();
};

// printf onto the end of `out`: each seed writes its own text, printed in seed order.
__attribute__((format(printf, 2, 3))) void append(std::string& out, const char* format, ...) {
    char small[256];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length > 0 && static_cast<size_t>(length) < sizeof small) {
        out.append(small, static_cast<size_t>(length));
    } else if (length > 0) {
        const size_t at = out.size();
        out.resize(at + static_cast<size_t>(length) + 1);
        std::vsnprintf(out.data() + at, static_cast<size_t>(length) + 1, format, again);
        out.resize(at + static_cast<size_t>(length));
    }
    va_end(again);
}

void append_json(std::string& out, const Json& day) {
    out += day.dump(-1, ' ', false, Json::error_handler_t::replace);
    out += '\n';
}

void print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// A seed's text, kept until the seeds before it are printed. When the seeds play one at a time
// on this thread it is printed as it grows, so a long run holds no output back.
struct SeedText {
    bool at_once = false;
    std::string text;

    void flush() {
        if (!at_once) return;
        print(text);
        text.clear();
    }
};

// One seed at a time on the main thread: the runs play in order, and no text need wait.
bool one_at_a_time(const Options& o) { return std::min(o.jobs, o.seeds) == 1; }

// The shipped data, found as the game finds its resources: an installed tree beside the tool,
// else the source tree it was built from (wherever the build directory is), else the
// configured install prefix. "" when none holds a data directory.
fs::path default_data_dir(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    std::vector<fs::path> candidates = {exe.parent_path() / ".." / "share" / "island-bistro"};
#ifdef ISLE_SOURCE_RESOURCES
    candidates.emplace_back(ISLE_SOURCE_RESOURCES);
#endif
#ifdef ISLE_INSTALL_RESOURCES
    candidates.emplace_back(ISLE_INSTALL_RESOURCES);
#endif
    for (const fs::path& candidate : candidates)
        if (fs::is_directory(candidate / "data", ec))
            return (candidate / "data").lexically_normal();
    return {};
}

// A real number within [lo, hi]; NaN and infinities are refused (a plain range lets NaN by).
CLI::Validator finite_within(double lo, double hi) {
    return CLI::Validator(
        [lo, hi](std::string& input) -> std::string {
            double value = 0.0;
            if (!CLI::detail::lexical_cast(input, value) || !std::isfinite(value) || value < lo ||
                value > hi)
                return "Value " + input + " is not a number from " + std::to_string(lo) + " to " +
                       std::to_string(hi);
            return {};
        },
        "REAL in [" + std::to_string(lo) + " - " + std::to_string(hi) + "]");
}

// A whole number of zero or more; "-1" would otherwise wrap round to 2^64 - 1.
const CLI::Validator NOT_NEGATIVE(
    [](std::string& input) -> std::string {
        const size_t first = input.find_first_not_of(" \t");
        if (first != std::string::npos && input[first] == '-')
            return "Value " + input + " is negative";
        return {};
    },
    "UINT");

bool list_has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

std::string joined(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& s : list) out += (out.empty() ? "" : ", ") + s;
    return out.empty() ? "none" : out;
}

std::vector<std::string> season_ids() {
    std::vector<std::string> ids;
    for (const Json& s : isle::Season::all()) ids.push_back(isle::str_of(s, "id", ""));
    return ids;
}

// Checks the options that only the loaded data can judge; "" when all is well.
std::string data_problem(const Options& o) {
    if (!o.season.empty() && !list_has(season_ids(), o.season))
        return "unknown season '" + o.season + "' (the data knows: " + joined(season_ids()) + ")";
    if (!o.format.empty() && !isle::Formats::has(o.format))
        return "unknown format '" + o.format +
               "' (the data knows: " + joined(isle::Formats::all_ids()) + ")";
    for (const auto& role : o.coop)
        if (!list_has(isle::Coop::roles(), role))
            return "unknown co-op role '" + role +
                   "' (the data knows: " + joined(isle::Coop::roles()) + ")";
    return "";
}

// An employee of that skill, paid as the staff data pays a mid-career hire.
isle::Applicant hire(const std::string& role, double skill) {
    const Json& cfg = isle::Applicant::config();
    const Json& years = isle::object_of(cfg, "experience_years");
    const Json& wage = isle::object_of(cfg, "wage");
    isle::Applicant a;
    a.person_name = role;
    a.role_id = role;
    a.role_key = "role." + role;
    a.skill = skill;
    a.experience =
        static_cast<int>((isle::int_of(years, "min", 0) + isle::int_of(years, "max", 20)) / 2);
    a.wage = isle::round_half_away(isle::real_of(wage, "base", 40.0) +
                                   skill * isle::real_of(wage, "per_skill", 60.0) +
                                   a.experience * isle::real_of(wage, "per_year", 2.0));
    return a;
}

// The game saved in `file`, migrated as the game loads it; nullopt for a file that holds none.
std::optional<isle::GameState> read_save(const fs::path& file) {
    const Json envelope = isle::parse_json(isle::read_text(file));
    const Json* data = isle::member(envelope, "data");
    if (data == nullptr || !data->is_object()) return std::nullopt;
    isle::GameState state;
    state.reset();
    state.from_dict(isle::SaveManager::migrate(*data, isle::int_of(envelope, "version", 0)));
    return state;
}

std::unique_ptr<isle::Bistro> make_venue(const Options& o, uint64_t seed,
                                         const std::optional<isle::GameState>& saved) {
    auto venue = std::make_unique<isle::Bistro>();
    venue->rng.reseed(seed);
    if (saved) isle::copy_in(*saved, *venue);
    if (!o.format.empty()) venue->set_format(o.format);
    if (o.seats) venue->seats = *o.seats;
    if (!o.season.empty()) venue->set_season(o.season);
    if (!saved || o.popularity > 0.0) venue->popularity = o.popularity;
    if (!saved || !o.coop.empty()) venue->set_coop(o.coop);
    if (!o.cooks.empty() || !o.waiters.empty() || !o.baristas.empty()) {
        auto staff = std::make_shared<isle::Staff>();
        for (double s : o.cooks) staff->hire(hire("cook", s));
        for (double s : o.waiters) staff->hire(hire("waiter", s));
        for (double s : o.baristas) staff->hire(hire("barista", s));
        venue->set_staff(staff);
    }
    return venue;
}

struct RunSummary {
    int days = 0;
    int profitable = 0;
    double net_sum = 0.0;
    double worst_net = std::numeric_limits<double>::infinity();
    bool bankrupt = false;
    double bank = 0.0;
};

void print_summary(std::string& out, const char* title, const char* bank_label,
                   const RunSummary& r) {
    if (r.days == 0) return;
    append(out, "%s: %d days, mean net %.2f, worst net %.2f, profitable %.0f%%, %s %.2f, %s\n",
           title, r.days, r.net_sum / r.days, r.worst_net, 100.0 * r.profitable / r.days,
           bank_label, r.bank, r.bankrupt ? "bankrupt" : "not bankrupt");
}

struct SeedRun {
    RunSummary summary;
    SeedText out;  // what the seed prints
};

SeedRun run_seed(const Options& o, uint64_t seed, const std::optional<isle::GameState>& saved) {
    auto venue = make_venue(o, seed, saved);
    SeedRun run;
    RunSummary& r = run.summary;
    run.out.at_once = one_at_a_time(o);
    std::string& out = run.out.text;
    if (!o.json) {
        append(out, "# seed %llu\n", static_cast<unsigned long long>(seed));
        append(out, "%5s %6s %5s %9s %9s %10s %5s  %s\n", "day", "served", "left", "revenue", "net",
               "bank", "stars", "status");
    }
    for (int i = 0; i < o.days; ++i) {
        if (o.restock) {
            venue->stock = *o.restock;
            if (o.restock_quality) venue->stock_quality = *o.restock_quality;
        }
        if (o.rest && venue->staff)
            for (auto& e : venue->staff->roster) e.fatigue = 0.0;
        venue->tickets.clear();

        const isle::DaySnapshot s = isle::OfflineSim::run_day(*venue, venue->rng);
        const double net = s.net;
        if (o.json) {
            append_json(out, s.to_json());
        } else {
            append(out, "%5d %6d %5d %9.2f %9.2f %10.2f %5.2f  %s\n", s.day, s.served, s.left,
                   s.revenue, net, s.bank, s.popularity_stars, s.status.c_str());
        }
        run.out.flush();
        ++r.days;
        r.net_sum += net;
        r.worst_net = std::min(r.worst_net, net);
        if (net > 0.0) ++r.profitable;
        r.bank = venue->money;
        if (s.status == "bankrupt") {  // the game would be over
            r.bankrupt = true;
            break;
        }
    }
    if (!o.json) print_summary(out, "summary", "bank", r);
    return run;
}

// Plays every seed as the policy file's player would and prints the figures over the seeds.
int run_policy(const Options& o, const std::optional<isle::GameState>& saved) {
    std::string error;
    auto policy = isle::PlayerPolicy::load(o.policy, error);
    if (policy && (o.restock || o.rest))
        error = "--restock and --rest are free; a --policy pays its way";
    if (!policy || !error.empty()) {
        std::cerr << "island-bistro-sim: " << error << "\n";
        return BAD_OPTIONS;
    }
    // The same for every seed, and read by all of them: set before any venue opens.
    policy->set_prices();
    struct Played {
        isle::PolicyRun run;
        SeedText out;
    };
    auto play = [&](int i) {
        const uint64_t seed = o.seed + static_cast<uint64_t>(i);
        Played p;
        p.out.at_once = one_at_a_time(o);
        auto print_day = [&](const isle::DaySnapshot& day) {
            if (!o.json) return;
            append_json(p.out.text, day.to_json());
            p.out.flush();
        };
        p.run =
            isle::play_policy_run(*policy, *make_venue(o, seed, saved), o.days, seed, print_day);
        const isle::PolicyRun& r = p.run;
        if (!o.json)
            append(p.out.text, "seed %llu: %d days, profitable %d, bank %.2f%s\n",
                   static_cast<unsigned long long>(seed), r.days, r.profitable, r.bank,
                   r.bankrupt ? ", bankrupt" : "");
        return p;
    };
    std::vector<isle::PolicyRun> runs;
    isle::sim::in_seed_order(o.seeds, o.jobs, play, [&](int, Played p) {
        print(p.out.text);
        runs.push_back(p.run);
    });
    if (o.json) return 0;  // the snapshots only, as without a policy
    const isle::PolicyFigures f = isle::summarize(runs);
    std::printf(
        "policy %s: survived %d of %d (%.0f%%), median bank %.2f, 10th percentile bank %.2f, "
        "profitable days %.0f%%, median day of ruin %.1f\n",
        policy->name.c_str(), f.survived, f.runs, 100.0 * f.survive_share, f.median_bank,
        f.p10_bank, 100.0 * f.profitable_share, f.median_ruin_day);
    std::printf("bankrupt runs: %d of %d\n", f.runs - f.survived, f.runs);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App app{"Plays whole service days of the venue headless and prints how it fares."};
    app.add_option("--days", o.days, "days to play per seed")->check(CLI::Range(1, MOST));
    app.add_option("--seed", o.seed, "seed of the first run")->check(NOT_NEGATIVE);
    app.add_option("--seeds", o.seeds, "number of runs, with the seeds counting up from --seed")
        ->check(CLI::Range(1, MOST));
    app.add_option("--season", o.season, "season id to play in (default: the data's first season)");
    app.add_option("--popularity", o.popularity, "starting popularity")
        ->check(finite_within(0.0, 1.0));
    app.add_option("--format", o.format, "venue format id");
    app.add_option("--seats", o.seats, "indoor seats, overriding the format's")
        ->check(CLI::Range(1, MOST));
    app.add_option("--coop", o.coop, "claimed co-op roles, e.g. --coop cook waiter")
        ->delimiter(',');
    app.add_option("--cook", o.cooks, "hire a cook of this skill (repeatable)")
        ->check(finite_within(0.0, 1.0))
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--waiter", o.waiters, "hire a waiter of this skill (repeatable)")
        ->check(finite_within(0.0, 1.0))
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--barista", o.baristas, "hire a barista of this skill (repeatable)")
        ->check(finite_within(0.0, 1.0))
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--restock", o.restock, "stock units on hand every morning")
        ->check(CLI::Range(0, MOST));
    app.add_option("--restock-quality", o.restock_quality, "quality of the morning's stock")
        ->check(finite_within(0.0, 1.0));
    app.add_flag("--rest", o.rest, "rest the staff fully every morning");
    app.add_flag("--json", o.json, "print each day's snapshot as a JSON line instead of the table");
    app.add_option("--from-save", o.from_save,
                   "start from this saved game instead of a fresh venue")
        ->check(CLI::ExistingFile);
    app.add_option("--policy", o.policy,
                   "play each day as the player policy in this JSON file does")
        ->check(CLI::ExistingFile);
    app.add_option("--data", o.data_dir, "data directory (default: the shipped data)")
        ->check(CLI::ExistingDirectory);
    app.add_option(
           "--jobs", o.jobs,
           "threads playing the seeds side by side (default: one per core); the output is the same")
        ->check(CLI::Range(1, MOST_JOBS));

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "island-bistro-sim: " << e.what() << "\n"
                  << "Run with --help for the options.\n";
        return BAD_OPTIONS;
    }
    if (o.restock_quality && !o.restock) {
        std::cerr << "island-bistro-sim: --restock-quality needs --restock\n";
        return BAD_OPTIONS;
    }

    const fs::path data_dir = o.data_dir.empty() ? default_data_dir(argv[0]) : fs::path(o.data_dir);
    if (data_dir.empty()) {
        std::cerr << "island-bistro-sim: cannot find the shipped data; name it with --data DIR\n";
        return BAD_OPTIONS;
    }
    isle::GameData::global().load(data_dir);
    // Playing on built-in defaults would look like a result of the data asked for.
    if (isle::GameData::global().size() == 0) {
        std::cerr << "island-bistro-sim: no readable dataset in " << data_dir.string() << "\n";
        return BAD_OPTIONS;
    }
    isle::GameState::global().reset();
    if (std::string problem = data_problem(o); !problem.empty()) {
        std::cerr << "island-bistro-sim: " << problem << "\n";
        return BAD_OPTIONS;
    }

    std::optional<isle::GameState> saved;
    if (!o.from_save.empty()) {
        saved = read_save(o.from_save);
        if (!saved) {
            std::cerr << "island-bistro-sim: no saved game in " << o.from_save << "\n";
            return BAD_OPTIONS;
        }
    }
    if (!o.policy.empty())
        return run_policy(o, saved);  // a scripted player instead of the bare venue

    RunSummary all;
    int bankrupt_runs = 0;
    auto play = [&](int i) { return run_seed(o, o.seed + static_cast<uint64_t>(i), saved); };
    // Summed in seed order, so the figures are the same on any number of threads.
    isle::sim::in_seed_order(o.seeds, o.jobs, play, [&](int, SeedRun run) {
        print(run.out.text);
        const RunSummary& r = run.summary;
        all.days += r.days;
        all.profitable += r.profitable;
        all.net_sum += r.net_sum;
        all.worst_net = std::min(all.worst_net, r.worst_net);
        all.bank += r.bank / o.seeds;  // the mean final bank
        if (r.bankrupt) ++bankrupt_runs;
        all.bankrupt |= r.bankrupt;
    });
    if (!o.json && o.seeds > 1) {
        std::string out;
        print_summary(out, "all seeds", "mean bank", all);
        print(out);
        std::printf("bankrupt runs: %d of %d\n", bankrupt_runs, o.seeds);
    }
    return 0;
}
