#pragma once
// Writing a per-user file whole or not at all: the save, settings.cfg and audio.json.

#include <filesystem>
#include <string_view>

namespace isle {

// How a write ended; on anything but OK the old file is as it was.
enum class WriteResult { OK, CANNOT_CREATE, CANNOT_WRITE, CANNOT_REPLACE };

// Writes `text` into a new file with a unique name in the target's directory, flushes it and
// renames it over `target`, so a crash of the game or a full disk leaves the old content or
// the new one, never a part of either. The temporary file is removed on failure; nothing is logged.
WriteResult write_file_atomically(const std::filesystem::path& target, std::string_view text);

}  // namespace isle
