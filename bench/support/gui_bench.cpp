/*
 * Sets up the platform, message filter, application and services in that order, lets the caller
 * register benchmarks, then runs them.
 */
#include "gui_bench.h"

#include <iostream>

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/bootstrap.h"

namespace isle::bench {

namespace {

// The offscreen platform warns about every window it cannot size; the figures matter here.
void quiet_offscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("propagateSizeHints"))) return;
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << "\n";
}

}  // namespace

int run_gui(int argc, char** argv, const std::function<void()>& after_start) {
    // Qt reads this while QApplication is constructed, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet_offscreen);
    QApplication app(argc, argv);
    QTemporaryDir user;
    start_services(ISLE_SOURCE_DIR, user.path().toStdString());
    // Calling an empty std::function would throw, hence the test; benchmarks registered here must
    // precede the run below.
    if (after_start) after_start();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace isle::bench
