#pragma once

#include "link.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The links' raw deflate over zlib: the desktop's and its tests' (the web edition uses
// the browser's or node's own, through the module's link functions).
namespace script {

std::string deflateRaw(std::string_view bytes);

// The text packed in deflated into text, stopping at MaxLinkTextBytes (text never holds
// more than that).
Unpacked inflateRaw(std::string_view deflated, std::string &text);

// The link to page for a session of these commands: its session file's text, packed.
std::string sessionLink(std::string_view page, const std::vector<Command> &commands);

// The commands of a link, or (in error) why it cannot be opened.
std::optional<std::vector<Command>> readLink(std::string_view link, std::string &error);

} // namespace script
