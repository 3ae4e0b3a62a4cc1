#pragma once
// A picture that covers its whole widget, aspect kept and cropped, and lets every pointer press
// through to what lies below.

#include <QPixmap>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace isle {

class SvgBackdrop : public QWidget {
    Q_OBJECT

public:
    // `file` is an SVG picture; one that does not load paints nothing.
    SvgBackdrop(const QString& file, QWidget* parent = nullptr);

    bool is_loaded() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* _renderer = nullptr;
    QPixmap _cache;  // the picture at the current size, drawn once per size
};

}  // namespace isle
