/*
 * Renders an SVG resource to a pixmap and keeps it in a cache that lives as long as the program,
 * without ever evicting.
 */
#include "ui/svg_pixmap.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include "services/resources.h"

namespace isle {

QPixmap svg_pixmap(const std::optional<std::filesystem::path>& relative, int height) {
    if (!relative || height <= 0) return {};
    static QHash<QString, QPixmap> cache;
    const QString file = QString::fromStdString((resource_root() / *relative).string());
    const qreal dpr = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    // The pixel ratio is part of the key, so a picture drawn for one ratio is not reused at
    // another.
    const QString key =
        file + QLatin1Char('@') + QString::number(height) + QLatin1Char('x') + QString::number(dpr);
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;

    QPixmap pixmap;
    QSvgRenderer renderer(file);
    if (renderer.isValid()) {
        QSizeF size = renderer.defaultSize();
        if (size.isEmpty()) size = QSizeF(height, height);
        // A 200×100 picture at height 50 becomes 100×50, backed by 200×100 device pixels at ratio
        // 2.
        const QSize target(qMax(1, qRound(size.width() * height / size.height())), height);
        pixmap = QPixmap(target * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
    }
    // A null pixmap is stored too, so an unreadable file is not tried again.
    cache.insert(key, pixmap);
    return pixmap;
}

}  // namespace isle
