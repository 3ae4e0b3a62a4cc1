// Opening a screen from the kitchen hub at 1920 x 1080: making it, setting its texts, laying it
// out and painting the first frame. One benchmark per screen of the table below; a screen the
// game does not register (yet) is skipped with a note.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

#include <QApplication>
#include <QTemporaryDir>

#include "app/bootstrap.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "save/game_state.h"

namespace {

// The offscreen platform says this once per window; it says nothing about the timings.
void quiet_offscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("propagateSizeHints"))) return;
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << "\n";
}

// The screens measured, one line each.
const char* const SCREENS[] = {
    "SupplyView",
    "BankView",
    "HotelView",
    "DecorView",
    "FormatsView",
    "MarketingView",
    "CateringView",
    "ReservationsView",
    "RivalsView",
    "MapView",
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
        host.repaint();                  // and its first frame
        state.PauseTiming();
        host.go_to("Kitchen");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet_offscreen);
    QApplication app(argc, argv);
    QTemporaryDir user;
    isle::start_services(ISLE_SOURCE_DIR, user.path().toStdString());
    for (const char* screen : SCREENS) {
        benchmark::RegisterBenchmark((std::string("BM_OpenFromHub/") + screen).c_str(),
                                     BM_OpenFromHub, screen)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
