#pragma once

#include "request.h"

#include <optional>
#include <string>
#include <string_view>

namespace model {
class Session;
}

namespace cli {

// What a renderer does for cli::run that standard C++ cannot do alike in both builds:
// its standard streams, its files and its image. The native program's host is Qt's and
// the operating system's (src/render), the node renderer's is node's (web/).
//
// Paths are as given on the command line, "-" standing for the standard input (a
// script) or output (anything written).
class Host
{
public:
    virtual ~Host() = default;

    // Standard output, for --help and --version; a closed or broken stream loses it.
    virtual void print(std::string_view text) = 0;
    // One line on standard error, given without its line end; a closed or broken stream
    // loses it, which changes nothing else.
    virtual void say(std::string_view line) = 0;

    // Whether standard input or output was closed when the program started, so that "-"
    // cannot be read or written; a host that cannot tell answers false.
    virtual bool inputClosed() const { return false; }
    virtual bool outputClosed() const { return false; }

    // True when output and script name one regular file, whatever names, links or streams
    // lead to it.
    virtual bool sameFile(const std::string &output, const std::string &script) = 0;

    // The script's bytes; failure: why it cannot be read, as the system words it.
    virtual Bytes read(const std::string &path) = 0;

    // Writes the bytes to path without destroying anything the user did not ask to be
    // written (render::OutputFile says how); on failure, why ("Permission denied").
    virtual std::optional<std::string> write(const std::string &path, std::string_view bytes) = 0;

    // The session's surface as an 8-bit RGB PNG, with the overlays painted over it when
    // it shows any; failure: the whole error text, when the host cannot paint them.
    virtual Bytes image(const model::Session &session, const plot::Overlays &overlays) = 0;
};

} // namespace cli
