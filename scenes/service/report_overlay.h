#pragma once
// The day report over the service screen: the closed day's status, money lines, guests, reviews,
// weather, market, side businesses and incidents, drawn from the day snapshot, and its one button.

#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QHash>
#include <QString>
#include <QWidget>

#include "services/json.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace isle {

class DayChart;

class ReportOverlay : public QWidget {
    Q_OBJECT

public:
    // Strength of the pop that greets a newly achieved milestone.
    static constexpr double MILESTONE_POP = 1.25;
    // How many reviews of the day's log the report quotes.
    static constexpr int REVIEWS_SHOWN = 3;
    static constexpr int PANEL_WIDTH = 960;  // at most, in pixels
    // How many of the kept days the report's chart shows, and its height in pixels.
    static constexpr std::size_t CHART_DAYS = 30;
    static constexpr int CHART_HEIGHT = 200;

    explicit ReportOverlay(QWidget* parent = nullptr);

    // Sets every row from `snapshot` (a missing member takes its default), the milestone ids
    // the day achieved, in order, and the venue's name; rows whose condition fails are emptied.
    void render(const Json& snapshot, const std::vector<std::string>& milestones,
                const std::string& venue_name);

    // The row of that name ("RNet", "RStatus", ...), nullptr for no such row.
    QLabel* row(const QString& name) const { return _rows.value(name, nullptr); }
    QLabel* headline() const { return row(QStringLiteral("RHeadline")); }
    QPushButton* ok_button() const { return _ok; }
    // The last CHART_DAYS days of the history: net as bars, the bank as a line.
    DayChart* chart() const { return _chart; }

    // The colour of a day's status and of an inspection grade.
    static QColor status_colour(const std::string& status);
    static QColor grade_colour(const std::string& grade);
    // The report's money lines as row name and signed amount: sales first, then every cost
    // shown (negative). They add up to the snapshot's net.
    static std::vector<std::pair<std::string, double>> money_lines(const Json& snapshot);
    // The first REVIEWS_SHOWN entries of a review log as star lines, one per line.
    static QString reviews_text(const Json& review_log);

signals:
    void confirmed();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Tab moves among the report's own controls only, so nothing behind it can be reached.
    bool focusNextPrevChild(bool next) override;

private:
    QLabel* _add_row(QWidget* parent, const QString& name, const QString& role = {});
    void _set(const QString& name, const QString& text);
    void _tint(const QString& name, const QColor& colour);

    QHash<QString, QLabel*> _rows;
    QScrollArea* _scroll = nullptr;
    QPushButton* _ok = nullptr;
    DayChart* _chart = nullptr;
};

}  // namespace isle
