/*
 * Words the two coordinate fields and their refusals, filling each label's range from the start
 * window's limits instead of fixed figures.
 */
#include "pointdialog.h"

#include "model/numbertext.h"
#include "plot/viewport.h"
#include "texts/catalog.h"

namespace ui {

std::string pointFieldLabel(Axis axis)
{
    const plot::WorldWindow &w = plot::StartWindow;
    const bool x = axis == Axis::X;
    const std::string low = model::numberText(x ? w.XMin : w.YMin), high = model::numberText(x ? w.XMax : w.YMax);
    return texts::tr(x ? texts::Id::PointXLabel : texts::Id::PointYLabel, {{"low", low}, {"high", high}});
}

std::string pointProblem(Axis axis, std::string_view why)
{
    // The axis letter is passed in untranslated; only the sentence around it comes from the
    // catalogue.
    return texts::tr(texts::Id::PointProblem, {{"axis", axis == Axis::X ? "x" : "y"}, {"why", why}});
}

} // namespace ui
