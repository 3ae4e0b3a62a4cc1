#pragma once
// Lays its items out in as many equal columns as the width holds, row after row, each column as
// wide as the widest item asks and every item of a row as tall as the row. Items are added at
// the end, so the ones already shown keep their place.

#include <QLayout>
#include <QList>

namespace isle {

class ColumnFlow : public QLayout {
public:
    explicit ColumnFlow(QWidget* parent = nullptr, int spacing = 16);
    ~ColumnFlow() override;

    // No item is narrower than this; a text that changes keeps its column wide enough.
    void set_min_column(int width);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int _column_width() const;
    // Places the items in `rect` (when `apply`) and answers the height they take.
    int _arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> _items;
    int _min_column = 0;
};

}  // namespace isle
