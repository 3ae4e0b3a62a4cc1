#pragma once
// Writing a picture as a PNG file in one step: a full disk or a failed write leaves no empty or
// half-written file behind, only the old file (if any) or nothing.

#include <QString>

class QImage;

namespace isle {

// Writes `image` to `file` through a temporary file in the same directory, renamed over
// `file` once complete. On failure answers false with the reason in `error`.
bool save_png_atomically(const QImage& image, const QString& file, QString* error);

}  // namespace isle
