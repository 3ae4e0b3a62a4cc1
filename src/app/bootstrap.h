#pragma once
// Start-up of the presentation: the six global services in order, and where their files live.

#include <filesystem>
#include <string>

namespace isle {

// Points the resource root at `resources` and starts, in this order: the data catalogue
// (resources/data), localisation (resources/locales, settings in user_dir), the UI kit, audio
// (mute file in user_dir), a fresh game state and the save manager (on user_dir). When a
// QApplication runs, the theme is installed too.
void start_services(const std::filesystem::path& resources, const std::filesystem::path& user_dir);

// The desktop entry's name ("island-bistro", the name of packaging/island-bistro.desktop), so
// task bars and docks match the window to its entry.
inline constexpr const char* DESKTOP_FILE_NAME = "island-bistro";

// Gives the running application its desktop file name and, as every window's icon, the picture
// the desktop entry installs (resources/assets/svg/app_icon.svg). Needs a QGuiApplication.
void install_desktop_identity(const std::filesystem::path& resources);

// The read-only resources for an executable in `executable_dir`: an installed game's
// <prefix>/share/island-bistro beside it, else the source tree of a build, else the configured
// install prefix. The first that holds a "data" directory wins.
std::filesystem::path find_resources(const std::filesystem::path& executable_dir);

// The per-user data directory, created when missing (needs a QCoreApplication).
std::filesystem::path user_data_dir();

// The operating system's preferred language as a lower-case code without region ("de").
std::string os_language();

}  // namespace isle
