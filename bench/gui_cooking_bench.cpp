// One frame of the cooking station with every slot on the heat, at 1920 x 1080: the timers'
// tick plus painting what it changed. The second benchmark repaints the whole window.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "support/gui_bench.h"
#include "app/screen_host.h"
#include "scenes/cooking_station/cook_card.h"
#include "scenes/cooking_station/cooking_station.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct FullStation {
    FullStation() {
        host.clock().stop();
        host.resize(1920, 1080);
        host.show();
        host.go_to("CookingStation");
        host.clock().stop();
        host.clock().blockSignals(true);  // only the benchmark moves time on
        station = qobject_cast<isle::CookingStation*>(host.current());
        station->random().reseed(11);
        const char* items[] = {"pasta", "steak", "fries", "steak", "pasta", "fries"};
        for (const char* id : items) station->add_item(id);
        // Spread over the states, so bars, swatches, tints and labels all move.
        for (size_t i = 0; i < station->cards().size(); ++i)
            station->cards()[i]->advance(2.0 * static_cast<double>(i));
        QApplication::processEvents();
    }

    // An item about to burn goes back to raw, so however long the benchmark runs every slot keeps
    // cooking (its labels change back as they would for a fresh item).
    void keep_cooking() {
        for (isle::CookCard* card : station->cards()) {
            isle::CookingProcess& p = card->process();
            if (p.elapsed > p.burn_time - 0.5) p.elapsed = 0.0;
        }
    }

    isle::ScreenHost host;
    isle::CookingStation* station = nullptr;
};

void BM_CookingStationFrame(benchmark::State& state) {
    FullStation kitchen;
    for (auto _ : state) {
        kitchen.keep_cooking();
        kitchen.station->process(FRAME);
        QApplication::processEvents();  // paints what the frame changed
    }
    state.counters["slots"] = static_cast<double>(kitchen.station->cards().size());
}
BENCHMARK(BM_CookingStationFrame)->Unit(benchmark::kMillisecond);

void BM_CookingStationFrameFullRepaint(benchmark::State& state) {
    FullStation kitchen;
    for (auto _ : state) {
        kitchen.keep_cooking();
        kitchen.station->process(FRAME);
        kitchen.host.repaint();
    }
    state.counters["slots"] = static_cast<double>(kitchen.station->cards().size());
}
BENCHMARK(BM_CookingStationFrameFullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return isle::bench::run_gui(argc, argv); }
