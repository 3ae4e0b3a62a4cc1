/*
 * Paints an SVG file scaled to cover the widget, keeping the rendered result in a pixmap so that
 * ordinary repaints only copy it.
 */
#include "scenes/main_menu/svg_backdrop.h"

#include <algorithm>

#include <QPainter>
#include <QSvgRenderer>

namespace isle {

SvgBackdrop::SvgBackdrop(const QString& file, QWidget* parent)
    : QWidget(parent), _renderer(new QSvgRenderer(file, this)) {
    // Clicks pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

bool SvgBackdrop::is_loaded() const { return _renderer->isValid(); }

void SvgBackdrop::paintEvent(QPaintEvent*) {
    if (!is_loaded() || width() <= 0 || height() <= 0) return;
    const qreal ratio = devicePixelRatioF();
    const QSize device_size = size() * ratio;
    // Compared in device pixels, so a resize or a changed pixel ratio that alters this size
    // renders the picture afresh.
    if (_cache.size() != device_size) {
        QSizeF picture = _renderer->defaultSize();
        if (picture.isEmpty()) picture = size();
        // Cover: the larger of the two scales fills the widget, the rest is cropped centred.
        const qreal scale = std::max(width() / picture.width(), height() / picture.height());
        const QSizeF drawn = picture * scale;
        // A 400 by 200 picture in an 800 by 600 widget scales by 3 to 1200 by 600 and starts at x
        // -200, losing 200 on each side.
        const QRectF target((width() - drawn.width()) / 2.0, (height() - drawn.height()) / 2.0,
                            drawn.width(), drawn.height());
        _cache = QPixmap(device_size);
        _cache.setDevicePixelRatio(ratio);
        _cache.fill(Qt::transparent);
        QPainter cache_painter(&_cache);
        cache_painter.setRenderHint(QPainter::Antialiasing);
        // The target already has the picture's proportions, so the renderer need only fill it.
        _renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
        _renderer->render(&cache_painter, target);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, _cache);
}

}  // namespace isle
