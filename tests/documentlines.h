#pragma once

// For the tests that hold a document of the source tree (the README, the reference, a man
// page) to the table it describes: the document's lines, read whole.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

inline std::vector<std::string> documentLines(const std::string &path)
{
    std::ifstream file(path);
    EXPECT_TRUE(file) << "cannot read " << path;
    std::vector<std::string> out;
    for (std::string line; std::getline(file, line);)
        out.push_back(line);
    return out;
}
