// splinepad-render's command line and help (src/cli, standard C++) against Qt's
// QCommandLineParser, which read and printed them before: the same verdict on every short
// command line over an alphabet of awkward arguments, and the same help for the
// renderer's own table and for made-up ones that reach the layout's edges.
#include "cli/commandline.h"
#include "cli/helptext.h"
#include "cli/options.h"
#include "cli/usage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTest>

#include <string>
#include <vector>

namespace {

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Empty names are left out, because QCommandLineOption does not accept one: a row with only
// "report" becomes an option with a long name alone. An empty valueName makes a switch, any other
// an option that takes a value.
QCommandLineOption qtOption(const cli::Option &option, const QString &description = {})
{
    QStringList names;
    for (const std::string_view name : {option.shortName, option.longName})
        if (!name.empty())
            names << fromStd(name);
    return QCommandLineOption(names, description, fromStd(option.valueName));
}

// What a parse came to, for comparing the two parsers.
QString verdict(const cli::CommandLine &line, std::span<const cli::Option> options)
{
    // An error is the whole verdict; whatever was read besides it is not compared. Both overloads
    // have to build their text in the same form, since the results are compared as strings.
    if (!line.error().empty())
        return QStringLiteral("error ") + fromStd(line.error());
    QString text = QStringLiteral("positional");
    for (const std::string &argument : line.positional())
        text += u' ' + fromStd(argument);
    for (const cli::Option &option : options) {
        if (line.isSet(option.longName))
            text += QStringLiteral("; set ") + fromStd(option.longName);
        if (const std::optional<std::string> value = line.value(option.longName))
            text += QStringLiteral(" = ") + fromStd(*value);
    }
    return text;
}

QString verdict(QCommandLineParser &parser, const QStringList &arguments, std::span<const cli::Option> options)
{
    // parse() skips the first string as the program's name and clears the results of the call
    // before, so one parser can serve every command line.
    if (!parser.parse(QStringList{QStringLiteral("program")} + arguments))
        return QStringLiteral("error ") + parser.errorText();
    QString text = QStringLiteral("positional");
    for (const QString &argument : parser.positionalArguments())
        text += u' ' + argument;
    for (const cli::Option &option : options) {
        const QString name = fromStd(option.longName);
        if (parser.isSet(name))
            text += QStringLiteral("; set ") + name;
        // value() alone gives an empty string both for an absent option and for an empty value, so
        // values() decides whether there is one. Of several values, value() gives the last.
        if (!parser.values(name).isEmpty())
            text += QStringLiteral(" = ") + parser.value(name);
    }
    return text;
}

// A deterministic stream of small numbers, for the made-up help texts.
class Numbers
{
public:
    // A linear congruential generator: the product wraps modulo 2^64, and the high 31 bits are
    // used because the low bits of such a generator repeat after short periods. bound must not be
    // 0. From the start state 1, a first next(4) gives 908834774 % 4 = 2.
    unsigned next(unsigned bound)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return unsigned(m_state >> 33) % bound;
    }

private:
    unsigned long long m_state = 1;
};

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parsesAsQt();
    void renderersHelpIsQts();
    void helpLayoutIsQts();
};

void TestCommandLine::parsesAsQt()
{
    // Switches and value-taking options, short and long, as the renderer has them.
    const cli::Option options[] = {
        {"h", "help", "", nullptr, nullptr},
        {"v", "version", "", nullptr, nullptr},
        {"o", "output", "OUT", nullptr, nullptr},
        {"", "report", "FILE", nullptr, nullptr},
    };
    QCommandLineParser parser;
    for (const cli::Option &option : options)
        parser.addOption(qtOption(option));
    const QStringList alphabet{"s",      "-",         "--",       "-o",    "-ox",     "-o=x",   "--output",
                               "--output=y=z", "-h", "-hv",      "-h=1",  "--help=", "-x",     "-xo",
                               "--bogus", "--=",      "--report", "-vo",   "-hxo=z",  "--rep",  "-=", "-ho"};
    int compared = 0;
    std::vector<int> word;
    // Every word of up to three entries is tried, 1 + 22 + 484 + 10648 = 11155 in all. Shorter
    // ones come first, so a reported difference has the fewest arguments that show one.
    for (int length = 0; length <= 3; ++length) {
        word.assign(std::size_t(length), 0);
        for (;;) {
            QStringList arguments;
            std::vector<std::string> ours;
            for (const int k : word) {
                arguments << alphabet[k];
                ours.push_back(alphabet[k].toStdString());
            }
            const QString expected = verdict(parser, arguments, options);
            const QString actual = verdict(cli::CommandLine(ours, options), options);
            if (actual != expected)
                QFAIL(qPrintable(QStringLiteral("[%1]: Qt: %2; cli: %3").arg(arguments.join(u' '), expected, actual)));
            ++compared;
            std::size_t digit = 0;
            // word counts like an odometer in base 22, first digit fastest: {21, 0} becomes {0,
            // 1}. After {21, 21} both digits are back at 0 and digit equals the size, which ends
            // this length. The empty word ends after its one comparison.
            while (digit < word.size() && ++word[digit] == alphabet.size())
                word[digit++] = 0;
            if (digit == word.size())
                break;
        }
    }
    // Catches loops that end early; even one alphabet entry fewer would give 9724 and fail.
    QVERIFY(compared > 10'000);
}

// The help as the renderer printed it when Qt's parser laid it out, built from the same
// table: the parser's own options, then the renderer's.
void TestCommandLine::renderersHelpIsQts()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(fromStd(cli::description()));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(fromStd(cli::ScriptArgument), QStringLiteral("The script to replay; standard input when absent or \"-\"."),
                                 fromStd(cli::ScriptArgumentSyntax));
    // Rows with no take are left out. Qt lists options in the order they were added, so the
    // parser's own have to go in before this loop.
    for (const cli::Option &option : cli::options())
        if (option.take)
            parser.addOption(qtOption(option, fromStd(option.help())));
    const QString program = QCoreApplication::arguments().constFirst();
    QCOMPARE(fromStd(cli::helpText(program.toStdString())), parser.helpText());
}

// Made-up options whose names and descriptions reach every rule of the layout: names
// wider than their column, words wider than the line, line ends, runs of spaces, words
// that end at the edge, and characters beyond ASCII, among them spaces.
void TestCommandLine::helpLayoutIsQts()
{
    Numbers numbers;
    const QStringList pieces{QStringLiteral("a"), QStringLiteral("word"), QStringLiteral("\n"), QStringLiteral(" "),
                             QStringLiteral("élan"), QStringLiteral("\u00a0"), QStringLiteral("x\u2003y"),
                             QStringLiteral("s\u2032(x\u2080)"), QStringLiteral("\U0001d465"), QStringLiteral("\t")};
    // The remainders by 2, 3 and 5 switch the description, the positional argument and the long
    // names independently, so all their combinations come round every 30 tables.
    for (int table = 0; table < 300; ++table) {
        QCommandLineParser parser;
        parser.setApplicationDescription(table % 2 ? QString() : QStringLiteral("What it does.\nOn two lines."));
        std::vector<cli::HelpEntry> entries;
        const int optionCount = 1 + int(numbers.next(4));
        for (int k = 0; k < optionCount; ++k) {
            // A letter of its own keeps each option's name distinct, and at least two letters make
            // it a long name, with two dashes. Lengths reach 21, or 71 in every fifth table.
            const QString name = QString(QChar(u'a' + k)).repeated(2 + int(numbers.next(table % 5 == 0 ? 70 : 20)));
            const QString valueName = numbers.next(2) ? QStringLiteral("VALUE") : QString();
            QString description;
            const int words = int(numbers.next(40));
            for (int w = 0; w < words; ++w) {
                // Kinds 0 to 9 pick a piece; 10 to 13 repeat one letter, k to n, up to 12 times,
                // or up to 90 for kind 13. Where no space is added after it, a piece joins the
                // next into a longer word.
                const unsigned kind = numbers.next(14);
                description += kind < unsigned(pieces.size()) ? pieces[int(kind)]
                                                              : QString(QChar(u'a' + int(kind))).repeated(1 + int(numbers.next(kind == 13 ? 90 : 12)));
                description += numbers.next(3) ? QStringLiteral(" ") : QString();
            }
            parser.addOption(QCommandLineOption(name, description, valueName));
            std::string names = "--" + name.toStdString();
            if (!valueName.isEmpty())
                names += " <" + valueName.toStdString() + '>';
            entries.push_back({names, description.toStdString()});
        }
        std::vector<cli::HelpEntry> arguments;
        QString usage = QCoreApplication::arguments().constFirst() + QStringLiteral(" [options]");
        if (table % 3) {
            parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The file to read."), QStringLiteral("[FILE]"));
            arguments.push_back({"FILE", "The file to read."});
            usage += QStringLiteral(" [FILE]");
        }
        const QString ours = fromStd(cli::layoutHelp(usage.toStdString(), parser.applicationDescription().toStdString(),
                                                     entries, arguments));
        if (ours != parser.helpText())
            QFAIL(qPrintable(QStringLiteral("table %1:\nQt:\n%2\ncli:\n%3").arg(table).arg(parser.helpText(), ours)));
    }
}

// No window system is needed, but a QCoreApplication is: both help tests read its arguments.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
