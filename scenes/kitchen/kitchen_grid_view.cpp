/*
 * Draws the kitchen floor from a grid it only reads, and turns mouse, touch and keyboard input
 * into cell_pressed with a column and row. Pointer input passes through _press and cell_at, which
 * drops points off the floor, while keys move _cursor and emit it directly. The view is not told
 * when the grid changes, so whoever changes it must also ask for a repaint. Painting takes its
 * geometry from the static helpers and its pictures from a cache that _picture fills on first use.
 */
#include "scenes/kitchen/kitchen_grid_view.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QSvgRenderer>
#include <QTouchEvent>

#include "kitchen/equipment_data.h"
#include "scenes/kitchen/kitchen.h"
#include "services/resources.h"
#include "ui/theme.h"

namespace isle {

KitchenGridView::KitchenGridView(const KitchenGrid& grid, QWidget* parent)
    : QWidget(parent), _grid(grid) {
    setObjectName("KitchenGrid");
    // One pixel more than the floor, so the closing grid lines at x 576 and y 432 show.
    setFixedSize(COLUMNS * CELL + 1, ROWS * CELL + 1);
    // Without this Qt sends no touch events here, and the mouse presses it makes from touches
    // instead are turned away in mousePressEvent, so a tap would do nothing.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // The floor fill covers 576 by 432 of the 577 by 433 pixels and the closing lines are
    // translucent, so Qt must still paint what lies beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Playable from the keyboard: arrows move a cursor over the cells, Enter places there.
    setFocusPolicy(Qt::StrongFocus);
}

void KitchenGridView::keyPressEvent(QKeyEvent* event) {
    Cell next = _cursor;
    switch (event->key()) {
        case Qt::Key_Left:
            --next.col;
            break;
        case Qt::Key_Right:
            ++next.col;
            break;
        case Qt::Key_Up:
            --next.row;
            break;
        case Qt::Key_Down:
            ++next.row;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Reports the cell without moving the cursor, so pressing again reports the same cell.
            emit cell_pressed(_cursor.col, _cursor.row);
            return;
        default:
            // The base class ignores keys it has no use for, which lets them travel on to the
            // parent screen.
            QWidget::keyPressEvent(event);
            return;
    }
    // The cursor stops at the edges instead of wrapping: Right in column 7 gives 8, clamped back
    // to 7.
    _cursor = Cell{std::clamp(next.col, 0, COLUMNS - 1), std::clamp(next.row, 0, ROWS - 1)};
    update();
}

// The cursor frame is painted only while the view has focus, so both gaining and losing it must
// repaint.
void KitchenGridView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void KitchenGridView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// Defined here, where QSvgRenderer is a complete type; the header only forward-declares it, and
// the unique_ptr map needs the full type to delete its renderers.
KitchenGridView::~KitchenGridView() = default;

std::optional<Cell> KitchenGridView::cell_at(QPointF offset) {
    // Tested before the division because trunc rounds towards zero: -10 / 72 would become column 0
    // instead of a miss.
    if (offset.x() < 0.0 || offset.y() < 0.0) return std::nullopt;
    const double col = std::trunc(offset.x() / CELL);
    const double row = std::trunc(offset.y() / CELL);
    // Compared as doubles, so a huge offset is rejected before the cast to int. An x of 575 gives
    // column 7, while 576, on the closing line, gives 8 and is a miss.
    if (col >= COLUMNS || row >= ROWS) return std::nullopt;
    return Cell{static_cast<int>(col), static_cast<int>(row)};
}

QColor KitchenGridView::category_color(const std::string& equipment_id) {
    const std::string category = EquipmentData::entry(equipment_id).empty()
                                     ? "surface"
                                     : EquipmentData::category(equipment_id);
    if (category == "heat") return Theme::rgb(0.85, 0.42, 0.27);
    if (category == "surface") return Theme::rgb(0.62, 0.66, 0.69);
    if (category == "cold") return Theme::rgb(0.45, 0.66, 0.82);
    return Theme::rgb(0.6, 0.6, 0.6);
}

QRect KitchenGridView::placement_rect(const Placement& placement) {
    const QRect cells(placement.origin.col * CELL, placement.origin.row * CELL,
                      placement.size.cols * CELL, placement.size.rows * CELL);
    // An item of 2 by 1 cells at column 1, row 2 covers (72, 144) sized 144 by 72, and is drawn at
    // (75, 147) sized 138 by 66.
    return cells.adjusted(3, 3, -3, -3);
}

// The map owns the renderer, and entries are never erased, so the returned pointer stays good as
// long as the view. A failed lookup is stored as nullptr, so painting doesn't search for the file
// again each time.
QSvgRenderer* KitchenGridView::_picture(const std::string& equipment_id) {
    auto it = _pictures.find(equipment_id);
    if (it != _pictures.end()) return it->second.get();
    std::unique_ptr<QSvgRenderer> renderer;
    if (auto asset = svg_asset("equipment", equipment_id)) {
        renderer = std::make_unique<QSvgRenderer>(
            QString::fromStdString((resource_root() / *asset).string()));
        if (renderer->isValid())
            renderer->setAspectRatioMode(Qt::KeepAspectRatio);
        else
            renderer.reset();  // an unreadable picture is as good as none
    }
    return _pictures.emplace(equipment_id, std::move(renderer)).first->second.get();
}

bool KitchenGridView::has_picture(const std::string& equipment_id) {
    return _picture(equipment_id) != nullptr;
}

// Multiplies each channel, so a factor below 1 darkens: red 0.85 at 0.55 becomes 0.4675. Alpha is
// not carried over; the result is opaque.
static QColor scaled(const QColor& color, double factor) {
    return QColor::fromRgbF(static_cast<float>(color.redF() * factor),
                            static_cast<float>(color.greenF() * factor),
                            static_cast<float>(color.blueF() * factor));
}

void KitchenGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect floor = floor_rect();
    painter.fillRect(floor, Theme::rgb(0.09, 0.13, 0.14));

    QColor line(Qt::white);
    line.setAlphaF(0.12f);
    painter.setPen(QPen(line, 1));
    // Inclusive bounds, since 8 columns need 9 lines, from x 0 to x 576.
    for (int c = 0; c <= COLUMNS; ++c) painter.drawLine(c * CELL, 0, c * CELL, floor.height());
    for (int r = 0; r <= ROWS; ++r) painter.drawLine(0, r * CELL, floor.width(), r * CELL);

    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (const Placement& placement : _grid.all_placements()) {
        const QRect rect = placement_rect(placement);
        const QColor base = category_color(placement.equipment_id);
        painter.setPen(Qt::NoPen);
        painter.fillRect(rect, scaled(base, 0.55));
        // A 2-pixel outline drawn just inside the rectangle.
        painter.setPen(QPen(scaled(base, 0.8), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));

        if (QSvgRenderer* picture = _picture(placement.equipment_id)) {
            // On a single cell the rectangle is 66 pixels wide and the picture gets 58, which
            // leaves the outline visible around it.
            picture->render(&painter, QRectF(rect.adjusted(4, 4, -4, -4)));
            continue;
        }
        const QString name =
            QString::fromStdString(Kitchen::equipment_name(placement.equipment_id));
        painter.setPen(Theme::rgb(0.92, 0.92, 0.92));
        // The y given to drawText is the baseline, not the top of the text. A single cell leaves
        // 66 - 12 = 54 pixels for the name before it is elided.
        painter.drawText(rect.x() + 8, rect.y() + 24,
                         metrics.elidedText(name, Qt::ElideRight, std::max(0, rect.width() - 12)));
    }
    if (hasFocus()) {
        // The keyboard's cell, in the focus ring's colours so it reads on any equipment.
        const QRect cell(_cursor.col * CELL, _cursor.row * CELL, CELL, CELL);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Theme::coral(), 4));
        painter.drawRect(QRectF(cell).adjusted(2, 2, -2, -2));
    }
}

void KitchenGridView::mousePressEvent(QMouseEvent* event) {
    // A touch screen's presses arrive as touch events and are handled there.
    const QPointingDevice* device = event->pointingDevice();
    const bool from_touch =
        device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen;
    if (event->button() != Qt::LeftButton || from_touch) {
        // The base class ignores the press, so it can reach the parent.
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    _press(event->position());
}

bool KitchenGridView::event(QEvent* event) {
    if (event->type() == QEvent::TouchBegin) {
        auto* touch = static_cast<QTouchEvent*>(event);
        // From the global position, which every touch event carries however it was delivered.
        if (!touch->points().isEmpty())
            _press(mapFromGlobal(touch->points().first().globalPosition()));
        // Accepting the begin event makes this widget the receiver of the rest of the touch.
        event->accept();
        return true;
    }
    // Only the start of a touch counts as a press; the rest is swallowed, so dragging a finger
    // across the floor reports no further cells.
    if (event->type() == QEvent::TouchUpdate || event->type() == QEvent::TouchEnd ||
        event->type() == QEvent::TouchCancel) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void KitchenGridView::_press(QPointF offset) {
    if (auto cell = cell_at(offset)) emit cell_pressed(cell->col, cell->row);
}

}  // namespace isle
