#pragma once
// One item on the cooking station's heat: its picture, colour swatch, name, timer bar and
// state, and for a doneness item its target and verdict. Pressing the card takes the item off.

#include <QAbstractButton>

#include "cooking/cooking_process.h"
#include "services/json.h"
#include "ui/render_cache.h"

class QLabel;

namespace isle {

class Swatch;
class TimerBar;

class CookCard : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int MIN_WIDTH = 240;
    static constexpr int PICTURE_HEIGHT = 64;
    static constexpr int MARGIN = 14;

    // `target` is the doneness stage the guest wants, −1 for an item without a ladder.
    CookCard(CookingProcess process, int target, QWidget* parent = nullptr);

    CookingProcess& process() { return _process; }
    const CookingProcess& process() const { return _process; }
    bool is_doneness() const { return _target >= 0; }
    int target() const { return _target; }
    int stage() const;

    // Moves the timer on by the seconds and shows the result.
    void advance(double seconds);
    // Shows the process as it is; a text is set only when what it shows changed.
    void refresh();
    // Forgets the shown texts, so the next refresh sets every one again (a new language).
    void reset_cache();

    // The ladder's colour of a stage: red when raw to near black when burnt.
    static QColor stage_colour(int stage);
    // White at no burn progress toward light red when burnt.
    static QColor card_tint(double burn_progress);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CookingProcess _process;
    int _target = -1;
    Json _stages;
    RenderCache _cache;
    QColor _tint;

    QLabel* _picture = nullptr;
    Swatch* _swatch = nullptr;
    QLabel* _name = nullptr;
    TimerBar* _bar = nullptr;
    QLabel* _state = nullptr;
    QLabel* _target_label = nullptr;
    QLabel* _verdict = nullptr;
};

}  // namespace isle
