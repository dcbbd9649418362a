/*
 * Builds two spoken-style texts, one of a session's surface and one of Explore's plot, by joining
 * catalogue sentences with single spaces. Both open with the same sentence on the points, so the
 * two lists read alike. The surface text then takes the samples of the last Draw, finds their
 * extremes and groups those off the surface into runs. Explore's text works from the vertices of
 * its live frame instead, turning pixels back into world coordinates. Nothing is kept between
 * calls.
 */
#include "surfacedescription.h"

#include "drawncurve.h"
#include "exploration.h"
#include "numbertext.h"
#include "session.h"

#include "texts/catalog.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace model {
namespace {

using texts::Id;
using texts::tr;
using namespace surfacedescription;

std::string pointText(const core::TPoint3D &p)
{
    return tr(Id::SurfacePoint, {{"x", roundedNumber(p.x)}, {"y", roundedNumber(p.y)}});
}

std::string joined(const std::vector<std::string> &parts, const char *separator)
{
    // The separator goes in front of each part but the first, so an empty list gives an empty
    // string and a single part stands alone.
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i ? separator : "") + parts[i];
    return text;
}

std::string pointsSentence(std::span<const core::TPoint3D> list)
{
    const int count = int(list.size());
    if (count == 0)
        return tr(Id::SurfaceNoPoints);
    // Names the points of the half-open range [from, to). The shortened form needs LongList to be
    // at least 2 * ListEnds, or the two ends would overlap: with 11 points it names 0 to 2 and 8
    // to 10 and reports 5 hidden.
    const auto listed = [&](int from, int to) {
        std::vector<std::string> parts;
        for (int i = from; i < to; ++i)
            parts.push_back(pointText(list[std::size_t(i)]));
        return joined(parts, ", ");
    };
    const std::string points =
        count <= LongList ? listed(0, count)
                          : tr(Id::SurfaceLongList, {{"first", listed(0, ListEnds)},
                                                     {"hidden", std::to_string(count - 2 * ListEnds)},
                                                     {"last", listed(count - ListEnds, count)}});
    return texts::trPlural(Id::SurfacePoints, count, {{"points", points}});
}

// Where a sample lies against the surface: on it, or off it above, below or beside it
// (its pixel column outside). Its pixels are within the 32-bit range (drawnSamples).
enum class Place { On, Above, Below, Beside };

Place placeOf(const core::TPoint3D &sample, const plot::Viewport &view)
{
    const std::int32_t col = view.ToPixelX(sample.x);
    const std::int32_t row = view.ToPixelY(sample.y);
    // The column is tested first, so a sample past a corner, off in both directions, counts as
    // beside.
    if (col < 0 || col >= Session::SurfaceSize)
        return Place::Beside;
    if (row < 0)
        return Place::Above;
    if (row >= Session::SurfaceSize)
        return Place::Below;
    return Place::On;
}

// The ends are x values in sample order, so from is the larger one when the curve was drawn from
// right to left.
struct Run
{
    Place place;
    double from;
    double to;
};

// The stretches of consecutive samples off the surface; one whose samples lie on
// different sides is beside it.
std::vector<Run> runsOff(const std::vector<core::TPoint3D> &samples, const plot::Viewport &view)
{
    std::vector<Run> runs;
    // True while the previous sample was off the surface; runs.back() is read only then or just
    // after a push, so it always exists.
    bool open = false;
    for (const core::TPoint3D &s : samples) {
        const Place place = placeOf(s, view);
        if (place == Place::On) {
            open = false;
            continue;
        }
        // A run starts with both ends at its first sample, so one stray sample gives from equal to
        // to. Once a run has turned to Beside it stays so, as any other place differs from it
        // again.
        if (!open)
            runs.push_back({place, s.x, s.x});
        else if (runs.back().place != place)
            runs.back().place = Place::Beside;
        runs.back().to = s.x;
        open = true;
    }
    return runs;
}

std::string leavesSentence(const std::vector<core::TPoint3D> &samples, const plot::Viewport &view)
{
    const std::vector<Run> runs = runsOff(samples, view);
    if (runs.empty())
        return tr(Id::SurfaceOnSurface);
    // Exact comparison of doubles works here, because the run's ends are copies of these same
    // samples' x.
    if (runs.size() == 1 && runs[0].from == samples.front().x && runs[0].to == samples.back().x)
        return tr(Id::SurfaceOffSurface);
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < runs.size() && i < std::size_t(MaxRuns); ++i) {
        const Run &r = runs[i];
        const Id id = r.place == Place::Above ? Id::SurfaceAbove : r.place == Place::Below ? Id::SurfaceBelow
                                                                                            : Id::SurfaceBeside;
        parts.push_back(tr(id, {{"from", roundedNumber(r.from)}, {"to", roundedNumber(r.to)}}));
    }
    // With five runs, three are named and this part counts the other 2.
    if (runs.size() > std::size_t(MaxRuns))
        parts.push_back(texts::trPlural(Id::SurfaceMoreRuns, std::int64_t(runs.size()) - MaxRuns));
    return tr(Id::SurfaceLeaves, {{"runs", joined(parts, ", ")}});
}

std::string curveSentences(const Session &session)
{
    const int count = session.lastDrawPointCount();
    if (count == 0)
        return tr(Id::SurfaceNoCurve);
    // Nodes are numbered from 0, so five points read as 0 to 4.
    const std::string last = std::to_string(count - 1);
    const std::optional<std::vector<core::TPoint3D>> samples = drawnSamples(session);
    // An empty list is treated like a fault, since the search below starts from sample 0.
    if (!samples || samples->empty())
        return tr(Id::SurfaceCurveFaulted, {{"first", "0"}, {"last", last}});
    // Strict comparisons keep the first of equal samples; a flat curve names sample 0 as both
    // highest and lowest.
    std::size_t high = 0;
    std::size_t low = 0;
    for (std::size_t k = 1; k < samples->size(); ++k) {
        if ((*samples)[k].y > (*samples)[high].y)
            high = k;
        if ((*samples)[k].y < (*samples)[low].y)
            low = k;
    }
    std::string text = tr(Id::SurfaceCurve, {{"first", "0"}, {"last", last}});
    text += ' ';
    text += tr(Id::SurfaceExtremes, {{"high", roundedNumber((*samples)[high].y)},
                                     {"highX", roundedNumber((*samples)[high].x)},
                                     {"low", roundedNumber((*samples)[low].y)},
                                     {"lowX", roundedNumber((*samples)[low].x)}});
    text += ' ';
    text += leavesSentence(*samples, session.Draw2D().viewport());
    return text;
}

} // namespace

std::string surfaceDescription(const Session &session, const Outcome &lastMessage)
{
    // Only the first PointCount() entries of Points() are described.
    std::string text = pointsSentence(std::span(session.Points()).first(std::size_t(session.PointCount())));
    text += ' ';
    text += curveSentences(session);
    if (lastMessage) {
        text += ' ';
        text += tr(Id::SurfaceMessage, {{"message", lastMessage->text()}});
    }
    return text;
}

std::string exploreDescription(const Exploration &exploration)
{
    std::string text = pointsSentence(exploration.points());
    text += ' ';
    text += tr(exploration.moved() ? Id::ExploreMoved : Id::ExploreNotMoved);
    // The live spline's highest and lowest vertex, back in world coordinates (a vertex
    // lies at the centre of its pixel, half a pixel in from the pixel's corner).
    const plot::Viewport &view = exploration.viewport();
    // The frame is held in a local because high and low point into its lines until the last
    // sentence is built.
    const Exploration::Frame frame = exploration.frame({});
    const plot::PixelPointF *high = nullptr, *low = nullptr;
    for (const plot::Polyline &line : frame.spline.lines)
        for (const plot::PixelPointF &p : line) {
            if (!high || p.y < high->y) // rows grow downwards
                high = &p;
            if (!low || p.y > low->y)
                low = &p;
        }
    // Both pointers are set at the first vertex, so testing one covers both; without a vertex the
    // curve sentence is left out.
    if (!high)
        return text;
    // With QX = 300 and KX = 50, a vertex at 350.5 gives (350.5 - 0.5 - 300) / 50 = 1. For y the
    // subtraction is turned round, as rows grow downwards: with QY = 300 and KY = 50, a vertex at
    // 200.5 gives 2.
    const auto x = [&](const plot::PixelPointF &p) { return roundedNumber((p.x - 0.5 - view.QX) / view.KX); };
    const auto y = [&](const plot::PixelPointF &p) { return roundedNumber((view.QY - (p.y - 0.5)) / view.KY); };
    text += ' ';
    text += tr(Id::ExploreCurve, {{"high", y(*high)}, {"highX", x(*high)}, {"low", y(*low)}, {"lowX", x(*low)}});
    return text;
}

} // namespace model
