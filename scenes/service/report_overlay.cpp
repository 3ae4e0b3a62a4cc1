/*
 * Builds the day report once and then refills it for each closed day. The constructor makes one
 * label per row name, with the top three fixed in the panel and the rest in a scroll area, and
 * keeps them in a shared name-to-label map. render() reads the day's snapshot and writes through
 * that map by row name, hiding the rows left empty, so the order on screen comes from the row
 * table and not from the order of the calls. One cost table drives both the rows shown and the
 * signed amounts of money_lines(). The layout is told to measure again after each fill, because
 * the panel's height follows its visible rows.
 */
#include "scenes/service/report_overlay.h"

#include <cstdio>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "menu/dish_data.h"
#include "progression/day_history.h"
#include "progression/milestones.h"
#include "rating/reviews.h"
#include "services/i18n.h"
#include "ui/day_chart.h"
#include "ui/ui_kit.h"
#include "ui/juice.h"
#include "ui/theme.h"
#include "ui/screen_text.h"

namespace isle {

namespace {

std::string dish_name(const std::string& dish_id) {
    return I18n::global().t(DishData::name_key(dish_id));
}

// The rows below the headline, in the order the report reads: the money lines together, so
// that sales less every cost reads down to the net.
constexpr const char* BODY_ROWS[] = {
    "RWeather",   "RPopulation", "RShare",      "REvent",        "RSpecial",     "RStatus",
    "RRevenue",   "RFoodCost",   "RDrinksCost", "RRent",         "RWages",       "RUtilities",
    "RRepairs",   "RCleaning",   "RSupplies",   "RWaste",        "RLoan",        "RTax",
    "RFine",      "RHealthFine", "RInspection", "RNet",          "RBank",        "RServed",
    "RLeft",      "RLeftWhy",    "RWaiting",    "RReservations", "RRegulars",    "RAllergic",
    "RAvg",       "RReviews",    "RPop",        "RCatering",     "RDrinks",      "RDeposit",
    "RPairings",  "RSeagulls",   "RTopSeller",  "RReviewsTitle", "RReviewsText", "RCritic",
    "RMilestone", "RDelivery",   "RPoison",
};

// Every cost the day can book, with the row that shows it. A row that is not `always` shown
// appears once its amount is above zero; `count` names a member shown beside the amount.
struct CostLine {
    // Has to be a name in BODY_ROWS: _set() ignores a name it does not find, so a misspelt one
    // would drop the cost without any error.
    const char* row;
    // The snapshot member holding the amount as a positive number; money_lines() turns the sign,
    // the row shows it as it is.
    const char* member;
    const char* key;
    bool always;
    // Null for a cost with no count; otherwise the member's value goes into the text as "n" beside
    // the amount "v".
    const char* count = nullptr;
};
// Read by both money_lines() and render() under the same condition, so the two agree on which of
// these costs are shown. A new cost needs an entry here and a row in BODY_ROWS. The inspection
// fine is not in the table because its row also carries the grade.
constexpr CostLine COST_LINES[] = {
    {"RFoodCost", "food_cost", "report.food_cost", true},
    {"RDrinksCost", "drinks_cost", "report.drinks_cost", false},
    {"RRent", "rent", "report.rent", true},
    {"RWages", "wages", "report.wages", true},
    {"RUtilities", "utilities", "report.utilities", false},
    {"RRepairs", "repairs", "report.repairs", false, "breakdowns"},
    {"RCleaning", "cleaning", "report.cleaning", false},
    {"RSupplies", "supplies", "report.supplies", false},
    {"RWaste", "waste", "report.waste", false, "spoiled"},
    {"RLoan", "loan", "report.loan", false},
    {"RTax", "tax", "report.tax", false},
    {"RFine", "fine", "report.fine", false},
    {"RHealthFine", "health_fine", "report.health_fine", false},
};

// Why guests walked out, in the order the report names the reasons.
constexpr const char* LEAVE_REASONS[] = {"door", "table", "food", "price", "seagull"};

// A scroll area that asks for all of its content's height; the layout gives it less when the
// window is short, and then it scrolls.
class FitScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // QScrollArea's own hint is capped at a multiple of the font height, which would make a long
    // report scroll even in a tall window; this one asks for the whole content.
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        if (widget() == nullptr) return QSize(frame, frame);
        QSize content = widget()->sizeHint();
        // Wrapped rows are as tall as the width they really get, not as a guess.
        const int width = viewport()->width();
        // Before the first layout the viewport may have no usable width, and then the content's
        // plain hint stands until resizeEvent() asks again.
        if (width > 0 && widget()->hasHeightForWidth())
            content.setHeight(widget()->heightForWidth(width));
        return content + QSize(frame, frame);
    }

protected:
    // A new width wraps the rows differently and so changes the height wanted. Only the width is
    // compared: a change of height alone, such as the one this request itself brings about, must
    // not ask for yet another layout.
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        if (event->size().width() != event->oldSize().width()) updateGeometry();
    }
};

}  // namespace

// Creates every widget that render() later uses without checking, so all of them have to exist
// when the constructor ends. The texts stay empty until the first render().
ReportOverlay::ReportOverlay(QWidget* parent) : QWidget(parent) {
    setObjectName("ReportOverlay");
    // The panel is as tall as its rows and centred; a long report scrolls inside it.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(UiKit::PANEL_PADDING, UiKit::PANEL_PADDING, UiKit::PANEL_PADDING,
                              UiKit::PANEL_PADDING);
    auto* row = new QHBoxLayout;
    outer->addStretch(1);
    // The huge stretch gives the panel nearly all the height up to what it asks for; what is left
    // over is split evenly between the two stretches of 1, which centres it.
    outer->addLayout(row, 1000);
    outer->addStretch(1);

    auto* panel = new QFrame(this);
    panel->setObjectName("ReportPanel");
    Theme::set_role(panel, "panel");
    panel->setMaximumWidth(PANEL_WIDTH);
    // Maximum makes the height hint an upper limit: the panel can shrink in a short window but
    // does not grow past its rows.
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    row->addStretch(1);
    row->addWidget(panel, 100);
    row->addStretch(1);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(UiKit::PANEL_PADDING, UiKit::PANEL_PADDING, UiKit::PANEL_PADDING,
                               UiKit::PANEL_PADDING);
    layout->setSpacing(8);
    _add_row(panel, "RTitle", "title");
    _add_row(panel, "RDay", "subtitle");
    _add_row(panel, "RHeadline", "value");
    for (const QString& name :
         {QStringLiteral("RTitle"), QStringLiteral("RDay"), QStringLiteral("RHeadline")}) {
        // The names have to match the three _add_row() calls above, as operator[] on a missing
        // name would insert a null pointer and hand it back.
        _rows[name]->setAlignment(Qt::AlignCenter);
        layout->addWidget(_rows[name]);
    }

    _scroll = new FitScroll(panel);
    _scroll->setObjectName("ReportScroll");
    // Lets the body follow the viewport's width, so long rows wrap instead of running past the
    // edge, where no horizontal bar could reach them.
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(_scroll);
    body->setObjectName("ReportBody");
    auto* body_layout = new QVBoxLayout(body);
    body_layout->setContentsMargins(0, 8, 12, 8);
    body_layout->setSpacing(4);
    for (const char* name : BODY_ROWS) {
        // Comparing with a QLatin1String compares the characters; two plain char pointers would
        // compare addresses.
        QLabel* label = _add_row(
            body, name,
            name == QLatin1String("RReviewsTitle") ? QStringLiteral("subtitle") : QString());
        body_layout->addWidget(label);
        // The days before beside the day's money: right under the bank line.
        if (name == QLatin1String("RBank")) {
            // The only place the chart is created, and render() relies on it, so "RBank" has to
            // stay in BODY_ROWS.
            _chart = new DayChart(body, "ReportChart");
            _chart->setFixedHeight(CHART_HEIGHT);
            _chart->setFocusPolicy(Qt::NoFocus);  // the report reads no day out; Tab skips it
            _chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            body_layout->addWidget(_chart);
        }
    }
    // Takes up any spare height at the end, so the rows keep together at the top when the body is
    // taller than they need.
    body_layout->addStretch(1);
    _scroll->setWidget(body);
    layout->addWidget(_scroll, 1);

    _ok = new QPushButton(panel);
    _ok->setObjectName("BtnReportOk");
    // With autoDefault, Enter and Return click the button while it has the focus.
    _ok->setAutoDefault(true);
    UiKit::global().unify_buttons({_ok});
    layout->addWidget(_ok, 0, Qt::AlignHCenter);
    // A press only emits the signal; the overlay neither hides itself nor starts the next day.
    connect(_ok, &QPushButton::clicked, this, &ReportOverlay::confirmed);
}

// Makes a label and enters it in the map under its name; adding it to a layout is left to the
// caller. A second row of the same name would replace the first in the map. Plain text keeps a
// name containing markup characters from being read as rich text.
QLabel* ReportOverlay::_add_row(QWidget* parent, const QString& name, const QString& role) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (!role.isEmpty()) Theme::set_role(label, role);
    _rows.insert(name, label);
    return label;
}

// An empty row takes no space, so the report closes up around the lines of the day.
void ReportOverlay::_set(const QString& name, const QString& value) {
    QLabel* label = row(name);
    if (label == nullptr) return;
    label->setText(value);
    label->setVisible(!value.isEmpty());
}

// Keeps the last colour in a property of the label, so the costly style sheet is set only when the
// colour changes. On the first call the property is missing and reads as an invalid colour, which
// differs from any real one.
void ReportOverlay::_tint(const QString& name, const QColor& colour) {
    QLabel* label = row(name);
    if (label == nullptr || label->property("tint").value<QColor>() == colour) return;
    label->setProperty("tint", colour);
    label->setStyleSheet(Theme::status_text_style(colour));
}

// Every status other than "ok" and "red" gets the bankrupt colour, "error" included.
QColor ReportOverlay::status_colour(const std::string& status) {
    if (status == "ok") return Theme::good();
    if (status == "red") return Theme::warning();
    return Theme::bankrupt();
}

QColor ReportOverlay::grade_colour(const std::string& grade) {
    if (grade == "green") return Theme::good();
    if (grade == "yellow") return Theme::warning();
    return Theme::bad();
}

// Costs marked `always` are listed even at zero, the others only above it. With revenue 500,
// food_cost 120, rent 80, wages 100 and inspection_fine 50 the lines are 500, -120, -80, -100 and
// -50, which add up to 150.
std::vector<std::pair<std::string, double>> ReportOverlay::money_lines(const Json& snapshot) {
    const Json& s = as_object(&snapshot);
    std::vector<std::pair<std::string, double>> lines = {{"RRevenue", real_of(s, "revenue", 0.0)}};
    for (const CostLine& line : COST_LINES) {
        const double amount = real_of(s, line.member, 0.0);
        if (line.always || amount > 0.0) lines.emplace_back(line.row, -amount);
    }
    const double inspection_fine = real_of(s, "inspection_fine", 0.0);
    if (inspection_fine > 0.0) lines.emplace_back("RInspection", -inspection_fine);
    return lines;
}

// Quotes entries from the front of the log, so a log of five gives the first three lines. A log
// that is not an array or is empty gives an empty text, which hides the row.
QString ReportOverlay::reviews_text(const Json& review_log) {
    QStringList lines;
    if (!review_log.is_array()) return {};
    for (const Json& item : review_log) {
        if (lines.size() >= REVIEWS_SHOWN) break;
        const Json& entry = as_object(item);
        const std::string name = dish_name(str_of(entry, "dish", ""));
        const std::string key = Reviews::template_key(str_of(entry, "tier", "ok"),
                                                      static_cast<int>(int_of(entry, "idx", 0)));
        lines << QString::fromStdString(Reviews::stars(real_of(entry, "score", 0.0))) +
                     QStringLiteral("  ") + ui_text(key, {{"dish", name}});
    }
    return lines.join(QLatin1Char('\n'));
}

// Writes every row on each call, shown or emptied, so nothing of an earlier day remains. Texts are
// looked up here and not kept as keys, so a change of language shows only after another call.
void ReportOverlay::render(const Json& snapshot, const std::vector<std::string>& milestones,
                           const std::string& venue_name) {
    const Json& s = as_object(snapshot);
    // A row shown only when its condition holds; otherwise it is emptied.
    auto when = [this](const char* name, bool shown, const std::string& key,
                       const Json& args = Json::object()) {
        // Only the text lookup is skipped for a hidden row. The caller has already built `args`,
        // so those expressions also run when their member is missing.
        _set(QLatin1String(name), shown ? ui_text(key, args) : QString());
    };
    auto real = [&s](const char* key) { return real_of(s, key, 0.0); };
    auto count = [&s](const char* key) { return int_of(s, key, 0); };
    auto string = [&s](const char* key) { return str_of(s, key, ""); };

    _set("RTitle",
         venue_name.empty() ? ui_text("report.title") : QString::fromStdString(venue_name));
    when("RDay", true, "report.day", {{"n", int_of(s, "day", 1)}});
    when("RHeadline", true, "report.headline",
         {{"net", money_text(real("net"))},
          {"served", count("served")},
          {"stars", average_stars_text(real("avg_stars"), count("served"))}});

    const std::string weather = string("weather");
    // A snapshot without tide or ferry reads as high tide with the ferry running.
    when("RWeather", !weather.empty(), "report.weather",
         {{"w", I18n::global().t(weather)},
          {"tide", I18n::global().t(str_of(s, "tide", "tide.high"))},
          {"ferry", I18n::global().t(flag_of(s, "ferry", true) ? "weather.ferry_ok"
                                                               : "weather.ferry_cancelled")}});
    when("RPopulation", count("island_population") > 0, "report.population",
         {{"n", count("island_population")}});
    // The share is stored as a fraction: 0.125 is passed on as 12.5.
    when("RShare", true, "report.market_share",
         {{"pct", number_text(real("market_share") * 100.0, 1)}});
    const std::string event = string("event");
    when("REvent", !event.empty(), "report.event", {{"name", I18n::global().t(event)}});
    const std::string special = string("dish_of_day");
    when("RSpecial", !special.empty(), "bistro.special", {{"dish", dish_name(special)}});

    const std::string status = str_of(s, "status", "ok");
    when("RStatus", true,
         status == "ok"      ? "report.status_ok"
         : status == "red"   ? "report.status_red"
         : status == "error" ? "report.status_error"  // money no longer a number
                             : "report.status_bankrupt");
    // Uses the same status string as the text above, so the wording and the colour change
    // together.
    _tint("RStatus", status_colour(status));

    when("RRevenue", true, "report.revenue", {{"v", money_text(real("revenue"))}});
    for (const CostLine& line : COST_LINES) {
        Json args = {{"v", money_text(real(line.member))}};
        // "n" is added only for costs that name a count, such as repairs with its breakdowns.
        if (line.count != nullptr) args["n"] = count(line.count);
        when(line.row, line.always || real(line.member) > 0.0, line.key, args);
    }
    when("RNet", true, "report.net", {{"v", money_text(real("net"))}});
    when("RServed", true, "report.served", {{"n", count("served")}});
    when("RLeft", true, "report.left", {{"n", count("left")}});
    QStringList reasons;
    const Json& left_reasons = object_of(s, "left_reasons");
    // The text key is built from the reason, so each new entry in LEAVE_REASONS needs its own
    // "report.left_" text. Two guests lost at the door and one over price give two parts joined by
    // a comma; reasons with no guests are left out.
    for (const char* why : LEAVE_REASONS) {
        const int64_t n = int_of(left_reasons, why, 0);
        if (n > 0) reasons << ui_text(std::string("report.left_") + why, {{"n", n}});
    }
    when("RLeftWhy", !reasons.isEmpty(), "report.left_why",
         {{"list", reasons.join(QStringLiteral(", ")).toStdString()}});
    when("RWaiting", count("waiting") > 0, "report.waiting", {{"n", count("waiting")}});
    when("RReservations", true, "report.reservations",
         {{"n", count("reservations")}, {"no", count("no_shows")}});
    when("RRegulars", true, "report.regulars", {{"n", count("regulars")}});
    when("RAllergic", count("allergic") > 0, "report.allergic", {{"n", count("allergic")}});
    when("RAvg", true, "report.avg_rating",
         {{"stars", average_stars_text(real("avg_stars"), count("served"))}});
    when("RReviews", true, "report.reviews", {{"n", count("reviews")}});
    when("RPop", true, "report.popularity", {{"stars", stars_text(real("popularity_stars"))}});
    when("RBank", true, "report.bank", {{"v", money_text(real("bank"))}});
    when("RCatering", real("catering") > 0.0, "report.catering",
         {{"v", money_text(real("catering"))}});
    when("RDrinks", real("drinks") > 0.0, "report.drinks",
         {{"n", count("drinks_sold")}, {"v", money_text(real("drinks"))}});
    when("RPairings", count("pairings") > 0, "report.pairings", {{"n", count("pairings")}});
    when("RSeagulls", count("seagulls") > 0, "report.seagulls", {{"n", count("seagulls")}});
    const std::string top = string("top_seller");
    when("RTopSeller", !top.empty(), "report.top_seller",
         {{"dish", dish_name(top)}, {"n", count("top_seller_count")}});

    const Json& log = list_of(s, "review_log");
    when("RReviewsTitle", !log.empty(), "report.reviews_title");
    // Goes through _set() directly because the text is already composed; an empty log hides both
    // the title and this row.
    _set("RReviewsText", reviews_text(log));

    when("RDeposit", count("deposits") > 0, "report.deposit",
         {{"n", count("deposits")}, {"v", money_text(real("deposit_income"))}});
    when("RCritic", count("critics") > 0, "report.critic",
         {{"stars", stars_text(real("critic_stars"))}});

    QStringList names;
    for (const std::string& id : milestones) names << ui_text(Milestones::name_key(id));
    when("RMilestone", !milestones.empty(), "report.milestone",
         {{"name", names.join(QStringLiteral(", ")).toStdString()}});
    // Comes after the row has been filled and shown, so the pop plays on the new text.
    if (!milestones.empty()) Juice::pop(row("RMilestone"), MILESTONE_POP);

    const std::string delivery = string("delivery");
    // The delivery's value is the end of the text key, so each value the snapshot can hold needs a
    // text of its own.
    when("RDelivery", !delivery.empty(), "report.delivery_" + delivery);
    when("RPoison", count("poisonings") > 0, "report.poisonings", {{"n", count("poisonings")}});

    const std::string grade = string("inspection_grade");
    QString inspection;
    if (!grade.empty()) {
        inspection = ui_text("report.inspection", {{"grade", I18n::global().t("insp." + grade)}});
        // The fine joins the grade in one row, and only when it is above zero; an inspection
        // without a fine shows the grade alone.
        if (real("inspection_fine") > 0.0) {
            inspection +=
                QStringLiteral("  ·  ") +
                ui_text("report.inspection_fine", {{"v", money_text(real("inspection_fine"))}});
        }
    }
    _set("RInspection", inspection);
    // Without a grade this picks the bad colour, which is not seen because the empty row was
    // hidden just above.
    _tint("RInspection", grade_colour(grade));

    const Json days = DayHistory::global().last(CHART_DAYS);
    _chart->set_series({{"net", DayChart::Kind::BARS, Theme::good().darker(120),
                         ui_text("report.chart_net"), true, 0},
                        {"bank", DayChart::Kind::LINE, Theme::deep_teal(),
                         ui_text("report.chart_bank"), true, 0, true}});
    // Counts the days actually returned, so a history of 4 days is captioned with 4 and not with
    // CHART_DAYS.
    _chart->set_caption(ui_text("report.chart_title", {{"n", static_cast<int64_t>(days.size())}}));
    _chart->set_rows(days);
    _chart->setVisible(!days.empty());

    // Only the text differs: the press emits the same signal either way, and that signal does not
    // carry the status.
    _ok->setText(ui_text(status == "bankrupt" ? "report.new_game" : "report.next_day"));
    // Rows have appeared, gone or changed length, so the panel's layout has to ask FitScroll for
    // its height again.
    _scroll->updateGeometry();
    _scroll->verticalScrollBar()->setValue(0);  // every report reads from its first line
}

// Rebuilds the chain on each Tab, so controls hidden or disabled since the last one are passed
// over. It returns true in every case, even with nothing to focus, because false would let the
// focus move on to widgets outside the report.
bool ReportOverlay::focusNextPrevChild(bool next) {
    QList<QWidget*> chain;
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->isVisibleTo(this) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            chain << widget;
    }
    if (chain.isEmpty()) return true;
    const qsizetype at = chain.indexOf(focusWidget());
    const qsizetype n = chain.size();
    // Going back adds n - 1 instead of subtracting 1, which keeps the index from turning negative:
    // with three controls, back from 0 gives (0 + 2) % 3 = 2, the last. When no control of the
    // chain has the focus, both directions start at the first.
    const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : n - 1)) % n;
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void ReportOverlay::paintEvent(QPaintEvent*) {
    // A dimmed backdrop keeps the day behind the report in view but out of reach.
    QPainter painter(this);
    // An alpha of 150 out of 255 covers the screen behind by about 59 percent.
    painter.fillRect(rect(), QColor(0x1C, 0x2A, 0x44, 150));
}

}  // namespace isle
