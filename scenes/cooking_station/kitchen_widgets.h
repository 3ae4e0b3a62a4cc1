#pragma once
// Small pieces the hands-on kitchen screens share: a timer bar that moves by the pixel, a
// colour swatch, pictures of the food, and text colours that stay readable.

#include <QColor>
#include <QPixmap>
#include <QProgressBar>
#include <QWidget>

class QLabel;

namespace isle {

// A progress bar whose value is the whole percentage while its fill follows the exact fraction,
// so a slow timer glides instead of stepping; it repaints only when the fill or colour moved.
class TimerBar : public QProgressBar {
    Q_OBJECT

public:
    static constexpr int HEIGHT = 16;

    explicit TimerBar(QWidget* parent = nullptr, const char* name = nullptr);

    // A fraction in [0, 1]; anything else (no number) counts as 0.
    void set_fraction(double fraction);
    double fraction() const { return _fraction; }
    void set_tint(const QColor& tint);
    QColor tint() const { return _tint; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int _fill_width() const;

    double _fraction = 0.0;
    int _painted_fill = -1;
    QColor _tint;
};

// A small rounded square of one colour.
class Swatch : public QWidget {
    Q_OBJECT

public:
    static constexpr int SIDE = 28;

    explicit Swatch(QWidget* parent = nullptr);
    void set_colour(const QColor& colour);
    QColor colour() const { return _colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor _colour;
};

class KitchenLook {
public:
    // "assets/svg/<folder>/<id>.svg" drawn `height` pixels tall; a null pixmap when the id is
    // unsafe or there is no such picture. Each picture and size is drawn once.
    static QPixmap picture(const char* folder, const std::string& id, int height);

    // The colour of a state: raw grey, cooking amber, done green, burnt red (index 0 to 3).
    static QColor state_colour(int state);
    // Red at 0 to green at 1.
    static QColor freshness_colour(double freshness);
    // The colour darkened until text in it reads against `background` at 4.5:1 or better.
    static QColor readable(const QColor& colour, const QColor& background);
    // Sets the label's text colour (none: the theme's); restyles only when it changed.
    static void tint_text(QLabel* label, const QColor& colour);
};

}  // namespace isle
