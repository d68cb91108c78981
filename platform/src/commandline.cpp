#include "platform/commandline.h"

#include "platform/classroom.h"
#include "platform/help.h"
#include "platform/language.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cmath>

namespace platform {
namespace {

// The Qt options that make sense for these programs, which the application object
// reads and removes: the platform and its display. Qt's others (a geometry, a
// style, mirrored layouts) would undo what the programs' windows are; they are
// refused as any unknown option.
const char* const kQtValueOptions[] = {"platform", "display"};

// The options that take no value.
const char* const kFlagOptions[] = {"fullscreen", "help", "h", "version", "v"};

} // namespace

std::optional<qreal> zoomFromText(const QString& text)
{
    // "1.5" as well as the French "1,5"; nothing else around the number.
    QString number = text;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    for (const QChar c : number) {
        if (!c.isDigit() && c != QLatin1Char('.'))
            return std::nullopt;
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < kMinZoom || value > kMaxZoom)
        return std::nullopt;
    return value;
}

std::optional<QString> languageFromName(const QString& name)
{
    const QString code = name.toLower();
    if (availableLanguages().contains(code))
        return code;
    return std::nullopt;
}

namespace {
} // namespace

QString shownValue(const QString& value)
{
    // Enough to recognise what was typed; a value as long as a page would drown
    // the line it is named in.
    constexpr qsizetype kLongest = 32;
    QString shown;
    qsizetype characters = 0;
    for (const char32_t c : value.toUcs4()) {
        if (characters == kLongest) {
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

std::optional<Pace> paceFromName(const QString& name)
{
    const QString word = name.toLower();
    if (word == QLatin1String("slow") || word == QLatin1String("lente")
        || word == QLatin1String("lent"))
        return Pace::Slow;
    if (word == QLatin1String("normal") || word == QLatin1String("normale"))
        return Pace::Normal;
    if (word == QLatin1String("fast") || word == QLatin1String("rapide"))
        return Pace::Fast;
    return std::nullopt;
}

QString paceName(Pace pace)
{
    switch (pace) {
    case Pace::Slow:
        return Classroom::tr("lente (× 1/4)");
    case Pace::Fast:
        return Classroom::tr("rapide (× 2)");
    case Pace::Normal:
        break;
    }
    return Classroom::tr("normale");
}

QString keysHelp(ProgramKind kind, bool editBox)
{
    // One text per line, so that a translation aligns its own columns.
    QString text = Classroom::tr("Touches\n");
    text += Classroom::tr("  F11            plein écran, et retour\n");
    text += Classroom::tr("  Échap          quitter le plein écran\n");
    if (kind == ProgramKind::Animation) {
        text += Classroom::tr("  -   ou  F7     plus lent (vitesses : lente, normale, rapide)\n");
        text += Classroom::tr("  +   ou  F8     plus rapide\n");
        text += Classroom::tr("  Page suivante  une étape, quand l'animation est en pause\n");
        text += Classroom::tr("  Flèche droite  une étape aussi, sauf dans une zone de saisie\n");
        text += Classroom::tr("  Ctrl+C         copier l'image de la fenêtre\n");
        text += Classroom::tr("  Ctrl+S         enregistrer l'image de la fenêtre (PNG)\n");
    }
    text += Classroom::tr("  F1             cette aide\n");
    if (kind == ProgramKind::Animation && editBox) {
        text += QStringLiteral("\n");
        text += Classroom::tr("Dans la zone de saisie, - + et la flèche droite restent à la "
                              "saisie : F7, F8 et Page suivante\n"
                              "y servent toujours ; Ctrl+C y copie le texte choisi, s'il y en a "
                              "un.\n");
        text += Classroom::tr("Cette zone est le compteur d'étapes, réécrit à chaque étape : "
                              "ses touches servent à\nchoisir et copier le compte, animation "
                              "en pause ; ce qu'on y tape ne dure pas.\n");
    }
    return text;
}

QString commandLineHelp(const QString& program, ProgramKind kind)
{
    return commandLineHelp(program, kind, ProgramUsage{});
}

QString commandLineHelp(const QString& program, ProgramKind kind, const ProgramUsage& usage)
{
    QString text = Classroom::tr("Utilisation : %1 [options]\n").arg(program);
    text += QStringLiteral("\n");
    text += Classroom::tr("Options\n");
    text += Classroom::tr("  --zoom F              fenêtre F fois plus grande (de 1 à 4, 1.5 par "
                          "exemple)\n");
    text += Classroom::tr("  --fullscreen          en plein écran, pour le vidéoprojecteur\n");
    if (kind == ProgramKind::Animation)
        text += Classroom::tr("  --speed VITESSE       slow, normal ou fast : un quart, autant ou "
                              "deux fois plus d'étapes par seconde\n");
    text += Classroom::tr("  --lang LANGUE         la langue des textes : %1 (par défaut, celle "
                          "du système)\n")
                .arg(availableLanguages().join(QStringLiteral(", ")));
    text += Classroom::tr("  -h, --help            cette aide\n");
    text += Classroom::tr("  -v, --version         la version\n");
    text += Classroom::tr("Chaque option une fois au plus ; une valeur s'écrit collée à son "
                          "nom (--zoom=2)\nou après lui, sans blanc autour, en majuscules ou "
                          "en minuscules (slow, EN).\n");
    text += QStringLiteral("\n");
    return text + keysHelp(kind, usage.editBox);
}

CommandLine readCommandLine(const QStringList& arguments, const QString& program, ProgramKind kind)
{
    return readCommandLine(arguments, program, kind, ProgramUsage{});
}

CommandLine readCommandLine(const QStringList& arguments, const QString& program, ProgramKind kind,
                            const ProgramUsage& usage)
{
    CommandLine result;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The parser reads the options; the help it could write is commandLineHelp()'s.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption zoom(QStringLiteral("zoom"), QString(), QStringLiteral("F"));
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"));
    const QCommandLineOption speed(QStringLiteral("speed"), QString(), QStringLiteral("VITESSE"));
    const QCommandLineOption language(QStringLiteral("lang"), QString(), QStringLiteral("LANGUE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(zoom);
    parser.addOption(fullScreen);
    parser.addOption(language);
    if (kind == ProgramKind::Animation)
        parser.addOption(speed);
    for (const char* name : kQtValueOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("x")));

    auto fail = [&](const QString& why) {
        result.proceed = false;
        result.status = 2;
        result.error =
            Classroom::tr("%1 : %2 (%1 --help donne la liste des options)").arg(program, why);
        return result;
    };

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // Named with the dashes it was typed with: -geometry, --zoomm.
            const QString& name = unknown.constFirst();
            QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            for (const QString& argument : arguments.mid(1)) {
                const QString given = argument.section(QLatin1Char('='), 0, 0);
                if (given == QLatin1Char('-') + name || given == QStringLiteral("--") + name) {
                    dashes = given.chopped(name.size());
                    break;
                }
            }
            return fail(Classroom::tr("option inconnue « %1%2 »").arg(dashes, shownValue(name)));
        }
        // A flag given a value, as --fullscreen=1.
        for (const QString& argument : arguments.mid(1)) {
            const QString name = argument.section(QLatin1Char('='), 0, 0);
            for (const char* flag : kFlagOptions) {
                const QString plain = QString::fromLatin1(flag);
                if (argument.contains(QLatin1Char('='))
                    && (name == QStringLiteral("--") + plain || name == QLatin1Char('-') + plain))
                    return fail(
                        Classroom::tr("l'option %1 ne prend pas de valeur").arg(shownValue(name)));
            }
        }
        // The only other failure: an option that needs a value given none, which
        // can only be the last argument (any other takes the next one as its value).
        const QString& last = arguments.constLast();
        for (const QCommandLineOption* option : {&zoom, &speed, &language}) {
            const QString name = QStringLiteral("--") + option->names().constFirst();
            if (last == name || last == name.mid(1))
                return fail(Classroom::tr("l'option %1 attend une valeur").arg(name));
        }
        return fail(parser.errorText());
    }
    // Each option once: a second one would leave a doubt as to which was meant.
    for (const QString& name : parser.optionNames()) {
        if (parser.optionNames().count(name) > 1)
            return fail(Classroom::tr("l'option %1 est donnée plusieurs fois")
                            .arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"))
                                 + shownValue(name)));
    }
    if (parser.isSet(help)) {
        result.proceed = false;
        result.output = commandLineHelp(program, kind, usage);
        return result;
    }
    if (parser.isSet(version)) {
        result.proceed = false;
        result.output = QStringLiteral("%1 %2\n").arg(program, programVersion());
        // A translation names its translator; French, the texts' own language, has
        // none to name.
        const QString credit = Classroom::tr("translator-credits",
                                             "the translation's language and its translator, "
                                             "printed by --version");
        if (credit != QLatin1String("translator-credits"))
            result.output += credit + QLatin1Char('\n');
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(Classroom::tr("argument inattendu « %1 »")
                        .arg(shownValue(parser.positionalArguments().constFirst())));
    if (parser.isSet(zoom)) {
        const QStringList values = parser.values(zoom);
        const std::optional<qreal> value = zoomFromText(values.constLast());
        if (!value)
            return fail(Classroom::tr("zoom « %1 » impossible : un nombre de 1 à 4, comme 1.5")
                            .arg(shownValue(values.constLast())));
        result.options.zoom = *value;
        result.options.zoomAsked = true;
    }
    result.options.fullScreen = parser.isSet(fullScreen);
    if (parser.isSet(language)) {
        const QString value = parser.values(language).constLast();
        const std::optional<QString> code = languageFromName(value);
        if (!code)
            return fail(
                Classroom::tr("langue « %1 » inconnue : %2")
                    .arg(shownValue(value), availableLanguages().join(QStringLiteral(", "))));
        result.options.language = *code;
    }
    if (kind == ProgramKind::Animation && parser.isSet(speed)) {
        const QString value = parser.values(speed).constLast();
        const std::optional<Pace> pace = paceFromName(value);
        if (!pace)
            return fail(Classroom::tr("vitesse « %1 » inconnue : slow, normal ou fast")
                            .arg(shownValue(value)));
        result.options.pace = *pace;
    }
    return result;
}

} // namespace platform
