#include "platform/classroom/commandline.h"

#include "platform/classroom/optiontable.h"

#include "platform/system/language.h"
#include <physics/model.h>

#include <QCoreApplication>
#include <cmath>

namespace platform {
namespace {

// The Qt options that make sense for these programs, which the application object
// reads and removes: the platform and its display. Qt's others (a geometry, a
// style, mirrored layouts) would undo what the programs' windows are; they are
// refused as any unknown option.
const char* const kQtValueOptions[] = {"platform", "display"};

// The presets a model has, as an error line lists them.
QString presetIds(const physics::Model& model)
{
    QStringList ids;
    for (const physics::Preset& preset : model.presets())
        ids << preset.id;
    return ids.join(QStringLiteral(", "));
}

// The zoom a value names: 1 to 4, with a point or a comma (1.5, 1,5).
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

QString keysHelp(ProgramKind kind, bool editBox)
{
    // One text per line, so that a translation aligns its own columns.
    QString text = CommandLine::tr("Touches\n");
    text += CommandLine::tr("  F11            plein écran, et retour\n");
    text += CommandLine::tr("  Échap          quitter le plein écran\n");
    if (kind == ProgramKind::Animation) {
        text += CommandLine::tr("  -   ou  F7     plus lent (vitesses : lente, normale, rapide)\n");
        text += CommandLine::tr("  +   ou  F8     plus rapide\n");
        text += CommandLine::tr("  Page suivante  une étape, quand l'animation est en pause\n");
        text += CommandLine::tr("  Flèche droite  une étape aussi, sauf dans une zone de saisie\n");
        text += CommandLine::tr("  Ctrl+C         copier l'image de la fenêtre\n");
        text += CommandLine::tr("  Ctrl+S         enregistrer l'image de la fenêtre (PNG)\n");
    }
    text += CommandLine::tr("  F1             cette aide\n");
    if (kind == ProgramKind::Animation && editBox) {
        text += QStringLiteral("\n");
        text += CommandLine::tr("Dans la zone de saisie, - + et la flèche droite restent à la "
                                "saisie : F7, F8 et Page suivante\n"
                                "y servent toujours ; Ctrl+C y copie le texte choisi, s'il y en a "
                                "un.\n");
        text += CommandLine::tr("Cette zone est le compteur d'étapes, réécrit à chaque étape : "
                                "ses touches servent à\nchoisir et copier le compte, animation "
                                "en pause ; ce qu'on y tape ne dure pas.\n");
    }
    return text;
}

} // namespace

bool applyModelOptions(physics::Model& model, const ClassroomOptions& options, QString* error)
{
    if (!options.preset.isEmpty() && !model.applyPreset(options.preset, error))
        return false;
    for (const auto& [name, value] : options.sets) {
        if (!model.set(name, value, error))
            return false;
    }
    model.restart();
    return true;
}

std::optional<QString> languageFromName(const QString& name)
{
    const QString code = name.toLower();
    if (availableLanguages().contains(code))
        return code;
    return std::nullopt;
}

std::optional<Pace> paceFromName(const QString& name)
{
    // Each pace's own word, and the French ones a teacher may type.
    const QString word = name.toLower();
    for (const Pace pace : {Pace::Slow, Pace::Normal, Pace::Fast}) {
        if (word == QLatin1String(paceWord(pace)))
            return pace;
    }
    if (word == QLatin1String("lente") || word == QLatin1String("lent"))
        return Pace::Slow;
    if (word == QLatin1String("normale"))
        return Pace::Normal;
    if (word == QLatin1String("rapide"))
        return Pace::Fast;
    return std::nullopt;
}

QString paceName(Pace pace)
{
    switch (pace) {
    case Pace::Slow:
        return CommandLine::tr("lente (× 1/4)");
    case Pace::Fast:
        return CommandLine::tr("rapide (× 2)");
    case Pace::Normal:
        break;
    }
    return CommandLine::tr("normale");
}

QString commandLineHelp(const QString& program, ProgramKind kind)
{
    return commandLineHelp(program, kind, ProgramUsage{});
}

QString commandLineHelp(const QString& program, ProgramKind kind, const ProgramUsage& usage)
{
    QString text = CommandLine::tr("Utilisation : %1 [options]\n").arg(program);
    text += QStringLiteral("\n");
    text += CommandLine::tr("Options\n");
    text += CommandLine::tr("  --zoom F              fenêtre F fois plus grande (de 1 à 4, 1.5 par "
                            "exemple)\n");
    text += CommandLine::tr("  --fullscreen          en plein écran, pour le vidéoprojecteur\n");
    if (kind == ProgramKind::Animation)
        text +=
            CommandLine::tr("  --speed VITESSE       slow, normal ou fast : un quart, autant ou "
                            "deux fois plus d'étapes par seconde\n");
    text += CommandLine::tr("  --lang LANGUE         la langue des textes : %1 (par défaut, celle "
                            "du système)\n")
                .arg(availableLanguages().join(QStringLiteral(", ")));
    if (usage.model != nullptr) {
        const std::unique_ptr<physics::Model> model = usage.model();
        QStringList names;
        for (const physics::Parameter& parameter : model->parameters())
            names << parameter.name;
        QStringList presets;
        for (const physics::Preset& preset : model->presets())
            presets << preset.id;
        text +=
            CommandLine::tr("  --model               le modèle, en grandeurs réelles, au lieu de "
                            "la démonstration\n");
        text += CommandLine::tr("  --set NOM=VALEUR      une grandeur du modèle, en unités SI avec "
                                "préfixe (B=250mT,\n"
                                "                        U=20kV) ; se répète : %1\n")
                    .arg(names.join(QStringLiteral(", ")));
        text += CommandLine::tr("  --preset NOM          part d'un préréglage du modèle : %1\n")
                    .arg(presets.join(QStringLiteral(", ")));
        text += CommandLine::tr("  --csv FICHIER         calcule la course sans fenêtre et l'écrit "
                                "en CSV (- : la sortie)\n");
        text += CommandLine::tr("  --readouts            calcule la course sans fenêtre et écrit "
                                "ses résultats en CSV\n");
    }
    text += CommandLine::tr("  -h, --help            cette aide\n");
    text += CommandLine::tr("  -v, --version         la version\n");
    if (usage.model != nullptr)
        text += CommandLine::tr("Chaque option une fois au plus, sauf --set ; une valeur s'écrit "
                                "collée à son nom\n(--zoom=2) ou après lui, sans blanc autour, en "
                                "majuscules ou en minuscules (slow, EN).\n");
    else
        text += CommandLine::tr("Chaque option une fois au plus ; une valeur s'écrit collée à son "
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
    const auto accept = [](const QString&) { return QString(); };
    OptionTable table;
    // Qt's own options are written with one dash, and so, alike, may ours.
    table.dashes = OptionDashes::Either;
    table.options = {
        {.names = {QStringLiteral("h"), QStringLiteral("help")},
         .read =
             [&](const QString&) {
                 result.proceed = false;
                 result.output = commandLineHelp(program, kind, usage);
                 return QString();
             },
         .endsReading = true},
        {.names = {QStringLiteral("v"), QStringLiteral("version")},
         .read =
             [&](const QString&) {
                 result.proceed = false;
                 result.output = QStringLiteral("%1 %2\n").arg(program, programVersion());
                 // A translation names its translator; French, the texts' own
                 // language, has none to name.
                 const QString credit =
                     CommandLine::tr("translator-credits",
                                     "the translation's language and its translator, "
                                     "printed by --version");
                 if (credit != QLatin1String("translator-credits"))
                     result.output += credit + QLatin1Char('\n');
                 return QString();
             },
         .endsReading = true},
        {.names = {QStringLiteral("zoom")},
         .takesValue = true,
         .read =
             [&](const QString& value) {
                 const std::optional<qreal> zoom = zoomFromText(value);
                 if (!zoom)
                     return CommandLine::tr(
                                "zoom « %1 » impossible : un nombre de 1 à 4, comme 1.5")
                         .arg(shownValue(value));
                 result.options.zoom = *zoom;
                 result.options.zoomAsked = true;
                 return QString();
             }},
        {.names = {QStringLiteral("fullscreen")},
         .read =
             [&](const QString&) {
                 result.options.fullScreen = true;
                 return QString();
             }},
        {.names = {QStringLiteral("lang")},
         .takesValue = true,
         .read =
             [&](const QString& value) {
                 const std::optional<QString> code = languageFromName(value);
                 if (!code)
                     return CommandLine::tr("langue « %1 » inconnue : %2")
                         .arg(shownValue(value), availableLanguages().join(QStringLiteral(", ")));
                 result.options.language = *code;
                 return QString();
             }},
    };
    if (kind == ProgramKind::Animation) {
        const OptionDescription speed{
            .names = {QStringLiteral("speed")},
            .takesValue = true,
            .read = [&](const QString& value) {
                const std::optional<Pace> pace = paceFromName(value);
                if (!pace)
                    return CommandLine::tr("vitesse « %1 » inconnue : slow, normal ou fast")
                        .arg(shownValue(value));
                result.options.pace = *pace;
                return QString();
            }};
        table.options.append(speed);
    }
    // The model's options, checked on a model of the program's own: the preset
    // first, as the table's order has it, then each value over it.
    std::unique_ptr<physics::Model> model = usage.model != nullptr ? usage.model() : nullptr;
    if (model) {
        // Every one of them asks for the model. The readers run later, in
        // readOptions(), and so take only what outlives this block: `result` and
        // `model`.
        table.options.append({.names = {QStringLiteral("model")}, .read = [&](const QString&) {
                                  result.options.model = true;
                                  return QString();
                              }});
        table.options.append({.names = {QStringLiteral("preset")},
                              .takesValue = true,
                              .read = [&](const QString& value) {
                                  QString why;
                                  if (!model->applyPreset(value, &why))
                                      return CommandLine::tr("préréglage « %1 » inconnu : %2")
                                          .arg(shownValue(value), presetIds(*model));
                                  result.options.model = true;
                                  result.options.preset = value;
                                  return QString();
                              }});
        table.options.append(
            {.names = {QStringLiteral("set")},
             .takesValue = true,
             .read =
                 [&](const QString& value) {
                     const qsizetype equals = value.indexOf(QLatin1Char('='));
                     if (equals <= 0)
                         return CommandLine::tr("--set « %1 » : il faut NOM=VALEUR, comme B=1T")
                             .arg(shownValue(value));
                     const QString name = value.left(equals);
                     const QString text = value.mid(equals + 1);
                     QString why;
                     if (!model->set(name, text, &why))
                         return why;
                     result.options.model = true;
                     result.options.sets.append({name, text});
                     return QString();
                 },
             .repeatable = true});
        table.options.append({.names = {QStringLiteral("csv")},
                              .takesValue = true,
                              .read = [&](const QString& value) {
                                  if (value.isEmpty())
                                      return CommandLine::tr("--csv attend un nom de fichier");
                                  result.options.model = true;
                                  result.options.csv = value;
                                  return QString();
                              }});
        table.options.append({.names = {QStringLiteral("readouts")}, .read = [&](const QString&) {
                                  result.options.model = true;
                                  result.options.readouts = true;
                                  return QString();
                              }});
    }
    // The application object reads these itself.
    for (const char* name : kQtValueOptions)
        table.options.append(
            {.names = {QString::fromLatin1(name)}, .takesValue = true, .read = accept});

    const OptionFault fault = readOptions(arguments.mid(1), table);
    QString why;
    switch (fault.kind) {
    case OptionFault::Kind::None:
        return result;
    case OptionFault::Kind::Unknown:
        why = CommandLine::tr("option inconnue « %1%2 »").arg(fault.dashes, shownValue(fault.name));
        break;
    case OptionFault::Kind::ValueToFlag:
        why = CommandLine::tr("l'option %1 ne prend pas de valeur").arg(fault.shownOption());
        break;
    case OptionFault::Kind::NoValue:
        why = CommandLine::tr("l'option %1 attend une valeur").arg(fault.shownOption());
        break;
    case OptionFault::Kind::Repeated:
        why = CommandLine::tr("l'option %1 est donnée plusieurs fois").arg(fault.shownOption());
        break;
    case OptionFault::Kind::Argument:
        why = CommandLine::tr("argument inattendu « %1 »").arg(shownValue(fault.name));
        break;
    case OptionFault::Kind::Refused:
        why = fault.reason;
        break;
    }
    result = CommandLine();
    result.proceed = false;
    result.status = 2;
    result.error =
        CommandLine::tr("%1 : %2 (%1 --help donne la liste des options)").arg(program, why);
    return result;
}

} // namespace platform
