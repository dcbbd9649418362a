// Session files on disk: a save replaces the file whole or not at all, and keeps what the
// file was (its permissions, a link); a file that cannot be opened is named with the
// system's reason. The panel's use of them is checked in tst_app.
#include "script/sessionfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

class SessionFile : public testing::Test
{
protected:
    SessionFile()
    {
        std::string pattern = (fs::temp_directory_path() / "splinepad-sessionfile-XXXXXX").string();
        m_dir = mkdtemp(pattern.data());
    }
    ~SessionFile() override { fs::remove_all(m_dir); }

    static std::string contents(const fs::path &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The names in the folder, so that a test sees a temporary file left behind.
    std::size_t entries() const { return std::size_t(std::distance(fs::directory_iterator(m_dir), {})); }

    fs::path m_dir;
};

TEST_F(SessionFile, SaveReplacesWholeAndReadsBack)
{
    const fs::path path = m_dir / "s.script";
    std::ofstream(path) << "old text that is longer than the new one\n";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const std::vector<script::Command> commands = script::parseScript("click 1 2\npoint 0.0001 -3\ndraw\n").commands;
    const std::string text = script::sessionText(commands);
    EXPECT_EQ(script::writeSessionFile(path, text), std::nullopt);
    EXPECT_EQ(contents(path), text);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), 1u);

    std::string error;
    const auto read = script::readSessionFile(path, error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ((*read)[i].kind, commands[i].kind);
        EXPECT_EQ((*read)[i].x, commands[i].x);
    }
}

// A save through a symbolic link replaces the file it points to and keeps the link.
TEST_F(SessionFile, SaveFollowsALink)
{
    const fs::path target = m_dir / "real.script";
    const fs::path link = m_dir / "link.script";
    std::ofstream(target) << "draw\n";
    fs::create_symlink(target.filename(), link);
    EXPECT_EQ(script::writeSessionFile(link, "clear\n"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(target), "clear\n");
    EXPECT_EQ(entries(), 2u);
}

TEST_F(SessionFile, FailedSaveLeavesNothing)
{
    const fs::path nowhere = m_dir / "no" / "such.script";
    EXPECT_EQ(script::writeSessionFile(nowhere, "draw\n"),
              "Cannot save \"" + nowhere.string() + "\": No such file or directory.");
    EXPECT_EQ(script::writeSessionFile(m_dir, "draw\n"),
              "Cannot save \"" + m_dir.string() + "\": Filename refers to a directory.");
    EXPECT_EQ(entries(), 0u);
}

TEST_F(SessionFile, UnreadableFilesAreNamed)
{
    struct Case
    {
        const char *name;
        const char *text; // nullptr: no such file
        std::uintmax_t size; // grown to this, sparse, when larger
        std::string why;
    };
    const Case cases[] = {
        {"missing.script", nullptr, 0, "No such file or directory."},
        {"bad.script", "click 1 2\nsmudge\n", 0, "line 2: unknown command \"smudge\"."},
        {"huge.script", "draw\n", std::uintmax_t(script::MaxSessionFileBytes) + 1,
         "it is larger than 64 MB, too large for a session file."},
    };
    for (const Case &c : cases) {
        const fs::path path = m_dir / c.name;
        if (c.text) {
            std::ofstream(path) << c.text;
            if (c.size)
                fs::resize_file(path, c.size);
        }
        std::string error;
        EXPECT_FALSE(script::readSessionFile(path, error));
        EXPECT_EQ(error, "Cannot open \"" + path.string() + "\": " + c.why);
    }
    std::string error;
    EXPECT_FALSE(script::readSessionFile(m_dir, error));
    EXPECT_EQ(error, "Cannot open \"" + m_dir.string() + "\": file to open is a directory.");
}

} // namespace
