/*
 * Stores the game record in a single file inside a versioned envelope and reads it back. Reading
 * runs through load_data, which checks file, envelope and data in turn before handing the record
 * to migrate. The menu summary uses the same path, so it accepts just what a real load accepts.
 */
#include "save/save_manager.h"

#include <iostream>
#include <system_error>

#include "services/atomic_file.h"
#include "services/text_file.h"

namespace isle {

SaveManager& SaveManager::global() {
    static SaveManager instance;
    return instance;
}

bool SaveManager::has_save() const {
    std::error_code ec;
    // With the error code given, a failing file system answers false instead of throwing.
    return std::filesystem::is_regular_file(path(), ec);
}

bool SaveManager::save(const Json& record) const {
    Json envelope = Json::object();
    envelope["version"] = VERSION;
    envelope["data"] = record;
    const std::string text = dump_tabbed(envelope);

    switch (write_file_atomically(path(), text)) {
        case WriteResult::OK:
            return true;
        case WriteResult::CANNOT_WRITE:
            std::cerr << "SaveManager: cannot write save\n";
            break;
        default:
            std::cerr << "SaveManager: cannot open save for writing\n";
            break;
    }
    return false;
}

// A missing and a damaged save both give an empty object; the caller cannot tell them apart.
Json SaveManager::load_data() const {
    if (!has_save()) return Json::object();
    Json envelope = parse_json(read_text(path()));
    if (!envelope.is_object()) {
        std::cerr << "SaveManager: corrupt save file\n";
        return Json::object();
    }
    int64_t version = int_of(envelope, "version", 0);
    const Json* data = member(envelope, "data");
    if (data == nullptr) return Json::object();
    if (!data->is_object()) return Json::object();
    return migrate(*data, version);
}

Json SaveManager::summary() const {
    Json record = load_data();
    // A damaged file is shown as no save, even though has_save answers true for it.
    if (record.empty()) return Json{{"has", false}};
    return Json{{"has", true},
                {"name", str_of(record, "venue_name", "")},
                {"day", int_of(record, "day", 1)},
                {"money", real_of(record, "money", 0.0)},
                {"stars", real_of(record, "popularity", 0.0) * 5.0}};
}

void SaveManager::delete_save() const {
    std::error_code ec;
    // Removing a file that does not exist is no error, and a failed removal is not reported.
    std::filesystem::remove(path(), ec);
}

Json SaveManager::migrate(Json data, int64_t version) {
    (void)version;  // version 1 is the only format so far; newer files load as they are
    return data;
}

}  // namespace isle
