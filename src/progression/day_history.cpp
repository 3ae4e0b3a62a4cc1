/*
 * Keeps one row of figures per day in memory and in a JSON file that is rewritten whole by append,
 * replace and reset. A new snapshot becomes a row through row_of; rows from the file or from
 * replace go through clean_row, which ends in row_of too, so the same limits hold for both. Rows
 * stay in strictly growing day order, and the oldest go once there are more than MAX_DAYS.
 */
#include "progression/day_history.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <system_error>

#include "services/atomic_file.h"
#include "services/text_file.h"

namespace isle {

namespace {

// Money beyond this is a hand-edited file, not a game; charts stay drawable.
constexpr double MONEY_LIMIT = 1e9;
constexpr int64_t COUNT_LIMIT = 1000000000;
constexpr double STARS_LIMIT = 5.0;

double bounded(double value, double low, double high) {
    // Infinity becomes 0 as well, not a limit, so the range passed in has to contain 0.
    if (!std::isfinite(value)) return 0.0;
    return std::clamp(value, low, high);
}

double money(const Json& obj, std::string_view key) {
    return bounded(real_of(obj, key, 0.0), -MONEY_LIMIT, MONEY_LIMIT);
}

int64_t count(const Json& obj, std::string_view key) {
    return std::clamp<int64_t>(int_of(obj, key, 0), 0, COUNT_LIMIT);
}

}  // namespace

DayHistory& DayHistory::global() {
    static DayHistory instance;
    return instance;
}

DayHistory::DayHistory(std::filesystem::path dir) : _dir(std::move(dir)) { _load(); }

void DayHistory::set_directory(std::filesystem::path dir) {
    _dir = std::move(dir);
    // Replaces the rows in memory with those of the new directory; nothing is written to either
    // place.
    _load();
}

const std::vector<std::string>& DayHistory::cost_kinds() {
    static const std::vector<std::string> kinds = {
        "food_cost", "drinks_cost", "rent", "wages", "utilities", "repairs",     "cleaning",
        "supplies",  "waste",       "loan", "tax",   "fine",      "health_fine", "inspection_fine",
    };
    return kinds;
}

Json DayHistory::row_of(const Json& snapshot, const std::string& season_id) {
    const Json& s = as_object(snapshot);
    Json costs = Json::object();
    // Every kind gets a member, 0 when the snapshot lacks it or has it negative, so all rows share
    // one shape.
    for (const std::string& kind : cost_kinds()) costs[kind] = std::max(0.0, money(s, kind));
    Json row = Json::object();
    row["day"] = count(s, "day");
    row["season"] = season_id;
    row["revenue"] = money(s, "revenue");
    row["costs"] = std::move(costs);
    row["net"] = money(s, "net");
    row["bank"] = money(s, "bank");
    row["stars"] = bounded(real_of(s, "popularity_stars", 0.0), 0.0, STARS_LIMIT);
    row["served"] = count(s, "served");
    row["left"] = count(s, "left");
    return row;
}

// Turns a stored row back into the flat form row_of reads and runs it through again, which drops
// unknown members and renews the limits. An empty object means the row was rejected; row_of itself
// never returns one.
Json DayHistory::clean_row(const Json& row) {
    if (!row.is_object() || !row.contains("day")) return Json::object();
    Json snapshot = row;
    // A row keeps its costs in one member and its stars under its own name.
    for (const std::string& kind : cost_kinds())
        snapshot[kind] = real_of(object_of(row, "costs"), kind, 0.0);
    snapshot["popularity_stars"] = real_of(row, "stars", 0.0);
    return row_of(snapshot, str_of(row, "season", ""));
}

Json DayHistory::last(std::size_t n) const {
    Json out = Json::array();
    // Compared before subtracting because the sizes are unsigned: with 3 rows and n = 7 the
    // difference would wrap around.
    const std::size_t from = _rows.size() > n ? _rows.size() - n : 0;
    for (std::size_t i = from; i < _rows.size(); ++i) out.push_back(_rows[i]);
    return out;
}

bool DayHistory::append(const Json& snapshot, const std::string& season_id) {
    Json row = row_of(snapshot, season_id);
    // Rows of the same or a later day give way to the new one: days 1 to 5 followed by day 3 leave
    // 1, 2, 3. The snapshot has to carry its day, since a missing one reads as 0 and would clear
    // every row.
    const int64_t day = int_of(row, "day", 0);
    while (!_rows.empty() && int_of(_rows.back(), "day", 0) >= day) _rows.erase(_rows.size() - 1);
    _rows.push_back(std::move(row));
    if (_rows.size() > MAX_DAYS)
        _rows.erase(_rows.begin(),
                    _rows.begin() + static_cast<std::ptrdiff_t>(_rows.size() - MAX_DAYS));
    // False means only that the file was not written; the rows in memory keep the change.
    return _write();
}

bool DayHistory::reset() {
    _rows = Json::array();
    return _write();
}

void DayHistory::_load() {
    _rows = Json::array();
    std::error_code ec;
    // No file is the normal start of an empty history, so it gives no warning.
    if (!std::filesystem::exists(path(), ec)) return;
    const Json file = parse_json(read_text(path()));
    const Json* days = file.is_object() ? member(file, "days") : nullptr;
    if (days == nullptr || !days->is_array()) {
        std::cerr << "DayHistory: damaged history set aside: " << path().string() << "\n";
        // Moved away now because the next write replaces the file at path().
        _set_aside();
        return;
    }
    _take(*days);
}

bool DayHistory::replace(const Json& rows) {
    // Emptied before rows is read, so rows must not refer to this history's own array.
    _rows = Json::array();
    if (rows.is_array()) _take(rows);
    return _write();
}

void DayHistory::_take(const Json& rows) {
    for (const Json& item : rows) {
        Json row = clean_row(item);
        if (row.empty()) continue;
        // Days only grow; a row out of order is dropped rather than drawn backwards.
        if (!_rows.empty() && int_of(row, "day", 0) <= int_of(_rows.back(), "day", 0)) continue;
        _rows.push_back(std::move(row));
    }
    // Trimmed after the loop, so the newest days are the ones that stay.
    if (_rows.size() > MAX_DAYS)
        _rows.erase(_rows.begin(),
                    _rows.begin() + static_cast<std::ptrdiff_t>(_rows.size() - MAX_DAYS));
}

void DayHistory::_set_aside() const {
    // The first free name, so an earlier damaged file is not lost either.
    std::error_code ec;
    for (int i = 0; i < 100; ++i) {
        auto aside = path();
        aside += i == 0 ? std::string(".damaged") : ".damaged" + std::to_string(i);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(path(), aside, ec);
        if (!ec) return;
        // A failed rename ends the search; only a taken name moves on to the next.
        break;
    }
    // Reached when the rename failed or all 100 names are taken; the damaged file is then deleted,
    // and an error in doing so is ignored.
    std::filesystem::remove(path(), ec);
}

bool DayHistory::_write() const {
    Json file = Json::object();
    file["version"] = VERSION;
    file["days"] = _rows;
    if (write_file_atomically(path(), file.dump(1, '\t')) == WriteResult::OK) return true;
    std::cerr << "DayHistory: cannot write " << path().string() << "\n";
    return false;
}

}  // namespace isle
