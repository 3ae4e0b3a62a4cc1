// The game: start the services, open the window on the main menu.

#include <filesystem>

#include <QApplication>

#include "app/bootstrap.h"
#include "app/screen_host.h"

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("island-bistro"));
    QApplication app(argc, argv);

    const std::filesystem::path executable_dir =
        QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path resources = isle::find_resources(executable_dir);
    isle::start_services(resources, isle::user_data_dir());
    isle::install_desktop_identity(resources);

    isle::ScreenHost host;
    host.resize(1280, 800);
    host.go_to(QStringLiteral("MainMenu"));
    host.show();
    return app.exec();
}
