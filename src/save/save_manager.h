#pragma once
// The one save slot: "savegame.json" in the per-user directory, {"version": 1, "data": record}.

#include <filesystem>

#include "services/json.h"

namespace isle {

class SaveManager {
public:
    static constexpr int64_t VERSION = 1;
    static constexpr const char* FILE_NAME = "savegame.json";

    static SaveManager& global();

    SaveManager() = default;
    explicit SaveManager(std::filesystem::path dir) : _dir(std::move(dir)) {}

    void set_directory(std::filesystem::path dir) { _dir = std::move(dir); }
    std::filesystem::path path() const { return _dir / FILE_NAME; }

    bool has_save() const;
    // Writes beside the save and renames over it, so a failed write keeps the old save.
    bool save(const Json& record) const;
    // The stored record after migration, or an empty object.
    Json load_data() const;
    // {"has": false} or {"has": true, "name", "day", "money", "stars"} for the main menu.
    Json summary() const;
    void delete_save() const;

    // Converts a record of an older format; every known version loads unchanged.
    static Json migrate(Json data, int64_t version);

private:
    std::filesystem::path _dir = ".";
};

}  // namespace isle
