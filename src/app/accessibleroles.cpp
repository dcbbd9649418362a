#include "accessibleroles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

#include <utility>

namespace app {
namespace {

// Qt asks for each class of the object from its own up to QObject, by class name: a
// match here is the widget's own class, not a subclass of it.
QAccessibleInterface *roleOf(const QString &className, QObject *object)
{
    static constexpr std::pair<const char *, QAccessible::Role> Roles[] = {
        {"app::TControl_Panel", QAccessible::Window}, {"app::SplineDetails", QAccessible::Window},
        {"app::TDraw2D", QAccessible::Canvas},       {"app::ExplorePlot", QAccessible::Canvas},
        {"app::LinePlot", QAccessible::Chart},
    };
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || QLatin1StringView(object->metaObject()->className()) != className)
        return nullptr;
    for (const auto &[name, role] : Roles)
        if (className == QLatin1StringView(name))
            return new QAccessibleWidget(widget, role);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = (QAccessible::installFactory(roleOf), true);
    (void)installed;
}

} // namespace app
