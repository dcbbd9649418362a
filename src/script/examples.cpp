#include "examples.h"

#include "model/commandplayer.h"
#include "model/numbertext.h"

#include <fmt/format.h>

#include <array>

namespace script {
namespace {

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

enum Key { Title, Notice, OverlayList, Slopes, KeyCount };
constexpr std::array<std::string_view, KeyCount> KeyNames = {"title", "notice", "overlays", "slopes"};

} // namespace

std::string exampleText(const Example &example, ExampleText which)
{
    return which == ExampleText::Title ? example.title : example.notice;
}

ExampleRead readExample(const EmbeddedExample &files)
{
    const std::string infoName = fmt::format("{}.example", files.name);
    const auto fail = [&](std::size_t line, std::string_view what) {
        return ExampleRead{std::nullopt, fmt::format("{}, line {}: {}", infoName, line, what)};
    };

    std::array<std::optional<std::string>, KeyCount> values;
    std::string_view rest = files.info;
    for (std::size_t line = 1; !rest.empty(); ++line) {
        const std::size_t end = rest.find('\n');
        const std::string_view text = trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (text.empty() || text.front() == '#')
            continue;
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos)
            return fail(line, "expected \"key: value\"");
        const std::string_view key = trimmed(text.substr(0, colon));
        const std::string_view value = trimmed(text.substr(colon + 1));
        std::size_t k = 0;
        while (k < KeyCount && KeyNames[k] != key)
            ++k;
        if (k == KeyCount)
            return fail(line, fmt::format("unknown key \"{}\" (title, notice, overlays, slopes)", key));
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
    for (const Command &c : commands) {
        model::Outcome outcome = player.step(c);
        if (c.kind == Command::Kind::Draw)
            last = std::move(outcome);
    }
    return last;
}

} // namespace script
