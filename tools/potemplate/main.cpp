// Writes the translators' template, po/splinepad.pot, from the text catalog: one entry for
// each catalog entry a user of the desktop or the page reads, msgctxt its identifier and
// msgid its English (msgid_plural the form for other counts); then each example's title
// and notice, msgctxt its file and key ("examples/runge.example:title"). The entries of
// texts/entries/renderer.h are left out: splinepad-render's help and errors are English
// in every language.
//
// splinepad-po-template --write FILE [EXAMPLE.example...]: writes FILE.
// splinepad-po-template --check FILE [EXAMPLE.example...]: whether FILE is the template
// as it would be written (status 1, and a line saying how to write it, when it is not).
#include "script/exampleinfo.h"
#include "texts/catalog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <vector>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr texts::Id RendererOnly[] = {
#define SPLINEPAD_TEXT(id, english) texts::Id::id,
#define SPLINEPAD_PLURAL(id, one, other) texts::Id::id,
#include "texts/entries/renderer.h"
#undef SPLINEPAD_TEXT
#undef SPLINEPAD_PLURAL
};

// A PO string: the text in quotes, with C's escapes for the backslash, the quote, tab
// and newline (every other byte, UTF-8 included, as it is).
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + '"';
}

struct ExampleTexts
{
    std::string name;
    std::string title;
    std::string notice;
};

void write(std::ostream &out, const std::vector<ExampleTexts> &examples)
{
    out << "# Template of splinepad's texts: msgctxt is the catalog's identifier, msgid its English text.\n"
           "msgid \"\"\n"
           "msgstr \"\"\n"
           "\"Project-Id-Version: splinepad\\n\"\n"
           "\"MIME-Version: 1.0\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    for (const texts::Entry &e : texts::entries()) {
        if (std::find(std::begin(RendererOnly), std::end(RendererOnly), e.id) != std::end(RendererOnly))
            continue;
        out << "\nmsgctxt " << quoted(e.key) << "\nmsgid " << quoted(e.text) << '\n';
        if (e.plural.empty())
            out << "msgstr \"\"\n";
        else
            out << "msgid_plural " << quoted(e.plural) << "\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n";
    }
    for (const ExampleTexts &e : examples)
        for (const auto &[key, text] : {std::pair{"title", &e.title}, std::pair{"notice", &e.notice}})
            out << "\nmsgctxt " << quoted(script::exampleTextContext(e.name, key)) << "\nmsgid " << quoted(*text)
                << "\nmsgstr \"\"\n";
}

// The title and notice of each .example file; false, with a line on standard error,
// for a file that cannot be read or lacks one.
bool readExamples(std::span<char *const> paths, std::vector<ExampleTexts> &examples)
{
    for (const char *path : paths) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        const std::string info = bytes.str();
        std::size_t badLine = 0;
        const auto lines = script::exampleInfoLines(info, badLine);
        ExampleTexts e{std::filesystem::path(path).stem().string(), {}, {}};
        if (file && lines)
            for (const script::ExampleInfoLine &l : *lines) {
                if (l.key == "title")
                    e.title = std::string(l.value);
                else if (l.key == "notice")
                    e.notice = std::string(l.value);
            }
        if (e.title.empty() || e.notice.empty()) {
            std::cerr << "splinepad-po-template: no title and notice in " << path << '\n';
            return false;
        }
        examples.push_back(std::move(e));
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string_view mode = argc > 2 ? argv[1] : "";
    std::vector<ExampleTexts> examples;
    if ((mode != "--check" && mode != "--write") || !readExamples({argv + 3, argv + argc}, examples)) {
        if (mode != "--check" && mode != "--write")
            std::cerr << "usage: splinepad-po-template --check|--write FILE [EXAMPLE.example...]\n";
        return 2;
    }
    std::ostringstream expected;
    write(expected, examples);
    if (mode == "--check") {
        std::ifstream file(argv[2], std::ios::binary);
        std::ostringstream committed;
        committed << file.rdbuf();
        if (file && committed.str() == expected.str())
            return 0;
        std::cerr << argv[2] << " is not the catalog's template: write it with "
                     "cmake --build BUILD --target po-template, then msgmerge the po/*.po (docs/translating.md)\n";
        return 1;
    }
    std::ofstream file(argv[2], std::ios::binary);
    file << expected.str();
    file.close();
    if (!file) {
        std::cerr << "splinepad-po-template: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
