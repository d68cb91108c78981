#include "platform/classroom/help.h"

#include "platform/system/language.h"

#include <QCoreApplication>
#include <algorithm>

namespace platform {
namespace {

// The help's texts are translated in a context of their own.
class Help {
    Q_DECLARE_TR_FUNCTIONS(platform::Help)
};

QString gestureName(Gesture gesture, HelpPlace place)
{
    // In a page the same program may be played with a finger or a mouse: both are
    // named, the finger first.
    if (place == HelpPlace::Page) {
        switch (gesture) {
        case Gesture::Click:
            return Help::tr("Toucher ou clic");
        case Gesture::DoubleClick:
            return Help::tr("Deux touchers rapides ou double clic");
        case Gesture::Hold:
            return Help::tr("Appui long ou bouton maintenu");
        }
    }
    switch (gesture) {
    case Gesture::Click:
        return Help::tr("Clic");
    case Gesture::DoubleClick:
        return Help::tr("Double clic");
    case Gesture::Hold:
        return Help::tr("Bouton maintenu");
    }
    return {};
}

HelpSection pointerSection(const ProgramUsage& usage, HelpPlace place)
{
    HelpSection section;
    section.title =
        place == HelpPlace::Page ? Help::tr("Au doigt ou à la souris") : Help::tr("Souris");
    for (const GestureUse& use : usage.gestures)
        section.lines.append({gestureName(use.gesture, place), use.meaning});
    return section;
}

// The page's bar, by the labels its buttons show (tools/web/page.js).
HelpSection pageButtons()
{
    return {Help::tr("Boutons de la page"),
            {
                {Help::tr("Plein écran"), Help::tr("la page en plein écran, et retour")},
                {Help::tr("Plus lent"),
                 Help::tr("ralentit l'animation : rapide, normale, lente (un quart)")},
                {Help::tr("Plus vite"),
                 Help::tr("l'accélère : lente, normale, rapide (deux fois)")},
                {Help::tr("Étape"), Help::tr("une étape, quand l'animation est en pause")},
                {Help::tr("Image"), Help::tr("télécharge l'image de la fenêtre (PNG)")},
                {Help::tr("Copier"), Help::tr("copie l'image de la fenêtre")},
                {Help::tr("Aide"), Help::tr("montre cette aide, et la ferme")},
            },
            {}};
}

HelpSection keys(ProgramKind kind, const ProgramUsage& usage, HelpPlace place)
{
    const bool page = place == HelpPlace::Page;
    HelpSection section;
    section.title = Help::tr("Touches");
    if (page)
        section.lines.append({Help::tr("Entrée ou Espace"),
                              Help::tr("démarre l'animation, quand la fenêtre a le focus")});
    section.lines.append({QStringLiteral("F11"),
                          page ? Help::tr("demande au navigateur le plein écran, et retour")
                               : Help::tr("plein écran, et retour")});
    section.lines.append(
        {Help::tr("Échap"), Help::tr("ferme cette aide, puis quitte le plein écran")});
    if (kind == ProgramKind::Animation) {
        section.lines.append(
            {Help::tr("- ou F7"), Help::tr("plus lent (vitesses : lente, normale, rapide)")});
        section.lines.append({Help::tr("+ ou F8"), Help::tr("plus rapide")});
        section.lines.append({Help::tr("Page suivante ou Flèche droite"),
                              Help::tr("une étape, quand l'animation est en pause")});
        section.lines.append({QStringLiteral("Ctrl+C"), Help::tr("copie l'image de la fenêtre")});
        section.lines.append({QStringLiteral("Ctrl+S"),
                              page ? Help::tr("télécharge l'image de la fenêtre (PNG)")
                                   : Help::tr("enregistre l'image de la fenêtre (PNG)")});
    }
    section.lines.append({QStringLiteral("F1"), Help::tr("montre cette aide, et la ferme")});
    if (kind == ProgramKind::Animation && usage.editBox)
        section.note = Help::tr("Dans la zone de saisie, le compteur d'étapes, - + et la "
                                "flèche droite restent à la saisie : F7, F8 et Page suivante "
                                "y servent toujours, et Ctrl+C y copie le texte choisi. Le "
                                "compteur est réécrit à chaque étape : ses touches servent à "
                                "choisir et copier le compte, l'animation en pause.");
    return section;
}

HelpSection commandLineOptions(const QString& program, ProgramKind kind)
{
    HelpSection section;
    section.title = Help::tr("Options de la ligne de commande");
    section.lines.append({QStringLiteral("--zoom F"),
                          Help::tr("la fenêtre F fois plus grande (de 1 à 4, 1.5 par exemple)")});
    section.lines.append(
        {QStringLiteral("--fullscreen"), Help::tr("en plein écran, pour le vidéoprojecteur")});
    if (kind == ProgramKind::Animation)
        section.lines.append(
            {Help::tr("--speed VITESSE"), Help::tr("la vitesse de départ : slow, normal ou fast")});
    section.lines.append({Help::tr("--lang LANGUE"),
                          Help::tr("la langue des textes : %1 (par défaut, celle du système)")
                              .arg(availableLanguages().join(QStringLiteral(", ")))});
    section.lines.append(
        {QStringLiteral("--help, --version"), Help::tr("écrit l'aide ou la version, et s'arrête")});
    section.note = Help::tr("Par exemple : %1 --fullscreen --lang en").arg(program);
    return section;
}

HelpSection addressOptions(const QString& program)
{
    HelpSection section;
    section.title = Help::tr("Options de l'adresse de la page");
    section.lines.append(
        {QStringLiteral("?lang=en"), Help::tr("les textes en anglais (?lang=fr : en français)")});
    section.lines.append(
        {QStringLiteral("?speed=slow"), Help::tr("la vitesse de départ : slow, normal ou fast")});
    section.lines.append(
        {QStringLiteral("?zoom=2"),
         Help::tr("la fenêtre au plus deux fois plus grande (de 1 à 4 ; ?zoom=1 : à sa "
                  "taille)")});
    section.lines.append({QStringLiteral("?bare"), Help::tr("sans la barre de boutons")});
    section.note =
        Help::tr("Elles se suivent, liées par & : %1.html?lang=en&speed=slow").arg(program);
    return section;
}

// The model window's own keys and gestures (platform/model/modelwindow.h).
HelpSection modelSection(HelpPlace place, const ProgramUsage& usage)
{
    const bool page = place == HelpPlace::Page;
    HelpSection section;
    section.title = Help::tr("Fenêtre du modèle : le phénomène en unités réelles");
    section.lines.append({QStringLiteral("M"),
                          Help::tr("passe de la démonstration au modèle, et retour (bouton "
                                   "« Démonstration »)")});
    section.lines.append({page ? Help::tr("Toucher le dessin, clic, ou Espace")
                               : Help::tr("Clic sur le dessin, ou Espace"),
                          Help::tr("lance le modèle, le met en pause, le relance une fois fini")});
    section.lines.append({page ? Help::tr("Glisser le doigt ou la souris sur le dessin")
                               : Help::tr("Glisser sur le dessin"),
                          Help::tr("la règle : la distance entre deux points, en unités réelles, "
                                   "écrite sur le dessin")});
    section.lines.append({Help::tr("Page suivante ou Flèche droite"),
                          Help::tr("une étape du modèle en pause, pour s'arrêter sur un instant "
                                   "et mesurer")});
    section.lines.append(
        {Help::tr("- ou F7, + ou F8"), Help::tr("plus lent, plus rapide : le même tracé")});
    section.lines.append({Help::tr("Tab, Maj+Tab"),
                          Help::tr("passe d'une commande à l'autre : le dessin, les boutons, "
                                   "les cas du manuel, chaque grandeur")});
    section.lines.append({Help::tr("Flèches, Entrée"),
                          Help::tr("règlent le curseur ou la liste choisie ; Entrée valide une "
                                   "valeur tapée, refusée hors de son intervalle")});
    section.lines.append({QStringLiteral("Ctrl+E"),
                          page ? Help::tr("télécharge les données de la course (CSV)")
                               : Help::tr("exporte les données de la course (CSV, unités SI)")});
    section.lines.append({Help::tr("Ctrl+C, Ctrl+S"),
                          Help::tr("copient ou enregistrent l'image de la fenêtre du modèle")});
    for (const KeyUse& key : usage.modelKeys)
        section.lines.append({key.key, key.meaning});
    section.note = Help::tr("Changer une grandeur relance la course. La case « Exercice » cache "
                            "les résultats qui répondent à la question du cas choisi, que le "
                            "bouton « Réponse » montre. « Fond clair » vaut pour la séance.");
    return section;
}

} // namespace

QList<HelpSection> helpSections(const QString& program, ProgramKind kind, const ProgramUsage& usage,
                                HelpPlace place, bool model)
{
    QList<HelpSection> sections;
    if (place == HelpPlace::Page && kind == ProgramKind::Animation)
        sections.append(pageButtons());
    if (!usage.gestures.isEmpty())
        sections.append(pointerSection(usage, place));
    sections.append(keys(kind, usage, place));
    if (model && kind == ProgramKind::Animation)
        sections.append(modelSection(place, usage));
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
