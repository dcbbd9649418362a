#include "sharedicons.h"

#include <QApplication>

namespace app {

SharedIconStyle::SharedIconStyle(const QString &baseStyle)
    : QProxyStyle(baseStyle)
{
}

QIcon SharedIconStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // An option may ask for a variant (a state, a palette): those are made each time.
    if (option)
        return QProxyStyle::standardIcon(icon, option, widget);
    // A new desktop icon theme brings new icons.
    if (const QString theme = QIcon::themeName(); theme != m_iconTheme) {
        m_icons.clear();
        m_iconTheme = theme;
    }
    auto found = m_icons.constFind(icon);
    if (found == m_icons.cend())
        found = m_icons.insert(icon, QProxyStyle::standardIcon(icon, nullptr, widget));
    return *found;
}

void shareStandardIcons()
{
    QApplication::setStyle(new SharedIconStyle(QApplication::style()->name()));
}

} // namespace app
