#include "services/text_file.h"

#include <fstream>
#include <system_error>
#include <sstream>

namespace isle {

std::string read_text(const std::filesystem::path& file) {
    // Only plain files: opening a FIFO or a device named like a dataset would wait forever.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace isle
