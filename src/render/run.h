#pragma once

#include "standardstreams.h"

#include "cli/usage.h"

#include <QStringList>

namespace render {

using cli::ProgramName;
using cli::ExitIoError;
using cli::ExitSuccess;
using cli::ExitUsage;

// The whole of splinepad-render once Qt is set up: parses the arguments (arguments[0] is
// the program), replays the script, writes the image and the report, and returns the
// exit status. It reads and writes the standard streams through the descriptors in
// streams, and never ends the process itself (--help and --version print and return 0),
// so that the fuzz target can run it again and again in one process.
//
// Exit status: 0 when the script ran to its end (faults included); 1 when the script
// cannot be read, a file cannot be written, or --formula finds no spline to write (and
// then nothing is written); 2 for a usage error, that is a bad
// command line, a malformed script or an output that is the script itself, in which case
// no image is written.
int run(const QStringList &arguments, const StandardStreams &streams);

} // namespace render
