#pragma once
// A map zone's tile: its picture covering the tile when it has one, else a block of its colour.

#include <QColor>
#include <QWidget>

namespace isle {

class SvgBackdrop;

class ZoneTile : public QWidget {
    Q_OBJECT

public:
    // `picture` is the SVG file, empty when the zone has none.
    ZoneTile(const QColor& colour, const QString& picture, QWidget* parent = nullptr);

    bool has_picture() const { return _picture != nullptr; }
    QColor colour() const { return _colour; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor _colour;
    SvgBackdrop* _picture = nullptr;
};

}  // namespace isle
