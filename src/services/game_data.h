#pragma once
// The catalogue of datasets: every JSON file of the data directory, held under its base name.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "services/json.h"

namespace isle {

class GameData {
public:
    static GameData& global();

    // Replaces the catalogue with the files of `dir`; problems are logged, never fatal.
    void load(const std::filesystem::path& dir);

    // The held value itself (callers may read it freely), nullptr when nothing of that name.
    Json* get_dataset(std::string_view name);
    // Member `id` of an object dataset; nullptr for a missing dataset, member or a non-object.
    Json* get_entry(std::string_view dataset, std::string_view id);

    // Holds `value` as the dataset `name`, replacing one of that name, as a new catalogue
    // (tests and the fuzzers swap one dataset without reading a directory).
    void put(const std::string& name, Json value) { _datasets[name] = std::move(value); }

    size_t size() const { return _datasets.size(); }
    void clear() { _datasets.clear(); }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Json, NameHash, std::equal_to<>> _datasets;
};

// The named dataset when it is a JSON object, an empty object otherwise: every rule's config().
const Json& dataset_object(std::string_view name);

}  // namespace isle
