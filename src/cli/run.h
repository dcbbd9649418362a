#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cli {

class Host;

// The whole of splinepad-render, for both of its builds: parses the arguments
// (arguments[0] is the program's name as run), replays the script, writes the documents
// and the image through host, and returns the exit status. It never ends the process,
// so that a fuzz target can run it again and again.
//
// The order, and so which error a run reports when it has several:
//  1. the command line: a parse error, then --help and --version (which print and return
//     0), more than one script, then each option's handler in the table's order;
//  2. an output that is the script itself (the image first, then the documents);
//  3. a closed standard stream that "-" would need; reading the script;
//  4. replaying it (a malformed script ends here, with nothing played);
//  5. making every document, then writing them in order, then the image.
//
// Exit status: 0 when the script ran to its end (faults included); 1 when the script
// cannot be read, a file cannot be written, or a document has nothing to write (and
// then nothing is written); 2 for a usage error, that is a bad command line, a malformed
// script or an output that is the script itself, in which case nothing is written.
int run(std::span<const std::string> arguments, std::string_view version, Host &host);

} // namespace cli
