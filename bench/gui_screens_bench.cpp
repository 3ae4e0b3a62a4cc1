// Opening a screen from the kitchen hub at 1920 x 1080: making it, setting its texts, laying it
// out and painting the first frame. One benchmark per screen of the table below; a screen the
// game does not register (yet) is skipped with a note.
#include <benchmark/benchmark.h>

#include <string>

#include <QApplication>

#include "support/gui_bench.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "save/game_state.h"

namespace {

// The screens measured, one line each.
const char* const SCREENS[] = {
    "SupplyView",    "BankView",     "HotelView",        "DecorView",  "FormatsView",
    "MarketingView", "CateringView", "ReservationsView", "RivalsView", "MapView",
};

void BM_OpenFromHub(benchmark::State& state, const char* screen) {
    if (!isle::ScreenRegistry::global().has(screen)) {
        state.SkipWithError("not registered");
        return;
    }
    isle::GameState::global().welcome_seen = true;
    isle::ScreenHost host;
    host.clock().stop();
    host.resize(1920, 1080);
    host.show();
    host.go_to("Kitchen");
    QApplication::processEvents();
    for (auto _ : state) {
        host.go_to(screen);
        QApplication::processEvents();  // the layout requests of the new screen
        host.repaint();                 // and its first frame
        state.PauseTiming();
        host.go_to("Kitchen");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    return isle::bench::run_gui(argc, argv, [] {
        for (const char* screen : SCREENS) {
            benchmark::RegisterBenchmark((std::string("BM_OpenFromHub/") + screen).c_str(),
                                         BM_OpenFromHub, screen)
                ->Unit(benchmark::kMillisecond);
        }
    });
}
