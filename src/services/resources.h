#pragma once
// Where the read-only game resources (data, locales, assets) live, and safe paths into them.

#include <filesystem>
#include <optional>
#include <string_view>

namespace isle {

// The resource root; the app sets it at start-up, tests point it at the source tree.
void set_resource_root(const std::filesystem::path& root);
const std::filesystem::path& resource_root();

// True for ids made of [a-z0-9_-] only: anything else (a hand-edited save) has no picture.
bool is_safe_id(std::string_view id);

// "assets/svg/<folder>/<id>.svg" relative to the root when the id is safe and the file exists.
std::optional<std::filesystem::path> svg_asset(std::string_view folder, std::string_view id);

}  // namespace isle
