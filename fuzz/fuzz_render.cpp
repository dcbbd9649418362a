// splinepad-fuzz-render: libFuzzer target for splinepad-render's command line and the
// files it reads and writes. Each input runs render::run in-process, in a fresh
// temporary folder laid out like this (W is the folder):
//
//   W/script           the script, the input's own bytes
//   W/hard             a hard link to it
//   W/sym              a symbolic link to it
//   W/input            the same bytes again, as standard input ("-")
//   W/other.png        an unrelated regular file
//   W/sym-other        a symbolic link to other.png
//   W/dangling         a symbolic link to gone.png, which does not exist
//   W/loop             a symbolic link to itself
//   W/dir/             an empty directory
//
// The input is decoded with FuzzedDataProvider: a few argument units (a positional
// path, -o and --report with a path in one of their spellings, --overlays with a list,
// --help, --version, unknown options, "--", --slopes with a pair, --formula with a path
// and an ending, --details with a path), whether stdin and stdout count as closed,
// and the script's bytes last. Every path is "-", "" or an absolute path inside W: one of
// the entries above, a new name, a name in a missing folder, the script by another name,
// or a fuzzed name (no '/', no line break) in W. A value-taking option is always followed
// by its value, and after "--" only paths follow, so that no other argument can ever be
// taken as a file to write; nothing names a FIFO or a device, so that nothing blocks.
// Standard output and error are anonymous in-memory files.
//
// Checked for every input, aborting when broken:
//  - the status is 0, 1 or 2;
//  - the file the script was read from is unchanged, under every name it has;
//  - nothing in W changes but the targets of -o, --report, --formula and --details
//    (through their links), and then only on success (all but the image also on status 1):
//    no temporary file is left;
//    a usage error (2), --help and --version change nothing and write no image;
//  - on status 0 (without --help/--version) the image is a 500 × 500 PNG where -o says
//    (a file, or standard output after the report's JSON, the formula's text and the
//    details' page when those are "-" too), the report, if asked for elsewhere, is JSON,
//    the formula, if asked for elsewhere, is in the format of its name's ending, and the
//    details, if asked for elsewhere, are an HTML page; each where no output written
//    after it names the same file (the report, the formula, the details, the image, in
//    that order, the last one written wins);
//  - stderr holds only the program's own errors, each prefixed "splinepad-render: "
//    (at least one when the status is not 0, none when it is 0), and messages the
//    program has;
//  - no argument, taken as a name in the working directory, has become a file there.
// That the run ends is checked by libFuzzer's -timeout.
// SPLINEPAD_FUZZ_TRACE=1 in the environment prints every call, its status and its stderr.
#include "render/run.h"

#include "core/fault.h"
#include "model/message.h"

#include "scratch.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QMap>
#include <QSet>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void broken(const char *what, const QString &detail = QString())
{
    std::fprintf(stderr, "invariant broken: %s %s\n", what, qPrintable(detail));
    std::abort();
}

// Scripts longer than this add run time and nothing the script target does not reach.
constexpr std::size_t MaxScriptBytes = 2048;
constexpr int MaxUnits = 8;
const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);

// One entry of the folder as lstat sees it, with its bytes or link target.
struct Entry
{
    mode_t type = 0;
    ino_t inode = 0;
    QByteArray content;

    friend bool operator==(const Entry &, const Entry &) = default;
};

using Snapshot = QMap<QString, Entry>; // by path relative to the folder

// An anonymous in-memory file, standing in for a standard stream.
int memoryFile(const char *name)
{
    const int fd = ::memfd_create(name, MFD_CLOEXEC);
    if (fd < 0)
        broken("memfd_create failed");
    return fd;
}

QByteArray readBack(int fd)
{
    QByteArray bytes;
    ::lseek(fd, 0, SEEK_SET);
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    return bytes;
}

// The whole of a regular file, read through its own descriptor.
QByteArray fileBytes(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        broken("cannot read back", QFile::decodeName(path));
    const QByteArray bytes = readBack(fd);
    ::close(fd);
    return bytes;
}

// The entries of folder and its subfolders (not following links), by their paths after
// prefix. Straight from the system, as lstat, read and readlink give them: a snapshot is
// taken twice an input, and through Qt's iterator, files and link resolution it was a
// half of an input's time when the run stops at its command line.
void snapshotInto(Snapshot &entries, const QByteArray &folder, const QString &prefix)
{
    DIR *dir = ::opendir(folder.constData());
    if (dir == nullptr)
        broken("cannot list", QFile::decodeName(folder));
    while (const dirent *d = ::readdir(dir)) {
        const QByteArray name(d->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = folder + '/' + name;
        const QString key = prefix + QFile::decodeName(name);
        struct stat st;
        if (::lstat(path.constData(), &st) != 0)
            broken("an entry vanished while the folder was read:", key);
        Entry e{st.st_mode & S_IFMT, st.st_ino, {}};
        if (S_ISREG(st.st_mode)) {
            e.content = fileBytes(path);
        } else if (S_ISLNK(st.st_mode)) {
            char target[PATH_MAX];
            const ssize_t n = ::readlink(path.constData(), target, sizeof target);
            if (n < 0)
                broken("cannot read the link", key);
            e.content = QByteArray(target, n);
        } else if (S_ISDIR(st.st_mode)) {
            snapshotInto(entries, path, key + QLatin1Char('/'));
        }
        entries.insert(key, e);
    }
    ::closedir(dir);
}

Snapshot snapshot(const QString &folder)
{
    Snapshot entries;
    snapshotInto(entries, QFile::encodeName(folder), QString());
    return entries;
}

// A new folder made from a template ending in XXXXXX, removed with all it holds at the
// end of the input. Through the system, as the snapshots read it: Qt's removal of a
// folder tree was a tenth of an input's time.
class ScratchFolder
{
public:
    explicit ScratchFolder(const QString &templatePath) : m_path(QFile::encodeName(templatePath))
    {
        if (::mkdtemp(m_path.data()) == nullptr)
            broken("cannot make a temporary folder");
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;
    ~ScratchFolder()
    {
        const auto remove = [](const char *path, const struct stat *, int, FTW *) { return ::remove(path); };
        if (::nftw(m_path.constData(), remove, 16, FTW_DEPTH | FTW_PHYS) != 0)
            broken("cannot remove the temporary folder");
    }

    QString path() const { return QFile::decodeName(m_path); }

private:
    QByteArray m_path;
};

// A 500 × 500 PNG, decoded whole. Many inputs differ only in their arguments and write
// the same image, so the images already decoded and found right are kept (up to
// KeptImages, then forgotten together), and the same bytes are not decoded twice.
constexpr qsizetype KeptImages = 256;

bool isImage(const QByteArray &bytes)
{
    static QSet<QByteArray> decoded;
    if (!bytes.startsWith(PngSignature))
        return false;
    if (decoded.contains(bytes))
        return true;
    QImage image;
    if (!image.loadFromData(bytes, "PNG") || image.width() != 500 || image.height() != 500)
        return false;
    if (decoded.size() == KeptImages)
        decoded.clear();
    decoded.insert(bytes);
    return true;
}

bool isJson(const QByteArray &bytes)
{
    QJsonParseError error;
    QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError;
}

// The formula as text: whole lines, each a piece "s(x) = …".
bool isFormulaText(const QByteArray &bytes)
{
    if (bytes.isEmpty() || !bytes.endsWith('\n'))
        return false;
    for (const QByteArray &line : bytes.chopped(1).split('\n'))
        if (!line.startsWith("s(x) = "))
            return false;
    return true;
}

// The formula in the format its file name's ending asks for.
bool isFormula(const QByteArray &bytes, const QString &name)
{
    if (name.endsWith(QLatin1String(".tex"), Qt::CaseInsensitive))
        return bytes.startsWith("\\documentclass") && bytes.endsWith("\\end{document}\n");
    if (name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return bytes.startsWith("piece,from,to,a,b,c,d\n") && bytes.endsWith('\n');
    return isFormulaText(bytes);
}

// The --details page: one HTML document.
bool isDetailsPage(const QByteArray &bytes)
{
    return bytes.startsWith("<!DOCTYPE html>\n") && bytes.endsWith("</html>\n");
}

// Standard output before the image (or all of it without one): the report's JSON, then
// the formula's text, then the details' page, each there only when it was asked to go
// there.
bool isStdoutText(QByteArray bytes, bool report, bool formula, bool details)
{
    if (details) {
        const qsizetype page = bytes.lastIndexOf("<!DOCTYPE html>\n");
        if (page < 0 || !isDetailsPage(bytes.mid(page)))
            return false;
        bytes.truncate(page);
    }
    qsizetype split = bytes.size();
    if (formula) {
        split = bytes.indexOf("s(x) = ");
        if (split < 0 || !isFormulaText(bytes.mid(split)))
            return false;
    }
    return report ? isJson(bytes.left(split)) : split == 0;
}

// The lines a script can make the program say.
const QSet<QString> &programMessages()
{
    static const QSet<QString> texts = [] {
        QSet<QString> t;
        for (const model::Message *m : {&model::messages::PointListFull, &model::messages::TooFewPoints,
                                        &model::messages::TooManyPoints, &model::messages::PointsOutOfOrder})
            t.insert(QString::fromStdString(m->english()));
        for (core::FaultKind kind : {core::FaultKind::DivisionByZero, core::FaultKind::Overflow,
                                     core::FaultKind::InvalidOperation})
            t.insert(QString::fromStdString(model::faultMessage(kind).english()));
        return t;
    }();
    return texts;
}

// The names in the working directory that an argument could stand for if it were
// taken as a relative path, whole or after an option's "=" or "-o", and that exist: a
// run must create none of them. (A name with a NUL in it is no file name.)
QStringList relativeNamesThatExist(const QStringList &arguments)
{
    QStringList found;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        for (const QString &name : {a, a.mid(a.indexOf(QLatin1Char('=')) + 1), a.mid(2)})
            if (!name.isEmpty() && name != QLatin1String("-") && !name.startsWith(QLatin1Char('/'))
                && !name.contains(QChar(0)) && QFileInfo::exists(name))
                found << name;
    }
    return found;
}

// The argument list of one input, and what it asks for.
struct Arguments
{
    QStringList list{QString::fromLatin1(render::ProgramName)};
    QString image;          // the last -o value, as given
    QString report;         // the last --report value
    QString formula;        // the last --formula value
    QString details;        // the last --details value
    bool helpAsked = false; // --help or --version in some spelling
};

class Builder
{
public:
    Builder(FuzzedDataProvider &in, const QString &folder) : m_in(in), m_folder(folder) {}

    Arguments build()
    {
        const int units = m_in.ConsumeIntegralInRange<int>(0, MaxUnits);
        bool positionalOnly = false;
        for (int i = 0; i < units; ++i) {
            if (positionalOnly) {
                m_args.list << path();
                continue;
            }
            switch (m_in.ConsumeIntegralInRange<int>(0, 10)) {
            case 0:
            case 1:
                m_args.list << path();
                break;
            case 2:
            case 3:
                output();
                break;
            case 4:
                fileOption(QStringLiteral("report"), m_args.report);
                break;
            case 5:
                overlays();
                break;
            case 6:
                flag();
                break;
            case 7:
                m_args.list << QStringLiteral("--");
                positionalOnly = true;
                break;
            case 8:
                slopes();
                break;
            case 9:
                formula();
                break;
            case 10:
                fileOption(QStringLiteral("details"), m_args.details);
                break;
            }
        }
        return m_args;
    }

private:
    QString inFolder(const QString &name) const { return m_folder + QLatin1Char('/') + name; }

    // One of the listed values, or (one pick in count + 1) a fuzzed string.
    template <std::size_t count>
    QString listedOrFuzzed(const char *const (&values)[count])
    {
        const int pick = m_in.ConsumeIntegralInRange<int>(0, int(count));
        return pick < int(count) ? QString::fromLatin1(values[pick])
                                 : QString::fromUtf8(m_in.ConsumeRandomLengthString(24));
    }

    // "-", "" or a path inside the folder.
    QString path()
    {
        static const char *const names[] = {
            "script",     "hard",      "sym",         "./script",      "dir/../script",   "input",
            "other.png",  "sym-other", "dangling",    "loop",          "new.png",         "dir",
            "dir/",       ".",         "dir/new.png", "missing/x.png", "script/x.png",
        };
        constexpr int count = int(std::size(names));
        const int pick = m_in.ConsumeIntegralInRange<int>(0, count + 2);
        if (pick < count)
            return inFolder(QString::fromLatin1(names[pick]));
        if (pick == count)
            return QStringLiteral("-");
        if (pick == count + 1)
            return QString();
        // A fuzzed name: kept in the folder, on one line.
        QString name = QString::fromUtf8(m_in.ConsumeRandomLengthString(16));
        for (QChar &c : name)
            if (c == QLatin1Char('/') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c.isNull())
                c = QLatin1Char('_');
        if (name.isEmpty() || name == QLatin1String(".."))
            name = QStringLiteral("odd");
        return inFolder(name);
    }

    void output()
    {
        const QString target = path();
        m_args.image = target;
        switch (m_in.ConsumeIntegralInRange<int>(0, 5)) {
        case 0:
            m_args.list << QStringLiteral("-o") << target;
            break;
        case 1:
            m_args.list << QStringLiteral("--output") << target;
            break;
        case 2:
            // Attached: "-o" alone would take the next argument.
            m_args.list << QStringLiteral("-o=") + target;
            break;
        case 3:
            m_args.list << QStringLiteral("--output=") + target;
            break;
        case 4:
            m_args.list << QStringLiteral("-ho") << target;
            m_args.helpAsked = true;
            break;
        case 5:
            m_args.list << (target.isEmpty() ? QStringLiteral("-o=") : QStringLiteral("-o") + target);
            break;
        }
    }

    // --name with a path, in one of its two spellings; the path goes to target.
    void fileOption(const QString &name, QString &target)
    {
        target = path();
        if (m_in.ConsumeBool())
            m_args.list << QStringLiteral("--") + name << target;
        else
            m_args.list << QStringLiteral("--") + name + QLatin1Char('=') + target;
    }

    void overlays()
    {
        static const char *const lists[] = {"exact", "polynomial", "linear", "exact,polynomial,linear",
                                            "linear,exact", "exact,exact", "", ",", "Exact", "pchip", "makima",
                                            "makima,pchip,not-a-knot", "pchip,pchip",
                                            "function", "function,exact", "parametric", "closed",
                                            "closed,parametric,linear", "closed,closed",
                                            "exact,polynomial,linear,not-a-knot,clamped,periodic,pchip,makima,function,"
                                            "parametric,closed"};
        m_args.list << QStringLiteral("--overlays") << listedOrFuzzed(lists);
    }

    void slopes()
    {
        static const char *const pairs[] = {"0,0", "1,-2.5", "-1e308,1e308", "1e-320,-0", "0", "a,b",
                                            "1,2,3", "inf,0", "", ","};
        m_args.list << QStringLiteral("--slopes") << listedOrFuzzed(pairs);
    }

    // A path, with one of the endings that choose a format (or none) unless it is "-" or "".
    void formula()
    {
        static const char *const endings[] = {".txt", ".tex", ".csv", ".TeX", "", ".pdf"};
        QString target = path();
        const char *ending = endings[m_in.ConsumeIntegralInRange<std::size_t>(0, std::size(endings) - 1)];
        if (!target.isEmpty() && target != QLatin1String("-"))
            target += QLatin1String(ending);
        m_args.formula = target;
        if (m_in.ConsumeBool())
            m_args.list << QStringLiteral("--formula") << target;
        else
            m_args.list << QStringLiteral("--formula=") + target;
    }

    void flag()
    {
        struct Flag
        {
            const char *text;
            bool help;
        };
        static const Flag flags[] = {
            {"-h", true},      {"--help", true}, {"-v", true},     {"--version", true}, {"-hv", true},
            {"--help-all", true}, {"-?", false}, {"--bogus", false}, {"-x", false}, {"---", false},
        };
        const Flag &f = flags[m_in.ConsumeIntegralInRange<std::size_t>(0, std::size(flags) - 1)];
        m_args.list << QString::fromLatin1(f.text);
        m_args.helpAsked = m_args.helpAsked || f.help;
    }

    FuzzedDataProvider &m_in;
    QString m_folder;
    Arguments m_args;
};

// The names in the folder that a run may write through path: the path itself and, for
// a symbolic link, where it leads.
QSet<QString> writable(const QString &folder, const QString &path)
{
    if (path.isEmpty() || path == QLatin1String("-"))
        return {};
    const QDir dir(folder);
    QSet<QString> names{dir.relativeFilePath(QDir::cleanPath(path))};
    QFileInfo info(path);
    for (int depth = 0; depth < 8 && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
        names.insert(dir.relativeFilePath(QDir::cleanPath(info.filePath())));
    }
    return names;
}

// The snapshot entry the path leads to now, following links.
std::optional<Entry> entryAt(const Snapshot &after, const QSet<QString> &names)
{
    for (const QString &name : names) {
        const auto it = after.constFind(name);
        if (it != after.cend() && it->type == S_IFREG)
            return *it;
    }
    return std::nullopt;
}

void checkStderr(const QByteArray &bytes, int status)
{
    const QString prefix = QLatin1StringView(render::ProgramName) + QStringLiteral(": ");
    int errors = 0;
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        const QString text = QString::fromUtf8(line);
        if (text.startsWith(prefix))
            ++errors;
        else if (!programMessages().contains(text))
            broken("a line on stderr that is neither an error nor a message:", text);
    }
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        broken("stderr does not end with a line break");
    if ((status == render::ExitSuccess) != (errors == 0))
        broken("errors on stderr do not match the status:", QString::number(status));
}

const bool traceCalls = qEnvironmentVariableIsSet("SPLINEPAD_FUZZ_TRACE");

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The renderer runs in a QGuiApplication (the overlay legend's font, --version);
    // nothing is shown. It lives until the process ends and is never destroyed: libFuzzer
    // leaves through exit(), after Qt's thread-local storage, which its destructor still
    // needs, is gone.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "splinepad-fuzz-render";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    QGuiApplication::setApplicationName(QLatin1StringView(render::ProgramName));
    QGuiApplication::setApplicationVersion(QStringLiteral("0"));
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const ScratchFolder temporary(scratchTemplate("splinepad-fuzz-render"));
    const QString folder = temporary.path();

    FuzzedDataProvider in(data, size);
    const Arguments args = Builder(in, folder).build();
    render::StandardStreams streams;
    streams.inputClosed = in.ConsumeBool();
    streams.outputClosed = in.ConsumeBool();
    QByteArray script = QByteArray::fromStdString(in.ConsumeRemainingBytesAsString());
    script.truncate(qsizetype(MaxScriptBytes));

    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            broken("cannot lay out the folder");
    };
    write("script", script);
    write("input", script);
    write("other.png", "not an image\n");
    const QByteArray base = QFile::encodeName(folder) + '/';
    if (::link(base + "script", base + "hard") != 0 || ::symlink("script", base + "sym") != 0
        || ::symlink("other.png", base + "sym-other") != 0 || ::symlink("gone.png", base + "dangling") != 0
        || ::symlink("loop", base + "loop") != 0 || ::mkdir(base + "dir", 0700) != 0)
        broken("cannot lay out the folder");

    streams.input = ::open(base + "input", O_RDONLY | O_CLOEXEC);
    streams.output = memoryFile("stdout");
    streams.error = memoryFile("stderr");
    if (streams.input < 0)
        broken("cannot open the input");

    // The file the script comes from, by its inode: every name of it must stay as it is.
    const QStringList positional = [&] {
        QStringList p;
        bool options = true;
        for (qsizetype i = 1; i < args.list.size(); ++i) {
            const QString &a = args.list[i];
            if (options && a == QLatin1String("--"))
                options = false;
            else if (!options || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-"))
                p << a;
            else if (a == QLatin1String("-o") || a == QLatin1String("--output") || a == QLatin1String("-ho")
                     || a == QLatin1String("--report") || a == QLatin1String("--overlays")
                     || a == QLatin1String("--slopes") || a == QLatin1String("--formula")
                     || a == QLatin1String("--details"))
                ++i; // its value
        }
        return p;
    }();
    struct stat scriptStat{};
    const QString scriptPath = positional.isEmpty() ? QStringLiteral("-") : positional.constLast();
    const bool scriptFound = scriptPath == QLatin1String("-")
                                 ? ::fstat(streams.input, &scriptStat) == 0
                                 : ::stat(QFile::encodeName(scriptPath).constData(), &scriptStat) == 0;

    const QSet<QString> imageNames = writable(folder, args.image);
    const QSet<QString> reportNames = writable(folder, args.report);
    const QSet<QString> formulaNames = writable(folder, args.formula);
    const QSet<QString> detailsNames = writable(folder, args.details);
    const Snapshot before = snapshot(folder);
    const QStringList relativeBefore = relativeNamesThatExist(args.list);

    const int status = render::run(args.list, streams);

    const Snapshot after = snapshot(folder);
    const QByteArray out = readBack(streams.output);
    const QByteArray err = readBack(streams.error);
    ::close(streams.input);
    ::close(streams.output);
    ::close(streams.error);
    const QString call = args.list.join(QLatin1Char(' '));
    if (traceCalls)
        std::fprintf(stderr, "%s\n  status %d, stdout %lld bytes, stderr:\n%s", qPrintable(call), status,
                     static_cast<long long>(out.size()), err.constData());

    if (status != render::ExitSuccess && status != render::ExitIoError && status != render::ExitUsage)
        broken("exit status out of 0, 1, 2:", QString::number(status));
    checkStderr(err, status);

    if (scriptFound && S_ISREG(scriptStat.st_mode))
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (it->inode == scriptStat.st_ino && after.value(it.key()) != *it)
                broken("the script was changed:", it.key() + QStringLiteral(" in ") + call);

    const bool onlyHelp = status == render::ExitSuccess && args.helpAsked;
    QSet<QString> mayChange;
    if (status == render::ExitSuccess && !onlyHelp)
        mayChange = imageNames + reportNames + formulaNames + detailsNames;
    else if (status == render::ExitIoError)
        mayChange = reportNames + formulaNames + detailsNames;
    QSet<QString> names(before.keyBegin(), before.keyEnd());
    names.unite(QSet<QString>(after.keyBegin(), after.keyEnd()));
    for (const QString &name : names)
        if (!mayChange.contains(name) && (before.value(name) != after.value(name) || before.contains(name) != after.contains(name)))
            broken("an entry changed that the run was not asked to write:", name + QStringLiteral(" in ") + call);

    if (onlyHelp) {
        if (out.isEmpty() || out.contains(PngSignature))
            broken("--help or --version printed no text, or an image:", call);
    } else if (status == render::ExitSuccess) {
        const bool reportToStdout = args.report == QLatin1String("-");
        const bool formulaToStdout = args.formula == QLatin1String("-");
        const bool detailsToStdout = args.details == QLatin1String("-");
        if (args.image == QLatin1String("-")) {
            const qsizetype png = out.indexOf(PngSignature);
            if (png < 0 || !isImage(out.mid(png)) || !isStdoutText(out.left(png), reportToStdout, formulaToStdout, detailsToStdout))
                broken("standard output is not the report, the formula and the image:", call);
        } else {
            const std::optional<Entry> image = entryAt(after, imageNames);
            if (!image || !isImage(image->content))
                broken("no 500 x 500 PNG where -o said:", call);
            if (!isStdoutText(out, reportToStdout, formulaToStdout, detailsToStdout))
                broken("standard output holds more than the report, the formula and the details:", call);
        }
        if (!args.report.isEmpty() && !reportToStdout
            && (reportNames & (formulaNames + detailsNames + imageNames)).isEmpty()) {
            const std::optional<Entry> report = entryAt(after, reportNames);
            if (!report || !isJson(report->content))
                broken("no JSON where --report said:", call);
        }
        if (!args.formula.isEmpty() && !formulaToStdout && (formulaNames & (detailsNames + imageNames)).isEmpty()) {
            const std::optional<Entry> formula = entryAt(after, formulaNames);
            if (!formula || !isFormula(formula->content, args.formula))
                broken("no formula where --formula said:", call);
        }
        if (!args.details.isEmpty() && !detailsToStdout && (detailsNames & imageNames).isEmpty()) {
            const std::optional<Entry> details = entryAt(after, detailsNames);
            if (!details || !isDetailsPage(details->content))
                broken("no HTML page where --details said:", call);
        }
    } else if (out.contains(PngSignature)) {
        broken("an image on standard output although the run failed:", call);
    }

    if (relativeNamesThatExist(args.list) != relativeBefore)
        broken("a file appeared in the working directory:", call);
    return 0;
}
