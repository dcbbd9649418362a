// One run of splinepad-render under node: cli::run, the native program's whole run, with
// node's streams, files and PNG encoder as its host.

#pragma once

#include <emscripten/val.h>

namespace web {

// Runs splinepad-render on arguments (an array of strings, the program's name first)
// and returns its exit status. host is a JavaScript object with the methods of
// cli::Host, synchronous:
//
//   print(text), say(line)              standard output and standard error (a line, no end)
//   sameFile(output, script) -> bool
//   read(path) -> Uint8Array | string   the script's bytes, or why they cannot be read
//   write(path, bytes) -> null | string bytes is a view of the module's memory, valid
//                                       during the call; a string says why it failed
//   image(rgb, width, height, overlays) the surface's RGB bytes (a view, as bytes) and the
//       -> Uint8Array | { font, reason } overlays' shapes (null for none) as a PNG, or the
//                                       legend's font file and why it cannot be read
int runRenderer(const emscripten::val &arguments, const emscripten::val &host);

} // namespace web
