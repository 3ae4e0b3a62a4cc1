#pragma once
// Reading a whole file as text, for the loaders of datasets, string tables, settings and saves.

#include <filesystem>
#include <string>

namespace isle {

// The file's bytes; "" for a file that is missing, cannot be read or is no regular file.
std::string read_text(const std::filesystem::path& file);

}  // namespace isle
