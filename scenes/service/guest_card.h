#pragma once
// One guest's card on the service screen: the guest's picture beside the name, order and phase
// lines; below them the ordered dish's picture and the patience and cooking bars beside the one
// button that moves the visit on. The screen decides what a press does.

#include <memory>

#include <QColor>
#include <QFrame>
#include <QProgressBar>

#include "ui/render_cache.h"

class QLabel;
class QPushButton;

namespace isle {

class ServeTicket;

// A progress bar drawn in a colour of its own, so the patience tint can change every frame
// without restyling the widget.
class TintBar : public QProgressBar {
    Q_OBJECT
    Q_PROPERTY(QColor tint READ tint WRITE set_tint)

public:
    explicit TintBar(QWidget* parent = nullptr);

    QColor tint() const { return _tint; }
    // Repaints only when the colour really changed.
    void set_tint(const QColor& tint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor _tint;
};

class GuestCard : public QFrame {
    Q_OBJECT

public:
    static constexpr int MIN_WIDTH = 200;  // inside the margins
    static constexpr int MARGIN = 8;       // left and right
    static constexpr int MARGIN_Y = 8;     // top and bottom
    static constexpr int SPACING = 6;
    static constexpr int AVATAR_HEIGHT = 64;  // at least 64
    static constexpr int DISH_ART_SIZE = 40;  // the ordered dish below the guest
    // The lines beside the guest: room for a name and type on one line.
    static constexpr int TEXT_MIN_WIDTH = 260;
    static constexpr int BAR_MIN_WIDTH = 40;  // the bars beside the button
    static constexpr int LINE_SPACING = 2;
    static constexpr int PATIENCE_HEIGHT = 14;
    static constexpr int COOK_HEIGHT = 12;

    explicit GuestCard(std::shared_ptr<ServeTicket> ticket, QWidget* parent = nullptr);

    const std::shared_ptr<ServeTicket>& ticket() const { return _ticket; }

    // Sets each text whose input changed since the last call and writes both bars. `seat_free`
    // says whether the venue has a free seat now (it enables a queued guest's button).
    void refresh(bool seat_free);
    // Forgets the shown texts, so the next refresh sets every one of them again.
    void reset_cache();
    // The visit is over: the card shows how it ended (paid, or why the guest left) in place of
    // its order and phase, keeps its size, and no longer changes.
    void show_outcome(const QString& line);
    bool finished() const { return _finished; }
    // The least width the card's pictures, lines and button need in the current language.
    int needed_width() const { return _needed_width; }

    QPushButton* action_button() const { return _button; }
    // The ordered dish's picture; hidden before the order and for a dish without one.
    QLabel* dish_art() const { return _dish_art; }
    TintBar* patience_bar() const { return _patience; }
    QProgressBar* cook_bar() const { return _cook; }

    // Red at no patience left to green at full patience, blended component by component.
    static QColor patience_tint(double ratio);

signals:
    // The button was pressed while the ticket was in the phase it showed.
    void action_requested(GuestCard* card);

private:
    // Wide enough for the longest button text of the current language.
    void _fit_width();
    void retranslate_tips();
    void _refresh_texts();
    void _refresh_phase(bool seat_free);

    std::shared_ptr<ServeTicket> _ticket;
    RenderCache _cache;
    QLabel* _avatar = nullptr;
    QLabel* _dish_art = nullptr;
    QLabel* _name = nullptr;
    QLabel* _order = nullptr;
    QLabel* _phase = nullptr;
    TintBar* _patience = nullptr;
    TintBar* _cook = nullptr;
    QPushButton* _button = nullptr;
    bool _finished = false;
    int _needed_width = 0;
};

}  // namespace isle
