#include "ui/day_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <latch>
#include <map>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStaticText>
#include <QThread>
#include <QThreadPool>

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

// The threads that draw charts beside the window's own: a few, kept for the application's life so
// each keeps the fonts it has loaded. None on a machine of one core.
QThreadPool* chart_threads() {
    static QPointer<QThreadPool> pool;
    if (pool.isNull() && QCoreApplication::instance() != nullptr) {
        const int helpers = std::min(3, QThread::idealThreadCount() - 1);
        if (helpers < 1) return nullptr;
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(helpers);
        pool->setExpiryTimeout(-1);
    }
    return pool.data();
}

QFont small_font(const QFont& base) {
    QFont font = base;
    font.setPointSizeF(std::max(7.0, base.pointSizeF() * 0.85));
    return font;
}

// One premultiplied colour laid over a pixel.
QRgb over(QRgb colour, QRgb pixel) {
    const uint alpha = qAlpha(colour);
    if (alpha == 255) return colour;
    const auto mix = [&](uint top, uint under) {
        return top + (under * (255 - alpha) + 127) / 255;
    };
    return qRgba(static_cast<int>(mix(qRed(colour), qRed(pixel))),
                 static_cast<int>(mix(qGreen(colour), qGreen(pixel))),
                 static_cast<int>(mix(qBlue(colour), qBlue(pixel))),
                 static_cast<int>(mix(alpha, qAlpha(pixel))));
}

// A line of `width` pixels through `points` (in the image's pixels, left to right) with round
// joins and ends, antialiased: the union of one rounded stroke per segment, each pixel covered as
// much as the nearest of them covers it. The coverage is gathered a pixel column at a time, so
// only the rows each column's stretch of line reaches are visited; `coverage` is all zeros on
// entry and is left so.
void stroke_polyline(QImage& image, const std::vector<QPointF>& points, double width,
                     const QColor& colour, std::vector<std::uint8_t>& coverage) {
    if (points.size() < 2 || !(width > 0.0)) return;  // a line needs two points
    const double radius = width / 2.0;
    const double reach = radius + 1.0;  // the soft edge included
    double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (const QPointF& point : points) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    const QRect area = QRect(QPoint(static_cast<int>(std::floor(left - reach)),
                                    static_cast<int>(std::floor(top - reach))),
                             QPoint(static_cast<int>(std::ceil(right + reach)),
                                    static_cast<int>(std::ceil(bottom + reach))))
                           .intersected(image.rect());
    if (area.isEmpty()) return;
    const auto stride = static_cast<std::size_t>(area.height());  // one column's bytes
    const auto columns = static_cast<std::size_t>(area.width());
    if (coverage.size() < stride * columns) coverage.resize(stride * columns, 0);
    // The rows touched in each column, so only those are laid over the image.
    std::vector<int> first(columns, area.bottom() + 1);
    std::vector<int> last(columns, area.top() - 1);
    const double outer = radius + 0.5;  // a pixel whose centre is this far is not touched
    const double inner = std::max(0.0, radius - 0.5);  // nor less than fully within this
    const auto fouter = static_cast<float>(outer);
    const auto fouter2 = static_cast<float>(outer * outer);
    const auto finner2 = static_cast<float>(inner * inner);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const QPointF a = points[i];
        const QPointF b = points[i + 1];
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        const double length2 = dx * dx + dy * dy;
        const double inverse = length2 > 0.0 ? 1.0 / length2 : 0.0;
        const int x0 =
            std::max(area.left(), static_cast<int>(std::floor(std::min(a.x(), b.x()) - outer)));
        const int x1 =
            std::min(area.right(), static_cast<int>(std::ceil(std::max(a.x(), b.x()) + outer)));
        // Measured from the segment's start, in floats: this loop is most of a line's time.
        const auto fdx = static_cast<float>(dx);
        const auto fdy = static_cast<float>(dy);
        const auto finverse = static_cast<float>(inverse);
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5;
            // The stretch of the segment within reach of this column bounds the rows.
            double t0 = 0.0;
            double t1 = 1.0;
            if (std::abs(dx) > 1e-9) {
                t0 = std::clamp((px - outer - a.x()) / dx, 0.0, 1.0);
                t1 = std::clamp((px + outer - a.x()) / dx, 0.0, 1.0);
            }
            const double ya = a.y() + t0 * dy;
            const double yb = a.y() + t1 * dy;
            const int y0 =
                std::max(area.top(), static_cast<int>(std::floor(std::min(ya, yb) - outer)));
            const int y1 =
                std::min(area.bottom(), static_cast<int>(std::ceil(std::max(ya, yb) + outer)));
            if (y0 > y1) continue;
            const auto c = static_cast<std::size_t>(x - area.left());
            std::uint8_t* column = coverage.data() + c * stride;
            first[c] = std::min(first[c], y0);
            last[c] = std::max(last[c], y1);
            const auto qx = static_cast<float>(px - a.x());
            auto qy = static_cast<float>(y0 + 0.5 - a.y());
            for (int y = y0; y <= y1; ++y, qy += 1.0f) {
                const float t = std::clamp((qx * fdx + qy * fdy) * finverse, 0.0f, 1.0f);
                const float ex = qx - t * fdx;
                const float ey = qy - t * fdy;
                const float d2 = ex * ex + ey * ey;
                if (d2 >= fouter2) continue;
                const int cover =
                    d2 <= finner2
                        ? 255
                        : static_cast<int>(std::min(1.0f, fouter - std::sqrt(d2)) * 255.0f + 0.5f);
                std::uint8_t& held = column[y - area.top()];
                held = std::max(held, static_cast<std::uint8_t>(cover));
            }
        }
    }
    const QRgb rgba = colour.rgba();
    uchar* bits = image.bits();
    const auto line = static_cast<std::ptrdiff_t>(image.bytesPerLine());
    for (int x = area.left(); x <= area.right(); ++x) {
        const auto c = static_cast<std::size_t>(x - area.left());
        std::uint8_t* column = coverage.data() + c * stride;
        for (int y = first[c]; y <= last[c]; ++y) {
            std::uint8_t& cover = column[y - area.top()];
            if (cover == 0) continue;
            const int alpha = (qAlpha(rgba) * cover + 127) / 255;
            cover = 0;
            auto* pixel = reinterpret_cast<QRgb*>(bits + y * line) + x;
            *pixel =
                over(qPremultiply(qRgba(qRed(rgba), qGreen(rgba), qBlue(rgba), alpha)), *pixel);
        }
    }
}

// The chart's rounded panel over the whole image, on `backdrop`, with `band_row` (when there is
// one) laid over every row of `plot`. The corners and edges are painted once on a small tile and
// every row is copied from the tile's rows, stretched in the middle: one pass over the pixels.
void paint_panel(QImage& image, const QColor& backdrop, const QRect& plot, const QImage& band_row) {
    const double dpr = image.devicePixelRatio();
    const auto paint = [&backdrop](QImage& target) {
        target.fill(backdrop);
        QPainter p(&target);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Theme::deep_teal(), 1.0));
        p.setBrush(Theme::shell());
        p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(target.size()) / target.devicePixelRatio())
                              .adjusted(1, 1, -1, -1),
                          10, 10);
    };
    const bool banded = !band_row.isNull() && !plot.isEmpty();
    const auto band_bytes = static_cast<std::size_t>(plot.width()) * sizeof(QRgb);
    const auto in_plot = [&](int y) { return banded && y >= plot.top() && y <= plot.bottom(); };
    const auto lay_bands = [&](QRgb* row) {
        std::memcpy(row + plot.left(), band_row.constScanLine(0), band_bytes);
    };
    constexpr int TILE = 2 * 12 + 1;  // corners of 10 pixels and the border, and a middle
    const int tile_pixels = static_cast<int>(TILE * dpr);
    if (dpr != std::floor(dpr) || image.width() < tile_pixels || image.height() < tile_pixels) {
        paint(image);  // a scale that does not fall on whole pixels, or a tiny chart
        for (int y = 0; y < image.height(); ++y) {
            if (in_plot(y)) lay_bands(reinterpret_cast<QRgb*>(image.scanLine(y)));
        }
        return;
    }
    QImage tile(tile_pixels, tile_pixels, image.format());
    tile.setDevicePixelRatio(dpr);
    paint(tile);
    const int middle = tile_pixels / 2;
    const int right = tile_pixels - middle - 1;  // columns (and rows) after the middle
    const auto stretch = static_cast<std::size_t>(image.width() - tile_pixels + 1);
    const auto put_together = [&](int from, QRgb* target) {
        const auto* source = reinterpret_cast<const QRgb*>(tile.constScanLine(from));
        std::copy_n(source, middle, target);
        std::fill_n(target + middle, stretch, source[middle]);
        std::copy_n(source + middle + 1, right, target + middle + static_cast<int>(stretch));
    };
    // The rows between the corners are all alike: made once, then copied.
    const auto width = static_cast<std::size_t>(image.width());
    std::vector<QRgb> plain(width);
    put_together(middle, plain.data());
    std::vector<QRgb> plain_banded;
    if (banded) {
        plain_banded = plain;
        lay_bands(plain_banded.data());
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (y >= middle && y < image.height() - right) {
            std::memcpy(target, (in_plot(y) ? plain_banded : plain).data(), width * sizeof(QRgb));
            continue;
        }
        put_together(y < middle ? y : y - (image.height() - tile_pixels), target);
        if (in_plot(y)) lay_bands(target);
    }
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
    _seasons.clear();
    _seasons.reserve(_rows.size());
    for (const Json& row : _rows) _seasons.push_back(str_of(row, "season", ""));
    _rescale();
    _changed();
}

void DayChart::set_series(std::vector<Series> series) {
    // A new language brings new labels over the same members: the values stay as they are.
    const bool same_members =
        std::equal(series.begin(), series.end(), _series.begin(), _series.end(),
                   [](const Series& a, const Series& b) {
                       return a.member == b.member && a.right_axis == b.right_axis;
                   });
    _series = std::move(series);
    if (!same_members) _rescale();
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

void DayChart::set_backdrop(const QColor& colour) {
    _backdrop = colour;
    setAttribute(Qt::WA_OpaquePaintEvent, colour.alpha() == 255);
    _changed();
}

void DayChart::_changed() {
    _layer_stale = true;
    _margins = {-1, -1};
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
    // The labels are written as the axis' first series writes its numbers; no step finer than
    // they show, or a count of one guest reads "0, 1, 1".
    double finest = 0.0;
    for (std::size_t s = 0; s < _series.size(); ++s) {
        if (_series[s].right_axis != right) continue;
        if (!any)
            finest =
                _series[s].money ? 1.0 : std::pow(10.0, -std::clamp(_series[s].decimals, 0, 6));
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
    const double step = std::max(finest, nice_step(high - low, 4));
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
    // The axis labels are measured once for each change of rows, series, font or language: the
    // cursor asks for the plot every frame.
    const std::string& language = I18n::global().current_language();
    if (_margins_language != language || _margins.first < 0) {
        _margins = {_left_margin(), _right_margin()};
        _margins_language = language;
    }
    const QFontMetrics caption(font());
    const QFontMetrics small(small_font(font()));
    const double top = PAD + caption.height() + 6;
    const double bottom = height() - PAD - small.height() - 4;
    const double left = _margins.first;
    const double right = width() - _margins.second;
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

std::vector<QString> DayChart::axis_labels(bool right) const {
    Texts texts = _texts();
    return right ? std::move(texts.right_ticks) : std::move(texts.left_ticks);
}

int DayChart::index_at(double x) const {
    const QRectF plot = plot_rect();
    if (_rows.empty() || x < plot.left() || x > plot.right()) return -1;
    const double slot = plot.width() / static_cast<double>(_rows.size());
    return std::clamp(static_cast<int>((x - plot.left()) / slot), 0, size() - 1);
}

QSize DayChart::sizeHint() const { return QSize(480, 220); }
QSize DayChart::minimumSizeHint() const { return QSize(240, 120); }

void DayChart::draw_together(const std::vector<DayChart*>& charts) {
    for (DayChart* chart : charts) {
        chart->_together.assign(charts.begin(), charts.end());
        chart->_layer_stale = true;
    }
}

bool DayChart::_layer_due() {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(QWidget::size()) * dpr).toSize();
    if (pixels.isEmpty()) return false;
    if (!_layer_stale && _layer.size() == pixels && _layer.devicePixelRatio() == dpr) return false;
    // The pixels live in a buffer that only grows, so dragging the window's edge does not hand
    // fresh memory to the system and back on every frame.
    const auto needed =
        static_cast<std::size_t>(pixels.width()) * static_cast<std::size_t>(pixels.height());
    _layer = QImage();
    if (_layer_pixels.size() < needed) _layer_pixels.resize(needed);
    // An opaque picture goes into the window as a plain copy.
    _layer = QImage(
        reinterpret_cast<uchar*>(_layer_pixels.data()), pixels.width(), pixels.height(),
        pixels.width() * static_cast<int>(sizeof(QRgb)),
        _backdrop.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    _layer.setDevicePixelRatio(dpr);
    _layer_stale = true;
    return true;
}

void DayChart::paintEvent(QPaintEvent*) {
    if (QWidget::size().isEmpty()) return;
    if (_layer_due()) {
        // The first chart of a group to be painted draws every picture of the group that is
        // due: the others on the helper threads, its own here, all at once.
        std::vector<DayChart*> due{this};
        for (const QPointer<DayChart>& other : _together) {
            if (!other.isNull() && other != this && other->isVisible() && other->_layer_due())
                due.push_back(other.data());
        }
        std::vector<Texts> texts;
        texts.reserve(due.size());
        for (DayChart* chart : due) texts.push_back(chart->_texts());
        QThreadPool* threads = due.size() > 1 ? chart_threads() : nullptr;
        std::latch drawn(static_cast<std::ptrdiff_t>(due.size()));
        for (std::size_t i = 0; i < due.size(); ++i) {
            DayChart* chart = due[i];
            auto draw = [chart, &texts, i, &drawn] {
                chart->_paint_layer(chart->_layer, texts[i]);
                drawn.count_down();
            };
            if (i > 0 && threads != nullptr)
                threads->start(draw);
            else if (i > 0)
                draw();
        }
        _paint_layer(_layer, texts[0]);
        drawn.count_down();
        drawn.wait();
        for (DayChart* chart : due) chart->_layer_stale = false;
    }
    QPainter p(this);
    p.drawImage(0, 0, _layer);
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

DayChart::Texts DayChart::_texts() const {
    Texts texts;
    const QRectF plot = plot_rect();  // measures the margins in the current language
    for (const Series& series : _series) {
        if (series.right_axis) continue;
        for (double t : _left.ticks) texts.left_ticks.push_back(_tick_text(series, t));
        break;
    }
    for (const Series& series : _series) {
        if (!series.right_axis) continue;
        for (double t : _right.ticks) texts.right_ticks.push_back(_tick_text(series, t));
        break;
    }
    if (_rows.empty()) return texts;
    const int labels = std::max(1, static_cast<int>(plot.width() / MIN_TICK_GAP));
    const int every =
        std::max(1, static_cast<int>(std::ceil(static_cast<double>(_rows.size()) / labels)));
    for (int i = 0; i < size(); i += every) {
        texts.days.emplace_back(
            i,
            ui_text("stats.day_n", {{"n", int_of(_rows[static_cast<std::size_t>(i)], "day", 0)}}));
    }
    if (_bands) {
        for (const std::string& season : _seasons) {
            if (!season.empty() && !texts.seasons.count(season))
                texts.seasons.emplace(season, ui_text(Season::name_key(season)));
        }
    }
    return texts;
}

void DayChart::_paint_layer(QImage& image, const Texts& texts) const {
    // The painter hands every fill that covers many rows to a pool of threads and waits for
    // them; a few dozen such fills per chart cost far more than the pixels themselves. So the
    // tall, plain parts (the panel, the season bands and bars a pixel wide) are written into the
    // image directly, one pixel row or column at a time, and the painter draws the rest.
    const QRectF plot = plot_rect();
    const double slot = _rows.empty() ? 0.0 : plot.width() / static_cast<double>(_rows.size());
    const double dpr = image.devicePixelRatio();
    // The plot in the image's own pixels.
    const QRect pixels = QRect(QPoint(static_cast<int>(std::lround(plot.left() * dpr)),
                                      static_cast<int>(std::lround(plot.top() * dpr))),
                               QPoint(static_cast<int>(std::lround(plot.right() * dpr)) - 1,
                                      static_cast<int>(std::lround(plot.bottom() * dpr)) - 1))
                             .intersected(image.rect());

    // Season bands behind everything: one row of the plot painted, laid on every row with the
    // panel.
    QImage band_row;
    if (_bands && !_rows.empty() && !pixels.isEmpty()) {
        band_row = QImage(pixels.width(), 1, image.format());
        band_row.fill(Theme::shell());
        QPainter band_painter(&band_row);
        band_painter.setRenderHint(QPainter::Antialiasing, true);
        std::size_t start = 0;
        for (std::size_t i = 1; i <= _seasons.size(); ++i) {
            if (i < _seasons.size() && _seasons[i] == _seasons[start]) continue;
            const double left = (plot.left() + static_cast<double>(start) * slot) * dpr;
            band_painter.fillRect(
                QRectF(left - pixels.left(), 0.0, static_cast<double>(i - start) * slot * dpr, 1.0),
                band_colour(_seasons[start]));
            start = i;
        }
    }
    paint_panel(image, _backdrop, pixels, band_row);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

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

    if (_rows.empty()) {
        p.setPen(Theme::muted().darker(140));
        p.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap, _empty_text);
        return;
    }
    const QFont small = small_font(font());
    const QFontMetrics small_metrics(small);
    p.setFont(small);
    if (_bands) {
        // A few season names stand on dozens of bands: each is laid out once.
        std::map<std::string, QStaticText> names;
        p.setPen(Theme::navy());
        std::size_t start = 0;
        for (std::size_t i = 1; i <= _seasons.size(); ++i) {
            if (i < _seasons.size() && _seasons[i] == _seasons[start]) continue;
            const std::string& season = _seasons[start];
            const double left = plot.left() + static_cast<double>(start) * slot;
            const double band_width = static_cast<double>(i - start) * slot;
            start = i;
            if (season.empty()) continue;
            auto found = names.find(season);
            if (found == names.end()) {
                const auto text = texts.seasons.find(season);
                QStaticText name(text == texts.seasons.end() ? QString() : text->second);
                name.setTextFormat(Qt::PlainText);
                name.prepare(QTransform(), small);
                found = names.emplace(season, std::move(name)).first;
            }
            const QStaticText& name = found->second;
            if (!name.text().isEmpty() && name.size().width() + 6 < band_width)
                p.drawStaticText(QPointF(left + 3, plot.top() + 2), name);
        }
    }

    // Grid and the value axes.
    // The dotted grid on whole pixels: an antialiased dotted line is hundreds of little
    // shapes for the painter to fill.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Theme::muted(), 1.0, Qt::DotLine));
    for (double t : _left.ticks)
        p.drawLine(QPointF(plot.left(), _y(_left, t, plot)),
                   QPointF(plot.right(), _y(_left, t, plot)));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Theme::navy());
    for (std::size_t t = 0; t < texts.left_ticks.size() && t < _left.ticks.size(); ++t) {
        const double y = _y(_left, _left.ticks[t], plot);
        p.drawText(QRectF(PAD, y - small_metrics.height() / 2.0, plot.left() - PAD - 6,
                          small_metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, texts.left_ticks[t]);
    }
    for (std::size_t t = 0; t < texts.right_ticks.size() && t < _right.ticks.size(); ++t) {
        const double y = _y(_right, _right.ticks[t], plot);
        p.drawText(QRectF(plot.right() + 6, y - small_metrics.height() / 2.0,
                          width() - plot.right() - 6 - PAD, small_metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, texts.right_ticks[t]);
    }
    p.setPen(QPen(Theme::navy(), 1.0));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    if (!_left.ticks.empty() && _left.low < 0.0) {
        const double zero = _y(_left, 0.0, plot);
        p.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    }

    // Day labels along the bottom, as many as fit.
    for (const auto& [i, text] : texts.days) {
        const double cx = plot.left() + (i + 0.5) * slot;
        const double w = small_metrics.horizontalAdvance(text);
        const double left =
            std::clamp(cx - w / 2.0, plot.left(), std::max(plot.left(), plot.right() - w));
        p.drawText(QPointF(left, plot.bottom() + 3 + small_metrics.ascent()), text);
    }

    // The series: bars first so lines stay readable over them.
    p.setRenderHint(QPainter::Antialiasing, false);
    bool thin_bars = false;
    for (std::size_t s = 0; s < _series.size(); ++s) {
        if (_series[s].kind != Kind::BARS) continue;
        if (slot < THIN_BAR) {
            thin_bars = true;
            continue;
        }
        const std::vector<QRectF> bars = bar_rects(s);
        for (std::size_t i = 0; i < bars.size(); ++i)
            p.fillRect(bars[i], _values[s][i] < 0.0 ? Theme::bad() : _series[s].colour);
    }
    // Bars a pixel wide and the lines go straight into the image: a pen's outline over two
    // years of days is thousands of curves for the painter to fill.
    p.end();
    if (thin_bars && !pixels.isEmpty()) {
        for (std::size_t s = 0; s < _series.size(); ++s) {
            if (_series[s].kind == Kind::BARS) _paint_thin_bars(image, s, plot, pixels);
        }
    }
    for (std::size_t s = 0; s < _series.size(); ++s) {
        if (_series[s].kind != Kind::LINE) continue;
        const Scale& scale = _series[s].right_axis ? _right : _left;
        // Where days are narrower than a pixel, each pixel column keeps its first, lowest,
        // highest and last point: the same picture from far fewer points.
        std::vector<QPointF> line;
        line.reserve(
            std::min<std::size_t>(_rows.size(), static_cast<std::size_t>(pixels.width()) * 4 + 4));
        int column = -1;
        QPointF first, low, high, last;
        auto add = [&line](const QPointF& point) {
            if (line.empty() || line.back() != point) line.push_back(point);
        };
        auto flush = [&] {
            if (column < 0) return;
            add(first);
            add(low.x() < high.x() ? low : high);
            add(low.x() < high.x() ? high : low);
            add(last);
        };
        for (std::size_t i = 0; i < _rows.size(); ++i) {
            const QPointF point((plot.left() + (static_cast<double>(i) + 0.5) * slot) * dpr,
                                _y(scale, _values[s][i], plot) * dpr);
            if (slot * dpr >= 1.0) {
                line.push_back(point);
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
        if (slot * dpr < 1.0) flush();
        // A single day has no line to draw: it shows as a dot big enough to find.
        const bool dot = line.size() == 1;
        if (dot) line.push_back(line.front());
        stroke_polyline(image, line, (dot ? 9.0 : 2.5) * dpr, _series[s].colour, _coverage);
    }
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(small);

    // The best and the worst day, as little arrows pointing at the end of their bars (or of
    // their line), kept inside the plot.
    if (!_marked.empty() && _rows.size() > 1) {
        std::size_t marked_series = _series.size();
        for (std::size_t s = 0; s < _series.size(); ++s) {
            if (_series[s].member == _marked) marked_series = s;
        }
        // The drawn values where the member is drawn; read from the rows only where it is not.
        std::vector<double> marked_values;
        if (marked_series == _series.size()) {
            marked_values.reserve(_rows.size());
            for (const Json& row : _rows) marked_values.push_back(real_of(row, _marked, 0.0));
            marked_series = 0;
        }
        const std::vector<double>& values =
            marked_values.empty() ? _values[marked_series] : marked_values;
        const auto best =
            static_cast<int>(std::max_element(values.begin(), values.end()) - values.begin());
        const auto worst =
            static_cast<int>(std::min_element(values.begin(), values.end()) - values.begin());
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

void DayChart::_paint_thin_bars(QImage& image, std::size_t s, const QRectF& plot,
                                const QRect& pixels) const {
    // Thinner than a few pixels: each pixel column reaches the biggest gain and the deepest
    // loss of the days that fall in it, so no day's extreme is lost.
    const double dpr = image.devicePixelRatio();
    const Scale& scale = _series[s].right_axis ? _right : _left;
    const auto columns = static_cast<std::size_t>(pixels.width());
    const double slot = plot.width() * dpr / static_cast<double>(_rows.size());
    std::vector<double> high(columns, 0.0);
    std::vector<double> low(columns, 0.0);
    for (std::size_t i = 0; i < _values[s].size(); ++i) {
        const auto c = static_cast<std::size_t>(
            std::clamp(static_cast<long>((static_cast<double>(i) + 0.5) * slot), 0L,
                       static_cast<long>(columns) - 1));
        high[c] = std::max(high[c], _values[s][i]);
        low[c] = std::min(low[c], _values[s][i]);
    }
    const auto row_of = [&](double v) {
        return std::clamp(static_cast<int>(std::lround(_y(scale, v, plot) * dpr)), pixels.top(),
                          pixels.bottom());
    };
    // The rows each column covers, then the image filled row by row: one pass along the
    // memory instead of a jump to the next row for every pixel.
    const int zero = row_of(0.0);
    std::vector<int> gain_top(columns, zero + 1);  // an empty stretch: no gain
    std::vector<int> loss_bottom(columns, zero - 1);
    int top = zero;
    int bottom = zero;
    for (std::size_t c = 0; c < columns; ++c) {
        if (high[c] > 0.0) gain_top[c] = row_of(high[c]);
        if (low[c] < 0.0) loss_bottom[c] = row_of(low[c]);
        top = std::min(top, gain_top[c]);
        bottom = std::max(bottom, loss_bottom[c]);
    }
    const QRgb up = qPremultiply(_series[s].colour.rgba());
    const QRgb down = qPremultiply(Theme::bad().rgba());
    if (qAlpha(up) == 255 && qAlpha(down) == 255) {
        // Opaque bars are a choice per pixel, with no jump for the processor to guess.
        for (int y = top; y <= bottom; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y)) + pixels.left();
            for (std::size_t c = 0; c < columns; ++c) {
                const bool gain = y <= zero && y >= gain_top[c];
                const bool loss = y >= zero && y <= loss_bottom[c];
                row[c] = gain ? up : loss ? down : row[c];
            }
        }
        return;
    }
    for (int y = top; y <= bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y)) + pixels.left();
        // Above the zero row only gains reach, below it only losses.
        if (y < zero) {
            for (std::size_t c = 0; c < columns; ++c) {
                if (y >= gain_top[c]) row[c] = over(up, row[c]);
            }
        } else if (y > zero) {
            for (std::size_t c = 0; c < columns; ++c) {
                if (y <= loss_bottom[c]) row[c] = over(down, row[c]);
            }
        } else {
            for (std::size_t c = 0; c < columns; ++c) {
                if (y >= gain_top[c])
                    row[c] = over(up, row[c]);
                else if (y <= loss_bottom[c])
                    row[c] = over(down, row[c]);
            }
        }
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
        event->type() == QEvent::StyleChange) {
        _layer_stale = true;
        _margins = {-1, -1};
    }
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
