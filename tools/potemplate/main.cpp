// Writes the translators' template, po/splinepad.pot, from the text catalog: one entry for
// each catalog entry a user of the desktop or the page reads, msgctxt its identifier and
// msgid its English (msgid_plural the form for other counts). The entries of
// texts/entries/renderer.h are left out: splinepad-render's help and errors are English
// in every language.
//
// splinepad-po-template [FILE]: to FILE, or to standard output.
// splinepad-po-template --check FILE: whether FILE is the template as it would be written
// (status 1, and a line saying how to write it, when it is not).
#include "texts/catalog.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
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

void write(std::ostream &out)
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
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::string_view(argv[1]) == "--check") {
        std::ostringstream expected;
        write(expected);
        std::ifstream file(argv[2], std::ios::binary);
        std::ostringstream committed;
        committed << file.rdbuf();
        if (file && committed.str() == expected.str())
            return 0;
        std::cerr << argv[2] << " is not the catalog's template: write it with "
                     "cmake --build BUILD --target po-template, then msgmerge the po/*.po (docs/translating.md)\n";
        return 1;
    }
    if (argc > 2) {
        std::cerr << "usage: splinepad-po-template [--check] [FILE]\n";
        return 2;
    }
    if (argc == 1) {
        write(std::cout);
        return std::cout.flush() ? 0 : 1;
    }
    std::ofstream file(argv[1], std::ios::binary);
    write(file);
    file.close();
    if (!file) {
        std::cerr << "splinepad-po-template: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
