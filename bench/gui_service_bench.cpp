// One frame of the service screen on a busy day: 100 guests at the door and 20 at the tables.
// A frame is the screen's `process` (clock, cards, HUD) plus painting what it changed; the
// second benchmark repaints the whole window every frame, the worst a frame can cost.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>

#include "support/gui_bench.h"
#include "app/screen_host.h"
#include "guests/guest.h"
#include "scenes/service/bistro_view.h"
#include "service/serve_ticket.h"
#include "ui/juice_effect.h"

namespace {

constexpr int QUEUED = 100;
constexpr int SEATED = 20;
constexpr double FRAME = 1.0 / 60.0;

// The window with the service screen full of guests, its own clock stopped so only the
// benchmark drives frames.
struct BusyDay {
    BusyDay() {
        host.clock().stop();
        host.resize(1920, 1080);
        host.show();
        host.go_to("BistroView");
        view = qobject_cast<isle::BistroView*>(host.current());
        isle::Bistro& b = view->bistro();
        b.tickets.clear();
        b.seats = SEATED;
        isle::RandomSource rng(7);
        for (int i = 0; i < QUEUED + SEATED; ++i) {
            auto guest = std::make_shared<isle::Guest>(isle::Guest::spawn(&rng));
            guest->max_price = 1000.0;
            guest->patience = 30.0 + i % 60;  // a bar or two moves in most frames
            b.add_guest(guest);
        }
        // The seated guests spread over every phase at a table.
        for (int i = 0; i < SEATED; ++i) {
            isle::ServeTicket& t = *b.tickets[i];
            b.seat(t);
            if (i % 4 >= 1) b.order(t, view->guest_random());
            if (i % 4 >= 2) b.start_cook(t);
        }
        view->process(0.0);
        settle();
    }

    // Keeps the crowd: a guest about to give up gets his patience back (and his bar jumps), so
    // however long the benchmark runs nobody leaves and no card comes or goes.
    void keep_waiting() {
        for (const auto& ticket : view->bistro().tickets) {
            if (ticket->patience_ratio() < 0.1) ticket->patience_left = ticket->guest->patience;
            if (ticket->phase == isle::Phase::READY) {
                ticket->phase = isle::Phase::COOKING;  // back on the stove: the cook bar runs on
                ticket->cook_left = ticket->cook_time;
            }
        }
    }

    // Lets the cards' fade-ins end, so frames measure the steady state.
    void settle() {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 2000) {
            bool busy = false;
            for (const QWidget* widget : view->findChildren<QWidget*>()) {
                const isle::JuiceEffect* effect = isle::JuiceEffect::find(widget);
                if (effect != nullptr && !effect->is_idle()) busy = true;
            }
            if (!busy) break;
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        QApplication::processEvents();
    }

    isle::ScreenHost host;
    isle::BistroView* view = nullptr;
};

void BM_ServiceFrame(benchmark::State& state) {
    BusyDay day;
    for (auto _ : state) {
        day.keep_waiting();
        day.view->process(FRAME);
        QApplication::processEvents();  // paints what the frame changed
    }
    state.counters["guests"] = static_cast<double>(day.view->bistro().tickets.size());
}
BENCHMARK(BM_ServiceFrame)->Unit(benchmark::kMillisecond);

void BM_ServiceFrameFullRepaint(benchmark::State& state) {
    BusyDay day;
    for (auto _ : state) {
        day.keep_waiting();
        day.view->process(FRAME);
        day.host.repaint();
    }
    state.counters["guests"] = static_cast<double>(day.view->bistro().tickets.size());
}
BENCHMARK(BM_ServiceFrameFullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return isle::bench::run_gui(argc, argv); }
