#include "ui/day_chart.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "services/i18n.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "world/season.h"

namespace isle {

namespace {

constexpr int PAD = 8;             // pixels inside the panel
constexpr int MIN_TICK_GAP = 110;  // pixels between labelled days
constexpr double THIN_BAR = 3.0;   // pixels a day's slot needs for a bar of its own

// A step of 1, 2 or 5 × 10^k that cuts `span` into about `parts` pieces.
double nice_step(double span, int parts) {
    const double raw = span / std::max(parts, 1);
    if (!(raw > 0.0) || !std::isfinite(raw)) return 1.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double r = raw / magnitude;
    const double nice = r <= 1.0 ? 1.0 : r <= 2.0 ? 2.0 : r <= 5.0 ? 5.0 : 10.0;
    return nice * magnitude;
}

// The band colour of a season: warm for the high season, cool for the quiet one.
QColor band_colour(const std::string& season) {
    QColor colour = season == "summer"     ? Theme::amber()
                    : season == "shoulder" ? Theme::sea_teal()
                                           : Theme::muted();
    colour.setAlpha(40);
    return colour;
}

QFont small_font(const QFont& base) {
    QFont font = base;
    font.setPointSizeF(std::max(7.0, base.pointSizeF() * 0.85));
    return font;
}

}  // namespace

DayChart::DayChart(QWidget* parent, const char* name) : QWidget(parent) {
    setObjectName(name);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DayChart::set_rows(const Json& rows) {
    _rows = rows.is_array() ? rows : Json::array();
    _cursor = -1;
    _rescale();
    _changed();
}

void DayChart::set_series(std::vector<Series> series) {
    _series = std::move(series);
    _rescale();
    _changed();
}

void DayChart::set_marked(std::string member) {
    _marked = std::move(member);
    _changed();
}

void DayChart::set_season_bands(bool shown) {
    _bands = shown;
    _changed();
}

void DayChart::set_caption(const QString& caption) {
    _caption = caption;
    _changed();
}

void DayChart::set_empty_text(const QString& text) {
    _empty_text = text;
    _changed();
}

void DayChart::_changed() {
    _layer_stale = true;
    update();
}

void DayChart::set_cursor(int index) {
    const int next = index < 0 || _rows.empty() ? -1 : std::min(index, size() - 1);
    if (next == _cursor) return;
    _cursor = next;
    update();
}

double DayChart::value(std::size_t s, int i) const {
    if (s >= _values.size() || i < 0 || i >= static_cast<int>(_values[s].size())) return 0.0;
    return _values[s][static_cast<std::size_t>(i)];
}

void DayChart::_rescale() {
    _values.assign(_series.size(), {});
    for (std::size_t s = 0; s < _series.size(); ++s) {
        _values[s].reserve(_rows.size());
        for (const Json& row : _rows) {
            const double v = real_of(row, _series[s].member, 0.0);
            _values[s].push_back(std::isfinite(v) ? v : 0.0);
        }
    }
    _left = _scale_of(false);
    _right = _scale_of(true);
}

DayChart::Scale DayChart::_scale_of(bool right) const {
    double low = 0.0;
    double high = 0.0;
    bool any = false;
    for (std::size_t s = 0; s < _series.size(); ++s) {
        if (_series[s].right_axis != right) continue;
        any = true;
        for (double v : _values[s]) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    Scale scale;
    if (!any) return scale;
    // Zero stays in view on every scale, so a bank near zero reads as near zero.
    if (high - low < 1e-9) high = low + 1.0;
    const double step = nice_step(high - low, 4);
    scale.low = std::floor(low / step) * step;
    scale.high = std::ceil(high / step) * step;
    for (double t = scale.low; t <= scale.high + step * 0.5 && scale.ticks.size() < 12; t += step)
        scale.ticks.push_back(std::abs(t) < step * 1e-6 ? 0.0 : t);
    return scale;
}

QString DayChart::_tick_text(const Series& series, double v) const {
    return QString::fromStdString(series.money ? money_text(v, 0)
                                               : number_text(v, series.decimals));
}

int DayChart::_left_margin() const {
    const QFontMetrics metrics(small_font(font()));
    int widest = 0;
    for (const Series& series : _series) {
        if (series.right_axis) continue;
        for (double t : _left.ticks)
            widest = std::max(widest, metrics.horizontalAdvance(_tick_text(series, t)));
        break;
    }
    return PAD + widest + 6;
}

int DayChart::_right_margin() const {
    const QFontMetrics metrics(small_font(font()));
    int widest = 0;
    for (const Series& series : _series) {
        if (!series.right_axis) continue;
        for (double t : _right.ticks)
            widest = std::max(widest, metrics.horizontalAdvance(_tick_text(series, t)));
        break;
    }
    return PAD + (widest > 0 ? widest + 6 : 4);
}

QRectF DayChart::plot_rect() const {
    const QFontMetrics caption(font());
    const QFontMetrics small(small_font(font()));
    const double top = PAD + caption.height() + 6;
    const double bottom = height() - PAD - small.height() - 4;
    const double left = _left_margin();
    const double right = width() - _right_margin();
    return QRectF(QPointF(left, top),
                  QPointF(std::max(left + 1.0, right), std::max(top + 1.0, bottom)));
}

double DayChart::_y(const Scale& scale, double v, const QRectF& plot) const {
    const double span = scale.high - scale.low;
    const double t = span > 0.0 ? (v - scale.low) / span : 0.0;
    return plot.bottom() - std::clamp(t, 0.0, 1.0) * plot.height();
}

std::vector<QRectF> DayChart::bar_rects(std::size_t s) const {
    std::vector<QRectF> bars;
    if (s >= _series.size() || _rows.empty()) return bars;
    const QRectF plot = plot_rect();
    const Scale& scale = _series[s].right_axis ? _right : _left;
    const double slot = plot.width() / static_cast<double>(_rows.size());
    const double gap = slot > 4.0 ? slot * 0.15 : 0.0;
    const double zero = _y(scale, 0.0, plot);
    bars.reserve(_rows.size());
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const double y = _y(scale, _values[s][i], plot);
        const double x = plot.left() + static_cast<double>(i) * slot + gap;
        bars.emplace_back(QPointF(x, std::min(y, zero)),
                          QPointF(x + slot - 2.0 * gap, std::max(y, zero)));
    }
    return bars;
}

int DayChart::index_at(double x) const {
    const QRectF plot = plot_rect();
    if (_rows.empty() || x < plot.left() || x > plot.right()) return -1;
    const double slot = plot.width() / static_cast<double>(_rows.size());
    return std::clamp(static_cast<int>((x - plot.left()) / slot), 0, size() - 1);
}

QSize DayChart::sizeHint() const { return QSize(480, 220); }
QSize DayChart::minimumSizeHint() const { return QSize(240, 120); }

void DayChart::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(QWidget::size()) * dpr).toSize();
    if (_layer_stale || _layer.size() != pixels || _layer.devicePixelRatio() != dpr) {
        _layer = QPixmap(pixels);
        _layer.setDevicePixelRatio(dpr);
        _layer.fill(Qt::transparent);
        QPainter layer(&_layer);
        _paint_layer(layer);
        _layer_stale = false;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, _layer);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (hasFocus()) {
        p.setPen(QPen(Theme::coral(), 3.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
    }
    if (_cursor >= 0 && _cursor < size()) {
        const QRectF plot = plot_rect();
        const double slot = plot.width() / static_cast<double>(_rows.size());
        const double cx = plot.left() + (_cursor + 0.5) * slot;
        p.setPen(QPen(Theme::coral(), 2.0));
        p.drawLine(QPointF(cx, plot.top()), QPointF(cx, plot.bottom()));
    }
}

void DayChart::_paint_layer(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF panel = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Theme::deep_teal(), 1.0));
    p.setBrush(Theme::shell());
    p.drawRoundedRect(panel, 10, 10);

    // Caption and legend on one line at the top.
    const QFontMetrics caption_metrics(font());
    double x = PAD + 4;
    const double caption_y = PAD + caption_metrics.ascent();
    p.setPen(Theme::navy());
    if (!_caption.isEmpty()) {
        const QString text =
            caption_metrics.elidedText(_caption, Qt::ElideRight, width() - 2 * PAD);
        p.drawText(QPointF(x, caption_y), text);
        x += caption_metrics.horizontalAdvance(text) + 16;
    }
    for (const Series& series : _series) {
        if (series.label.isEmpty()) continue;
        const double w = caption_metrics.horizontalAdvance(series.label);
        if (x + 18 + w > width() - PAD) break;
        p.fillRect(QRectF(x, caption_y - caption_metrics.ascent() / 2.0 - 5, 12, 10),
                   series.colour);
        p.setPen(Theme::navy());
        p.drawText(QPointF(x + 16, caption_y), series.label);
        x += 16 + w + 16;
    }

    const QRectF plot = plot_rect();
    if (_rows.empty()) {
        p.setPen(Theme::muted().darker(140));
        p.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap, _empty_text);
        return;
    }
    const double slot = plot.width() / static_cast<double>(_rows.size());

    // Season bands behind everything, named where they are wide enough.
    const QFont small = small_font(font());
    const QFontMetrics small_metrics(small);
    p.setFont(small);
    if (_bands) {
        std::size_t start = 0;
        for (std::size_t i = 1; i <= _rows.size(); ++i) {
            const std::string season = str_of(_rows[start], "season", "");
            if (i < _rows.size() && str_of(_rows[i], "season", "") == season) continue;
            const QRectF band(plot.left() + static_cast<double>(start) * slot, plot.top(),
                              static_cast<double>(i - start) * slot, plot.height());
            p.fillRect(band, band_colour(season));
            const QString name = season.empty() ? QString() : ui_text(Season::name_key(season));
            if (!name.isEmpty() && small_metrics.horizontalAdvance(name) + 6 < band.width()) {
                p.setPen(Theme::navy());
                p.drawText(band.adjusted(3, 2, -3, 0), Qt::AlignLeft | Qt::AlignTop, name);
            }
            start = i;
        }
    }

    // Grid and the value axes.
    p.setPen(QPen(Theme::muted(), 1.0, Qt::DotLine));
    for (double t : _left.ticks)
        p.drawLine(QPointF(plot.left(), _y(_left, t, plot)),
                   QPointF(plot.right(), _y(_left, t, plot)));
    p.setPen(Theme::navy());
    for (const Series& series : _series) {
        if (series.right_axis) continue;
        for (double t : _left.ticks) {
            const double y = _y(_left, t, plot);
            p.drawText(QRectF(PAD, y - small_metrics.height() / 2.0, plot.left() - PAD - 6,
                              small_metrics.height()),
                       Qt::AlignRight | Qt::AlignVCenter, _tick_text(series, t));
        }
        break;
    }
    for (const Series& series : _series) {
        if (!series.right_axis) continue;
        for (double t : _right.ticks) {
            const double y = _y(_right, t, plot);
            p.drawText(QRectF(plot.right() + 6, y - small_metrics.height() / 2.0,
                              width() - plot.right() - 6 - PAD, small_metrics.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, _tick_text(series, t));
        }
        break;
    }
    p.setPen(QPen(Theme::navy(), 1.0));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    if (!_left.ticks.empty() && _left.low < 0.0) {
        const double zero = _y(_left, 0.0, plot);
        p.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    }

    // Day labels along the bottom, as many as fit.
    const int labels = std::max(1, static_cast<int>(plot.width() / MIN_TICK_GAP));
    const int every =
        std::max(1, static_cast<int>(std::ceil(static_cast<double>(_rows.size()) / labels)));
    for (int i = 0; i < size(); i += every) {
        const double cx = plot.left() + (i + 0.5) * slot;
        const QString text =
            ui_text("stats.day_n", {{"n", int_of(_rows[static_cast<std::size_t>(i)], "day", 0)}});
        const double w = small_metrics.horizontalAdvance(text);
        const double left =
            std::clamp(cx - w / 2.0, plot.left(), std::max(plot.left(), plot.right() - w));
        p.drawText(QPointF(left, plot.bottom() + 3 + small_metrics.ascent()), text);
    }

    // The series: bars first so lines stay readable over them.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t s = 0; s < _series.size(); ++s) {
        if (_series[s].kind != Kind::BARS) continue;
        const QColor up = _series[s].colour;
        const QColor down = Theme::bad();
        if (slot >= THIN_BAR) {
            const std::vector<QRectF> bars = bar_rects(s);
            for (std::size_t i = 0; i < bars.size(); ++i)
                p.fillRect(bars[i], _values[s][i] < 0.0 ? down : up);
            continue;
        }
        // Thinner than a few pixels: one pixel column per stroke, reaching the biggest gain
        // and the deepest loss of the days that fall in it; a line per column is far cheaper
        // for the painter than a rectangle per day.
        const Scale& scale = _series[s].right_axis ? _right : _left;
        const int columns = std::max(1, static_cast<int>(plot.width()));
        std::vector<double> high(static_cast<std::size_t>(columns), 0.0);
        std::vector<double> low(static_cast<std::size_t>(columns), 0.0);
        for (std::size_t i = 0; i < _rows.size(); ++i) {
            const auto c = static_cast<std::size_t>(std::clamp(
                static_cast<int>((static_cast<double>(i) + 0.5) * slot), 0, columns - 1));
            high[c] = std::max(high[c], _values[s][i]);
            low[c] = std::min(low[c], _values[s][i]);
        }
        const double zero = _y(scale, 0.0, plot);
        QVector<QLineF> gains;
        QVector<QLineF> losses;
        for (int c = 0; c < columns; ++c) {
            const double x = plot.left() + c + 0.5;
            if (high[static_cast<std::size_t>(c)] > 0.0)
                gains << QLineF(x, zero, x, _y(scale, high[static_cast<std::size_t>(c)], plot));
            if (low[static_cast<std::size_t>(c)] < 0.0)
                losses << QLineF(x, zero, x, _y(scale, low[static_cast<std::size_t>(c)], plot));
        }
        QPen pen(up, 1.0);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawLines(gains);
        pen.setColor(down);
        p.setPen(pen);
        p.drawLines(losses);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t s = 0; s < _series.size(); ++s) {
        if (_series[s].kind != Kind::LINE) continue;
        const Scale& scale = _series[s].right_axis ? _right : _left;
        // Where days are narrower than a pixel, each pixel column keeps its first, lowest,
        // highest and last point: the same picture from far fewer points to stroke.
        QPolygonF line;
        line.reserve(static_cast<int>(
            std::min<std::size_t>(_rows.size(), static_cast<std::size_t>(plot.width() * 4) + 4)));
        int column = -1;
        QPointF first, low, high, last;
        auto flush = [&] {
            if (column < 0) return;
            line << first;
            if (low.x() < high.x())
                line << low << high;
            else
                line << high << low;
            line << last;
        };
        for (std::size_t i = 0; i < _rows.size(); ++i) {
            const QPointF point(plot.left() + (static_cast<double>(i) + 0.5) * slot,
                                _y(scale, _values[s][i], plot));
            if (slot >= 1.0) {
                line << point;
                continue;
            }
            const int c = static_cast<int>(point.x());
            if (c != column) {
                flush();
                column = c;
                first = low = high = last = point;
                continue;
            }
            if (point.y() > low.y()) low = point;  // lower on screen
            if (point.y() < high.y()) high = point;
            last = point;
        }
        if (slot < 1.0) flush();
        p.setPen(QPen(_series[s].colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
    }

    // The best and the worst day, as little arrows pointing at the end of their bars (or of
    // their line), kept inside the plot.
    if (!_marked.empty() && _rows.size() > 1) {
        int best = 0;
        int worst = 0;
        for (int i = 1; i < size(); ++i) {
            const double v = real_of(_rows[static_cast<std::size_t>(i)], _marked, 0.0);
            if (v > real_of(_rows[static_cast<std::size_t>(best)], _marked, 0.0)) best = i;
            if (v < real_of(_rows[static_cast<std::size_t>(worst)], _marked, 0.0)) worst = i;
        }
        std::size_t marked_series = 0;
        for (std::size_t s = 0; s < _series.size(); ++s) {
            if (_series[s].member == _marked) marked_series = s;
        }
        const Scale& scale = !_series.empty() && _series[marked_series].right_axis ? _right : _left;
        auto flag = [&](int i, const QColor& colour, bool above) {
            const double cx = plot.left() + (i + 0.5) * slot;
            const double end = _y(scale, value(marked_series, i), plot);
            const double tip = above ? std::max(plot.top() + 10.0, end - 2.0)
                                     : std::min(plot.bottom() - 10.0, end + 2.0);
            const double base = above ? tip - 9.0 : tip + 9.0;
            QPolygonF arrow;
            arrow << QPointF(cx, tip) << QPointF(cx - 6, base) << QPointF(cx + 6, base);
            p.setPen(QPen(Theme::navy(), 1.0));
            p.setBrush(colour);
            p.drawPolygon(arrow);
        };
        flag(best, Theme::good(), true);
        flag(worst, Theme::bad(), false);
    }
}

void DayChart::mouseMoveEvent(QMouseEvent* event) {
    const int i = index_at(event->position().x());
    if (i >= 0 && i != _cursor) {
        set_cursor(i);
        emit pointed(i);
    }
    QWidget::mouseMoveEvent(event);
}

void DayChart::mousePressEvent(QMouseEvent* event) {
    // A touch arrives as a press without any move before it.
    const int i = index_at(event->position().x());
    if (i >= 0) {
        set_cursor(i);
        emit pointed(i);
    }
    QWidget::mousePressEvent(event);
}

void DayChart::resizeEvent(QResizeEvent* event) {
    _layer_stale = true;
    QWidget::resizeEvent(event);
}

void DayChart::changeEvent(QEvent* event) {
    // A new font or palette draws the picture afresh.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange)
        _layer_stale = true;
    QWidget::changeEvent(event);
}

void DayChart::keyPressEvent(QKeyEvent* event) {
    if (_rows.empty()) return QWidget::keyPressEvent(event);
    const int page = std::max(1, size() / 10);
    int next = _cursor;
    switch (event->key()) {
        case Qt::Key_Left:
            next = _cursor < 0 ? size() - 1 : std::max(0, _cursor - 1);
            break;
        case Qt::Key_Right:
            next = _cursor < 0 ? size() - 1 : std::min(size() - 1, _cursor + 1);
            break;
        case Qt::Key_PageUp:
            next = std::max(0, (_cursor < 0 ? size() - 1 : _cursor) - page);
            break;
        case Qt::Key_PageDown:
            next = std::min(size() - 1, (_cursor < 0 ? size() - 1 : _cursor) + page);
            break;
        case Qt::Key_Home:
            next = 0;
            break;
        case Qt::Key_End:
            next = size() - 1;
            break;
        default:
            return QWidget::keyPressEvent(event);
    }
    set_cursor(next);
    emit pointed(next);
}

}  // namespace isle
