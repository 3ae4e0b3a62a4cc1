/*
 * Keeps the day's income and costs in two separate books and derives totals, net and records from
 * them. A booking by text is first matched against the known names, so it reaches the same slot as
 * a booking by enum value; other names are kept as text in lines of their own. Totals and records
 * walk a book's lines, which is why each category must have exactly one line.
 */
#include "economy/ledger.h"

namespace isle {

namespace {

// Must follow the order of Category, since an entry's index is cast to and from the enum value.
constexpr std::array<std::string_view, static_cast<size_t>(Ledger::Category::COUNT)> NAMES = {
    "sales",    "tips", "drinks",      "deposit",         "catering", "food_cost", "drinks_cost",
    "supplies", "rent", "wages",       "utilities",       "repairs",  "loan",      "waste",
    "tax",      "fine", "health_fine", "inspection_fine", "cleaning",
};

// The known category of a name, or COUNT for a name that is none.
Ledger::Category known(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<Ledger::Category>(i);
    return Ledger::Category::COUNT;
}

}  // namespace

std::string_view Ledger::name(Category category) {
    const auto at = static_cast<size_t>(category);
    return at < NAMES.size() ? NAMES[at] : std::string_view();
}

// Reached from add while the category's bit is unset. Setting the bit sends later bookings
// straight to the slot; without it each would add another line, and total would count the slot
// once per line.
void Ledger::Book::first(Category category, double amount) {
    const auto at = static_cast<size_t>(category);
    if (at >= KNOWN) return;  // COUNT names no category, so nothing is booked to it
    booked |= 1u << at;
    amounts[at] = amount;  // as booked, so a first booking of -0.0 stays one
    // The line's own amount stays 0.0 because amount_of reads a known category from its slot.
    lines.push_back({category, 0.0, {}});
}

void Ledger::Book::add(std::string_view category, double amount) {
    const Category slot = known(category);
    if (slot != Category::COUNT) return add(slot, amount);
    for (auto& line : lines) {
        // Lines of known categories have an empty name, so the category is tested too; otherwise
        // booking under an empty name would match one of them.
        if (line.category != Category::COUNT || line.name != category) continue;
        line.amount += amount;
        return;
    }
    lines.push_back({Category::COUNT, amount, std::string(category)});
}

double Ledger::Book::of(std::string_view category) const {
    const Category slot = known(category);
    if (slot != Category::COUNT) return of(slot);
    for (const auto& line : lines)
        if (line.category == Category::COUNT && line.name == category) return line.amount;
    return 0.0;
}

double Ledger::Book::amount_of(const Line& line) const {
    return line.category == Category::COUNT ? line.amount : of(line.category);
}

double Ledger::Book::total() const {
    double sum = 0.0;
    // Sales of 12 and 8 plus a tip of 3 make two lines, 20 and 3, and a total of 23.
    for (const auto& line : lines) sum += amount_of(line);
    return sum;
}

Json Ledger::Book::record() const {
    Json out = Json::object();
    for (const auto& line : lines) {
        const std::string_view key =
            line.category == Category::COUNT ? std::string_view(line.name) : name(line.category);
        // No key is written twice: a known category has one line, and a line booked by text never
        // bears a known name.
        out[std::string(key)] = amount_of(line);
    }
    return out;
}

void Ledger::Book::reset() {
    amounts.fill(0.0);
    // Bits and lines must be cleared together: a bit left set would stop first from making the
    // line, and the amount would be lost to total and record.
    booked = 0;
    lines.clear();
}

void Ledger::add_income(std::string_view category, double amount) { _income.add(category, amount); }
void Ledger::add_cost(std::string_view category, double amount) { _cost.add(category, amount); }

double Ledger::income_of(std::string_view category) const { return _income.of(category); }
double Ledger::cost_of(std::string_view category) const { return _cost.of(category); }

double Ledger::income_total() const { return _income.total(); }
double Ledger::cost_total() const { return _cost.total(); }
double Ledger::net() const { return income_total() - cost_total(); }

Json Ledger::income() const { return _income.record(); }
Json Ledger::cost() const { return _cost.record(); }

void Ledger::reset() {
    _income.reset();
    _cost.reset();
}

}  // namespace isle
