// One frame of the Details window's Explore plot, as the window paints it while a handle
// is dragged: the moved point, the curves recomputed (the natural spline and every
// overlay), and the scene painted into an offscreen image of the surface's size.
#include "benchpoints.h"

#include "model/exploration.h"
#include "qtplot/explorepainter.h"
#include "qtplot/surfaceimage.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The legend's text needs a Qt application; no window is ever shown. It is never
// destroyed: as a static it went after Qt's own statics at exit, and the program crashed
// there (status 139) once the benchmarks had run.
void ensureApplication()
{
    if (QGuiApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "splinepad-bench";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// One Explore frame with every overlay, the middle handle moved, on a session of N
// points and a Draw.
void exploreFrames(benchmark::State &state, const model::Session &session, int N)
{
    model::Exploration exploration(session);
    plot::Overlays all;
    all.shown.fill(true);

    const QSize surface(model::Session::SurfaceSize, model::Session::SurfaceSize);
    const QImage backdrop = qtplot::surfaceImage(session.Draw2D().surface()).convertToFormat(QImage::Format_RGB32);
    QImage image(surface, QImage::Format_RGB32);
    const std::size_t moved = std::size_t(N / 2);
    int step = 10;
    for (auto _ : state) {
        exploration.moveBy(moved, 0, step); // down and back up again
        step = -step;
        const model::Exploration::Frame frame = exploration.frame(all);
        qtplot::ExploreScene scene;
        scene.surface = surface;
        scene.backdrop = backdrop;
        scene.spline = frame.spline.lines;
        scene.splinePen = {session.curveColor(), 2, plot::OverlayPen::Dash::Solid};
        scene.overlays = frame.overlays;
        for (std::size_t i = 0; i < exploration.points().size(); ++i)
            scene.handles.push_back(exploration.centre(i));
        scene.held = moved;
        QPainter painter(&image);
        qtplot::ExplorePainter::paint(painter, QRectF(QPointF(0, 0), QSizeF(surface)), scene);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

void BM_ExploreFrame(benchmark::State &state)
{
    ensureApplication();
    const int N = int(state.range(0));
    model::Session session;
    bench::clickPoints(session, N);
    session.Cubic_Spline();
    exploreFrames(state, session, N);
}
BENCHMARK(BM_ExploreFrame)->Arg(51)->Unit(benchmark::kMillisecond);

// The same on the N nodes of Runge's function set by the Function command, so that the
// function overlay draws f as well.
void BM_ExploreFrameFunction(benchmark::State &state)
{
    ensureApplication();
    const int N = int(state.range(0));
    model::Session session;
    session.SetFunction({"1/(1+x^2)", -5, 5, N, core::NodeSpacing::Equal});
    exploreFrames(state, session, N);
}
BENCHMARK(BM_ExploreFrameFunction)->Arg(51)->Unit(benchmark::kMillisecond);

} // namespace
