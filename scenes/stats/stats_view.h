#pragma once
// The venue's history: bank, net, stars and guests of every kept day in four charts with the
// seasons behind them, the best and the worst day, and one day's figures read out where the
// pointer or the arrow keys put the cursor. Reads the history and changes nothing.

#include <vector>

#include "app/screen.h"
#include "services/json.h"

class QLabel;
class QPushButton;

namespace isle {

class DayChart;
class ShotStates;

class StatsView : public Screen {
    Q_OBJECT

public:
    explicit StatsView(QWidget* parent = nullptr);

    void retranslate() override;

    // The four charts: "ChartBank", "ChartNet", "ChartStars", "ChartGuests".
    const std::vector<DayChart*>& charts() const { return _charts; }
    // Puts the cursor of every chart on row `index` and reads that day out.
    void point_at(int index);
    int cursor() const { return _cursor; }

    // The figures of one history row as the read-out line shows them.
    static QString readout_text(const Json& row);
    // Sample days for the tour and the benchmark: `days` closed days through the seasons.
    static Json sample_rows(int days);
    static void add_shot_states(ShotStates& states);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _fill();

    QWidget* _safe = nullptr;
    QLabel* _title = nullptr;
    QLabel* _best = nullptr;
    QLabel* _worst = nullptr;
    QLabel* _readout = nullptr;
    QPushButton* _back = nullptr;
    std::vector<DayChart*> _charts;
    Json _rows = Json::array();
    int _best_day = -1;  // rows of the highest and the lowest net, -1 without rows
    int _worst_day = -1;
    int _cursor = -1;
};

}  // namespace isle
