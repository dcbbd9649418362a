// Session files on disk: a save replaces the file whole or not at all, and keeps what the
// file was (its permissions, a link); scripts/durable-order.sh holds the order of its
// flushes and rename. A file that cannot be opened is named with the
// system's reason. The panel's use of them is checked in tst_app.
#include "script/sessionfile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/resource.h>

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

// A save that fails at any step says why and leaves the old file as it was, with no
// temporary file beside it; only a failure to flush the folder, after the rename, leaves
// the new file. The failures are the system's own where one can be made here (a file
// size limit, a folder removed mid-save) and a failing call otherwise.
TEST_F(SessionFile, FailedWritesKeepTheOldFile)
{
    const std::string oldText = "click 1 2\n";
    const std::string newText = "click 3 4\ndraw\n";
    struct Case
    {
        const char *name;
        // Changes one of the system's calls to fail; folder: where the file is.
        std::function<void(script::FileCalls &, const fs::path &folder)> fail;
        std::string why;
        const std::string *left; // what the file holds after, nullptr: no file left
    };
    const auto failing = [](int error) {
        return [error](auto &&...) {
            errno = error;
            return -1;
        };
    };
    const script::FileCalls &system = script::FileCalls::system();
    const Case cases[] = {
        {"full", [&](script::FileCalls &c, const fs::path &) { c.write = failing(ENOSPC); }, "No space left on device",
         &oldText},
        {"file size limit", // as `ulimit -f` makes it: EFBIG once past the limit
         [&](script::FileCalls &c, const fs::path &) {
             c.write = [&](int fd, std::string_view bytes) {
                 rlimit saved{};
                 getrlimit(RLIMIT_FSIZE, &saved);
                 rlimit small = saved;
                 small.rlim_cur = 4;
                 const auto handler = std::signal(SIGXFSZ, SIG_IGN);
                 setrlimit(RLIMIT_FSIZE, &small);
                 const int rc = system.write(fd, bytes);
                 const int error = errno;
                 setrlimit(RLIMIT_FSIZE, &saved);
                 std::signal(SIGXFSZ, handler);
                 errno = error;
                 return rc;
             };
         },
         "File too large", &oldText},
        {"flush fails", [&](script::FileCalls &c, const fs::path &) { c.sync = failing(EIO); },
         "Input/output error", &oldText},
        {"close fails",
         [&](script::FileCalls &c, const fs::path &) {
             c.close = [&](int fd) {
                 system.close(fd);
                 errno = EIO;
                 return -1;
             };
         },
         "Input/output error", &oldText},
        {"rename refused", [&](script::FileCalls &c, const fs::path &) { c.rename = failing(EXDEV); },
         "Invalid cross-device link", &oldText},
        {"folder removed",
         [&](script::FileCalls &c, const fs::path &folder) {
             c.sync = [&, folder](int fd) {
                 fs::remove_all(folder);
                 return system.sync(fd);
             };
         },
         "No such file or directory", nullptr},
        {"folder flush fails",
         [&](script::FileCalls &c, const fs::path &) {
             c.sync = [&, calls = 0](int fd) mutable { return ++calls == 2 ? failing(EIO)() : system.sync(fd); };
         },
         "Input/output error", &newText},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = m_dir / "folder";
        fs::create_directory(folder);
        const fs::path path = folder / "s.script";
        std::ofstream(path) << oldText;
        script::FileCalls calls = system;
        c.fail(calls, folder);
        EXPECT_EQ(script::writeSessionFile(path, newText, calls),
                  "Cannot save \"" + path.string() + "\": " + c.why + ".");
        if (c.left) {
            EXPECT_EQ(contents(path), *c.left);
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
        } else {
            EXPECT_FALSE(fs::exists(folder));
        }
        fs::remove_all(folder);
    }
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
