#pragma once
// The kitchen floor: which equipment placement covers which cell, with bounds and overlap.

#include <compare>
#include <map>
#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

// A cell of the floor: column 0 at the left, row 0 at the top.
struct Cell {
    int col = 0;
    int row = 0;
    auto operator<=>(const Cell&) const = default;
};

// An extent in cells: columns wide, rows high.
struct CellSize {
    int cols = 1;
    int rows = 1;
    bool operator==(const CellSize&) const = default;
};

// One placed item. A default record (empty id) stands for "no such placement".
struct Placement {
    std::string id;  // "p1", "p2", ...
    std::string equipment_id;
    Cell origin;  // top-left corner
    CellSize size;
};

class KitchenGrid {
public:
    // Asks place() for the item's footprint from the equipment data.
    static constexpr CellSize DATA_FOOTPRINT{-1, -1};

    explicit KitchenGrid(int w = 8, int h = 6) : width(w), height(h) {}

    int width = 8;
    int height = 6;

    // Queries of the floor. A size with an extent below 1 never fits.
    bool in_bounds(Cell origin, CellSize size) const;
    bool can_place(Cell origin, CellSize size) const;
    static CellSize footprint(const std::string& equipment_id);

    // Answers the new placement's id, "" when it does not fit (the grid is then unchanged).
    std::string place(const std::string& equipment_id, Cell origin, CellSize size = DATA_FOOTPRINT);
    bool remove(const std::string& pid);

    // The placement id that covers the cell, "" for a free cell.
    std::string placement_at(Cell cell) const;
    Placement get_placement(const std::string& pid) const;
    // In the order of placing.
    const std::vector<Placement>& all_placements() const { return _placements; }
    int occupied_count() const { return static_cast<int>(_occupancy.size()); }

    // Saved form: [{"equipment_id", "x", "y"}, ...] in placement order.
    Json to_saved() const;
    // Places every saved record at its column and row with its data footprint, in order;
    // a record that no longer fits is skipped.
    void place_saved(const Json& saved);

private:
    std::map<Cell, std::string> _occupancy;
    std::vector<Placement> _placements;
    int _next_id = 1;  // never reused, also after a removal
};

}  // namespace isle
