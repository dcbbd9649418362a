#include "session.h"

#include "core/checked.h"
#include "core/fault.h"

namespace model {
namespace {

using core::Extended;
using core::Real48;

constexpr double DefaultXMin = -5;
constexpr double DefaultXMax = 5;
constexpr double DefaultYMin = -6;
constexpr double DefaultYMax = 6;

// Runs one command; a fault stops it where it stands and becomes the message the user sees.
template<typename Command>
Outcome guarded(Command &&command)
{
    try {
        return command();
    } catch (const core::Fault &fault) {
        return Message{Message::Kind::Error, QString::fromLatin1(fault.what()) + QLatin1Char('.')};
    }
}

Message information(const QString &text)
{
    return Message{Message::Kind::Information, text};
}

} // namespace

Session::Session()
{
    SetDraw2D();
}

void Session::SetDraw2D()
{
    m_draw2D.SetupImage(SurfaceSize, SurfaceSize);
    m_draw2D.FillImage(plot::colors::Surface.r, plot::colors::Surface.g, plot::colors::Surface.b);
    plot::Viewport &v = m_draw2D.viewport();
    v.XMin = DefaultXMin;
    v.XMax = DefaultXMax;
    v.YMin = DefaultYMin;
    v.YMax = DefaultYMax;
    m_draw2D.SetWindow(v.XMin, v.XMax, v.YMin, v.YMax);
    drawAxes();
    m_pointCount = 0;
    m_curveColor = plot::colors::DefaultCurve;
    m_indicatorColor = m_curveColor;
}

void Session::drawAxes()
{
    const plot::Viewport &v = m_draw2D.viewport();
    m_draw2D.XAxis(v.XMin, v.XMax, 0, plot::colors::Axes);
    m_draw2D.YAxis(v.YMin, v.YMax, 0, plot::colors::Axes);
}

Outcome Session::SetPoint(int col, int row)
{
    if (m_pointCount >= core::CurveCapacity)
        return information(messages::PointListFull);
    return guarded([&]() -> Outcome {
        core::TPoint3D P;
        P.x = m_draw2D.viewport().ToWorldX(col);
        P.y = m_draw2D.viewport().ToWorldY(row);
        m_draw2D.DrawCross(P, MarkerArm, plot::colors::Marker);
        m_points[m_pointCount].x = P.x;
        m_points[m_pointCount].y = P.y;
        ++m_pointCount;
        return std::nullopt;
    });
}

Outcome Session::Cubic_Spline()
{
    if (m_pointCount < 2)
        return information(messages::TooFewPoints);
    if (m_pointCount > core::NaturalSpline::MaxNodes)
        return information(messages::TooManyPoints);
    return guarded([&]() -> Outcome {
        drawSpline();
        return std::nullopt;
    });
}

// The Draw command: nodes into the Real48 arrays, the moments, 200 sampling steps from
// the first node to the last, the samples joined in the curve colour. Earlier curves and
// markers stay.
void Session::drawSpline()
{
    const int n = m_pointCount - 1;
    const core::TCurve &P = m_points;
    core::TCurve Curve{};

    // The sample abscissae are running double sums of Step, not x_0 + i·Step.
    Curve[0].x = P[0].x;
    const Real48 Step((Extended(P[n].x) - P[0].x) / Samples);
    for (int i = 1; i <= Samples; ++i)
        Curve[i].x = core::toDouble(Extended(Step) + Curve[i - 1].x);

    core::NaturalSpline &s = m_spline;
    for (int i = 0; i <= n; ++i) {
        s.SplineX[i] = Real48(P[i].x);
        s.SplineY[i] = Real48(P[i].y);
    }
    for (int i = 1; i <= n; ++i)
        s.SplineH[i - 1] = Real48(Extended(s.SplineX[i]) - s.SplineX[i - 1]);
    s.SolveMoments(n);

    const int k = sampleCurve(Curve, n, Step);
    m_draw2D.DrawCurve(Curve, std::uint16_t(k + 1), m_curveColor);
}

// Evaluates the spline at T = x_0, x_0 + Step, … (a Real48 running sum) until T passes
// x_n, and returns the index k of the last sample. The interval search compares T with
// the point list's double abscissae: T lands in (x_(i−1), x_i], the first sample in
// interval 1, a T beyond every node in interval n. The loop also stops once every buffer
// entry with an abscissa has a value (k = Samples): with a Step of zero, or too small to
// move T, it would otherwise never end. Rounding alone ends it at k = 199 or 200.
int Session::sampleCurve(core::TCurve &Curve, int n, Real48 Step)
{
    const core::TCurve &P = m_points;
    Real48 T(P[0].x);
    int k = -1;
    do {
        ++k;
        int i = 0;
        do
            ++i;
        while (!(Extended(T) <= P[i].x || i == n));
        Curve[k].y = m_spline.SplineValue(i, T).toDouble();
        T = Real48(Extended(T) + Step);
    } while (!(Extended(T) > P[n].x) && k < Samples);
    return k;
}

Outcome Session::ClearImage()
{
    return guarded([&]() -> Outcome {
        m_draw2D.FillImage(plot::colors::Surface.r, plot::colors::Surface.g, plot::colors::Surface.b);
        drawAxes();
        m_pointCount = 0;
        return std::nullopt;
    });
}

Outcome Session::ChangeColor(std::optional<plot::Rgb> accepted)
{
    if (accepted) {
        m_dialogColor = *accepted;
        m_curveColor = *accepted;
    }
    m_indicatorColor = m_dialogColor;
    return std::nullopt;
}

} // namespace model
