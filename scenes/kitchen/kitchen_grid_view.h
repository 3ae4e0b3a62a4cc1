#pragma once
// The kitchen floor as the hub draws it: cells, grid lines and the placed equipment, with a
// mouse or touch press on the floor reported as the cell under it.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QColor>
#include <QPoint>
#include <QWidget>

#include "kitchen/kitchen_grid.h"

class QSvgRenderer;

namespace isle {

class KitchenGridView : public QWidget {
    Q_OBJECT

public:
    // Fixed geometry: the floor's top-left corner in screen pixels and the cell size.
    static constexpr QPoint ORIGIN{48, 150};
    static constexpr int CELL = 72;
    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 6;

    // Draws `grid`, which must outlive the view.
    KitchenGridView(const KitchenGrid& grid, QWidget* parent = nullptr);
    ~KitchenGridView() override;

    // The cell under a point given relative to the floor's corner; nothing off the floor.
    static std::optional<Cell> cell_at(QPointF offset);
    // Colour of an item's category; an id the data lacks counts as a surface.
    static QColor category_color(const std::string& equipment_id);
    // The floor's rectangle in this widget (the widget is one pixel larger, for the last lines).
    static QRect floor_rect() { return QRect(0, 0, COLUMNS * CELL, ROWS * CELL); }
    // Where an item is drawn: its footprint of cells, inset by 3 pixels.
    static QRect placement_rect(const Placement& placement);

    // True when the item has a picture; the answer is cached, a missing picture too.
    bool has_picture(const std::string& equipment_id);
    // The keyboard's cell: where Enter places.
    Cell cursor() const { return _cursor; }

signals:
    void cell_pressed(int column, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void _press(QPointF offset);
    QSvgRenderer* _picture(const std::string& equipment_id);

    const KitchenGrid& _grid;
    Cell _cursor;
    std::map<std::string, std::unique_ptr<QSvgRenderer>> _pictures;  // nullptr: no picture
};

}  // namespace isle
