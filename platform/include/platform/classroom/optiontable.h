#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// The one grammar of the suite's command lines, the programs' and the tools' alike.
// Each reader describes its options in a table; the line is read against it by the
// same rules: each option at most once, under any of its names; a value follows its
// option or is joined to it with `=`; an option that takes no value refuses one.
// The words of each fault are the reader's own (the programs speak the user's
// language, the tools English), so a fault comes back as what it is, not as a text.
// One kind of option is the exception to "at most once": a repeatable one, which
// gathers values (--set B=1T --set U=20kV).

// One option of a table.
struct OptionDescription {
    // Its names, without dashes: "zoom"; "h" and "help" for one option of two names.
    QStringList names;
    // Whether it takes a value (--zoom 2, --zoom=2) or stands alone (--fullscreen).
    bool takesValue = false;
    // Takes the option in once the line is known to be well formed: stores what it
    // asks for and returns an empty string, or says why its value is refused. It
    // gets the value as typed, and an option without a value an empty string.
    // Every option has one, if only to leave the option to someone else.
    std::function<QString(const QString& value)> read;
    // --help and --version: once such an option is taken in, nothing more of the
    // line is read, neither the arguments nor the other options' values.
    bool endsReading = false;
    // May be given more than once: `read` takes each value in the order given.
    bool repeatable = false;
};

// How a table's options are written.
enum class OptionDashes {
    // One dash before a one-letter name, two before a longer one: -h, --help.
    ShortAndLong,
    // One dash or two before any name, as Qt's own options are written (-platform).
    Either,
};

struct OptionTable {
    QList<OptionDescription> options;
    OptionDashes dashes = OptionDashes::ShortAndLong;
    // Takes in the arguments that are not options (after `--`, every argument is
    // one), once the options' form is known to be right and before their values:
    // returns an empty string, or says why they are refused. Unset, the table
    // takes no such argument.
    std::function<QString(const QStringList& arguments)> readArguments;
};

// What is wrong with a command line, for its reader to word.
struct OptionFault {
    enum class Kind {
        None,
        Unknown,     // an option that the table does not hold
        ValueToFlag, // a value joined to an option that takes none (--fullscreen=1)
        NoValue,     // an option that takes a value given last, without one
        Repeated,    // an option given more than once, under one name or two, that
                     // is not repeatable
        Argument,    // an argument that is not an option, where the table takes none
        Refused,     // a value or an argument that its reader refused: see `reason`
    };
    Kind kind = Kind::None;
    // The option as typed: its dashes, and its name without them or any value.
    // For NoValue and Repeated, the dashes its name is written with in a table of
    // one-letter and longer names (--zoom, -h), whatever dashes it was typed with.
    // For Argument, the first such argument, with no dashes.
    QString dashes;
    QString name;
    // Why a value or an argument was refused, in the reader's own words.
    QString reason;

    // The option as an error line names it, its name shown as shownValue() shows
    // a value.
    QString shownOption() const;
};

// Reads `arguments` (the program's name not among them) against `table`. The first
// fault of the line is returned, in this order: an unknown option anywhere on it,
// then a value given to a flag, an option left without its value, an option given
// twice; then, if none, an option that ends the reading is taken in alone; else
// the other arguments, then each option given, in the table's order.
OptionFault readOptions(const QStringList& arguments, const OptionTable& table);

// A value from the command line as an error line names it: control characters
// written as escapes (\n, \e, \x07), so that the line stays one line and sends the
// terminal nothing, and a long value cut after its first `longest` characters (a
// file's name is shown whole, with -1).
QString shownValue(const QString& value, qsizetype longest = 32);

} // namespace platform
