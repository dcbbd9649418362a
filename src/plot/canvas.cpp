#include "canvas.h"

#include "raster.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace plot {
namespace {

constexpr int LabelPixelSize = 11; // the em of an 8-point font at 96 pixels per inch

QFont loadLabelFont()
{
    Q_ASSERT_X(qGuiApp, "Canvas::labelFont", "needs a QGuiApplication");
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/splinepad/fonts/DejaVuSans.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw std::runtime_error("the label font is missing from the program's resources");
    QFont font(families.first());
    font.setPixelSize(LabelPixelSize);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    // One-colour glyphs from the outlines as they are. Hinting is left out on purpose:
    // the hinter a machine's font configuration picks (full, slight, the autohinter)
    // moves pixels, and the labels must come out the same everywhere.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

} // namespace

const QFont &Canvas::labelFont()
{
    static const QFont font = loadLabelFont();
    return font;
}

void Canvas::LineTo(int x, int y)
{
    // Bresenham from the pen to (x, y), the final pixel left out; pixels off the surface
    // are skipped one by one.
    const QRect bounds = m_surface.rect();
    long long cx = m_pen.x(), cy = m_pen.y();
    const long long dx = std::llabs(x - cx), dy = -std::llabs(y - cy);
    const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    long long err = dx + dy;
    while (cx != x || cy != y) {
        if (bounds.contains(int(cx), int(cy)))
            setPixel(m_surface.scanLine(int(cy)), int(cx), penColor);
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    m_pen = QPoint(x, y);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const QRect area = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).intersected(m_surface.rect());
    if (area.isEmpty())
        return;
    // Two patterns of the visible part of a row, one for the outline's top and bottom
    // rows and one for the rows between (outline at the two ends, brush inside), copied
    // row by row.
    const int first = area.left();
    const int count = area.width();
    QByteArray edge(3 * count, Qt::Uninitialized);
    QByteArray inside(3 * count, Qt::Uninitialized);
    for (int x = first; x < first + count; ++x) {
        uchar *e = reinterpret_cast<uchar *>(edge.data());
        uchar *i = reinterpret_cast<uchar *>(inside.data());
        setPixel(e, x - first, penColor);
        setPixel(i, x - first, x == x1 || x == x2 - 1 ? penColor : brushColor);
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QByteArray &pattern = y == y1 || y == y2 - 1 ? edge : inside;
        std::memcpy(m_surface.scanLine(y) + 3 * first, pattern.constData(), pattern.size());
    }
}

QRect Canvas::textBox(int x, int y, const QString &text)
{
    const QFontMetrics metrics(labelFont());
    return QRect(x, y, metrics.horizontalAdvance(text), metrics.height());
}

void Canvas::TextOut(int x, int y, const QString &text)
{
    const QFont &font = labelFont();
    QPainter painter(&m_surface);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.fillRect(textBox(x, y, text), QColor(brushColor.r, brushColor.g, brushColor.b));
    painter.setPen(QColor(fontColor.r, fontColor.g, fontColor.b));
    painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
}

} // namespace plot
