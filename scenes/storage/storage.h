#pragma once
// The cold store: three products losing freshness by the frame clock, each moved into or out
// of the cold by its toggle. Nothing here is saved; every visit starts fresh.

#include <vector>

#include "app/screen.h"
#include "storage/freshness_item.h"
#include "ui/render_cache.h"

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace isle {

class ShotStates;
class TimerBar;

class Storage : public Screen {
    Q_OBJECT

public:
    static constexpr int PICTURE_HEIGHT = 64;
    static constexpr int CARD_MIN_WIDTH = 280;

    explicit Storage(QWidget* parent = nullptr);
    ~Storage() override;

    void process(double dt) override;
    // Products still losing freshness.
    bool wants_frames() const override;
    void retranslate() override;
    QString escape_screen() const override { return QStringLiteral("Kitchen"); }

    // Moves the product at `index` into the cold store or out of it.
    void set_cold(size_t index, bool cold);
    void back();

    // The products in the order shown: spaghetti, steak, tomato.
    const std::vector<FreshnessItem>& items() const { return _items; }

    // "mixed": spaghetti in the cold, the others outside, a few seconds on.
    static void add_shot_states(ShotStates& states);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Card {
        QFrame* frame = nullptr;
        QLabel* picture = nullptr;
        QLabel* name = nullptr;
        TimerBar* bar = nullptr;
        QLabel* fresh = nullptr;
        QPushButton* toggle = nullptr;
    };

    void _build();
    void _arrange();
    void _refresh();

    std::vector<FreshnessItem> _items;
    std::vector<Card> _cards;
    RenderCache _cache;
    int _columns = 0;

    QWidget* _content = nullptr;
    QLabel* _title = nullptr;
    QLabel* _hint = nullptr;
    QScrollArea* _scroll = nullptr;
    QGridLayout* _grid = nullptr;
    QPushButton* _btn_back = nullptr;
};

}  // namespace isle
