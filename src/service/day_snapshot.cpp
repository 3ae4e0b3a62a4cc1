/*
 * Turns one day's counters, money and texts into a JSON object, appending the members straight
 * into the object's storage. The top-level conversion walks the record in a fixed order and hands
 * the nested parts to the sales, review and walk-out builders. Reviews name their dish by a
 * position in the sales list, so both must come from the same day. The conversions change nothing
 * in the record; only the tally of walk-outs is updated here, one guest at a time.
 */
#include "service/day_snapshot.h"

#include "rating/reviews.h"
#include "service/serve_ticket.h"

namespace isle {

namespace {

// The object's members in place: every key below is distinct, so none needs the object's search
// for an existing one.
auto& members_of(Json& object) {
    // Appending to the underlying container skips the duplicate check, so a repeated key would
    // stay in the object as a second member.
    return static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
}

}  // namespace

void LeftReasons::add(Leave why) {
    if (why == Leave::STAYED) why = Leave::DOOR;  // sent away by hand before any clock ran
    const auto at = static_cast<size_t>(why);
    // The old count is zero only at a reason's first guest, so each reason enters the order once
    // and the order array cannot overflow. PRICE, DOOR, PRICE leaves the order {4, 1} with counts
    // 2 and 1.
    if (_count[at]++ == 0) _order[_kinds++] = static_cast<uint8_t>(at);
}

Json LeftReasons::to_json() const {
    Json out = Json::object();
    auto& members = members_of(out);
    members.reserve(_kinds);
    // Walks first occurrence, not enum order: the tally above becomes {"price": 2, "door": 1}.
    // Reasons that never happened are left out.
    for (uint8_t i = 0; i < _kinds; ++i) {
        const auto why = static_cast<Leave>(_order[i]);
        members.emplace_back(ServeTicket::leave_key(why), _count[_order[i]]);
    }
    return out;
}

Json DaySnapshot::dish_sales_json(const std::vector<Sale>& sales) {
    Json out = Json::object();
    auto& members = members_of(out);
    members.reserve(sales.size());
    // Needs one line per dish; two lines for the same dish would not be summed here.
    for (const Sale& s : sales) members.emplace_back(s.dish, s.portions);
    return out;
}

Json DaySnapshot::review_log_json(const std::vector<Review>& log, const std::vector<Sale>& sales) {
    static const std::string no_dish;
    Json out = Json::array();
    auto& entries = out.get_ref<Json::array_t&>();
    entries.reserve(log.size());
    for (const Review& r : log) {
        Json entry = Json::object();
        auto& members = members_of(entry);
        members.reserve(4);
        members.emplace_back("score", r.score);
        // A place past the end of the sales gives an empty dish instead of a read out of bounds:
        // with two sales, 1 names the second dish and 2 gives "". Both branches are const strings
        // that outlive the expression, so choosing one makes no extra copy.
        members.emplace_back("dish", r.sale < sales.size() ? sales[r.sale].dish : no_dish);
        members.emplace_back("tier", Reviews::tier(r.score));
        members.emplace_back("idx", r.idx);
        entries.push_back(std::move(entry));
    }
    return out;
}

Json DaySnapshot::to_json() const {
    Json s = Json::object();
    auto& members = members_of(s);
    // The 62 members added below fit; keep this at or above their number when adding more.
    members.reserve(64);  // room for every member: growing copies them all
    // Forwarding copies the record's own fields, which must stay intact, but moves the temporary
    // objects the nested builders return.
    auto add = [&members](const char* key, auto&& value) {
        members.emplace_back(key, std::forward<decltype(value)>(value));
    };
    add("day", day);
    add("revenue", revenue);
    add("food_cost", food_cost);
    add("rent", rent);
    add("wages", wages);
    add("utilities", utilities);
    add("loan", loan);
    add("loan_outstanding", loan_outstanding);
    add("tax", tax);
    add("catering", catering);
    add("drinks", drinks);
    add("drinks_cost", drinks_cost);
    add("drinks_sold", drinks_sold);
    add("pairings", pairings);
    add("top_seller", top_seller);
    add("top_seller_count", top_seller_count);
    add("dish_sales", dish_sales_json(dish_sales));
    add("review_log", review_log_json(review_log, dish_sales));
    add("seagulls", seagulls);
    add("waste", waste);
    add("spoiled", spoiled);
    add("deposits", deposits);
    add("deposit_income", deposit_income);
    add("critics", critics);
    add("critic_stars", critic_stars);
    add("net", net);
    add("served", served);
    add("left", left);
    add("left_reasons", left_reasons.to_json());
    add("waiting", waiting);
    add("bank", bank);
    add("avg_stars", avg_stars);
    add("reviews", reviews);
    add("popularity_stars", popularity_stars);
    add("status", status);
    add("fine", fine);
    add("fine_due_day", fine_due_day);
    add("cleaning", cleaning);
    add("cleanliness", cleanliness);
    add("pests", pests);
    add("health_fine", health_fine);
    add("poisonings", poisonings);
    add("inspection_grade", inspection_grade);
    add("inspection_fine", inspection_fine);
    add("inspection_closed", inspection_closed);
    add("repairs", repairs);
    add("breakdowns", breakdowns);
    add("reservations", reservations);
    add("no_shows", no_shows);
    add("allergic", allergic);
    add("regulars", regulars);
    add("weather", weather);
    add("tide", tide);
    add("ferry", ferry);
    add("island_population", island_population);
    add("market_share", market_share);
    add("event", event);
    add("dish_of_day", dish_of_day);
    add("supplies", supplies);
    add("delivery", delivery);
    add("stock", stock);
    add("stockouts", stockouts);
    return s;
}

}  // namespace isle
