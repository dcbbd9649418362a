#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace app {

// The application's style, with its standard icons made once and shared.
//
// Qt keeps every icon pixmap it draws in QPixmapCache under a key that names the pixmap
// the icon was made from, and Qt 6.4 never forgets such a key, not even on
// QPixmapCache::clear(). A message box or a dialog button box asks the style for its
// icons (the warning sign, OK, Cancel) each time it is made; a fresh icon brings fresh
// pixmaps, hence fresh keys, and every dialog shown would leave some 0.4 kB behind for
// good. Shared icons draw under the same keys every time.
class SharedIconStyle : public QProxyStyle
{
public:
    // Over a new instance of the style named (QStyleFactory's key).
    explicit SharedIconStyle(const QString &baseStyle);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    mutable QHash<StandardPixmap, QIcon> m_icons; // those asked for without a style option
    mutable QString m_iconTheme;                  // the desktop's icon theme they come from
};

// Puts a SharedIconStyle over the style the application has chosen. Call once, after the
// QApplication is made and before the first widget.
void shareStandardIcons();

} // namespace app
