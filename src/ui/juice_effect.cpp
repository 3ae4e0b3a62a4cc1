/*
 * Draws a widget scaled about its centre and faded, from two numbers that property animations
 * write through the setters. A setter whose number changes asks for a repaint, which arrives in
 * draw. At scale 1 and full opacity draw passes the widget straight through; otherwise it paints a
 * pixmap of it.
 */
#include "ui/juice_effect.h"

#include <algorithm>

#include <QAbstractAnimation>
#include <QPainter>
#include <QWidget>

namespace isle {

JuiceEffect* JuiceEffect::find(const QWidget* widget) {
    return widget == nullptr ? nullptr : qobject_cast<JuiceEffect*>(widget->graphicsEffect());
}

JuiceEffect* JuiceEffect::of(QWidget* widget) {
    if (widget == nullptr) return nullptr;
    if (JuiceEffect* effect = find(widget)) return effect;
    auto* effect = new JuiceEffect;
    // Qt deletes an effect of another kind installed before.
    widget->setGraphicsEffect(effect);  // the widget owns it from now on
    return effect;
}

void JuiceEffect::set_scale(double scale) {
    if (scale == _scale) return;
    _scale = scale;
    // The scale decides boundingRectFor, so Qt must learn of the new area; opacity leaves it
    // alone.
    updateBoundingRect();
    update();
}

void JuiceEffect::set_opacity(double opacity) {
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == _opacity) return;
    _opacity = opacity;
    update();
}

bool JuiceEffect::is_idle() const {
    auto running = [](const QPointer<QAbstractAnimation>& animation) {
        return animation && animation->state() != QAbstractAnimation::Stopped;
    };
    return !running(pop_animation) && !running(fade_animation) && _scale == 1.0 && _opacity == 1.0;
}

QRectF JuiceEffect::boundingRectFor(const QRectF& rect) const {
    // A shrunken picture stays inside the rectangle. Grown, 100 × 40 at scale 1.12 needs 112 ×
    // 44.8, 6 more on the left and right.
    if (_scale <= 1.0) return rect;
    const QPointF centre = rect.center();
    const QSizeF size = rect.size() * _scale;
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                  size.height());
}

void JuiceEffect::draw(QPainter* painter) {
    if (_opacity <= 0.0) return;
    if (_scale == 1.0 && _opacity >= 1.0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
    if (pixmap.isNull()) return;
    const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
    painter->save();
    painter->setOpacity(painter->opacity() * _opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Applied to a point last first: centre to the origin, scale, centre back, so the centre stays
    // fixed.
    painter->translate(centre);
    painter->scale(_scale, _scale);
    painter->translate(-centre);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

}  // namespace isle
