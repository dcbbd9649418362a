#include "labelfont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <stdexcept>

namespace qtplot {
namespace {

constexpr int LabelPixelSize = 11; // the em of an 8-point font at 96 pixels per inch

QFont loadLabelFont()
{
    Q_ASSERT_X(qGuiApp, "labelFont", "needs a QGuiApplication");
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

const QFont &labelFont()
{
    static const QFont font = loadLabelFont();
    return font;
}

} // namespace qtplot
