// The bindings of the model for WebAssembly (embind): what the node renderer
// (splinepad-render.mjs) and the page call. Everything they compute comes from the same
// sources as the desktop's; JavaScript only moves bytes, files and events.

#include "cli/replay.h"
#include "cli/usage.h"
#include "plot/overlays.h"
#include "shell/version.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using emscripten::val;

// The surface as packed RGB rows, top row first: what a PNG or a canvas takes.
std::vector<std::uint8_t> packedRgb(const plot::Raster &surface)
{
    std::vector<std::uint8_t> rgb;
    rgb.reserve(std::size_t(surface.width()) * std::size_t(surface.height()) * 3);
    for (int row = 0; row < surface.height(); ++row) {
        for (int col = 0; col < surface.width(); ++col) {
            const plot::Rgb c = surface.pixel(col, row);
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    }
    return rgb;
}

// One run of splinepad-render on a script: the caller writes the script's bytes into
// text(size) (the bytes may be anything, as in a file), then calls run().
class ScriptRun
{
public:
    // The address of a buffer of size bytes in the module's memory for the script.
    std::uintptr_t text(std::size_t size)
    {
        m_text.assign(size, '\0');
        return reinterpret_cast<std::uintptr_t>(m_text.data());
    }

    // True when the script parsed and ran; stderr() holds what it said either way.
    bool run(const std::string &where)
    {
        const auto line = [this](const std::string &text) { m_stderr += text + '\n'; };
        return m_replay.run(m_text, where, line, line);
    }

    const std::string &stderrText() const { return m_stderr; }
    std::string reportJson() const { return m_replay.reportJson(); }
    int width() const { return m_replay.session().Draw2D().width(); }
    int height() const { return m_replay.session().Draw2D().height(); }
    // A view of the surface's packed RGB bytes, valid until the next call into the module.
    val rgb()
    {
        m_rgb = packedRgb(m_replay.session().Draw2D().surface());
        return val(emscripten::typed_memory_view(m_rgb.size(), m_rgb.data()));
    }

private:
    std::string m_text;
    std::string m_stderr;
    std::vector<std::uint8_t> m_rgb;
    cli::Replay m_replay;
};

// The command line's facts (cli/usage.h) as JSON, for the JavaScript that parses it.
std::string usageJson()
{
    nlohmann::json options = nlohmann::json::array();
    for (const cli::Option &option : cli::Options) {
        options.push_back({{"shortName", option.shortName},
                           {"longName", option.longName},
                           {"valueName", option.valueName},
                           {"description", option.longName == cli::OverlaysOption.longName
                                               ? cli::overlaysOptionHelp()
                                               : std::string(option.description)}});
    }
    nlohmann::json overlays = nlohmann::json::array();
    for (const std::string_view name : plot::Overlays::names())
        overlays.push_back(name);
    return nlohmann::json{
        {"programName", cli::ProgramName},
        {"version", shell::Version},
        {"exit", {{"success", cli::ExitSuccess}, {"ioError", cli::ExitIoError}, {"usage", cli::ExitUsage}}},
        {"description", cli::description()},
        {"options", options},
        {"overlays", overlays},
        {"scriptArgument", {{"name", cli::ScriptArgument}, {"syntax", cli::ScriptArgumentSyntax},
                            {"description", cli::ScriptArgumentHelp}}},
        {"say", {{"onlyOneScript", cli::say::onlyOneScript()},
                 {"outputRequired", cli::say::outputRequired()},
                 {"badOverlays", cli::say::badOverlays()},
                 {"reportNeedsName", cli::say::reportNeedsName()}}},
    }
        .dump();
}

bool overlaysValid(const std::string &list)
{
    return plot::Overlays::parse(list).has_value();
}

} // namespace

EMSCRIPTEN_BINDINGS(splinepad)
{
    emscripten::class_<ScriptRun>("ScriptRun")
        .constructor<>()
        .function("text", &ScriptRun::text)
        .function("run", &ScriptRun::run)
        .function("stderrText", &ScriptRun::stderrText)
        .function("reportJson", &ScriptRun::reportJson)
        .function("width", &ScriptRun::width)
        .function("height", &ScriptRun::height)
        .function("rgb", &ScriptRun::rgb);
    emscripten::function("usageJson", &usageJson);
    emscripten::function("overlaysValid", &overlaysValid);
    emscripten::function("outputIsScript", +[](const std::string &path) { return cli::say::outputIsScript(path); });
    emscripten::function("cannotRead", +[](const std::string &path, const std::string &reason) {
        return cli::say::cannotRead(path, reason);
    });
    emscripten::function("withHelpHint", +[](const std::string &text) { return cli::say::withHelpHint(text); });
    emscripten::function("errorLine", +[](const std::string &text) { return cli::error(text); });
}
