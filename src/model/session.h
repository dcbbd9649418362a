#pragma once

#include "command.h"
#include "message.h"

#include "core/curve.h"
#include "core/spline.h"
#include "plot/overlays.h"
#include "plot/plotimage.h"
#include "plot/rgb.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace model {

// The program's whole state between two events, and the commands that change it: the
// mouse press on the surface (SetPoint), a point typed in world coordinates
// (SetWorldPoint), the buttons Draw (Cubic_Spline), Clear (ClearImage) and Curve Color
// (ChangeColor). The GUI and the headless renderer both
// run these, and nothing else, so they draw the same pixels.
//
// Every command runs through one guard: a floating-point fault interrupts it, keeps
// whatever it had stored, and comes back as an error Message with its full stop.
// Messages about input the command does not take come back as information.
//
// Construction is the start-up (SetDraw2D): a white 500 × 500 surface with the world
// window plot::StartWindow, both axes, no points, curves in plot::colors::DefaultCurve. The labels come
// from the plot layer's baked glyphs: no Qt application is needed.
// A function the Function command sampled: f as typed, the interval and the nodes.
struct FunctionSetting
{
    std::string expression;
    double a = 0.0;
    double b = 0.0;
    int n = 0;
    core::NodeSpacing spacing = core::NodeSpacing::Equal;

    friend bool operator==(const FunctionSetting &, const FunctionSetting &) = default;
};

class Session;

// The overlays with the session's function filled in, for the function overlay.
plot::Overlays withFunction(plot::Overlays which, const Session &session);

class Session
{
public:
    static constexpr int SurfaceSize = 500;
    static constexpr int MarkerArm = 10;
    // The Function command's fewest nodes (its most: core::NaturalSpline::MaxNodes).
    static constexpr int FewestFunctionNodes = 2;

    Session();

    // Carries out one command as the GUI's handler does: a click is SetPoint(col, row)
    // whatever the button, point is SetWorldPoint(x, y), draw is Cubic_Spline(), clear is
    // ClearImage(), color is ChangeColor(colour) and color cancel is ChangeColor(nullopt).
    Outcome run(const Command &command);

    Outcome SetPoint(int col, int row);
    // A point given in world coordinates, handled as a press is once its pixel has been
    // turned into the world: the full-list check, the cross at (x, y) (whole or not at
    // all; a pixel outside the int32 range faults), then (x, y) appended as it stands.
    Outcome SetWorldPoint(double x, double y);
    Outcome Cubic_Spline();
    Outcome ClearImage();
    // The colour dialog's answer: the colour accepted, or nullopt when cancelled.
    Outcome ChangeColor(std::optional<plot::Rgb> accepted);
    // Function…: checks n (2 … MaxNodes), the interval (A < B, both within the surface's
    // x), the text and f at every node (finite, and a double), and refuses with the first
    // that fails, changing nothing; then clears as Clear does, sets the nodes (x_k, f(x_k))
    // as typed points and draws. The session keeps the function until the next Clear.
    Outcome SetFunction(const FunctionSetting &function);
    // The points SetFunction would set for function, (x_k, f(x_k)) in ascending x, or the
    // refusal it would give, so that a dialog can say it before the command runs.
    std::variant<std::vector<core::TPoint3D>, Message> functionPoints(const FunctionSetting &function) const;

    const plot::PlotImage &Draw2D() const { return m_draw2D; }
    const core::TCurve &Points() const { return m_points; }
    int PointCount() const { return m_pointCount; }
    const core::NaturalSpline &spline() const { return m_spline; }
    // How many points the last Draw that computed took (its nodes are Points()[0 …
    // count−1], which only Clear can change): 0 after start-up and Clear. A Draw refused
    // with a hint does not count; one that faulted does. SplineReport replays it from this.
    int lastDrawPointCount() const { return m_lastDrawPointCount; }

    // The colour of the next curve. The colour dialog opens on it and the panel's
    // indicator shows it; a cancelled dialog leaves it as it is.
    plot::Rgb curveColor() const { return m_curveColor; }

    // The function the last Function command set, until a Clear.
    const std::optional<FunctionSetting> &function() const { return m_function; }

private:
    friend class SessionState; // saves and restores every member below

    void SetDraw2D();
    Outcome enterPoint(const std::function<core::TPoint3D()> &worldPoint);
    void drawAxes();
    void drawSpline();

    plot::PlotImage m_draw2D;
    core::TCurve m_points{};
    int m_pointCount = 0;
    int m_lastDrawPointCount = 0;
    core::NaturalSpline m_spline;
    plot::Rgb m_curveColor;
    std::optional<FunctionSetting> m_function;
};

} // namespace model
