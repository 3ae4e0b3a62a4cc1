#pragma once
// A chart of the venue's days drawn from history rows: bars and lines over the days, with
// axes labelled as the current language writes numbers, optional season bands behind, the best
// and the worst day marked, and a cursor on one day that the pointer or the arrow keys move.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "services/json.h"

namespace isle {

class DayChart : public QWidget {
    Q_OBJECT

public:
    enum class Kind { BARS, LINE };
    // One row member drawn over the days.
    struct Series {
        std::string member;  // "net", "bank", "stars", "served", "left"
        Kind kind = Kind::BARS;
        QColor colour;
        QString label;       // the legend's text
        bool money = false;  // axis labels as money, else as numbers
        int decimals = 0;
        bool right_axis = false;  // a second scale on the right
    };

    DayChart(QWidget* parent, const char* name);

    // The rows to draw, oldest first; the cursor is cleared.
    void set_rows(const Json& rows);
    void set_series(std::vector<Series> series);
    // Which days are marked: the best and worst of this member (none when empty).
    void set_marked(std::string member);
    void set_season_bands(bool shown);
    void set_caption(const QString& caption);
    void set_empty_text(const QString& text);
    // The one plain colour behind the chart, where there is one: the chart then paints its own
    // corners in it and is opaque, so nothing behind it is drawn.
    void set_backdrop(const QColor& colour);
    // What the chart says while it has no rows.
    const QString& empty_text() const { return _empty_text; }

    int size() const { return static_cast<int>(_rows.size()); }
    const Json& rows() const { return _rows; }
    // The day the cursor stands on (an index into the rows), -1 for none.
    int cursor() const { return _cursor; }
    void set_cursor(int index);

    // ---- Geometry at the current size
    QRectF plot_rect() const;
    // The bars of series `s`, one per row (an empty rectangle for a zero).
    std::vector<QRectF> bar_rects(std::size_t s = 0) const;
    // The row under x, -1 outside the plot.
    int index_at(double x) const;
    // The value of series `s` on row `i`.
    double value(std::size_t s, int i) const;
    // The labels along the left (or right) value axis, from the bottom up.
    std::vector<QString> axis_labels(bool right = false) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Charts shown side by side: when one change (a new size, a new language) leaves several of
    // their pictures to draw again, they are drawn at the same time, each on a core of its own.
    static void draw_together(const std::vector<DayChart*>& charts);

signals:
    // The player pointed at or stepped to the row `index`.
    void pointed(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Scale {
        double low = 0.0;
        double high = 1.0;
        std::vector<double> ticks;
    };
    // The words and numbers of a picture, made where the language is read (the window's
    // thread), so the picture itself can be drawn on another.
    struct Texts {
        std::vector<QString> left_ticks;            // one per tick of the left scale
        std::vector<QString> right_ticks;           // of the right scale
        std::vector<std::pair<int, QString>> days;  // the rows labelled along the bottom
        std::map<std::string, QString> seasons;     // each season's name
    };
    void _rescale();
    void _changed();
    // Makes the picture's memory fit the chart; true when the picture must be drawn again.
    bool _layer_due();
    Texts _texts() const;
    // Everything but the cursor and the focus ring: drawn once per change and size, so moving
    // the cursor over two years of days costs one picture. Reads the chart and writes only
    // `image` and the chart's scratch memory.
    void _paint_layer(QImage& image, const Texts& texts) const;
    // Bars of series `s` a pixel column each, written straight into the plot's `pixels`.
    void _paint_thin_bars(QImage& image, std::size_t s, const QRectF& plot,
                          const QRect& pixels) const;
    Scale _scale_of(bool right) const;
    double _y(const Scale& scale, double v, const QRectF& plot) const;
    QString _tick_text(const Series& series, double v) const;
    int _left_margin() const;
    int _right_margin() const;

    Json _rows = Json::array();
    std::vector<Series> _series;
    std::vector<std::vector<double>> _values;  // per series, per row
    std::vector<std::string> _seasons;         // per row
    Scale _left;
    Scale _right;
    std::string _marked;
    bool _bands = false;
    QString _caption;
    QString _empty_text;
    int _cursor = -1;
    QColor _backdrop = Qt::transparent;
    std::vector<QRgb> _layer_pixels;  // _layer's memory
    QImage _layer;
    mutable std::vector<std::uint8_t> _coverage;  // scratch for drawing lines
    // Left and right margins for the axis labels (-1: to measure) and the language they were
    // measured in.
    mutable std::pair<int, int> _margins{-1, -1};
    mutable std::string _margins_language;
    bool _layer_stale = true;
    // The charts drawn together with this one, itself among them; empty for a chart alone.
    std::vector<QPointer<DayChart>> _together;
};

}  // namespace isle
