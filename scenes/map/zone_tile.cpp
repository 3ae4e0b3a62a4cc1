/*
 * Paints a map zone's tile either as a flat block of colour or through a child picture widget kept
 * at the tile's full size. The constructor decides which once, and painting and resizing follow
 * that choice.
 */
#include "scenes/map/zone_tile.h"

#include <algorithm>

#include <QPainter>

#include "scenes/main_menu/svg_backdrop.h"

namespace isle {

ZoneTile::ZoneTile(const QColor& colour, const QString& picture, QWidget* parent)
    : QWidget(parent), _colour(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    if (picture.isEmpty()) return;
    auto* backdrop = new SvgBackdrop(picture, this);
    // A file that does not load counts as no picture: the colour shows instead.
    if (backdrop->is_loaded()) {
        _picture = backdrop;
    } else {
        delete backdrop;
    }
}

int ZoneTile::heightForWidth(int width) const {
    // Multiplying before dividing keeps the integer result exact to the pixel: 200 wide gives 600
    // / 2 = 300, while below 80 wide the 120 floor wins.
    return std::max(MIN_HEIGHT, width * HEIGHT_PER_WIDTH_NUM / HEIGHT_PER_WIDTH_DEN);
}

QSize ZoneTile::sizeHint() const { return {MIN_HEIGHT, MIN_HEIGHT}; }

void ZoneTile::paintEvent(QPaintEvent*) {
    if (_picture != nullptr) return;
    QPainter painter(this);
    painter.fillRect(rect(), _colour);
}

void ZoneTile::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (_picture != nullptr) _picture->setGeometry(rect());
}

}  // namespace isle
