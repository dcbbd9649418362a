/*
 * Runs the native command-line program with a JavaScript object supplying its files, streams and
 * PNG encoder. The arguments become strings, the object is wrapped as a host, and cli::run calls
 * back through that wrapper as it needs input or output. Bytes going out are lent as views of the
 * module's memory, while bytes coming in are copied.
 */
#include "scriptrun.h"

#include "shapes.h"

#include "cli/host.h"
#include "cli/run.h"
#include "cli/usage.h"
#include "model/session.h"
#include "shell/version.h"

#include <cstdint>
#include <string>
#include <vector>

namespace web {

using emscripten::val;

namespace {

// A JavaScript Uint8Array's bytes, copied into the module's memory.
std::string bytesOf(const val &array)
{
    std::string bytes(array["length"].as<std::size_t>(), '\0');
    // The view is the target of set, so JavaScript writes straight into the string; it is taken
    // after the allocation, which could grow the memory and detach it.
    val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<std::uint8_t *>(bytes.data())))
        .call<void>("set", array);
    return bytes;
}

val viewOf(std::string_view bytes)
{
    return val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const std::uint8_t *>(bytes.data())));
}

// cli::Host over the JavaScript object of runRenderer.
class NodeHost : public cli::Host
{
public:
    explicit NodeHost(val host) : m_host(std::move(host)) {}

    // Copied because embind converts std::string by default, but not string_view.
    void print(std::string_view text) override { m_host.call<void>("print", std::string(text)); }
    void say(std::string_view line) override { m_host.call<void>("say", std::string(line)); }

    bool sameFile(const std::string &output, const std::string &script) override
    {
        return m_host.call<bool>("sameFile", output, script);
    }

    cli::Bytes read(const std::string &path) override
    {
        const val result = m_host.call<val>("read", path);
        // The result's type tells failure from success: an empty file is a Uint8Array of length 0,
        // not an error.
        if (result.isString())
            return {{}, result.as<std::string>()};
        return {bytesOf(result), {}};
    }

    std::optional<std::string> write(const std::string &path, std::string_view bytes) override
    {
        const val failure = m_host.call<val>("write", path, viewOf(bytes));
        // Only null means success; undefined would go on to the string conversion.
        if (failure.isNull())
            return std::nullopt;
        return failure.as<std::string>();
    }

    cli::Bytes image(const model::Session &session, const plot::Overlays &overlays) override
    {
        // The shapes are copied out before the surface's view is taken: a call that grows
        // the module's memory detaches the views made before it.
        const val shapes =
            overlays.any() ? shapesValue(sessionOverlayShapes(session, overlays)).overlays : val::null();
        const plot::Raster &surface = session.Draw2D().surface();
        // The member keeps the pixels alive during the call; a 2 by 1 surface fills 6 bytes.
        const val rgb = rgbView(m_rgb, surface);
        const val png = m_host.call<val>("image", rgb, surface.width(), surface.height(), shapes);
        if (png.instanceof(val::global("Uint8Array")))
            return {bytesOf(png), {}};
        return {{}, cli::say::cannotReadFont(png["font"].as<std::string>(), png["reason"].as<std::string>())};
    }

private:
    val m_host;
    std::vector<std::uint8_t> m_rgb;
};

} // namespace

int runRenderer(const val &arguments, const val &host)
{
    const std::vector<std::string> words = emscripten::vecFromJSArray<std::string>(arguments);
    // Lives only for this call, so a promise from the host would not be awaited.
    NodeHost nodeHost(host);
    return cli::run(words, shell::Version, nodeHost);
}

} // namespace web
