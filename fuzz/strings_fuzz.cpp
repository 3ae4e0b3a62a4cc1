// A string table beside a settings file: the first two bytes give the table's length, then the
// table's text, then the text of settings.cfg. Every language chosen must still be the
// language after a restart, whatever else the settings file held.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "fuzz_support.h"
#include "services/i18n.h"

using namespace isle;

namespace {

std::filesystem::path dir(const char* what) {
    auto d = std::filesystem::temp_directory_path() /
             ("isle-fuzz-strings-" + std::to_string(getpid())) / what;
    std::filesystem::create_directories(d);
    return d;
}

void write(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const std::filesystem::path locales = dir("locales");
    static const std::filesystem::path user = dir("user");
    static const bool ready = [] {
        std::filesystem::copy_file(fuzz::source_dir() / "locales" / "en.json", locales / "en.json",
                                   std::filesystem::copy_options::overwrite_existing);
        return true;
    }();
    (void)ready;
    if (size < 2) return 0;
    const size_t table_size = std::min<size_t>(bytes[0] | (bytes[1] << 8), size - 2);
    const std::string_view text(reinterpret_cast<const char*>(bytes + 2), size - 2);
    write(locales / "xx.json", text.substr(0, table_size));
    write(user / I18n::SETTINGS_FILE, text.substr(table_size));

    I18n i18n(locales, user, [] { return std::string("de_DE.UTF-8"); });
    const Json args = {{"n", 3}, {"amount", "1,00 €"}, {"name", "{n}"}};
    for (const Json& language : i18n.available_languages()) {
        const std::string code = str_of(language, "code", "");
        i18n.set_language(code);
        (void)i18n.t("menu.new_game", args);
        (void)i18n.t("report.net", args);
        if (i18n.current_language() != code) continue;
        I18n again(locales, user);
        if (again.current_language() != code)
            fuzz::fail("chose '" + code + "', read back '" + again.current_language() + "'");
    }
    return 0;
}
