#pragma once

#include <QString>

#include <optional>

class QImage;

namespace app {

// The surface as an image file: 8-bit RGB PNG, the pixels splinepad-render writes for
// the same session. Written through QImageWriter into a temporary file that replaces
// path only once complete; nullopt on success, else a sentence for a message box.
std::optional<QString> exportPng(const QImage &surface, const QString &path);

// The surface in the form both the PNG and the clipboard get (Format_RGB888).
QImage exportedImage(const QImage &surface);

} // namespace app
