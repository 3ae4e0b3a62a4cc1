#include "ui/wrap_button.h"

#include <algorithm>

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace isle {

WrapButton* WrapButton::make(QWidget* parent, const QString& name) {
    auto* button = new WrapButton(parent);
    button->setObjectName(name);
    button->setAutoDefault(true);
    return button;
}

WrapButton::WrapButton(QWidget* parent) : QPushButton(parent) {
    // Its height may grow past the one-line hint: that is where the extra lines go.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrapButton::chrome() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    QSize frame = style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), this);
    // The icon stands beside the text inside the frame, as the push button lays it out.
    if (!icon().isNull()) frame.rwidth() += iconSize().width() + 4;
    return frame;
}

namespace {

// Greedy breaking at spaces: as many words on each line as fit in `width`.
QStringList break_lines(const QStringList& words, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.size(Qt::TextShowMnemonic, longer).width() > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines.push_back(line);
    return lines;
}

}  // namespace

QString WrapButton::wrapped(int width) const {
    const QFontMetrics metrics = fontMetrics();
    const QString whole = text();
    if (width <= 0 || metrics.size(Qt::TextShowMnemonic, whole).width() <= width) return whole;
    const QStringList words = whole.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const qsizetype count = break_lines(words, metrics, width).size();
    // The narrowest width that needs no more lines, so the lines come out even rather than
    // one full line and a lone word.
    int low = 1;
    int high = width;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (break_lines(words, metrics, middle).size() <= count) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return break_lines(words, metrics, high).join(QLatin1Char('\n'));
}

QSize WrapButton::sizeHint() const { return QPushButton::sizeHint(); }

QSize WrapButton::minimumSizeHint() const {
    // Narrow down to the longest word; the height follows the width it is given.
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.size(Qt::TextShowMnemonic, word).width());
    return QSize(chrome().width() + widest, QPushButton::sizeHint().height());
}

int WrapButton::heightForWidth(int width) const {
    const QSize frame = chrome();
    const QSize one_line = QPushButton::sizeHint();
    const QString lines = wrapped(width - frame.width());
    const int text_height = fontMetrics().size(Qt::TextShowMnemonic, lines).height();
    const int single = fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("X")).height();
    return std::max(one_line.height() + text_height - single, minimumHeight());
}

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = wrapped(width() - chrome().width());  // as heightForWidth measured it
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace isle
