/*
 * Tracks the floor in two structures: a map from covered cells to placement ids, for overlap and
 * lookup, and a list of placements in order, for saving. place() and remove() change both, and the
 * two must stay in step. The saved form holds neither ids nor sizes, so loading runs each record
 * through place() again and takes the footprint from the current equipment data.
 */
#include "kitchen/kitchen_grid.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "kitchen/equipment_data.h"

namespace isle {

bool KitchenGrid::in_bounds(Cell origin, CellSize size) const {
    if (origin.col < 0 || origin.row < 0) return false;
    if (size.cols < 1 || size.rows < 1) return false;
    // Sums in 64 bits: a footprint from the data may be as large as an int holds.
    if (int64_t{origin.col} + size.cols > width) return false;
    if (int64_t{origin.row} + size.rows > height) return false;
    return true;
}

bool KitchenGrid::can_place(Cell origin, CellSize size) const {
    if (!in_bounds(origin, size)) return false;
    // The bounds check above must come first: it keeps these sums within int and the loops within
    // the floor.
    for (int r = origin.row; r < origin.row + size.rows; ++r) {
        for (int c = origin.col; c < origin.col + size.cols; ++c) {
            if (_occupancy.contains(Cell{c, r})) return false;
        }
    }
    return true;
}

CellSize KitchenGrid::footprint(const std::string& equipment_id) {
    return EquipmentData::cells(equipment_id);
}

std::string KitchenGrid::place(const std::string& equipment_id, Cell origin, CellSize size) {
    // Resolved before the fit check, which would reject the marker for its extents of -1.
    if (size == DATA_FOOTPRINT) size = footprint(equipment_id);
    if (!can_place(origin, size)) return "";
    // A number is used up only once the item fits, so a refused attempt leaves no gap in the ids.
    std::string pid = "p" + std::to_string(_next_id++);
    for (int r = origin.row; r < origin.row + size.rows; ++r) {
        for (int c = origin.col; c < origin.col + size.cols; ++c) _occupancy[Cell{c, r}] = pid;
    }
    _placements.push_back(Placement{pid, equipment_id, origin, size});
    return pid;
}

bool KitchenGrid::remove(const std::string& pid) {
    auto it = std::find_if(_placements.begin(), _placements.end(),
                           [&](const Placement& p) { return p.id == pid; });
    if (pid.empty() || it == _placements.end()) return false;
    // The cells are freed before the record is erased, because pid may refer to the id inside that
    // very record.
    std::erase_if(_occupancy, [&](const auto& cell) { return cell.second == pid; });
    _placements.erase(it);
    return true;
}

std::string KitchenGrid::placement_at(Cell cell) const {
    auto it = _occupancy.find(cell);
    return it == _occupancy.end() ? "" : it->second;
}

Placement KitchenGrid::get_placement(const std::string& pid) const {
    for (const Placement& p : _placements) {
        if (p.id == pid) return p;
    }
    return Placement{};
}

Json KitchenGrid::to_saved() const {
    Json saved = Json::array();
    for (const Placement& p : _placements) {
        saved.push_back(
            {{"equipment_id", p.equipment_id}, {"x", p.origin.col}, {"y", p.origin.row}});
    }
    return saved;
}

void KitchenGrid::place_saved(const Json& saved) {
    if (!saved.is_array()) return;
    for (const Json& record : saved) {
        const Json& r = as_object(record);
        auto coord = [&](const char* key) {
            // A missing coordinate reads as 0. One of -5 becomes -1, which in_bounds() still
            // rejects.
            int64_t v = int_of(r, key, 0);
            // Anything beyond an int is off the floor anyway.
            return static_cast<int>(std::clamp<int64_t>(v, -1, INT_MAX));
        };
        // Items already on the floor stay and can block a record; the new ids continue from
        // _next_id.
        place(str_of(r, "equipment_id", ""), Cell{coord("x"), coord("y")});
    }
}

}  // namespace isle
