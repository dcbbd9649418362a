#pragma once

#include <string>
#include <string_view>

namespace cli {

// splinepad-render's name, its exit statuses and every text it prints of its own, the
// same in both of its builds (the native program and the WebAssembly one under node).
// The words are the texts catalog's (texts/entries/renderer.h), in English whatever the
// user's language. Standard C++, no Qt.

inline constexpr char ProgramName[] = "splinepad-render";

constexpr int ExitSuccess = 0;
constexpr int ExitIoError = 1;
constexpr int ExitUsage = 2;

inline constexpr std::string_view ScriptArgument = "SCRIPT";
inline constexpr std::string_view ScriptArgumentSyntax = "[SCRIPT]";

// The help's description: what the program does, the script commands, the overlays and
// the report, the messages and the exit statuses. Ends without a line end.
std::string description();
// The overlays' names joined by separator: "exact,polynomial,linear".
std::string overlayNames(std::string_view separator);

// What the program says of its own, after "splinepad-render: " (see error()).
namespace say {
std::string onlyOneScript();
std::string outputRequired();
std::string badOverlays();
std::string badSlopes();
std::string badFormulaFile();
// --formula with no spline to write; problem says why (SplineFormula::problem()).
std::string noFormula(std::string_view problem);
std::string reportNeedsName();
std::string detailsNeedsName();
std::string outputIsScript(std::string_view path);
std::string inputClosed();
std::string outputClosed();
std::string cannotRead(std::string_view path, std::string_view reason);
// A file that cannot be written ("-": standard output), reason saying why.
std::string cannotWrite(std::string_view path, std::string_view reason);
// The node renderer's legend font, which it reads from a file, cannot be read.
std::string cannotReadFont(std::string_view path, std::string_view reason);
// A script that does not parse, where is its path or "-" for standard input.
std::string malformedScript(std::string_view where, std::string_view error);
// A command-line error as the option parser words it, with the hint to --help.
std::string withHelpHint(std::string_view parserError);
} // namespace say

// The line that carries one of the texts above to stderr: "splinepad-render: text".
std::string error(std::string_view text);

} // namespace cli
