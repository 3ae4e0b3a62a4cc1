// The game: start the services, open the window on the main menu.

#include <filesystem>
#include <iostream>

#include <QApplication>
#include <QMessageBox>

#include "app/bootstrap.h"
#include "app/instance_lock.h"
#include "app/screen_host.h"
#include "services/i18n.h"
#include "ui/screen_text.h"

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("island-bistro"));
    QApplication app(argc, argv);

    const std::filesystem::path executable_dir =
        QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path resources = isle::find_resources(executable_dir);
    const std::filesystem::path user_dir = isle::user_data_dir();

    // Taken before anything reads or writes the user's files, and held until the game ends.
    const isle::InstanceLock lock(user_dir);
    if (lock.another_game()) {
        std::cerr << "island-bistro: already running on " << user_dir.string() << "\n";
        isle::I18n::global().set_system_language(&isle::os_language);
        isle::I18n::global().start(resources / "locales", user_dir);  // reads only
        QMessageBox::warning(nullptr, isle::ui_text("app.already_running_title"),
                             isle::ui_text("app.already_running"));
        return 1;
    }
    isle::start_services(resources, user_dir);
    isle::install_desktop_identity(resources);

    isle::ScreenHost host;
    host.resize(1280, 800);
    host.go_to(QStringLiteral("MainMenu"));
    host.show();
    return app.exec();
}
