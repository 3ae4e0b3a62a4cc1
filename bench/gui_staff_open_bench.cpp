// Opening the staff office, the crew, the awards and the postcard: a new screen made, shown
// and laid out in a 1920 x 1080 window, as a press on the hub does it. Each should stay well
// under 30 ms. The office opens on a team of eight, one of them asking to leave.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "support/gui_bench.h"
#include "app/screen_host.h"
#include "save/game_state.h"
#include "staff/applicant.h"
#include "services/random_source.h"

namespace {

void staff_a_team() {
    isle::RandomSource rng(11);
    isle::Json team = isle::Json::array();
    for (int i = 0; i < 8; ++i) {
        isle::Applicant a = isle::Applicant::spawn(&rng);
        a.wants_to_quit = i == 3;
        team.push_back(a.to_dict());
    }
    isle::GameState::global().staff = team;
}

void open_screen(benchmark::State& state, const char* name) {
    staff_a_team();
    isle::ScreenHost host;
    host.clock().stop();
    host.resize(1920, 1080);
    host.show();
    QApplication::processEvents();
    for (auto _ : state) {
        host.go_to(name);
        QApplication::processEvents();  // lays out and paints the new screen
    }
}

void BM_OpenInbox(benchmark::State& state) { open_screen(state, "Inbox"); }
void BM_OpenCrewView(benchmark::State& state) { open_screen(state, "CrewView"); }
void BM_OpenAwardsView(benchmark::State& state) { open_screen(state, "AwardsView"); }
void BM_OpenPostcardView(benchmark::State& state) { open_screen(state, "PostcardView"); }
BENCHMARK(BM_OpenInbox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCrewView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAwardsView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPostcardView)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return isle::bench::run_gui(argc, argv); }
