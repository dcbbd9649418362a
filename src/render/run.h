#pragma once

#include "standardstreams.h"

#include "cli/usage.h"

#include <QStringList>

namespace render {

using cli::ProgramName;
using cli::ExitIoError;
using cli::ExitSuccess;
using cli::ExitUsage;

// The whole of splinepad-render once Qt is set up: cli::run (see cli/run.h for the order
// of its checks and its exit statuses) on the native program's streams, files and
// image. arguments[0] is the program. It reads and writes the standard streams through
// the descriptors in streams, and never ends the process itself (--help and --version
// print and return 0), so that the fuzz target can run it again and again in one process.
int run(const QStringList &arguments, const StandardStreams &streams);

} // namespace render
