/*
 * Paints a checkable push button with a wrapped label and tells layouts how tall it must be at a
 * given width. Measuring and painting share _text_rect() and the same text flags, so the room
 * asked for fits the text drawn; change one and the other must follow.
 */
#include "scenes/character/background_button.h"

#include <algorithm>

#include <QStyleOptionButton>
#include <QStylePainter>

namespace isle {

namespace {

constexpr int TEXT_FLAGS = Qt::AlignCenter | Qt::TextWordWrap;
// Beyond this a one-line text wraps rather than asking for an ever wider button.
constexpr int PREFERRED_MAX_WIDTH = 720;

}  // namespace

BackgroundButton::BackgroundButton(QWidget* parent) : QPushButton(parent) {
    setCheckable(true);
    setAutoDefault(true);  // Enter presses it, like Space
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QRect BackgroundButton::_text_rect(const QRect& outer) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    // Replacing the rectangle lets callers measure sizes the button does not have yet.
    option.rect = outer;
    // The style sheet's padding and borders, as the style lays out a button's label.
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

int BackgroundButton::heightForWidth(int width) const {
    // The height of 1000 is only a trial: if 976 remain inside, the chrome is 24, and two lines of
    // 20 then need 64.
    const QRect outer(0, 0, std::max(width, 1), 1000);
    const QRect inner = _text_rect(outer);
    const int chrome = outer.height() - inner.height();
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, std::max(inner.width(), 1), 100000),
                                                    TEXT_FLAGS, text());
    return std::max(minimumHeight(), needed.height() + chrome);
}

QSize BackgroundButton::sizeHint() const {
    const QRect outer(0, 0, 1000, 1000);
    const int chrome = outer.width() - _text_rect(outer).width();
    const int natural = fontMetrics().horizontalAdvance(text()) + chrome;
    // A natural width of 924 is cut to 720 and the text wraps. A minimum width above 720 raises
    // the upper bound too, as std::clamp needs bounds that do not cross.
    const int width =
        std::clamp(natural, minimumWidth(), std::max(minimumWidth(), PREFERRED_MAX_WIDTH));
    return {width, heightForWidth(width)};
}

QSize BackgroundButton::minimumSizeHint() const {
    return {minimumWidth(), heightForWidth(minimumWidth())};
}

void BackgroundButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString label = option.text;
    // The style would draw the label on one line, so it gets an empty text and the saved copy is
    // drawn wrapped afterwards, on top of the frame.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
    painter.setPen(option.palette.color(group, QPalette::ButtonText));
    painter.drawText(_text_rect(rect()), TEXT_FLAGS, label);
}

}  // namespace isle
