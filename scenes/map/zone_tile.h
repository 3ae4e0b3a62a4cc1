#pragma once
// A map zone's tile: its picture covering the tile when it has one, else a block of its colour.

#include <QColor>
#include <QWidget>

namespace isle {

class SvgBackdrop;

class ZoneTile : public QWidget {
    Q_OBJECT

public:
    // A tile's height follows its width, so a square picture keeps most of itself in view
    // on a wide window and a tall one alike.
    static constexpr int HEIGHT_PER_WIDTH_NUM = 3;
    static constexpr int HEIGHT_PER_WIDTH_DEN = 2;
    static constexpr int MIN_HEIGHT = 120;  // pixels

    // `picture` is the SVG file, empty when the zone has none.
    ZoneTile(const QColor& colour, const QString& picture, QWidget* parent = nullptr);

    bool has_picture() const { return _picture != nullptr; }
    QColor colour() const { return _colour; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor _colour;
    SvgBackdrop* _picture = nullptr;
};

}  // namespace isle
