#pragma once

#include "rgb.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace plot {

// Drawing through pen, brush and font on a 24-bit surface, with the semantics the plot
// relies on:
//  - LineTo draws from the pen position to the point, one pixel wide and solid, without
//    the final pixel, clipped to the surface; the pen then stands on the point;
//  - Rectangle fills [x1, x2) × [y1, y2) with the brush and outlines it with the pen;
//  - TextOut puts the text's top-left corner at the point, on an opaque box in the brush
//    colour as wide as the text's advance and as high as the font, glyphs in the font
//    colour.
// The font is labelFont(): DejaVu Sans, 11 pixels to the em, regular, without
// antialiasing, loaded from the program's own resources so that the labels come out the
// same on every machine.
class Canvas
{
public:
    explicit Canvas(QImage &surface) : m_surface(surface) {}

    Rgb penColor = {};
    Rgb brushColor = {255, 255, 255};
    Rgb fontColor = {};

    void MoveTo(int x, int y) { m_pen = QPoint(x, y); }
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const QString &text);

    QPoint penPosition() const { return m_pen; }

    // The box that TextOut(x, y, text) covers.
    static QRect textBox(int x, int y, const QString &text);
    // Needs a QGuiApplication.
    static const QFont &labelFont();

private:
    QImage &m_surface;
    QPoint m_pen;
};

} // namespace plot
