/*
 * Shows the kept days as four charts sharing one cursor, with two labels for the extremes and a
 * line of figures. The constructor takes the rows from DayHistory once and hands them to the
 * charts; retranslate() then sets texts and series and ends in _fill(). The charts' pointed
 * signal, the keys and _fill() all go through point_at(), the one place that moves the cursor and
 * rewrites the line. sample_rows() makes up days for the screenshot state, which puts them into
 * the global history.
 */
#include "scenes/stats/stats_view.h"

#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "progression/day_history.h"
#include "services/i18n.h"
#include "ui/day_chart.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"
#include "world/season.h"

namespace isle {

namespace {

// Qt reads a single & in a button's text as the mark of a shortcut letter, so it is doubled to be
// shown: "A & B" becomes "A && B". The argument is taken by value, so the caller's string stays as
// it was.
QString button_text(QString text) { return text.replace('&', QStringLiteral("&&")); }

// The index of the row with the highest (best) or lowest net; -1 without rows.
int extreme_day(const Json& rows, bool best) {
    int found = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double net = real_of(rows[i], "net", 0.0);
        // The first row is taken without a comparison, which also lets an all-negative history
        // have a best day. The comparisons are strict, so the earliest day wins a tie: nets 10,
        // 30, 30 give best 1 and worst 0.
        if (found < 0 || (best ? net > real_of(rows[static_cast<std::size_t>(found)], "net", 0.0)
                               : net < real_of(rows[static_cast<std::size_t>(found)], "net", 0.0)))
            found = static_cast<int>(i);
    }
    return found;
}

}  // namespace

StatsView::StatsView(QWidget* parent) : Screen(parent) {
    setObjectName("StatsView");
    _safe = make_safe_area("Safe");
    auto* layout = new QVBoxLayout(_safe);
    layout->setSpacing(UiKit::GRID_GUTTER / 2);

    auto* header = new QHBoxLayout;
    header->setSpacing(UiKit::GRID_GUTTER);
    _title = Theme::label(_safe, "Title", "title");
    header->addWidget(_title, 1);
    _back = Theme::button(_safe, "BtnBack");
    header->addWidget(_back, 0, Qt::AlignTop);
    UiKit::global().unify_compact({_back});
    connect(_back, &QPushButton::clicked, this, [this] { go_to("Kitchen"); });
    layout->addLayout(header);

    auto* extremes = new QHBoxLayout;
    _best = Theme::label(_safe, "StatsBest", "value");
    _worst = Theme::label(_safe, "StatsWorst", "value");
    extremes->addWidget(_best, 1);
    extremes->addWidget(_worst, 1);
    layout->addLayout(extremes);
    _readout = Theme::label(_safe, "StatsReadout", "hint");
    layout->addWidget(_readout);

    auto* grid = new QGridLayout;
    grid->setSpacing(UiKit::GRID_GUTTER / 2);
    // The order of these names fixes what each index of _charts means; set_marked() below and
    // retranslate() rely on it. Row i / 2 and column i % 2 put ChartNet top right and ChartStars
    // bottom left.
    const char* names[] = {"ChartBank", "ChartNet", "ChartStars", "ChartGuests"};
    for (int i = 0; i < 4; ++i) {
        auto* chart = new DayChart(_safe, names[i]);
        chart->set_season_bands(true);
        chart->set_backdrop(Theme::sand());  // the window's own colour
        grid->addWidget(chart, i / 2, i % 2);
        connect(chart, &DayChart::pointed, this, &StatsView::point_at);
        _charts.push_back(chart);
    }
    _charts[1]->set_marked("net");
    DayChart::draw_together(_charts);
    layout->addLayout(grid, 1);

    // The keyboard starts on the charts: the arrows walk the days at once.
    setFocusProxy(_charts[0]);
    // Taken once, so _rows, the two extreme indexes and the charts describe the same days for the
    // life of the screen. All of this must come before retranslate(), whose _fill() indexes _rows
    // and sets the cursor on the charts.
    _rows = DayHistory::global().rows();
    _best_day = extreme_day(_rows, true);
    _worst_day = extreme_day(_rows, false);
    for (DayChart* chart : _charts) chart->set_rows(_rows);
    retranslate();
}

void StatsView::retranslate() {
    _title->setText(ui_text("stats.title"));
    _back->setText(button_text(ui_text("common.back")));
    // Each series carries its own translated label, so a change of language has to set the series
    // again, not only the labels.
    _charts[0]->set_series(
        {{"bank", DayChart::Kind::LINE, Theme::deep_teal(), ui_text("stats.bank"), true, 0}});
    _charts[1]->set_series(
        {{"net", DayChart::Kind::BARS, Theme::good().darker(120), ui_text("stats.net"), true, 0}});
    _charts[2]->set_series({{"stars", DayChart::Kind::LINE, Theme::amber().darker(130),
                             ui_text("stats.stars"), false, 1}});
    _charts[3]->set_series(
        {{"served", DayChart::Kind::BARS, Theme::sea_teal(), ui_text("stats.served"), false, 0},
         {"left", DayChart::Kind::LINE, Theme::coral(), ui_text("stats.left"), false, 0}});
    for (DayChart* chart : _charts) chart->set_empty_text(ui_text("stats.empty"));
    _fill();
}

void StatsView::_fill() {
    // The texts of the extremes and the cursor's day; the charts keep their rows.
    const int best = _best_day;
    const int worst = _worst_day;
    // An index of -1 gives an empty text instead of reaching into _rows; the label is then hidden
    // below as well.
    auto line = [this](int i, const char* key) {
        if (i < 0) return QString();
        const Json& row = _rows[static_cast<std::size_t>(i)];
        return ui_text(key,
                       {{"n", int_of(row, "day", 0)}, {"v", money_text(real_of(row, "net", 0.0))}});
    };
    _best->setText(line(best, "stats.best"));
    _worst->setText(line(worst, "stats.worst"));
    _best->setVisible(best >= 0);
    _worst->setVisible(worst >= 0);
    const int at = _cursor;
    // Cleared first because point_at() returns early without rows, which leaves the cursor at -1.
    // With rows, a cursor already placed survives a change of language, and the first call starts
    // on the last row.
    _cursor = -1;
    point_at(at >= 0 ? at : static_cast<int>(_rows.size()) - 1);
}

void StatsView::point_at(int index) {
    // Without days the charts themselves say so; the read-out line has nothing to read.
    _readout->setVisible(!_rows.empty());
    if (_rows.empty()) return;
    // Clamping lets the keys pass _cursor - 1 or _cursor + 1 unchecked: on row 0, Left asks for -1
    // and stays at 0. The return above is needed, as an empty history would make the upper bound
    // -1, below the lower one.
    index = std::clamp(index, 0, static_cast<int>(_rows.size()) - 1);
    _cursor = index;
    for (DayChart* chart : _charts) chart->set_cursor(index);
    _readout->setText(readout_text(_rows[static_cast<std::size_t>(index)]));
}

QString StatsView::readout_text(const Json& row) {
    // A row without a season shows a dash, so no translation key is built from an empty name.
    const std::string season = str_of(row, "season", "");
    return ui_text(
        "stats.readout",
        {{"n", int_of(row, "day", 0)},
         {"season", season.empty() ? std::string("–") : I18n::global().t(Season::name_key(season))},
         {"net", money_text(real_of(row, "net", 0.0))},
         {"bank", money_text(real_of(row, "bank", 0.0))},
         {"stars", stars_text(real_of(row, "stars", 0.0))},
         {"served", int_of(row, "served", 0)},
         {"left", int_of(row, "left", 0)}});
}

Json StatsView::sample_rows(int days) {
    // A made-up venue that grows through its seasons, with a bad patch and a good run.
    static const char* seasons[] = {"off", "shoulder", "summer", "shoulder"};
    Json rows = Json::array();
    double bank = 500.0;
    for (int d = 1; d <= days; ++d) {
        // Thirty days to a season: days 1 to 30 are off, 31 to 60 shoulder, 61 to 90 summer, 91 to
        // 120 shoulder, and day 121 starts again at off.
        const std::string season = seasons[((d - 1) / 30) % 4];
        const double wave = std::sin(d * 0.7) * 40.0 + std::sin(d * 0.13) * 25.0;
        const double base = season == "summer" ? 90.0 : season == "shoulder" ? 30.0 : -20.0;
        const double net = base + wave;
        bank += net;
        // Day 10 has base -20 and a wave of about 50.4, so net is about 30.4 and served is 20 - 5
        // + 10.07, cut to 25. Left is then 6 - 5 + 1 = 2. The lower bound of 0 keeps both counts
        // from going negative.
        const int served = std::max(0, static_cast<int>(20 + base / 4 + wave / 5));
        Json snapshot = {{"day", d},
                         {"revenue", std::max(0.0, net + 120.0)},
                         {"food_cost", 40.0},
                         {"rent", 50.0},
                         {"wages", 30.0},
                         {"net", net},
                         {"bank", bank},
                         {"popularity_stars", std::clamp(1.5 + d * 0.01 + wave / 100.0, 0.0, 5.0)},
                         {"served", served},
                         {"left", std::max(0, 6 - served / 5 + (d % 3))}};
        rows.push_back(DayHistory::row_of(snapshot, season));
    }
    return rows;
}

void StatsView::add_shot_states(ShotStates& states) {
    // Replaces the whole global history. 150 days run through all four entries of the season list
    // and 30 days into the next round.
    states.add("StatsView", "history", {}, [] { DayHistory::global().replace(sample_rows(150)); });
}

void StatsView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            // Clicking the button keeps Escape and the mouse on the same way out, to Kitchen.
            _back->click();
            return;
        case Qt::Key_Left:
            point_at(_cursor - 1);
            return;
        case Qt::Key_Right:
            point_at(_cursor + 1);
            return;
        case Qt::Key_Home:
            point_at(0);
            return;
        case Qt::Key_End:
            point_at(static_cast<int>(_rows.size()) - 1);
            return;
        default:
            Screen::keyPressEvent(event);
    }
}

}  // namespace isle
