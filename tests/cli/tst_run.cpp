/*
 * Drives cli::run from its arguments to its exit status through FakeHost, a host kept in memory. A
 * test prepares the host's files or failures, calls its run, and then compares the status, the
 * text gathered in out and err, and the recorded calls, which show what was left undone as well as
 * what was done. A table holds the runs that must be refused before anything is written; the other
 * tests cover help and version, the order of writing, failures partway through, and the messages
 * of the script.
 */
#include "cli/host.h"
#include "cli/run.h"
#include "cli/usage.h"

#include "model/session.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The arch: three points and a Draw.
const std::string Arch = "click 50 250\nclick 250 125\nclick 450 250\ndraw\n";

// A host over a map of files, which records what the run asked of it, in order.
class FakeHost : public cli::Host
{
public:
    // "-" is standard input, at first an empty script, so a run without SCRIPT has something to
    // read. Writes land in the same map: a document written to "-" replaces that entry.
    std::map<std::string, std::string> files{{"arch.script", Arch}, {"-", ""}};
    // Like out and err, this grows over all the runs of one host; a test that needs a clean record
    // makes a new host.
    std::vector<std::string> calls; // "read PATH", "write PATH", "image"
    std::string out, err;
    std::map<std::string, std::string> refused; // path -> why writing it fails
    // When set, image fails with this text in place of returning bytes.
    std::optional<std::string> imageFailure;
    bool stdinClosed = false;

    void print(std::string_view text) override { out += text; }
    void say(std::string_view line) override { err += std::string(line) + '\n'; }
    bool inputClosed() const override { return stdinClosed; }
    // Compares names only, which is enough for a map of files. "-" is excepted because it means
    // standard input as a script but standard output as an output, so the two are never the same
    // file.
    bool sameFile(const std::string &output, const std::string &script) override
    {
        return output == script && output != "-";
    }
    cli::Bytes read(const std::string &path) override
    {
        // Recorded before the lookup, so a read that fails shows in calls too.
        calls.push_back("read " + path);
        const auto file = files.find(path);
        if (file == files.end())
            return {{}, "No such file or directory"};
        return {file->second, {}};
    }
    std::optional<std::string> write(const std::string &path, std::string_view bytes) override
    {
        calls.push_back("write " + path);
        // A refused write has already been recorded but leaves files as it was, so calls tells
        // what was attempted and files what succeeded.
        if (const auto refusal = refused.find(path); refusal != refused.end())
            return refusal->second;
        files[path] = bytes;
        return std::nullopt;
    }
    cli::Bytes image(const model::Session &, const plot::Overlays &overlays) override
    {
        // The session is not looked at; the entry only tells whether any overlay was asked for. It
        // is made before the failure check, so a failed image is recorded as well.
        calls.push_back(overlays.any() ? "image with overlays" : "image");
        if (imageFailure)
            return {{}, *imageFailure};
        return {"PNG", {}};
    }

    // Puts the program's name in front, as in argv, so that tests list only the real arguments.
    // "9.9" is the version that --version must print.
    int run(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), "splinepad-render");
        return cli::run(arguments, "9.9", *this);
    }
};

// A run that must fail, with the complete message it must give. The "splinepad-render: " in front
// and the newline at the end are left out of error and added by the test.
struct Refusal
{
    const char *name;
    std::vector<std::string> arguments;
    std::string error; // the one line on stderr
    int status;
};

void PrintTo(const Refusal &r, std::ostream *out)
{
    *out << r.name;
}

class RunRefuses : public testing::TestWithParam<Refusal>
{
};

// Each check in its place: the first error found is the one reported, with its status,
// and a refused command line or an output that is the script reads and writes nothing.
TEST_P(RunRefuses, WithTheFirstErrorAndWritesNothing)
{
    const Refusal &r = GetParam();
    FakeHost host;
    EXPECT_EQ(host.run(r.arguments), r.status);
    // Equality with the whole of err also proves that no second message follows the first.
    EXPECT_EQ(host.err, "splinepad-render: " + r.error + '\n');
    EXPECT_EQ(host.out, "");
    // Rules out image as well as write: a refused run may have read its script and no more.
    for (const std::string &call : host.calls)
        EXPECT_TRUE(call.starts_with("read ")) << call;
    // Rows with the usage status may not even read. A malformed script ends with that status too,
    // but only after it was read, so it cannot be a row here and has its own test below.
    if (r.status == cli::ExitUsage) {
        EXPECT_TRUE(host.calls.empty());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, RunRefuses, testing::Values(
    Refusal{"ParseErrorBeforeHelp", {"--help", "-x"}, "Unknown option 'x'. (try --help)", 2},
    Refusal{"TwoScriptsBeforeNoOutput", {"a", "b"}, "only one SCRIPT may be given (try --help)", 2},
    Refusal{"NoOutput", {"arch.script", "--overlays", "bad"}, "the output image is required: -o OUT.png (try --help)", 2},
    Refusal{"EmptyOutput", {"arch.script", "-o="}, "the output image is required: -o OUT.png (try --help)", 2},
    Refusal{"OverlaysBeforeSlopes", {"-o", "x.png", "--slopes", "1", "--overlays", "exact,exact"},
            cli::say::badOverlays(), 2},
    Refusal{"SlopesBeforeReport", {"-o", "x.png", "--report=", "--slopes", "1,inf"},
            "--slopes takes two finite numbers separated by a comma, such as 0,-1.5 (try --help)", 2},
    Refusal{"ReportBeforeFormula", {"-o", "x.png", "--formula", "f.pdf", "--report="}, "--report needs a file name (try --help)", 2},
    Refusal{"FormulaFile", {"-o", "x.png", "--formula", "f.pdf"},
            "--formula takes a file name ending in .txt, .tex or .csv, or \"-\" (try --help)", 2},
    Refusal{"ImageIsScriptFirst", {"arch.script", "--report", "arch.script", "-o", "arch.script"},
            "the output arch.script is the script itself; choose another", 2},
    Refusal{"ReportIsScript", {"arch.script", "-o", "x.png", "--formula", "arch.script.txt", "--report", "arch.script"},
            "the output arch.script is the script itself; choose another", 2},
    Refusal{"CannotRead", {"gone.script", "-o", "x.png"}, "cannot read gone.script: No such file or directory", 1},
    Refusal{"NoFormula", {"-o", "x.png", "--report", "r.json", "--formula", "f.txt"},
            "--formula: There is no Draw to write as a formula: set at least two points and press Draw.", 1}),
    [](const testing::TestParamInfo<Refusal> &info) { return info.param.name; });
// clang-format on

TEST(Run, HelpAndVersionPrintAndEnd)
{
    for (const char *option : {"--help", "--help-all", "-h"}) {
        FakeHost host;
        // Two scripts and a bad --slopes would each be refused on their own; help comes before
        // those checks. An unknown option still outranks it, as the ParseErrorBeforeHelp row
        // shows.
        EXPECT_EQ(host.run({"a.script", option, "b.script", "--slopes=bad"}), cli::ExitSuccess);
        EXPECT_TRUE(host.out.starts_with("Usage: splinepad-render [options] [SCRIPT]\n")) << host.out;
        EXPECT_TRUE(host.calls.empty());
    }
    FakeHost host;
    // The script does not exist, so the empty err below shows that it was not missed.
    EXPECT_EQ(host.run({"-v", "missing.script"}), cli::ExitSuccess);
    EXPECT_EQ(host.out, "splinepad-render 9.9\n");
    EXPECT_EQ(host.err, "");
}

// The documents are all made before any is written, then written in the table's order,
// the image last; the first failure ends the run with status 1.
TEST(Run, WritesTheDocumentsThenTheImage)
{
    FakeHost host;
    // The options are deliberately not in the order of writing: --formula stands before --report,
    // yet r.json must be written first.
    EXPECT_EQ(host.run({"arch.script", "--formula", "f.csv", "-o", "x.png", "--report", "r.json", "--overlays", "exact"}),
              cli::ExitSuccess);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"read arch.script", "write r.json", "write f.csv",
                                                     "image with overlays", "write x.png"}));
    EXPECT_EQ(host.err, "");
    EXPECT_EQ(host.files["x.png"], "PNG");
    EXPECT_TRUE(host.files["r.json"].starts_with("{"));
    EXPECT_TRUE(host.files["f.csv"].find(',') != std::string::npos);

    FakeHost refused;
    refused.refused["f.txt"] = "Permission denied";
    // The report goes to standard output before the formula is refused, and that write is not
    // undone. The image is then not even asked for, as the calls below show.
    EXPECT_EQ(refused.run({"arch.script", "-o", "x.png", "--formula", "f.txt", "--report", "-"}), cli::ExitIoError);
    EXPECT_EQ(refused.calls, (std::vector<std::string>{"read arch.script", "write -", "write f.txt"}));
    EXPECT_EQ(refused.err, "splinepad-render: cannot write f.txt: Permission denied\n");

    FakeHost standardOutput;
    standardOutput.refused["-"] = "Broken pipe";
    EXPECT_EQ(standardOutput.run({"arch.script", "-o", "-"}), cli::ExitIoError);
    // The message says "standard output" where a file would be named by its path.
    EXPECT_EQ(standardOutput.err, "splinepad-render: cannot write standard output: Broken pipe\n");

    FakeHost painter;
    painter.imageFailure = "cannot read the legend's font F: gone";
    EXPECT_EQ(painter.run({"arch.script", "-o", "x.png", "--report", "r.json", "--overlays", "linear"}),
              cli::ExitIoError);
    // The host's text is reported as it is, with no "cannot write" and path in front.
    EXPECT_EQ(painter.err, "splinepad-render: cannot read the legend's font F: gone\n");
    // count is used because files["x.png"] would itself create the entry.
    EXPECT_EQ(painter.files.count("x.png"), 0U);
}

// The script's messages go to stderr as it plays; a malformed script plays nothing and
// writes nothing; a closed standard input is an I/O error only when the script is read
// from it.
TEST(Run, MessagesMalformedScriptAndClosedInput)
{
    FakeHost host;
    // A single point is too few for a Draw, so the script gives a message, but the run still
    // succeeds and writes its image.
    host.files["one.script"] = "click 50 250\ndraw\n";
    EXPECT_EQ(host.run({"one.script", "-o", "x.png"}), cli::ExitSuccess);
    EXPECT_FALSE(host.err.empty());
    // Messages of the script carry no program name, which sets them apart from the errors of the
    // run.
    EXPECT_EQ(host.err.find("splinepad-render: "), std::string::npos) << host.err;

    FakeHost malformed;
    malformed.files["-"] = "draw\nfrobnicate\n";
    EXPECT_EQ(malformed.run({"-o", "x.png", "--report", "r.json"}), cli::ExitUsage);
    EXPECT_TRUE(malformed.err.starts_with("splinepad-render: <stdin>, line 2")) << malformed.err;
    EXPECT_EQ(malformed.calls, std::vector<std::string>{"read -"});

    FakeHost closed;
    closed.stdinClosed = true;
    // Both runs share one host, so the exact err at the end also proves that this first run, which
    // reads a file, said nothing.
    EXPECT_EQ(closed.run({"arch.script", "-o", "x.png"}), cli::ExitSuccess);
    EXPECT_EQ(closed.run({"-o", "x.png"}), cli::ExitIoError);
    EXPECT_EQ(closed.err, "splinepad-render: cannot read the script: standard input is closed\n");
}

} // namespace
