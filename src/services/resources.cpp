/*
 * Holds one process-wide resource root and answers an asset's path only when its folder and id
 * pass a strict character check and the file exists under that root.
 */
#include "services/resources.h"

#include <string>
#include <system_error>

namespace isle {

namespace {
std::filesystem::path& root_storage() {
    static std::filesystem::path root = ".";
    return root;
}
}  // namespace

void set_resource_root(const std::filesystem::path& root) { root_storage() = root; }

const std::filesystem::path& resource_root() { return root_storage(); }

bool is_safe_id(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id) {
        // Dots and slashes fail, so an id like "../x" cannot lead out of its folder.
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::filesystem::path> svg_asset(std::string_view folder, std::string_view id) {
    if (!is_safe_id(id) || !is_safe_id(folder)) return std::nullopt;
    std::filesystem::path relative =
        std::filesystem::path("assets") / "svg" / std::string(folder) / (std::string(id) + ".svg");
    std::error_code ec;
    // With the error code, a failed lookup counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(resource_root() / relative, ec)) return std::nullopt;
    return relative;
}

}  // namespace isle
