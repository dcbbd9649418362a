// The template is written from the catalog's English alone: the writer is built without
// the translations, which are checked against the template it writes.
#include "texts/translation.h"

namespace texts::detail {

std::span<const Translation> translations()
{
    return {};
}

} // namespace texts::detail
