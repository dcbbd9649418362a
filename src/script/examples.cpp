/*
 * Turns the files compiled into the program into Example values. readExample checks the info
 * lines, then the required keys, the overlays and slopes, and last the script, and stops at the
 * first problem. examples() does so for the embedded files on its first call and keeps those that
 * read. lastDrawMessage works apart from this: it replays a command list on a session of its own.
 */
#include "examples.h"

#include "exampleinfo.h"

#include "model/commandplayer.h"
#include "model/numbertext.h"
#include "texts/languages.h"

#include <fmt/format.h>

#include <array>

namespace script {
namespace {

// These index both KeyNames and the values array in readExample, so the names must stand in the
// same order; KeyCount is the size of both and not a key.
enum Key { Title, Notice, OverlayList, Slopes, KeyCount };
constexpr std::array<std::string_view, KeyCount> KeyNames = {"title", "notice", "overlays", "slopes"};

} // namespace

std::string exampleText(const Example &example, ExampleText which)
{
    const bool title = which == ExampleText::Title;
    return std::string(texts::translated(exampleTextContext(example.name, KeyNames[title ? Title : Notice]),
                                         title ? example.title : example.notice));
}

ExampleRead readExample(const EmbeddedExample &files)
{
    const std::string infoName = fmt::format("{}.example", files.name);
    const auto fail = [&](std::size_t line, std::string_view what) {
        return ExampleRead{std::nullopt, fmt::format("{}, line {}: {}", infoName, line, what)};
    };

    std::array<std::optional<std::string>, KeyCount> values;
    std::size_t badLine = 0;
    const std::optional<std::vector<ExampleInfoLine>> lines = exampleInfoLines(files.info, badLine);
    if (!lines)
        return fail(badLine, "expected \"key: value\"");
    for (const auto &[line, key, value] : *lines) {
        // k ends at KeyCount when no name matches. The comparison is exact, so "Title" is unknown.
        std::size_t k = 0;
        while (k < KeyCount && KeyNames[k] != key)
            ++k;
        if (k == KeyCount)
            return fail(line, fmt::format("unknown key \"{}\" (title, notice, overlays, slopes)", key));
        // Tested before the empty value, so a second "title:" with nothing after it is reported as
        // given twice.
        if (values[k])
            return fail(line, fmt::format("\"{}\" given twice", key));
        if (value.empty())
            return fail(line, fmt::format("\"{}\" has no value", key));
        values[k] = std::string(value);
    }
    for (const Key required : {Title, Notice})
        if (!values[required])
            return ExampleRead{std::nullopt, fmt::format("{}: no \"{}\"", infoName, KeyNames[required])};

    Example example;
    example.name = std::string(files.name);
    example.title = *values[Title];
    example.notice = *values[Notice];
    if (values[OverlayList]) {
        const std::optional<plot::Overlays> overlays = plot::Overlays::parse(*values[OverlayList]);
        if (!overlays)
            return ExampleRead{std::nullopt, fmt::format("{}: \"overlays\" is not a list of overlay names ({})",
                                                         infoName, *values[OverlayList])};
        // Only the shown set is taken from the parsed list; the settings keep their defaults, but
        // for the slopes filled in below.
        example.overlays.shown = overlays->shown;
    }
    if (values[Slopes]) {
        const std::optional<core::EndSlopes> slopes = model::readSlopes(*values[Slopes]);
        if (!slopes)
            return ExampleRead{std::nullopt,
                               fmt::format("{}: \"slopes\" is not two numbers A,B ({})", infoName, *values[Slopes])};
        example.overlays.settings.slopes = *slopes;
    }

    Script script = parseScript(files.script);
    if (!script.ok())
        return ExampleRead{std::nullopt, fmt::format("{}.script, {}", files.name, script.error->toString())};
    example.commands = std::move(script.commands);
    return ExampleRead{std::move(example), {}};
}

const std::vector<Example> &examples()
{
    // Built by the first call and kept until the program ends, so the reference stays good.
    static const std::vector<Example> all = [] {
        std::vector<Example> read;
        for (const EmbeddedExample &files : embeddedExamples())
            if (ExampleRead r = readExample(files); r.example)
                read.push_back(std::move(*r.example));
        return read;
    }();
    return all;
}

model::Outcome lastDrawMessage(const std::vector<Command> &commands)
{
    model::Session session;
    model::CommandPlayer player(session);
    model::Outcome last;
    // The other commands run too, as they make the session that a Draw works on. A later Draw that
    // says nothing still replaces an earlier one's message, and a list without a Draw gives a
    // default Outcome.
    for (const Command &c : commands) {
        model::Outcome outcome = player.step(c);
        if (c.kind == Command::Kind::Draw)
            last = std::move(outcome);
    }
    return last;
}

} // namespace script
