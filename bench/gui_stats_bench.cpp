// Drawing the history screen with two full years of days (730 rows) at the default window and
// at the widest one: one frame of the whole screen drawn with the cursor on a new day each time,
// as the arrow keys and the pointer move it. The target is under 8 ms a frame. The frame is
// drawn into an image of the window's size, so the platform's copy to the screen is not timed.
#include <benchmark/benchmark.h>

#include <iostream>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "app/bootstrap.h"
#include "app/screen_host.h"
#include "progression/day_history.h"
#include "scenes/stats/stats_view.h"
#include "ui/day_chart.h"

namespace {

void quiet_offscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("propagateSizeHints"))) return;
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << "\n";
}

// `fresh`: every frame draws the charts' pictures anew too, as after a resize or a language
// switch; otherwise only the cursor moves over the kept pictures.
void stats_frames(benchmark::State& state, bool fresh) {
    isle::DayHistory::global().replace(
        isle::StatsView::sample_rows(static_cast<int>(isle::DayHistory::MAX_DAYS)));
    isle::ScreenHost host;
    host.clock().stop();
    host.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    host.show();
    host.go_to("StatsView");
    QApplication::processEvents();
    auto* view = qobject_cast<isle::StatsView*>(host.current());
    if (view == nullptr) {
        state.SkipWithError("no stats screen");
        return;
    }
    QImage frame(host.size(), QImage::Format_ARGB32_Premultiplied);
    int day = 0;
    for (auto _ : state) {
        view->point_at(day);
        day = (day + 37) % static_cast<int>(isle::DayHistory::MAX_DAYS);
        if (fresh) {
            for (isle::DayChart* chart : view->charts()) chart->set_season_bands(true);
        }
        QApplication::processEvents();  // the read-out's new text lays out
        QPainter painter(&frame);
        view->render(&painter);
    }
}

void BM_StatsFrame(benchmark::State& state) { stats_frames(state, false); }
void BM_StatsFrameFresh(benchmark::State& state) { stats_frames(state, true); }

}  // namespace

BENCHMARK(BM_StatsFrame)
    ->Args({1280, 800})
    ->Args({1920, 1080})
    ->Args({2560, 1080})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatsFrameFresh)
    ->Args({1280, 800})
    ->Args({1920, 1080})
    ->Args({2560, 1080})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet_offscreen);
    QApplication app(argc, argv);
    QTemporaryDir user;
    isle::start_services(ISLE_SOURCE_DIR, user.path().toStdString());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
