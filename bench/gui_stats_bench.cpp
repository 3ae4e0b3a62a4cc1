// Drawing the history screen with two full years of days (730 rows) at the default window and
// at the widest one: one frame repainted with the cursor on a new day each time, as the arrow
// keys and the pointer move it. The target is under 8 ms a frame.
#include <benchmark/benchmark.h>

#include <iostream>

#include <QApplication>
#include <QTemporaryDir>

#include "app/bootstrap.h"
#include "app/screen_host.h"
#include "progression/day_history.h"
#include "scenes/stats/stats_view.h"

namespace {

void quiet_offscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("propagateSizeHints"))) return;
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << "\n";
}

void BM_StatsFrame(benchmark::State& state) {
    isle::DayHistory::global().replace(isle::StatsView::sample_rows(static_cast<int>(isle::DayHistory::MAX_DAYS)));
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
    int day = 0;
    for (auto _ : state) {
        view->point_at(day);
        day = (day + 37) % static_cast<int>(isle::DayHistory::MAX_DAYS);
        host.repaint();
    }
}

}  // namespace

BENCHMARK(BM_StatsFrame)->Args({1280, 800})->Args({2560, 1080})->Unit(benchmark::kMillisecond);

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
