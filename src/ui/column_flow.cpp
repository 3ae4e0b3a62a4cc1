/*
 * Arranges the items that are not empty in rows of equal columns. The widest request sets how many
 * columns fit, and one routine walks the rows both for heightForWidth, which only measures, and
 * for setGeometry, which also places the items, so the two agree for the same width. The layout
 * owns its items and deletes them at the end.
 */
#include "ui/column_flow.h"

#include <algorithm>
#include <vector>

#include <QWidget>

namespace isle {

ColumnFlow::ColumnFlow(QWidget* parent, int spacing) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(spacing);
}

ColumnFlow::~ColumnFlow() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void ColumnFlow::set_min_column(int width) {
    _min_column = std::max(0, width);
    invalidate();
}

void ColumnFlow::addItem(QLayoutItem* item) { _items.append(item); }

int ColumnFlow::count() const { return static_cast<int>(_items.size()); }

// An index out of range gives a null pointer, which tells Qt's loops over the items to stop.
QLayoutItem* ColumnFlow::itemAt(int index) const { return _items.value(index); }

QLayoutItem* ColumnFlow::takeAt(int index) {
    // The caller owns the item from here on.
    return index >= 0 && index < _items.size() ? _items.takeAt(index) : nullptr;
}

int ColumnFlow::_column_width() const {
    // At least 1, so that _arrange can divide by the column width even without items or spacing.
    int widest = std::max(1, _min_column);
    for (const QLayoutItem* item : _items) {
        if (item->isEmpty()) continue;
        widest = std::max({widest, item->sizeHint().width(), item->minimumSize().width()});
    }
    return widest;
}

int ColumnFlow::heightForWidth(int width) const { return _arrange(QRect(0, 0, width, 0), false); }

QSize ColumnFlow::sizeHint() const { return minimumSize(); }

// One column wide and one item tall: the height for a width comes from heightForWidth.
QSize ColumnFlow::minimumSize() const {
    int tallest = 0;
    for (const QLayoutItem* item : _items)
        if (!item->isEmpty()) tallest = std::max(tallest, item->minimumSize().height());
    const QMargins m = contentsMargins();
    return QSize(_column_width() + m.left() + m.right(), tallest + m.top() + m.bottom());
}

void ColumnFlow::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    _arrange(rect, true);
}

int ColumnFlow::_arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();
    const int base = _column_width();
    // A row of n columns has n - 1 gaps, so one gap is added before dividing. For a width of 500,
    // a base of 150 and a gap of 16, 516 / 166 gives 3 columns, each (500 - 32) / 3 = 156 wide.
    const int columns = std::max(1, (area.width() + gap) / (base + gap));
    // The columns share the width; a window narrower than one column squeezes it.
    const int width = std::max(1, (area.width() - (columns - 1) * gap) / columns);

    // Empty items are dropped before columns are assigned, so they leave no hole in a row.
    std::vector<QLayoutItem*> shown;
    for (QLayoutItem* item : _items)
        if (!item->isEmpty()) shown.push_back(item);

    int y = area.y();
    for (size_t first = 0; first < shown.size(); first += static_cast<size_t>(columns)) {
        const size_t last = std::min(shown.size(), first + static_cast<size_t>(columns));
        int row_height = 0;
        for (size_t i = first; i < last; ++i) {
            const QLayoutItem* item = shown[i];
            // Asked for the final column width, because wrapped text grows taller as it narrows.
            const int h =
                item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
            row_height = std::max({row_height, h, item->minimumSize().height()});
        }
        if (apply) {
            for (size_t i = first; i < last; ++i) {
                const int column = static_cast<int>(i - first);
                shown[i]->setGeometry(
                    QRect(area.x() + column * (width + gap), y, width, row_height));
            }
        }
        // The last row adds no gap below itself.
        y += row_height + (last < shown.size() ? gap : 0);
    }
    const QMargins m = contentsMargins();
    // The margins were taken off the area above, so they go back into the total.
    return y - area.y() + m.top() + m.bottom();
}

}  // namespace isle
