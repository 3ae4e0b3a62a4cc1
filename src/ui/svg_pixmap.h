#pragma once
// Pictures of the resources drawn once per file and size, so screens that show the same
// picture many times (a hundred guests, a bar of ingredients) render each only once.

#include <filesystem>
#include <optional>

#include <QPixmap>

namespace isle {

// The picture at `relative` (to the resource root) drawn `height` pixels high, its width by its
// aspect, sharp at the screen's pixel ratio; a null pixmap for no path or an unreadable file.
QPixmap svg_pixmap(const std::optional<std::filesystem::path>& relative, int height);

}  // namespace isle
