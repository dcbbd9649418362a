#include "plot/canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using plot::Canvas;
using plot::Point;
using plot::Raster;
using plot::Rect;
using plot::Rgb;
using Picture = std::vector<std::string>;

namespace {

constexpr Rgb Pen{1, 2, 3};
constexpr Rgb Brush{9, 8, 7};
constexpr Rgb Blank{255, 255, 255};

// A small surface drawn as text, one letter a pixel: p pen, b brush, . untouched.
Picture picture(const Raster &image)
{
    Picture rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const Rgb c = image.pixel(x, y);
            row += c == Pen ? 'p' : c == Brush ? 'b' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

Raster blank(int w, int h)
{
    Raster image(w, h);
    Canvas canvas(image);
    canvas.penColor = canvas.brushColor = Blank;
    canvas.Rectangle(0, 0, w, h);
    return image;
}

TEST(Canvas, RectangleIsOutlinedAndFilled)
{
    Raster image = blank(7, 5);
    Canvas canvas(image);
    canvas.penColor = Pen;
    canvas.brushColor = Brush;
    canvas.Rectangle(1, 0, 6, 4); // right and bottom edges excluded
    EXPECT_EQ(picture(image), (Picture{".ppppp.", ".pbbbp.", ".pbbbp.", ".ppppp.", "......."}));
    canvas.Rectangle(-2, 3, 3, 9); // clipped: only what lies on the surface
    const Picture clipped = picture(image);
    EXPECT_EQ(Picture(clipped.begin() + 3, clipped.end()), (Picture{"pppppp.", "bbp...."}));
}

TEST(Canvas, LineLeavesOutItsLastPixelAndClips)
{
    Raster image = blank(6, 3);
    Canvas canvas(image);
    canvas.penColor = Pen;
    canvas.MoveTo(1, 1);
    canvas.LineTo(4, 1);
    EXPECT_EQ(picture(image), (Picture{"......", ".ppp..", "......"}));
    EXPECT_EQ(canvas.penPosition(), (Point{4, 1}));
    canvas.MoveTo(5, 7); // from below the surface up to row 0, which is not set
    canvas.LineTo(5, 0);
    EXPECT_EQ(picture(image), (Picture{"......", ".ppp.p", ".....p"}));
}

TEST(Canvas, TextSitsInAnOpaqueBox)
{
    Raster image = blank(60, 30);
    Canvas canvas(image);
    canvas.fontColor = Pen;
    canvas.brushColor = Brush;
    canvas.TextOut(5, 4, "-42");
    const Rect box = Canvas::textBox(5, 4, "-42");
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.top, 4);
    EXPECT_TRUE(box.height >= 11 && box.height <= 16) << box.height;
    const Picture drawn = picture(image);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const char c = drawn[y][x];
            EXPECT_EQ(c != '.', box.contains(x, y)) << "at (" << x << ", " << y << ')'; // only the box, all of it
            ink += c == 'p';
        }
    }
    EXPECT_GT(ink, 10); // glyphs in the font colour, one colour: no antialiasing
}

} // namespace
