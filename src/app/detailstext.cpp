/*
 * Converts a double to display text, wrapping the string from model::numberText in a QString.
 */
#include "detailstext.h"

#include "model/numbertext.h"

namespace app {

QString fullNumber(double x)
{
    return QString::fromStdString(model::numberText(x));
}

} // namespace app
