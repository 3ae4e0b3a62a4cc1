/*
 * Checks the speed switch, the kept day history, the charts drawn from it and the statistics
 * screen by driving widgets and reading back their state, text and pixels. The speed tests
 * register two small probe screens and mostly advance the host's clock by hand, so that time
 * passes as the test dictates. The history tests put rows into the global DayHistory and look for
 * them in a second reader, the report's chart or the statistics screen. Services and language are
 * global too, so the fixture sets them up on a temporary directory before each test.
 */
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/screen.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "gui_support.h"
#include "progression/day_history.h"
#include "save/game_state.h"
#include "scenes/service/report_overlay.h"
#include "scenes/stats/stats_view.h"
#include "service/bistro.h"
#include "service/serve_ticket.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "services/text_file.h"
#include "support/game_fixture.h"
#include "ui/day_chart.h"
#include "ui/screen_text.h"
#include "ui/speed_control.h"
#include "ui/theme.h"
#include "world/offline_sim.h"

namespace isle {

namespace {

// A screen with the speed switch whose frames run one guest's patience, as a service does.
class SpeedProbe : public Screen {
public:
    explicit SpeedProbe(QWidget* parent) : Screen(parent), ticket(nullptr, 6.0) {
        setObjectName("SpeedProbe");
        speed = new SpeedControl(this, this);
        // This connection carries a click on the switch to the frame clock. Without it the switch
        // would show a new factor while process() went on receiving unscaled time.
        connect(speed, &SpeedControl::factor_changed, this, &Screen::set_time_scale);
        // Gives the Space test a button whose activation is easy to see: pressing it would change
        // the current screen to "Other".
        auto* next = new QPushButton(this);
        next->setObjectName("BtnNext");
        connect(next, &QPushButton::clicked, this, [this] { go_to("Other"); });
    }
    void process(double dt) override { ticket.tick(dt); }
    bool wants_frames() const override { return true; }

    // Null until the constructor body runs. The probe is its Qt parent and deletes it.
    SpeedControl* speed = nullptr;
    // The first speed test takes 0.5 + 1.0 + 2.0 = 3.5 seconds from one ticket, so it must start
    // with more than that for the last step to be measured in full.
    ServeTicket ticket;
};

// Has no speed switch and adds up the time it is given, so a scale left behind by the screen
// before it would show in `seconds`.
class PlainProbe : public Screen {
public:
    explicit PlainProbe(QWidget* parent) : Screen(parent) { setObjectName("PlainProbe"); }
    void process(double dt) override { seconds += dt; }
    bool wants_frames() const override { return true; }
    double seconds = 0.0;
};

// The host is given only the address of a registry and looks screens up in it on each go_to, so
// callers keep the result in a local declared before the host and thus destroyed after it.
ScreenRegistry speed_registry() {
    ScreenRegistry registry;
    registry.add("Probe", [](QWidget* p) -> Screen* { return new SpeedProbe(p); });
    registry.add("Other", [](QWidget* p) -> Screen* { return new PlainProbe(p); });
    return registry;
}

// Patience the probe's guest loses over `frames` frames of `dt` real seconds each.
double patience_lost(ScreenHost& host, int frames, double dt) {
    // The cast is unchecked, so "Probe" must be the current screen. `dt` goes in before scaling: 5
    // frames of 0.1 s at 2× cost the guest 1.0 s of patience.
    auto* probe = static_cast<SpeedProbe*>(host.current());
    const double before = probe->ticket.patience_left;
    for (int i = 0; i < frames; ++i) host.clock().advance(dt);
    return before - probe->ticket.patience_left;
}

// The largest difference of one colour channel between two colours.
int channel_gap(const QColor& seen, const QColor& expected) {
    // With (32, 96, 192) expected and (40, 90, 192) seen, the gaps are 8, 6 and 0, and the result
    // is 8.
    return std::max({std::abs(seen.red() - expected.red()),
                     std::abs(seen.green() - expected.green()),
                     std::abs(seen.blue() - expected.blue())});
}

// The history screen open in `host` at 1280 × 800.
StatsView* open_stats(ScreenHost& host) {
    // The size is fixed before the screen opens so that layouts are the same in each run. The cast
    // gives null if another screen came up, which is why callers assert on the result before using
    // it.
    host.resize(1280, 800);
    host.show();
    host.go_to("StatsView");
    return qobject_cast<StatsView*>(host.current());
}

// Only the day number, net and bank vary; the other members are constants that no chart test
// compares. The season is left out because append() takes it as a separate argument.
Json day(int64_t n, double net, double bank) {
    return Json{{"day", n},     {"net", net}, {"bank", bank},           {"revenue", 100.0},
                {"served", 10}, {"left", 1},  {"popularity_stars", 2.0}};
}

}  // namespace

// GoogleTest builds a new fixture object for each test, so each one gets its own empty user
// directory and cannot see history saved by another.
class StatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The application object has to exist before any widget is made, so this comes first.
        test::qt_app();
        start_services(test::source_dir(), user.path());
        // Some tests here switch the global language to German. Setting it again keeps the texts
        // expected by the next test independent of the order they run in.
        I18n::global().set_language("en");
    }
    void TearDown() override { GameData::global().clear(); }

    test::TempDir user;
};

// ---- Speed

TEST_F(StatsTest, DoubleSpeedRunsPatienceTwiceAsFastAndPauseStopsIt) {
    // Five frames of 0.1 s cost 0.5 s at 1×, 1.0 s at 2× and 2.0 s at 4×. The faster runs are
    // compared with the measured normal run, so they test the ratio and not just the amount.
    const ScreenRegistry registry = speed_registry();
    ScreenHost host(nullptr, &registry);
    host.show();
    host.go_to("Probe");
    host.clock().stop();  // the test runs the frames itself
    auto* probe = static_cast<SpeedProbe*>(host.current());
    ASSERT_DOUBLE_EQ(probe->speed->factor(), 1.0);

    const double normal = patience_lost(host, 5, 0.1);
    EXPECT_NEAR(normal, 0.5, 1e-9);  // 1× is real time
    probe->speed->button(2.0)->click();
    EXPECT_NEAR(patience_lost(host, 5, 0.1), 2.0 * normal, 1e-9);
    probe->speed->button(4.0)->click();
    EXPECT_NEAR(patience_lost(host, 5, 0.1), 4.0 * normal, 1e-9);

    probe->speed->button(0.0)->click();
    // Frames still arrive during a pause, but with a scale of 0 each one passes on no time. The
    // loss is therefore exactly zero, not merely small.
    EXPECT_TRUE(probe->speed->paused());
    EXPECT_DOUBLE_EQ(patience_lost(host, 5, 0.1), 0.0);
    // Space goes on at the speed chosen before the pause.
    probe->speed->toggle_pause();
    EXPECT_DOUBLE_EQ(probe->speed->factor(), 4.0);
    EXPECT_TRUE(probe->speed->button(4.0)->isChecked());
    EXPECT_FALSE(probe->speed->button(0.0)->isChecked());
}

TEST_F(StatsTest, SpacePausesFromAnywhereOnTheScreenAndGoesOn) {
    const ScreenRegistry registry = speed_registry();
    ScreenHost host(nullptr, &registry);
    host.show();
    host.go_to("Probe");
    auto* probe = static_cast<SpeedProbe*>(host.current());
    QWidget* next = probe->findChild<QPushButton*>("BtnNext");
    auto space = [](QWidget* target) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // A Qt push button clicks when Space is released, not when it goes down, so a press
            // alone would not show whether the button still reacts. sendEvent delivers at once and
            // does not take ownership, so the event can live on the stack.
            QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QApplication::sendEvent(target, &key);
        }
    };
    space(next);
    EXPECT_TRUE(probe->speed->paused());
    EXPECT_EQ(host.current_name(), "Probe");  // the focused button was not pressed
    // Had the 2× button taken this Space as a click, the factor would be 2.0. A result of 1.0
    // shows that the key resumed the earlier speed instead.
    space(probe->speed->button(2.0));
    EXPECT_DOUBLE_EQ(probe->speed->factor(), 1.0);

    // A window of its own is outside the screen: its Space is its own.
    QPushButton elsewhere;
    elsewhere.show();
    // If the pause key were caught for the whole application, this Space would pause the probe
    // again and the factor would leave 1.0.
    space(&elsewhere);
    EXPECT_DOUBLE_EQ(probe->speed->factor(), 1.0);
}

TEST_F(StatsTest, TheNextScreenStartsInRealTimeAndOddFactorsAreBounded) {
    const ScreenRegistry registry = speed_registry();
    ScreenHost host(nullptr, &registry);
    host.show();
    host.go_to("Probe");
    host.clock().stop();
    // Leaves the first screen while paused, the worst state to pass on: a scale of 0 would freeze
    // the next screen, which has no switch to undo it.
    static_cast<SpeedProbe*>(host.current())->speed->button(0.0)->click();
    EXPECT_DOUBLE_EQ(host.clock().scale(), 0.0);
    host.go_to("Other");
    EXPECT_DOUBLE_EQ(host.clock().scale(), 1.0);
    // Stopped again after the change of screen, so that the 0.25 s advanced below is all the time
    // the probe counts.
    host.clock().stop();
    auto* other = static_cast<PlainProbe*>(host.current());
    host.clock().advance(0.25);
    EXPECT_DOUBLE_EQ(other->seconds, 0.25);

    // Pairs of the scale asked for and the scale held: not-a-number falls back to real time, a
    // negative value becomes a standstill, a huge one is cut to the maximum and an ordinary one is
    // kept.
    const std::pair<double, double> cases[] = {
        {NAN, 1.0}, {-3.0, 0.0}, {1e9, FrameClock::MAX_SCALE}, {2.0, 2.0}};
    for (const auto& [asked, held] : cases) {
        host.clock().set_scale(asked);
        EXPECT_DOUBLE_EQ(host.clock().scale(), held) << asked;
    }
    // The last case left the scale at 2.0. With it back at 1.0, a zero sum can only mean that the
    // odd time steps were dropped: one NaN added to `seconds` would make it NaN for good, and -1.0
    // would run it backwards.
    host.clock().set_scale(1.0);
    other->seconds = 0.0;
    host.clock().advance(NAN);
    host.clock().advance(-1.0);
    EXPECT_DOUBLE_EQ(other->seconds, 0.0);
}

// ---- History on disk

TEST_F(StatsTest, FiveClosedDaysAreFiveRowsEqualToTheirReports) {
    Bistro venue;
    std::vector<Json> reports;
    for (int i = 0; i < 5; ++i) {
        // All five days run on the same venue, so each starts from the state the one before it
        // left behind.
        Json snapshot = OfflineSim::run_day(venue, venue.rng).to_json();
        DayHistory::global().append(snapshot, venue.season_id);
        reports.push_back(snapshot);
    }
    // A second history object on the same directory has to load the rows from disk, so the
    // comparison covers saving and loading and not just the rows held in memory.
    const DayHistory reread(user.path());
    ASSERT_EQ(reread.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const Json& row = reread.rows()[i];
        const Json& report = reports[i];
        EXPECT_EQ(row["day"], report["day"]);
        EXPECT_NEAR(row["net"].get<double>(), report["net"].get<double>(), 1e-9);
        EXPECT_NEAR(row["bank"].get<double>(), report["bank"].get<double>(), 1e-9);
        EXPECT_NEAR(row["revenue"].get<double>(), report["revenue"].get<double>(), 1e-9);
        EXPECT_EQ(row["served"], report["served"]);
        EXPECT_EQ(row["left"], report["left"]);
        // The row nests the rent under "costs", while the report has it at the top level.
        EXPECT_NEAR(row["costs"]["rent"].get<double>(), report["rent"].get<double>(), 1e-9);
        // The season is not compared with the report: it reaches the row through the second
        // argument of append().
        EXPECT_EQ(row["season"], venue.season_id);
    }
}

TEST_F(StatsTest, ADamagedHistoryIsSetAsideAtStartUp) {
    // The text breaks off inside an array, as a half-written file would, so it cannot be parsed as
    // JSON.
    user.write("history.json", "{\"days\": [1, 2");
    // SetUp has already started the services on an empty directory. This second start is the one
    // that meets the damaged file.
    start_services(test::source_dir(), user.path());
    EXPECT_TRUE(DayHistory::global().empty());
    // The original bytes must survive under the new name, so that the player's data is not lost
    // when an empty history takes its place.
    EXPECT_EQ(read_text(user.path() / "history.json.damaged"), "{\"days\": [1, 2");
}

// ---- Charts

TEST_F(StatsTest, TheReportsBarsMatchTheLastThirtyRows) {
    // Even days gain and odd days lose, and the amount equals the day number: day 6 nets 6, day 35
    // nets -35. This makes the side and height of each bar predictable from its number.
    for (int n = 1; n <= 35; ++n)
        DayHistory::global().append(day(n, (n % 2 == 0 ? 1.0 : -1.0) * n, 100.0 + n), "summer");
    ReportOverlay report;
    report.resize(1280, 800);
    report.show();
    report.render(day(35, -35.0, 135.0), {}, "Test");
    DayChart* chart = report.chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    // Of 35 days the oldest five drop out, which leaves days 6 to 35.
    ASSERT_EQ(chart->size(), 30);
    EXPECT_EQ(chart->rows().front()["day"], 6);

    const std::vector<QRectF> bars = chart->bar_rects(0);
    ASSERT_EQ(bars.size(), 30u);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Bar 0 is day 6, a gain, so its bottom edge is the zero line the others are measured
        // against. The last bar is day 35, a loss: it hangs from that line and is 35/6, about
        // 5.83, times as tall.
        const int n = static_cast<int>(i) + 6;
        SCOPED_TRACE(n);
        EXPECT_GT(bars[i].height(), 0.0);
        // Gains rise from the zero line and losses hang from it.
        const double zero = n % 2 == 0 ? bars[i].bottom() : bars[i].top();
        EXPECT_NEAR(zero, bars[0].bottom(), 1e-6);
        // Heights follow the amounts: day n's bar is n/6 times day 6's.
        EXPECT_NEAR(bars[i].height() / bars[0].height(), n / 6.0, 1e-6);
        if (i > 0) {
            EXPECT_GT(bars[i].left(), bars[i - 1].left());
        }
    }

    // With no kept days there is nothing to chart.
    DayHistory::global().reset();
    // The same overlay is rendered a second time, so the chart has to be hidden again and not
    // merely left out when the overlay is built.
    report.render(day(1, 5.0, 505.0), {}, "Test");
    EXPECT_FALSE(chart->isVisible());
}

TEST_F(StatsTest, ManyDaysInANarrowChartStillDrawTheBestAndWorstDay) {
    // Several days to a pixel column: a single day's spike and a single day's dip must still
    // reach their heights among the neighbours sharing their column, as bars and as a line.
    constexpr int DAYS = 3000;
    const auto rows_with = [](int best, int worst) {
        Json rows = Json::array();
        for (int i = 0; i < DAYS; ++i) {
            // The ordinary days swing between 20 and -10, far from the two extremes of 500 and
            // -300, so a column that showed an ordinary day instead would miss the sampled pixel.
            const double net = i == best ? 500.0 : i == worst ? -300.0 : (i % 2 ? 20.0 : -10.0);
            rows.push_back(
                Json{{"day", i + 1}, {"net", net}, {"season", i < 1500 ? "summer" : "off"}});
        }
        return rows;
    };
    const QColor colour(0x20, 0x60, 0xC0);
    const std::pair<DayChart::Kind, QColor> kinds[] = {{DayChart::Kind::BARS, Theme::bad()},
                                                       {DayChart::Kind::LINE, colour}};
    for (const auto& [kind, loss_colour] : kinds) {
        SCOPED_TRACE(kind == DayChart::Kind::BARS ? "bars" : "line");
        DayChart chart(nullptr, "Probe");
        chart.resize(420, 240);
        chart.set_season_bands(true);
        chart.set_series({{"net", kind, colour, QStringLiteral("Net"), true, 0}});
        // The extremes go where neither is the first or last day of its column (the plot's
        // size depends only on the range of values, the same wherever they lie).
        chart.set_rows(rows_with(1000, 2000));
        // A 420-pixel chart leaves a day at most 420 / 3000 = 0.14 pixels, so seven or more days
        // share each column.
        const double slot = chart.plot_rect().width() / DAYS;
        ASSERT_LT(slot, 0.25);
        // Moves on to the next day whose centre falls between 0.3 and 0.7 of a pixel column. The
        // search ends because that window is 0.4 wide and each step is below 0.25, so no step can
        // jump over it; the assertion above guarantees this.
        const auto inside_a_column = [slot](int i) {
            while (std::fmod((i + 0.5) * slot, 1.0) < 0.3 || std::fmod((i + 0.5) * slot, 1.0) > 0.7)
                ++i;
            return i;
        };
        const int best = inside_a_column(1000);
        const int worst = inside_a_column(2000);
        chart.set_rows(rows_with(best, worst));
        const QImage picture = chart.grab().toImage();
        // The bar rectangles also serve the line chart: they tell where a day's value lies,
        // whatever kind is drawn there.
        const std::vector<QRectF> bars = chart.bar_rects(0);
        // Each sample is taken one pixel inside the tip: below the top for the gain, above the
        // bottom for the loss. Loss bars have a colour of their own, while a line keeps one colour
        // throughout.
        const std::tuple<int, double, QColor> ends[] = {
            {best, bars[best].top() + 1.0, colour},
            {worst, bars[worst].bottom() - 1.0, loss_colour}};
        for (const auto& [i, y, expected] : ends) {
            SCOPED_TRACE(i);
            const QColor seen =
                picture.pixelColor(static_cast<int>(bars[i].center().x()), static_cast<int>(y));
            // The tolerance of 48 of 255 on each channel accepts a pixel blended with its
            // surroundings, but not a plain background.
            EXPECT_LE(channel_gap(seen, expected), 48)
                << seen.name().toStdString() << " for " << expected.name().toStdString();
        }
    }
}

TEST_F(StatsTest, ALineOfASingleDayShowsAsADot) {
    // The first report has one day: its bank has no second point to draw a line to.
    DayChart chart(nullptr, "Probe");
    chart.resize(420, 240);
    const QColor colour(0x20, 0x60, 0xC0);
    chart.set_series({{"bank", DayChart::Kind::LINE, colour, QStringLiteral("Bank"), true, 0}});
    chart.set_rows(Json::array({Json{{"day", 1}, {"bank", 327.0}}}));
    const QRectF plot = chart.plot_rect();
    // The value sits 327 / 400 = 0.8175 of the plot's height above its bottom edge. If the axis
    // came to round its maximum differently, this number would have to follow.
    const double top = plot.bottom() - plot.height() * 327.0 / 400.0;  // the scale runs to 400
    // One day fills the whole width, so its point lies in the middle of the plot.
    const QColor seen = chart.grab().toImage().pixelColor(static_cast<int>(plot.center().x()),
                                                          static_cast<int>(top));
    EXPECT_LE(channel_gap(seen, colour), 48) << seen.name().toStdString();
}

TEST_F(StatsTest, AxisLabelsNeverRepeatForSmallCountsOrSums) {
    // Labels written without decimals need steps of at least one: a day with one guest served
    // once read "0, 1, 1".
    struct Case {
        const char* member;
        bool money;
        int decimals;
        double value;
    };
    // Each case has a largest value small enough for rounding to matter, apart from 37, which
    // stands for an ordinary day. With one decimal, a value of 0.2 allows steps no finer than 0.1.
    const Case cases[] = {{"served", false, 0, 1.0},
                          {"net", true, 0, 2.0},
                          {"stars", false, 1, 0.2},
                          {"served", false, 0, 37.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + std::to_string(c.value));
        DayChart chart(nullptr, "Probe");
        chart.resize(420, 240);
        chart.set_series({{c.member, DayChart::Kind::BARS, Theme::sea_teal(), QStringLiteral("x"),
                           c.money, c.decimals}});
        chart.set_rows(Json::array({Json{{"day", 1}, {c.member, c.value}}}));
        const std::vector<QString> labels = chart.axis_labels();
        // With fewer than two labels the loop below would compare nothing and pass.
        ASSERT_GE(labels.size(), 2u);
        for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_NE(labels[i], labels[i - 1]);
    }
}

TEST_F(StatsTest, TheStatsScreenReadsOutTheDayUnderTheCursor) {
    DayHistory::global().replace(StatsView::sample_rows(60));
    // No registry is passed here, so the host opens the game's own screens by name.
    ScreenHost host;
    StatsView* view = open_stats(host);
    ASSERT_NE(view, nullptr);
    for (DayChart* chart : view->charts()) EXPECT_EQ(chart->size(), 60);
    auto* readout = view->findChild<QLabel*>("StatsReadout");
    const Json& rows = DayHistory::global().rows();
    EXPECT_EQ(view->cursor(), 59);  // it opens on the latest day
    EXPECT_EQ(readout->text(), StatsView::readout_text(rows[59]));

    // The arrows walk the days on whichever chart has the focus, and every chart follows.
    DayChart* net = view->charts()[1];
    // The keys go to one chart, not to the view, so the checks that follow show that the chart
    // passes its cursor on to the view and the view to the other charts.
    net->setFocus();
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(net, &left);
    QApplication::sendEvent(net, &left);
    EXPECT_EQ(view->cursor(), 57);
    for (DayChart* chart : view->charts()) EXPECT_EQ(chart->cursor(), 57);
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QApplication::sendEvent(net, &home);
    EXPECT_EQ(view->cursor(), 0);
    EXPECT_EQ(readout->text(), StatsView::readout_text(rows[0]));
    // Comparing with readout_text alone would still pass if that function left the net out, so the
    // amount is looked for separately.
    EXPECT_TRUE(
        readout->text().contains(QString::fromStdString(money_text(rows[0]["net"].get<double>()))));

    // The pointer reads out the day under it.
    const QRectF plot = net->plot_rect();
    // Each of the 60 days takes 1/60 of the width, and day index 10 spans 10/60 to 11/60. Aiming
    // at 10.5/60 hits its middle, clear of rounding at the edges.
    const double x = plot.left() + plot.width() * (10.5 / 60.0);
    QMouseEvent move(QEvent::MouseMove, QPointF(x, plot.center().y()),
                     net->mapToGlobal(QPointF(x, plot.center().y())), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(net, &move);
    EXPECT_EQ(view->cursor(), 10);

    // Best and worst days by the day's net.
    int best = 0;
    int worst = 0;
    // The strict comparisons keep the earlier day when two are equal.
    for (int i = 1; i < 60; ++i) {
        if (rows[i]["net"].get<double>() > rows[best]["net"].get<double>()) best = i;
        if (rows[i]["net"].get<double>() < rows[worst]["net"].get<double>()) worst = i;
    }
    // The label names the day by its stored number, not by its index in the rows.
    EXPECT_EQ(view->findChild<QLabel*>("StatsBest")->text(),
              ui_text("stats.best", {{"n", rows[best]["day"]},
                                     {"v", money_text(rows[best]["net"].get<double>())}}));
    EXPECT_EQ(view->findChild<QLabel*>("StatsWorst")->text(),
              ui_text("stats.worst", {{"n", rows[worst]["day"]},
                                      {"v", money_text(rows[worst]["net"].get<double>())}}));
}

TEST_F(StatsTest, ChartsDrawnTogetherLookAsEachDrawnAlone) {
    // The four charts draw their pictures at once on several threads after a new size or
    // language; each must come out as it does drawn on its own in the window's thread.
    DayHistory::global().replace(StatsView::sample_rows(400));
    ScreenHost host;
    StatsView* view = open_stats(host);
    ASSERT_NE(view, nullptr);
    // Language and size both change before the events are processed, so the pictures compared
    // below belong to the final state.
    I18n::global().set_language("de");
    view->retranslate();
    host.resize(1300, 820);
    QApplication::processEvents();
    // All the pictures are taken before the second loop starts, because draw_together replaces
    // what a chart has drawn.
    std::vector<QImage> together;
    for (DayChart* chart : view->charts()) together.push_back(chart->grab().toImage());
    for (std::size_t i = 0; i < view->charts().size(); ++i) {
        DayChart* chart = view->charts()[i];
        SCOPED_TRACE(chart->objectName().toStdString());
        DayChart::draw_together({chart});  // a group of one: drawn here, alone
        EXPECT_EQ(chart->grab().toImage(), together[i]);
    }
}

TEST_F(StatsTest, AnEmptyHistorySaysSoInTheCurrentLanguage) {
    // History and language are set before the screen opens, so it is built empty and in German
    // from the start.
    DayHistory::global().reset();
    I18n::global().set_language("de");
    ScreenHost host;
    StatsView* view = open_stats(host);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->findChild<QLabel*>("StatsReadout")->isVisible());
    for (DayChart* chart : view->charts()) {
        EXPECT_EQ(chart->size(), 0);
        EXPECT_EQ(chart->empty_text(), QString::fromStdString(I18n::global().t("stats.empty")));
        // The equality above would also hold if both sides fell back to the same placeholder. The
        // German words show that a translation was found.
        EXPECT_TRUE(chart->empty_text().startsWith(QStringLiteral("Noch keine")));
    }
    EXPECT_FALSE(view->findChild<QLabel*>("StatsBest")->isVisible());
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(view, &left);  // nothing to step through, nothing breaks
    // With no rows there is no valid index, and -1 stands for no day.
    EXPECT_EQ(view->cursor(), -1);
}

TEST_F(StatsTest, TheHubLeadsToTheHistory) {
    GameState::global().welcome_seen = true;  // no welcome card over the hub
    ScreenHost host;
    host.resize(1280, 800);
    host.show();
    host.go_to("Kitchen");
    // Looked up by object name, so renaming the button in the hub breaks this test even if it
    // still works.
    auto* button = host.current()->findChild<QPushButton*>("BtnStats");
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(host.current_name(), "StatsView");
}

// ---- Desktop

TEST_F(StatsTest, TheWindowCarriesTheIconAndNameOfItsDesktopEntry) {
    // Sets application-wide Qt properties, which the next checks read back.
    install_desktop_identity(test::source_dir());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromLatin1(DESKTOP_FILE_NAME));
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
    const std::string entry =
        read_text(test::source_dir() / "packaging" / (std::string(DESKTOP_FILE_NAME) + ".desktop"));
    // The line breaks on both sides make the whole line match, so a longer icon name that merely
    // starts the same way does not pass.
    EXPECT_NE(entry.find(std::string("\nIcon=") + DESKTOP_FILE_NAME + "\n"), std::string::npos);
}

}  // namespace isle
