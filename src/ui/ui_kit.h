#pragma once
// Shared button sizes, the one click feedback of standard buttons, and the safe-area margins.

#include <QList>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QAbstractButton;
class QWidget;

namespace isle {

class UiKit : public QObject {
    Q_OBJECT

public:
    // Minimum sizes of buttons, width × height in pixels
    static constexpr QSize BUTTON_SIZE_DESKTOP{280, 56};
    static constexpr QSize BUTTON_SIZE_TOUCH{320, 72};
    static constexpr QSize BUTTON_COMPACT_DESKTOP{150, 52};
    static constexpr QSize BUTTON_COMPACT_TOUCH{176, 64};
    // Spacing of grids, and the smallest margin on each side of a screen's content
    static constexpr int GRID_GUTTER = 16;
    static constexpr int PANEL_PADDING = 24;

    // Name of the dynamic property that marks a button as having the click feedback.
    static constexpr const char* FEEDBACK_MARK = "isle_click_feedback";

    static UiKit& global();

    // Asks the platform once whether a touch screen is available.
    void start();
    void start(bool touch) { _touch = touch; }

    bool is_touch() const { return _touch; }
    QSize primary_button_size() const;
    QSize compact_button_size() const;

    // Sets each control's minimum size, then gives every button among them the click feedback
    // (a pop and the "click" cue on each press), once per button however often it is passed.
    void unify_buttons(const QList<QWidget*>& controls);
    void unify_compact(const QList<QWidget*>& controls);

    // Sets the four margins of `container` (its layout's, when it has one) from the safe area.
    void apply_safe_area(QWidget* container) const;
    // The margins for a safe area inside a window of the given size; never below PANEL_PADDING.
    static QMargins safe_margins(const QRect& safe_area, const QSize& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _unify(const QList<QWidget*>& controls, QSize size);
    void _add_feedback(QAbstractButton* button);
    void _feedback(QAbstractButton* button);

    bool _touch = false;
};

}  // namespace isle
