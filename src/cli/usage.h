#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cli {

// splinepad-render's command line as both of its builds present it (the native program,
// whose option parsing and help layout are Qt's, and the WebAssembly one under node,
// which follows the same rules): the program's name, its exit statuses, its options and
// every text it prints of its own. Standard C++, no Qt.

inline constexpr char ProgramName[] = "splinepad-render";

constexpr int ExitSuccess = 0;
constexpr int ExitIoError = 1;
constexpr int ExitUsage = 2;

// One option: its names (a one-letter one may be empty), the name of its value (empty
// for a switch) and its help line. --help, --help-all and --version are the parser's own.
struct Option
{
    std::string_view shortName;
    std::string_view longName;
    std::string_view valueName;
    std::string_view description;
};

inline constexpr Option OutputOption{"o", "output", "OUT.png",
                                     "Write the image to <OUT.png> (required; \"-\" for standard output)."};
inline constexpr Option OverlaysOption{"", "overlays", "LIST", ""}; // its help names the overlays: overlaysOptionHelp()
inline constexpr Option SlopesOption{"", "slopes", "A,B",
                                    "The end slopes s'(x0) = A and s'(xn) = B of the clamped spline (default 0,0)."};
inline constexpr Option ReportOption{"", "report", "FILE.json", "Write the numbers behind the last Draw to <FILE.json>."};
inline constexpr Option FormulaOption{"", "formula", "FILE",
                                     "Write the last Draw's spline as a formula to <FILE>: text (.txt, or \"-\" for "
                                     "standard output), LaTeX (.tex) or CSV (.csv)."};
inline constexpr std::array<Option, 5> Options{OutputOption, OverlaysOption, SlopesOption, ReportOption, FormulaOption};

inline constexpr std::string_view ScriptArgument = "SCRIPT";
inline constexpr std::string_view ScriptArgumentSyntax = "[SCRIPT]";
inline constexpr std::string_view ScriptArgumentHelp = "The script to replay; standard input when absent or \"-\".";

// The help's description: what the program does, the script commands, the overlays and
// the report, the messages and the exit statuses. Ends without a line end.
std::string description();
// --overlays' help line: "Draw the comparison curves in <LIST> over the image: exact,...".
std::string overlaysOptionHelp();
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
std::string outputIsScript(std::string_view path);
std::string cannotRead(std::string_view path, std::string_view reason);
// A script that does not parse, where is its path or "<stdin>".
std::string malformedScript(std::string_view where, std::string_view error);
// A command-line error as the option parser words it, with the hint to --help.
std::string withHelpHint(std::string_view parserError);
} // namespace say

// The line that carries one of the texts above to stderr: "splinepad-render: text".
std::string error(std::string_view text);

} // namespace cli
