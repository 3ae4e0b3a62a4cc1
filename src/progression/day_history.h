#pragma once
// The venue's history: one row of figures per closed day, kept in "history.json" in the per-user
// directory beside the save (its own file, so the save format stays as it is), for the charts.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

class DayHistory {
public:
    static constexpr const char* FILE_NAME = "history.json";
    static constexpr int64_t VERSION = 1;
    // Two years of days; older rows fall off the front.
    static constexpr std::size_t MAX_DAYS = 730;

    static DayHistory& global();

    DayHistory() = default;
    // Reads the history of `dir` at once.
    explicit DayHistory(std::filesystem::path dir);

    // Points the history at `dir` and reads it; a damaged file is set aside.
    void set_directory(std::filesystem::path dir);
    std::filesystem::path path() const { return _dir / FILE_NAME; }

    // ---- Rows, oldest first
    // Each row: "day", "season", "revenue", "costs" (kind → euros), "net", "bank", "stars",
    // "served", "left".
    const Json& rows() const { return _rows; }
    std::size_t size() const { return _rows.size(); }
    bool empty() const { return _rows.empty(); }
    // The last `n` rows (all when fewer), oldest first.
    Json last(std::size_t n) const;

    // ---- Changes; each writes the file at once and answers whether it was written
    // Adds the closed day of `snapshot`, played in `season_id`. A day number at or below the
    // last row's means the game went back (a new game not reset here): the later rows go.
    bool append(const Json& snapshot, const std::string& season_id);
    // A new game: no rows, and an empty file.
    bool reset();
    // Puts `rows` in place of the history as a file would bring them (cleaned, in day order,
    // capped); for staged games.
    bool replace(const Json& rows);

    // ---- Rules
    // The row a closed day's snapshot becomes, every figure bounded.
    static Json row_of(const Json& snapshot, const std::string& season_id);
    // The cost kinds a row carries, in the order the report lists them.
    static const std::vector<std::string>& cost_kinds();
    // A row read from the file made sound (every member present, typed and bounded); an empty
    // object for something that is no row at all.
    static Json clean_row(const Json& row);

private:
    void _load();
    void _take(const Json& rows);
    bool _write() const;
    void _set_aside() const;

    std::filesystem::path _dir = ".";
    Json _rows = Json::array();
};

}  // namespace isle
