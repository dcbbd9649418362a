#include "overlays.h"

namespace plot {

std::array<std::string_view, 3> Overlays::names()
{
    return {"exact", "polynomial", "linear"};
}

std::optional<Overlays> Overlays::parse(std::string_view list)
{
    Overlays o;
    // Every comma separates two words, so an empty list or a stray comma leaves an empty
    // word, which names nothing.
    for (;;) {
        const std::size_t comma = list.find(',');
        const std::string_view word = list.substr(0, comma);
        bool *flag = word == "exact"        ? &o.exact
                   : word == "polynomial" ? &o.polynomial
                   : word == "linear"     ? &o.linear
                                          : nullptr;
        if (!flag || *flag)
            return std::nullopt;
        *flag = true;
        if (comma == std::string_view::npos)
            return o;
        list.remove_prefix(comma + 1);
    }
}

} // namespace plot
