/*
 * Picks one of three texts for the line: no points at all, points but none current, or the numbers
 * of the current point.
 */
#include "explorereadout.h"

#include "explore.h"

#include "model/numbertext.h"
#include "texts/catalog.h"

namespace ui {

std::string exploreReadout(const model::Exploration &exploration, std::optional<std::size_t> current)
{
    using texts::Id;
    if (exploration.points().empty())
        return texts::tr(Id::ExploreNoPoints);
    if (!current)
        return texts::tr(Id::ExploreHint, {{"shiftStep", std::to_string(explore::ShiftArrowStep)}});
    // The index must be one of the exploration's points. It is shown as it is, counted from 0, so
    // the middle one of three points reads as 1.
    const core::TPoint3D &p = exploration.points().at(*current);
    const model::Exploration::Pixel at = exploration.pixel(*current);
    return texts::tr(Id::ExplorePoint, {{"i", std::to_string(*current)},
                                        {"x", model::numberText(p.x)},
                                        {"y", model::numberText(p.y)},
                                        {"col", std::to_string(at.col)},
                                        {"row", std::to_string(at.row)}});
}

} // namespace ui
