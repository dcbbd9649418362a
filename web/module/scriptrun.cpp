#include "scriptrun.h"

#include "shapes.h"

#include "cli/optionvalues.h"
#include "cli/usage.h"
#include "model/splineformula.h"
#include "plot/overlays.h"

namespace web {

using emscripten::val;

std::uintptr_t ScriptRun::text(std::size_t size)
{
    m_text.assign(size, '\0');
    return reinterpret_cast<std::uintptr_t>(m_text.data());
}

bool ScriptRun::run(const std::string &where)
{
    const auto line = [this](const std::string &text) { m_stderr += text + '\n'; };
    return m_replay.run(m_text, where, line, line);
}

bool ScriptRun::setSlopes(const std::string &text)
{
    const std::optional<core::EndSlopes> slopes = cli::slopesValue(text);
    if (slopes)
        m_slopes = *slopes;
    return slopes.has_value();
}

val ScriptRun::overlays(const std::string &list) const
{
    plot::Overlays which = plot::Overlays::parse(list).value_or(plot::Overlays{});
    which.settings.slopes = m_slopes;
    return shapesValue(sessionOverlayShapes(m_replay.session(), which)).overlays;
}

val ScriptRun::formula(const std::string &path)
{
    const model::SplineFormula f = model::SplineFormula::of(report());
    val v = val::object();
    if (f.exists())
        v.set("text", f.format(cli::formulaFormat(path).value_or(model::SplineFormula::Format::Text)));
    else
        v.set("error", cli::say::noFormula(f.problem()));
    return v;
}

int ScriptRun::width() const
{
    return m_replay.session().Draw2D().width();
}

int ScriptRun::height() const
{
    return m_replay.session().Draw2D().height();
}

val ScriptRun::rgb()
{
    return rgbView(m_rgb, m_replay.session().Draw2D().surface());
}

const model::SplineReport &ScriptRun::report()
{
    if (!m_report)
        m_report = model::SplineReport::build(m_replay.session(), m_slopes);
    return *m_report;
}

} // namespace web
