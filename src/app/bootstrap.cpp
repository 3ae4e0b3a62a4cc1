#include "app/bootstrap.h"

#include <system_error>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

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
    I18n::global().set_system_language(&os_language);
    I18n::global().start(resources / "locales", user_dir);
    UiKit::global().start();
    Audio::global().start(user_dir);
    GameState::global().reset();
    SaveManager::global().set_directory(user_dir);
    Theme::apply();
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

std::string os_language() {
    return I18n::language_part(QLocale::system().name().toStdString());
}

}  // namespace isle
