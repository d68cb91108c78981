// The command-line grammar on a table of its own: the paths that the programs' and
// the recorder's command-line tests do not take (dashes, an option of two names,
// which fault comes first, what an ending option leaves unread).

#include <platform/classroom/optiontable.h>

#include <QTest>
#include <algorithm>

using namespace platform;
using Kind = OptionFault::Kind;

class TestOptionTable : public QObject {
    Q_OBJECT

private slots:
    void grammar_data();
    void grammar();
};

void TestOptionTable::grammar_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("eitherDashes");
    QTest::addColumn<bool>("takesArguments");
    QTest::addColumn<int>("kind");
    // The option as the fault names it, a refused argument, or the reason given.
    QTest::addColumn<QString>("named");
    // What the table's readers were handed, in order.
    QTest::addColumn<QStringList>("read");

    const int none = static_cast<int>(Kind::None);
    const int unknown = static_cast<int>(Kind::Unknown);
    const int valueToFlag = static_cast<int>(Kind::ValueToFlag);
    const int noValue = static_cast<int>(Kind::NoValue);
    const int repeated = static_cast<int>(Kind::Repeated);
    const int argument = static_cast<int>(Kind::Argument);
    const int refused = static_cast<int>(Kind::Refused);

    // Dashes.
    QTest::newRow("one dash before a letter, two before a word")
        << QStringList{"-q", "--size", "3", "--name=x"} << false << true << none << ""
        << QStringList{"arguments:", "quiet", "size 3", "name x"};
    QTest::newRow("a word after one dash is unknown")
        << QStringList{"-size", "3"} << false << true << unknown << "-size" << QStringList{};
    QTest::newRow("a letter after two dashes is unknown")
        << QStringList{"--q"} << false << true << unknown << "--q" << QStringList{};
    QTest::newRow("either, in Qt's way") << QStringList{"--q", "-size", "3"} << true << true << none
                                         << "" << QStringList{"arguments:", "quiet", "size 3"};
    QTest::newRow("a name shown escaped and cut")
        << QStringList{QStringLiteral("--\x1b") + QString(40, QLatin1Char('a'))} << false << true
        << unknown << QStringLiteral("--\\e%1…").arg(QString(31, QLatin1Char('a')))
        << QStringList{};

    // Values.
    QTest::newRow("an empty value joined") << QStringList{"--name="} << false << true << none << ""
                                           << QStringList{"arguments:", "name "};
    QTest::newRow("the next argument, whatever it looks like")
        << QStringList{"--name", "--help"} << false << true << none << ""
        << QStringList{"arguments:", "name --help"};
    QTest::newRow("an empty value to a flag")
        << QStringList{"--quiet="} << false << true << valueToFlag << "--quiet" << QStringList{};
    QTest::newRow("no value, named with the dashes of its name")
        << QStringList{"-size"} << true << true << noValue << "--size" << QStringList{};

    // Each option once.
    QTest::newRow("one option under its two names")
        << QStringList{"-q", "--quiet"} << false << true << repeated << "-q" << QStringList{};
    QTest::newRow("the first repeated by where it first stands")
        << QStringList{"--name", "a", "-q", "-q", "--name", "b"} << false << true << repeated
        << "--name" << QStringList{};

    // Which fault comes first.
    QTest::newRow("an unknown option, after other faults")
        << QStringList{"--size", "x", "--quiet=1", "--size", "2", "--bogus"} << false << true
        << unknown << "--bogus" << QStringList{};
    QTest::newRow("a value to a flag, before a repeat")
        << QStringList{"--size", "1", "--size", "2", "--quiet=1"} << false << true << valueToFlag
        << "--quiet" << QStringList{};
    QTest::newRow("a repeat, before a bad value") << QStringList{"--size", "x", "--size=2"} << false
                                                  << true << repeated << "--size" << QStringList{};
    QTest::newRow("the arguments, before the values")
        << QStringList{"--size", "x", "bad"} << false << true << refused << "bad argument"
        << QStringList{"arguments: bad"};
    QTest::newRow("the values, in the table's order")
        << QStringList{"--name", "?", "--size", "x"} << false << true << refused << "bad size x"
        << QStringList{"arguments:", "size x"};

    // An ending option.
    QTest::newRow("nothing else read") << QStringList{"bad", "--size", "x", "--help", "--name", "?"}
                                       << false << true << none << "" << QStringList{"help"};
    QTest::newRow("on a line of the right form only")
        << QStringList{"--help", "--bogus"} << false << true << unknown << "--bogus"
        << QStringList{};

    // A repeatable option: the one exception to "at most once".
    QTest::newRow("a repeatable option, each value in the order given")
        << QStringList{"-D", "a", "--name", "x", "--define=b", "-D", "c"} << false << true << none
        << "" << QStringList{"arguments:", "name x", "define a", "define b", "define c"};
    QTest::newRow("a repeatable option's refused value stops the reading there")
        << QStringList{"-D", "a", "-D", "?", "-D", "c"} << false << true << refused << "bad define"
        << QStringList{"arguments:", "define a", "define ?"};
    QTest::newRow("a repeatable option left without its last value")
        << QStringList{"-D", "a", "-D"} << false << true << noValue << "-D" << QStringList{};
    QTest::newRow("the others still once beside it")
        << QStringList{"-D", "a", "--size", "1", "-D", "b", "--size", "2"} << false << true
        << repeated << "--size" << QStringList{};

    // Arguments that are not options.
    QTest::newRow("- is one, and all after --")
        << QStringList{"-", "--", "--q", "--"} << false << true << none << ""
        << QStringList{"arguments: - --q --"};
    QTest::newRow("refused where the table takes none")
        << QStringList{"--quiet", "a", "b"} << false << false << argument << "a" << QStringList{};
}

void TestOptionTable::grammar()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, eitherDashes);
    QFETCH(bool, takesArguments);
    QFETCH(int, kind);
    QFETCH(QString, named);
    QFETCH(QStringList, read);

    QStringList handed;
    const auto note = [&handed](const QString& what) {
        handed << what;
        return QString();
    };
    OptionTable table;
    table.dashes = eitherDashes ? OptionDashes::Either : OptionDashes::ShortAndLong;
    table.options = {
        {.names = {"h", "help"},
         .read = [&](const QString&) { return note(QStringLiteral("help")); },
         .endsReading = true},
        {.names = {"q", "quiet"},
         .read = [&](const QString&) { return note(QStringLiteral("quiet")); }},
        {.names = {"size"},
         .takesValue = true,
         .read =
             [&](const QString& value) {
                 note(QStringLiteral("size ") + value);
                 const bool digits = !value.isEmpty()
                     && std::all_of(value.cbegin(), value.cend(),
                                    [](QChar c) { return c.isDigit(); });
                 return digits ? QString() : QStringLiteral("bad size ") + value;
             }},
        {.names = {"name"},
         .takesValue = true,
         .read =
             [&](const QString& value) {
                 note(QStringLiteral("name ") + value);
                 return value == QLatin1String("?") ? QStringLiteral("bad name") : QString();
             }},
        {.names = {"D", "define"},
         .takesValue = true,
         .read =
             [&](const QString& value) {
                 note(QStringLiteral("define ") + value);
                 return value == QLatin1String("?") ? QStringLiteral("bad define") : QString();
             },
         .repeatable = true},
    };
    if (takesArguments) {
        table.readArguments = [&](const QStringList& given) {
            note((QStringList{QStringLiteral("arguments:")} + given).join(QLatin1Char(' ')));
            return given.contains(QLatin1String("bad")) ? QStringLiteral("bad argument")
                                                        : QString();
        };
    }

    const OptionFault fault = readOptions(arguments, table);
    QCOMPARE(static_cast<int>(fault.kind), kind);
    QCOMPARE(fault.kind == Kind::Refused ? fault.reason : fault.shownOption(), named);
    QCOMPARE(handed, read);
}

QTEST_MAIN(TestOptionTable)
#include "tst_optiontable.moc"
