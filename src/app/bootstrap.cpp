/*
 * Brings up the program's shared services and works out where its files live. The services are
 * singletons reached through global(), so the order of the calls in start_services is what readies
 * one for the next. find_resources and user_data_dir yield paths of the two kinds it takes, while
 * install_desktop_identity touches only the application's name and icon.
 */
#include "app/bootstrap.h"

#include <system_error>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QLocale>
#include <QStandardPaths>

#include "progression/day_history.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "ui/audio.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "services/resources.h"
#include "ui/ui_kit.h"
#include "ui/theme.h"

namespace isle {

void start_services(const std::filesystem::path& resources, const std::filesystem::path& user_dir) {
    set_resource_root(resources);
    // The catalogue first: the game state and audio read datasets when they start.
    GameData::global().load(resources / "data");
    // The function itself is handed over, not its result, and before start() runs.
    I18n::global().set_system_language(&os_language);
    I18n::global().start(resources / "locales", user_dir);
    UiKit::global().start();
    Audio::global().start(user_dir);
    GameState::global().reset();
    SaveManager::global().set_directory(user_dir);
    DayHistory::global().set_directory(user_dir);
    Theme::apply();
}

void install_desktop_identity(const std::filesystem::path& resources) {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DESKTOP_FILE_NAME));
    QSvgRenderer renderer(
        QString::fromStdString((resources / "assets" / "svg" / "app_icon.svg").string()));
    // An icon that is absent or unreadable leaves the window icon as it was; the desktop file name
    // is already set by then.
    if (!renderer.isValid()) return;
    // Drawn at the sizes window managers ask for, so no size is scaled from another.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(0, 0, size, size));
        // Painting ends before the pixmap is shared with the icon, since a pixmap should not be
        // copied while a painter is active on it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    QGuiApplication::setWindowIcon(icon);
}

std::filesystem::path find_resources(const std::filesystem::path& executable_dir) {
    std::vector<std::filesystem::path> candidates = {
        executable_dir / ".." / "share" / "island-bistro",
#ifdef ISLE_SOURCE_RESOURCES
        ISLE_SOURCE_RESOURCES,
#endif
#ifdef ISLE_INSTALL_RESOURCES
        ISLE_INSTALL_RESOURCES,
#endif
    };
    for (const auto& candidate : candidates) {
        std::error_code ec;
        // The error_code overload keeps a missing or unreadable candidate from throwing, so the
        // search moves on. For an executable in /usr/bin the first candidate is returned as
        // /usr/share/island-bistro.
        if (std::filesystem::is_directory(candidate / "data", ec))
            return candidate.lexically_normal();
    }
    return executable_dir;  // nothing found: every rule runs on its defaults
}

std::filesystem::path user_data_dir() {
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (location.isEmpty()) return std::filesystem::path(".");
    QDir().mkpath(location);
    return std::filesystem::path(location.toStdString());
}

std::string os_language() { return I18n::language_part(QLocale::system().name().toStdString()); }

}  // namespace isle
