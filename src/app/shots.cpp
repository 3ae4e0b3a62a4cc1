// island-bistro-shots [OUTDIR]: every screen, plain and in each of its named states, in every
// language and at every tour size, as PNG files, on a throwaway user directory.

#include <filesystem>
#include <iostream>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>

#include "app/bootstrap.h"
#include "app/png_file.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "app/shot_states.h"
#include "ui/juice.h"

namespace {

// The offscreen platform says this once per window; it says nothing about the pictures.
void quiet_offscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("propagateSizeHints"))) return;
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet_offscreen);
    QCoreApplication::setApplicationName(QStringLiteral("island-bistro-shots"));
    QApplication app(argc, argv);
    // Every picture shows its screen at rest, without waiting for effects to play out.
    isle::Juice::set_instant(true);

    const QString out_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    if (!QDir().mkpath(out_dir)) {
        std::cerr << "island-bistro-shots: cannot create " << out_dir.toStdString() << "\n";
        return 1;
    }
    QTemporaryDir user_dir;
    if (!user_dir.isValid()) {
        std::cerr << "island-bistro-shots: cannot create a temporary user directory\n";
        return 1;
    }

    const std::filesystem::path executable_dir =
        QCoreApplication::applicationDirPath().toStdString();
    isle::start_services(isle::find_resources(executable_dir), user_dir.path().toStdString());

    const isle::ScreenRegistry& registry = isle::ScreenRegistry::global();
    int written = 0;
    // The first failure ends the tour: on a full disk every later picture would fail too.
    for (const isle::Shot& shot : isle::ShotTour::shots(registry, isle::ShotStates::global())) {
        auto host = isle::ShotTour::stage(shot, registry);
        const QString file = QDir(out_dir).filePath(shot.file_name());
        if (host == nullptr) {
            std::cerr << "island-bistro-shots: cannot show " << shot.file_name().toStdString()
                      << "; stopped after " << written << " pictures\n";
            return 1;
        }
        QString error;
        if (!isle::save_png_atomically(host->grab().toImage(), file, &error)) {
            std::cerr << "island-bistro-shots: cannot write " << file.toStdString() << ": "
                      << error.toStdString() << "; stopped after " << written << " pictures\n";
            return 1;
        }
        ++written;
    }
    std::cout << "island-bistro-shots: " << written << " pictures in " << out_dir.toStdString()
              << "\n";
    return 0;
}
