#include "platform/classroom/optiontable.h"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

// One option found on the line.
struct Given {
    qsizetype option; // its place in the table
    QString name;     // the name it was typed under
    QString value;
};

// The dashes a name is written with where one-letter names take one and longer
// names two.
QString ownDashes(const QString& name)
{
    return name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
}

// The table's option typed as `dashes` and `name`, if any.
std::optional<qsizetype> find(const OptionTable& table, const QString& dashes, const QString& name)
{
    for (qsizetype k = 0; k < table.options.size(); ++k) {
        if (!table.options.at(k).names.contains(name))
            continue;
        if (table.dashes == OptionDashes::Either || dashes == ownDashes(name))
            return k;
    }
    return std::nullopt;
}

OptionFault fault(OptionFault::Kind kind, const QString& dashes, const QString& name)
{
    OptionFault found;
    found.kind = kind;
    found.dashes = dashes;
    found.name = name;
    return found;
}

OptionFault refused(const QString& reason)
{
    OptionFault found;
    found.kind = OptionFault::Kind::Refused;
    found.reason = reason;
    return found;
}

} // namespace

QString OptionFault::shownOption() const
{
    return dashes + shownValue(name);
}

OptionFault readOptions(const QStringList& arguments, const OptionTable& table)
{
    QList<Given> given;
    QStringList others;
    // The faults of form, the first of each kind: an unknown option is named
    // wherever it stands, since a line that holds one was not meant for this reader.
    std::optional<OptionFault> unknown;
    std::optional<OptionFault> valueToFlag;
    std::optional<OptionFault> noValue;
    bool optionsOver = false;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString& argument = arguments.at(k);
        // "-" alone names the standard input by custom: an argument, not an option.
        if (optionsOver || !argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            others << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsOver = true;
            continue;
        }
        const qsizetype dashCount = argument.startsWith(QLatin1String("--")) ? 2 : 1;
        const QString dashes = argument.left(dashCount);
        const QString written = argument.mid(dashCount);
        const qsizetype equals = written.indexOf(QLatin1Char('='));
        const QString name = written.left(equals);
        const std::optional<qsizetype> option = find(table, dashes, name);
        if (!option) {
            if (!unknown)
                unknown = fault(OptionFault::Kind::Unknown, dashes, name);
            continue;
        }
        QString value;
        if (!table.options.at(*option).takesValue) {
            if (equals >= 0 && !valueToFlag)
                valueToFlag = fault(OptionFault::Kind::ValueToFlag, dashes, name);
        } else if (equals >= 0) {
            value = written.mid(equals + 1);
        } else if (k + 1 < arguments.size()) {
            // The next argument is the value, whatever it looks like: --zoom --help
            // asks for a zoom of "--help".
            value = arguments.at(++k);
        } else {
            noValue = fault(OptionFault::Kind::NoValue, ownDashes(name), name);
        }
        given.append({*option, name, value});
    }
    for (const std::optional<OptionFault>& form : {unknown, valueToFlag, noValue}) {
        if (form)
            return *form;
    }

    // Each option once, under whichever of its names: a second one would leave a
    // doubt as to which was meant. A repeatable option gathers its values instead.
    for (const Given& first : given) {
        if (table.options.at(first.option).repeatable)
            continue;
        const auto sameOption = [&first](const Given& other) {
            return other.option == first.option;
        };
        if (std::count_if(given.cbegin(), given.cend(), sameOption) > 1)
            return fault(OptionFault::Kind::Repeated, ownDashes(first.name), first.name);
    }

    // What is given, found by its place in the table.
    const auto valueOf = [&given](qsizetype option) -> std::optional<QString> {
        for (const Given& one : given) {
            if (one.option == option)
                return one.value;
        }
        return std::nullopt;
    };
    for (qsizetype k = 0; k < table.options.size(); ++k) {
        const std::optional<QString> value = valueOf(k);
        if (value && table.options.at(k).endsReading) {
            const QString reason = table.options.at(k).read(*value);
            return reason.isEmpty() ? OptionFault() : refused(reason);
        }
    }
    if (table.readArguments) {
        const QString reason = table.readArguments(others);
        if (!reason.isEmpty())
            return refused(reason);
    } else if (!others.isEmpty()) {
        return fault(OptionFault::Kind::Argument, QString(), others.constFirst());
    }
    for (qsizetype k = 0; k < table.options.size(); ++k) {
        // Each value of a repeatable option, in the order given.
        for (const Given& one : given) {
            if (one.option != k)
                continue;
            const QString reason = table.options.at(k).read(one.value);
            if (!reason.isEmpty())
                return refused(reason);
        }
    }
    return {};
}

QString shownValue(const QString& value, qsizetype longest)
{
    // Enough to recognise what was typed; a value as long as a page would drown
    // the line it is named in.
    QString shown;
    qsizetype characters = 0;
    for (const char32_t c : value.toUcs4()) {
        if (characters == longest) {
            shown += QStringLiteral("…");
            break;
        }
        ++characters;
        // Control characters would break the line or reach the terminal as
        // commands (a title, colours): they are shown the way a shell writes them.
        switch (c) {
        case U'\n':
            shown += QStringLiteral("\\n");
            continue;
        case U'\t':
            shown += QStringLiteral("\\t");
            continue;
        case U'\r':
            shown += QStringLiteral("\\r");
            continue;
        case U'\x1b':
            shown += QStringLiteral("\\e");
            continue;
        case U'\\':
            shown += QStringLiteral("\\\\");
            continue;
        default:
            break;
        }
        const bool control = c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029
            || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
        if (!control) {
            shown += QString::fromUcs4(&c, 1);
        } else if (c < 0x100) {
            shown += QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
        } else {
            shown += QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
        }
    }
    return shown;
}

} // namespace platform
