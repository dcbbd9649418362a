#pragma once

#include "plot/overlays.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cli {

class Replay;

// Bytes a run made or read, or why there are none (failure set, data empty).
struct Bytes
{
    std::string data;
    std::optional<std::string> failure;
};

// A file written beside the image (--report, --formula), made from the replayed script.
// Every document is made before any is written, so that one with nothing true to say
// (make's failure: the text of the error, status 1) leaves every file as it was.
struct Document
{
    std::string path;
    std::function<Bytes(Replay &)> make;
};

// What one command line asks of splinepad-render, once the options' handlers have taken
// their values: the script, the image and the documents, in the order they are written
// (the documents in the order of the option table, the image last).
struct Request
{
    std::string scriptPath = "-"; // "-": standard input
    std::string imagePath;        // "-": standard output
    plot::Overlays overlays;      // its settings' slopes are --slopes
    std::vector<Document> documents;
};

} // namespace cli
