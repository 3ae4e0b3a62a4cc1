// Drawing the history screen with two full years of days (730 rows), one frame at a time, for
// each kind of frame on its own so a slow one shows: the first frame after the window changed
// size, the first frame after the language changed, and a frame where only the cursor moved to
// another day (as the arrow keys and the pointer move it). The target is under 8 ms a frame.
// A frame is what the window does after the change: its layouts settle and it repaints what the
// change touched into its backing store, as a player's window would.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "support/gui_bench.h"
#include "app/screen_host.h"
#include "progression/day_history.h"
#include "scenes/stats/stats_view.h"
#include "services/i18n.h"
#include "ui/day_chart.h"

namespace {

enum class Change { CURSOR, RESIZE, LANGUAGE };

void stats_frames(benchmark::State& state, Change change) {
    isle::I18n::global().set_language("en");
    isle::DayHistory::global().replace(
        isle::StatsView::sample_rows(static_cast<int>(isle::DayHistory::MAX_DAYS)));
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    isle::ScreenHost host;
    host.clock().stop();
    host.resize(width, height);
    host.show();
    host.go_to("StatsView");
    QApplication::processEvents();
    auto* view = qobject_cast<isle::StatsView*>(host.current());
    if (view == nullptr) {
        state.SkipWithError("no stats screen");
        return;
    }
    static const char* languages[] = {"de", "ru", "uk", "en"};
    int step = 0;
    for (auto _ : state) {
        ++step;
        switch (change) {
            case Change::CURSOR:
                view->point_at((step * 37) % static_cast<int>(isle::DayHistory::MAX_DAYS));
                break;
            case Change::RESIZE:
                // A window dragged a little wider or narrower each frame, never the same twice
                // in a row.
                host.resize(width - 12 * (step % 5), height - 8 * (step % 3));
                break;
            case Change::LANGUAGE:
                // Choosing a language also stores the choice on disk; that write is no part
                // of drawing, so it is left out, and the screen's new texts are set again
                // within the timing.
                state.PauseTiming();
                isle::I18n::global().set_language(languages[step % 4]);
                state.ResumeTiming();
                view->retranslate();
                break;
        }
        QApplication::processEvents();
    }
    // ISLE_BENCH_PNG=DIR keeps a picture of the screen after each run, to look at what was
    // timed.
    const QString keep = qEnvironmentVariable("ISLE_BENCH_PNG");
    if (!keep.isEmpty()) {
        QImage frame(host.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&frame);
        host.render(&painter);
        painter.end();
        static const char* kinds[] = {"cursor", "resize", "language"};
        frame.save(QStringLiteral("%1/%2_%3x%4.png")
                       .arg(keep, QLatin1String(kinds[static_cast<int>(change)]))
                       .arg(width)
                       .arg(height));
    }
    isle::I18n::global().set_language("en");
}

void BM_StatsCursorFrame(benchmark::State& state) { stats_frames(state, Change::CURSOR); }
void BM_StatsResizeFrame(benchmark::State& state) { stats_frames(state, Change::RESIZE); }
void BM_StatsLanguageFrame(benchmark::State& state) { stats_frames(state, Change::LANGUAGE); }

void sizes(benchmark::internal::Benchmark* bench) {
    bench->Args({1280, 800})
        ->Args({1920, 1080})
        ->Args({2560, 1080})
        ->Args({1080, 1920})
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_StatsCursorFrame)->Apply(sizes);
BENCHMARK(BM_StatsResizeFrame)->Apply(sizes);
BENCHMARK(BM_StatsLanguageFrame)->Apply(sizes);

int main(int argc, char** argv) { return isle::bench::run_gui(argc, argv); }
