#include "platform/help.h"

#include "platform/classroom.h"
#include "platform/language.h"

#include <algorithm>

namespace platform {
namespace {

QString gestureName(Gesture gesture, HelpPlace place)
{
    // In a page the same program may be played with a finger or a mouse: both are
    // named, the finger first.
    if (place == HelpPlace::Page) {
        switch (gesture) {
        case Gesture::Click:
            return Classroom::tr("Toucher ou clic");
        case Gesture::DoubleClick:
            return Classroom::tr("Deux touchers rapides ou double clic");
        case Gesture::Hold:
            return Classroom::tr("Appui long ou bouton maintenu");
        }
    }
    switch (gesture) {
    case Gesture::Click:
        return Classroom::tr("Clic");
    case Gesture::DoubleClick:
        return Classroom::tr("Double clic");
    case Gesture::Hold:
        return Classroom::tr("Bouton maintenu");
    }
    return {};
}

HelpSection pointerSection(const ProgramUsage& usage, HelpPlace place)
{
    HelpSection section;
    section.title = place == HelpPlace::Page ? Classroom::tr("Au doigt ou à la souris")
                                             : Classroom::tr("Souris");
    for (const GestureUse& use : usage.gestures)
        section.lines.append({gestureName(use.gesture, place), use.meaning});
    return section;
}

// The page's bar, by the labels its buttons show (tools/web/page.js).
HelpSection pageButtons()
{
    return {Classroom::tr("Boutons de la page"),
            {
                {Classroom::tr("Plein écran"), Classroom::tr("la page en plein écran, et retour")},
                {Classroom::tr("Plus lent"),
                 Classroom::tr("ralentit l'animation : rapide, normale, lente (un quart)")},
                {Classroom::tr("Plus vite"),
                 Classroom::tr("l'accélère : lente, normale, rapide (deux fois)")},
                {Classroom::tr("Étape"),
                 Classroom::tr("une étape, quand l'animation est en pause")},
                {Classroom::tr("Image"), Classroom::tr("télécharge l'image de la fenêtre (PNG)")},
                {Classroom::tr("Copier"), Classroom::tr("copie l'image de la fenêtre")},
                {Classroom::tr("Aide"), Classroom::tr("montre cette aide, et la ferme")},
            },
            {}};
}

HelpSection keys(ProgramKind kind, const ProgramUsage& usage, HelpPlace place)
{
    const bool page = place == HelpPlace::Page;
    HelpSection section;
    section.title = Classroom::tr("Touches");
    if (page)
        section.lines.append({Classroom::tr("Entrée ou Espace"),
                              Classroom::tr("démarre l'animation, quand la fenêtre a le focus")});
    section.lines.append({QStringLiteral("F11"),
                          page ? Classroom::tr("demande au navigateur le plein écran, et retour")
                               : Classroom::tr("plein écran, et retour")});
    section.lines.append(
        {Classroom::tr("Échap"), Classroom::tr("ferme cette aide, puis quitte le plein écran")});
    if (kind == ProgramKind::Animation) {
        section.lines.append({Classroom::tr("- ou F7"),
                              Classroom::tr("plus lent (vitesses : lente, normale, rapide)")});
        section.lines.append({Classroom::tr("+ ou F8"), Classroom::tr("plus rapide")});
        section.lines.append({Classroom::tr("Page suivante ou Flèche droite"),
                              Classroom::tr("une étape, quand l'animation est en pause")});
        section.lines.append(
            {QStringLiteral("Ctrl+C"), Classroom::tr("copie l'image de la fenêtre")});
        section.lines.append({QStringLiteral("Ctrl+S"),
                              page ? Classroom::tr("télécharge l'image de la fenêtre (PNG)")
                                   : Classroom::tr("enregistre l'image de la fenêtre (PNG)")});
    }
    section.lines.append({QStringLiteral("F1"), Classroom::tr("montre cette aide, et la ferme")});
    if (kind == ProgramKind::Animation && usage.editBox)
        section.note = Classroom::tr("Dans la zone de saisie, le compteur d'étapes, - + et la "
                                     "flèche droite restent à la saisie : F7, F8 et Page suivante "
                                     "y servent toujours, et Ctrl+C y copie le texte choisi. Le "
                                     "compteur est réécrit à chaque étape : ses touches servent à "
                                     "choisir et copier le compte, l'animation en pause.");
    return section;
}

HelpSection commandLineOptions(const QString& program, ProgramKind kind)
{
    HelpSection section;
    section.title = Classroom::tr("Options de la ligne de commande");
    section.lines.append(
        {QStringLiteral("--zoom F"),
         Classroom::tr("la fenêtre F fois plus grande (de 1 à 4, 1.5 par exemple)")});
    section.lines.append(
        {QStringLiteral("--fullscreen"), Classroom::tr("en plein écran, pour le vidéoprojecteur")});
    if (kind == ProgramKind::Animation)
        section.lines.append({Classroom::tr("--speed VITESSE"),
                              Classroom::tr("la vitesse de départ : slow, normal ou fast")});
    section.lines.append({Classroom::tr("--lang LANGUE"),
                          Classroom::tr("la langue des textes : %1 (par défaut, celle du système)")
                              .arg(availableLanguages().join(QStringLiteral(", ")))});
    section.lines.append({QStringLiteral("--help, --version"),
                          Classroom::tr("écrit l'aide ou la version, et s'arrête")});
    section.note = Classroom::tr("Par exemple : %1 --fullscreen --lang en").arg(program);
    return section;
}

HelpSection addressOptions(const QString& program)
{
    HelpSection section;
    section.title = Classroom::tr("Options de l'adresse de la page");
    section.lines.append({QStringLiteral("?lang=en"),
                          Classroom::tr("les textes en anglais (?lang=fr : en français)")});
    section.lines.append({QStringLiteral("?speed=slow"),
                          Classroom::tr("la vitesse de départ : slow, normal ou fast")});
    section.lines.append(
        {QStringLiteral("?zoom=2"),
         Classroom::tr("la fenêtre au plus deux fois plus grande (de 1 à 4 ; ?zoom=1 : à sa "
                       "taille)")});
    section.lines.append({QStringLiteral("?bare"), Classroom::tr("sans la barre de boutons")});
    section.note =
        Classroom::tr("Elles se suivent, liées par & : %1.html?lang=en&speed=slow").arg(program);
    return section;
}

} // namespace

QList<HelpSection> helpSections(const QString& program, ProgramKind kind, const ProgramUsage& usage,
                                HelpPlace place)
{
    QList<HelpSection> sections;
    if (place == HelpPlace::Page && kind == ProgramKind::Animation)
        sections.append(pageButtons());
    if (!usage.gestures.isEmpty())
        sections.append(pointerSection(usage, place));
    sections.append(keys(kind, usage, place));
    if (place == HelpPlace::Page)
        sections.append(addressOptions(program));
    else
        sections.append(commandLineOptions(program, kind));
    return sections;
}

QString helpRichText(const QString& heading, const QList<HelpSection>& sections)
{
    // Sizes in em follow the label's font, which the help scales with the stage.
    QString html = QStringLiteral("<h3>%1</h3>").arg(heading.toHtmlEscaped());
    for (const HelpSection& section : sections) {
        html += QStringLiteral("<p style=\"margin-top: 0.6em; margin-bottom: 0.2em\"><b>%1</b></p>")
                    .arg(section.title.toHtmlEscaped());
        html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
        for (const HelpLine& line : section.lines)
            html += QStringLiteral("<tr><td style=\"padding-right: 0.8em\"><b>%1</b></td>"
                                   "<td>%2</td></tr>")
                        .arg(line.what.toHtmlEscaped(), line.meaning.toHtmlEscaped());
        html += QStringLiteral("</table>");
        if (!section.note.isEmpty())
            html += QStringLiteral("<p style=\"margin-top: 0.3em\">%1</p>")
                        .arg(section.note.toHtmlEscaped());
    }
    return html;
}

qreal helpScale(qreal stageScale, int roomWidth, int boxWidth)
{
    if (boxWidth <= 0)
        return 1.0;
    const qreal widest = static_cast<qreal>(roomWidth) / boxWidth;
    return std::max(1.0, std::min(stageScale, widest));
}

} // namespace platform
