// The desktop's link codec on a command line, for web/tests/link-test.mjs, which opens
// its links in node and the page and theirs here:
//   splinepad-linktool make PAGE < SCRIPT   the link to PAGE for the script's session
//   splinepad-linktool open LINK            the opened session's text, or (status 1) why not
#include "script/linkdeflate.h"
#include "script/sessionfile.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

int main(int argc, char **argv)
{
    const std::string_view verb = argc == 3 ? argv[1] : "";
    if (verb == "make") {
        const std::string text(std::istreambuf_iterator<char>(std::cin), {});
        const script::Script script = script::parseScript(text);
        if (!script.ok()) {
            std::cerr << script.error->toString() << '\n';
            return 1;
        }
        std::cout << script::sessionLink(argv[2], script.commands) << '\n';
        return 0;
    }
    if (verb == "open") {
        std::string error;
        const std::optional<std::vector<script::Command>> commands = script::readLink(argv[2], error);
        if (!commands) {
            std::cerr << error << '\n';
            return 1;
        }
        std::cout << script::sessionText(*commands);
        return 0;
    }
    std::cerr << "usage: splinepad-linktool make PAGE < SCRIPT | open LINK\n";
    return 2;
}
