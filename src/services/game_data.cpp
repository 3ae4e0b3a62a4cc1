/*
 * Fills one shared map from a directory's JSON files and answers lookups with pointers into it. A
 * file that cannot be read or parsed is logged and skipped, so the others still load. Loading
 * again empties the map, so pointers taken earlier must not be kept across it.
 */
#include "services/game_data.h"

#include <iostream>
#include <system_error>

#include "services/text_file.h"

namespace isle {

GameData& GameData::global() {
    static GameData instance;
    return instance;
}

void GameData::load(const std::filesystem::path& dir) {
    // Cleared before the directory is opened, so a bad path leaves an empty catalogue.
    clear();
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) {
        std::cerr << "GameData: data dir not found: " << dir.string() << "\n";
        return;
    }
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        // A failed step ends the scan but keeps what was already loaded.
        if (ec) break;
        const auto& path = it->path();
        if (path.extension() != ".json") continue;
        // Directories, FIFOs, sockets and devices are no datasets (a FIFO would block the read).
        if (!it->is_regular_file(ec)) {
            if (!it->is_directory(ec))
                std::cerr << "GameData: not a regular file: " << path.string() << "\n";
            continue;
        }

        std::string text = read_text(path);
        if (text.empty()) {
            std::cerr << "GameData: empty/unreadable: " << path.string() << "\n";
            continue;
        }
        Json value = parse_json(text);
        if (value.is_discarded() || value.is_null()) {
            std::cerr << "GameData: malformed JSON: " << path.string() << "\n";
            continue;
        }
        // The key drops the extension: components.json is found as "components".
        _datasets[path.stem().string()] = std::move(value);
    }
}

Json* GameData::get_dataset(std::string_view name) {
    // The transparent hash finds a string_view without building a string.
    auto it = _datasets.find(name);
    return it == _datasets.end() ? nullptr : &it->second;
}

Json* GameData::get_entry(std::string_view dataset, std::string_view id) {
    Json* data = get_dataset(dataset);
    if (data == nullptr || !data->is_object()) return nullptr;
    auto it = data->find(id);
    return it == data->end() ? nullptr : &*it;
}

const Json& dataset_object(std::string_view name) {
    return as_object(GameData::global().get_dataset(name));
}

}  // namespace isle
