/*
 * Paints the timer bar and swatch, and supplies the pictures and colours that go with them. Both
 * widgets keep what they last showed and ask for a repaint only when a new value would look
 * different, so they can be fed on every frame. Pictures are rendered from SVG once per file,
 * height and pixel ratio and then served from a cache. Text colours are darkened by measured
 * contrast before they reach a label.
 */
#include "scenes/cooking_station/kitchen_widgets.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include "services/resources.h"
#include "ui/theme.h"

namespace isle {

namespace {

// Relative luminance as in WCAG: each sRGB channel is made linear, then weighted by how bright the
// eye finds it. Black gives 0, white 1.
double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The lighter colour always goes on top, so the argument order does not matter. The ratio runs
// from 1 for equal colours to 1.05 / 0.05 = 21 for black on white.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const QColor TRACK(0xEA, 0xDB, 0xC0);

}  // namespace

// ---- TimerBar

TimerBar::TimerBar(QWidget* parent, const char* name) : QProgressBar(parent), _tint(Theme::idle()) {
    if (name != nullptr) setObjectName(name);
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
    setFixedHeight(HEIGHT);
}

void TimerBar::set_fraction(double fraction) {
    // NaN and both infinities become 0; std::clamp alone would let NaN through.
    _fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    const int percent = static_cast<int>(std::lround(_fraction * 100.0));
    if (percent != value()) {
        // The base class repaints at once on a new value; held back, the change is painted
        // with the rest of the frame.
        setUpdatesEnabled(false);
        setValue(percent);
        setUpdatesEnabled(true);
    }
    // Compares fills in device pixels. On a bar 201 wide at ratio 1, going from 0.500 to 0.502
    // still rounds to 100 and paints nothing, while 0.503 rounds to 101 and repaints.
    if (_fill_width() != _painted_fill) update();
}

void TimerBar::set_tint(const QColor& tint) {
    if (tint.rgb() == _tint.rgb()) return;
    _tint = tint;
    update();
}

int TimerBar::_fill_width() const {
    return static_cast<int>(std::lround(_fraction * std::max(0, width() - 1) *
                                        (qApp != nullptr ? qApp->devicePixelRatio() : 1.0)));
}

void TimerBar::resizeEvent(QResizeEvent* event) {
    QProgressBar::resizeEvent(event);
    // No real fill is negative, so the next set_fraction() is sure to ask for a repaint at the new
    // size.
    _painted_fill = -1;
}

void TimerBar::paintEvent(QPaintEvent*) {
    _painted_fill = _fill_width();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = frame.height() / 2.0;
    painter.setBrush(TRACK);
    painter.drawRoundedRect(frame, radius, radius);
    if (_fraction <= 0.0) return;
    QRectF filled = frame;
    // The fill is never narrower than it is high, so its round ends keep their shape: a bar 16
    // high starts with a fill of 15 pixels, however small the fraction.
    filled.setWidth(std::max(frame.height(), frame.width() * _fraction));
    painter.setBrush(_tint);
    painter.drawRoundedRect(filled, radius, radius);
}

// ---- Swatch

Swatch::Swatch(QWidget* parent) : QWidget(parent), _colour(Theme::idle()) {
    setObjectName("Swatch");
    setFixedSize(SIDE, SIDE);
}

void Swatch::set_colour(const QColor& colour) {
    if (colour.rgb() == _colour.rgb()) return;
    _colour = colour;
    update();
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::navy(), 1.0));
    painter.setBrush(_colour);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

// ---- KitchenLook

QPixmap KitchenLook::picture(const char* folder, const std::string& id, int height) {
    static QHash<QString, QPixmap> cache;
    auto asset = svg_asset(folder, id);
    if (!asset || height <= 0) return {};
    const QString file = QString::fromStdString((resource_root() / *asset).string());
    const qreal dpr = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    // Height and pixel ratio belong to the key, as the same file gives a different bitmap for
    // each.
    const QString key =
        file + QLatin1Char('@') + QString::number(height) + QLatin1Char('x') + QString::number(dpr);
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;

    QPixmap pixmap;
    QSvgRenderer renderer(file);
    if (renderer.isValid()) {
        QSizeF size = renderer.defaultSize();
        if (size.isEmpty()) size = QSizeF(height, height);
        // Keeps the drawing's proportions: a 200 by 100 picture at height 64 becomes 128 by 64.
        // Very thin ones still get one pixel of width.
        const QSize target(std::max(1, qRound(size.width() * height / size.height())), height);
        // The bitmap holds physical pixels, while the painter works in logical ones once the ratio
        // is set; height 64 at ratio 2 is stored as 128 rows.
        pixmap = QPixmap(target * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
    }
    // A file that failed to load is stored too, as a null pixmap, so it is not parsed again on
    // each call.
    cache.insert(key, pixmap);
    return pixmap;
}

QColor KitchenLook::state_colour(int state) {
    switch (state) {
        case 1:
            return Theme::amber();
        case 2:
            return Theme::good();
        case 3:
            return Theme::bad();
        // Covers state 0 and any number outside the known states.
        default:
            return Theme::idle();
    }
}

QColor KitchenLook::freshness_colour(double freshness) {
    return Theme::blend(Theme::bad(), Theme::good(), freshness);
}

QColor KitchenLook::readable(const QColor& colour, const QColor& background) {
    QColor c = colour;
    // Each step divides the brightness by 1.08, and 30 steps bring it to about a tenth. The cap
    // ends the loop on a dark background, where darkening cannot reach the ratio, so this suits
    // light backgrounds.
    for (int step = 0; step < 30 && contrast(c, background) < 4.5; ++step) c = c.darker(108);
    return c;
}

void KitchenLook::tint_text(QLabel* label, const QColor& colour) {
    if (label == nullptr) return;
    // The last colour is kept on the label itself. A label never tinted yields an invalid colour,
    // so asking for none on it returns at once.
    const QColor shown = label->property("tint").value<QColor>();
    if (shown == colour) return;
    label->setProperty("tint", colour);
    label->setStyleSheet(colour.isValid() ? QStringLiteral("color: %1;").arg(colour.name())
                                          : QString());
}

}  // namespace isle
