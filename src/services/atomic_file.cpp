#include "services/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace isle {

namespace {

// Beside the target, so the rename stays on one file system; hidden, and unique, so two
// writers (or a stale file of a crashed one) never share it. One generator per thread.
std::filesystem::path temp_name(const std::filesystem::path& target) {
    thread_local std::mt19937_64 bits{std::random_device{}()};
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(bits()));
    return target.parent_path() / ("." + target.filename().string() + suffix);
}

// A new file that did not exist before ("x": fail rather than open someone else's).
std::FILE* create_new(const std::filesystem::path& file) {
    return std::fopen(file.string().c_str(), "wbx");
}

}  // namespace

WriteResult write_file_atomically(const std::filesystem::path& target, std::string_view text) {
    std::filesystem::path temp;
    std::FILE* out = nullptr;
    for (int attempt = 0; attempt < 8 && out == nullptr; ++attempt) {
        temp = temp_name(target);
        errno = 0;
        out = create_new(temp);
        if (out == nullptr && errno != EEXIST) break;
    }
    if (out == nullptr) return WriteResult::CANNOT_CREATE;

    std::error_code ec;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    const bool flushed = std::fflush(out) == 0;
    const bool closed = std::fclose(out) == 0;
    if (!written || !flushed || !closed) {
        std::filesystem::remove(temp, ec);
        return WriteResult::CANNOT_WRITE;
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return WriteResult::CANNOT_REPLACE;
    }
    return WriteResult::OK;
}

}  // namespace isle
