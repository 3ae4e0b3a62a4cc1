#include "app/png_file.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace isle {

bool save_png_atomically(const QImage& image, const QString& file, QString* error) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error) *error = out.errorString();
        return false;
    }
    QImageWriter writer(&out, "PNG");
    if (!writer.write(image)) {
        // QImageWriter reports a device error vaguely; the file's own reason is clearer.
        if (error)
            *error = out.error() != QFileDevice::NoError ? out.errorString() : writer.errorString();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {  // flushes: a full disk shows here at the latest
        if (error) *error = out.errorString();
        return false;
    }
    return true;
}

}  // namespace isle
