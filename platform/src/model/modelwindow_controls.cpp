/*
 * Builds the panel from the model's description and keeps it in step with the model. A control's
 * signal is turned into the text the model reads and handed to apply(); the model's values are
 * then written back to the controls by refreshControls(), so that a rounded or refused entry shows
 * what the model really holds. m_updating is set during that writing, since sliders and check
 * boxes signal a change made by the program just as one made by hand. The readouts go the other
 * way only, from the model to labels made again when their names change. buildPanel() must come
 * before any of the refreshes.
 */
#include "platform/model/modelwindow.h"

#include "model/modeldrawing.h"

#include "platform/model/quantityformat.h"
#include "platform/system/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace platform {

// The controls panel, made from the model's description of its parameters, its
// presets and its readouts.

namespace {

// A slider's positions: fine enough for every quantity's shown decimals.
constexpr int kSliderSteps = 1000;
// The panel's width, in the font's average characters.
constexpr int kPanelCharacters = 46;

// A list as narrow as the panel allows, whatever its longest entry: a textbook
// case's name is a sentence, cut in the closed list rather than widening the panel
// past the window's side; the open list shows it whole.
void fitPanel(QComboBox* combo)
{
    // The width asked for comes from the twelve characters below, not from the entries.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
}

QLocale userLocale()
{
    // Numbers are written in the language of the interface. The text fields compare what was typed
    // with the same writing, so both must use this one locale.
    return QLocale(installedLanguage());
}

// A number with the parameter's unit as the control shows it.
QString shownValue(const physics::Parameter& parameter, double si)
{
    // shownFactor is the size of the shown unit in SI: with 0.001, a value of 0.25 is written 250.
    const QString number =
        numberText(si / parameter.shownFactor, parameter.shownDecimals, userLocale());
    // The no-break space keeps the number and its unit together where a label wraps.
    return parameter.shownUnit.isEmpty() ? number : number + QChar(0x00A0) + parameter.shownUnit;
}

// A quantity spanning two decades or more moves along its slider by equal ratios.
bool logarithmic(const physics::Parameter& parameter)
{
    // The test is a ratio of at least 50: 1 to 50 counts, 1 to 40 does not. A range that reaches
    // zero or below has no logarithm at its start and stays linear.
    return parameter.minimum > 0 && parameter.maximum / parameter.minimum >= 50;
}

// The inverse of sliderValue(), up to rounding. On a range from 1 to 100, the value 10 is log 10 /
// log 100 = 0.5 of the way, position 500; on a linear range from 0 to 100 it is at position 100.
int sliderPosition(const physics::Parameter& parameter, double si)
{
    const double span = parameter.maximum - parameter.minimum;
    // An empty range would divide by zero below. Written this way, the test also catches a span
    // that is not a number.
    if (!(span > 0))
        return 0;
    double t = logarithmic(parameter)
        ? std::log(si / parameter.minimum) / std::log(parameter.maximum / parameter.minimum)
        : (si - parameter.minimum) / span;
    // A value outside the range puts the slider at the nearer end.
    t = std::clamp(t, 0.0, 1.0);
    return static_cast<int>(std::lround(t * kSliderSteps));
}

// The value at a slider's position, rounded to the decimals the control shows.
double sliderValue(const physics::Parameter& parameter, int position)
{
    const double t = static_cast<double>(position) / kSliderSteps;
    // On a range from 1 to 100, position 250 gives 100 to the power 0.25, about 3.162; a linear
    // range from 0 to 100 gives 25.
    double si = logarithmic(parameter)
        ? parameter.minimum * std::pow(parameter.maximum / parameter.minimum, t)
        : parameter.minimum + t * (parameter.maximum - parameter.minimum);
    const double scale = std::pow(10.0, parameter.shownDecimals);
    // Rounded in the shown unit, then taken back to SI: with two decimals, 3.162 becomes 316 / 100
    // = 3.16.
    si = std::round(si / parameter.shownFactor * scale) / scale * parameter.shownFactor;
    // Rounding can step over an end of the range: a maximum of 0.125 shown with two decimals
    // rounds to 0.13 and is brought back to 0.125.
    return std::clamp(si, parameter.minimum, parameter.maximum);
}

// A Number as set() takes it: in the SI unit, with the unit's symbol.
QString siText(const physics::Parameter& parameter, double si)
{
    // QString::number() writes a decimal point whatever the user's language. Fifteen digits drop
    // the noise of binary arithmetic: 0.30000000000000004 is written 0.3.
    return QString::number(si, 'g', 15) + parameter.unit;
}

QString readoutText(const physics::Readout& readout)
{
    const QLocale locale = userLocale();
    QString si = formatQuantity(readout.value, readout.unit, readout.significant, locale);
    // Without electronvolts the text is a single line. With them it takes two, for which
    // refreshReadouts() makes room in height.
    if (!readout.electronvolts)
        return si;
    // The electronvolts first, as a textbook gives them, the joules under them.
    return QStringLiteral("%1\n%2").arg(formatQuantity(*readout.electronvolts, QStringLiteral("eV"),
                                                       readout.significant, locale),
                                        si);
}

} // namespace

// The widgets of one parameter. Its kind decides which are made: slider and edit together for a
// number, combo for a choice or a list, check for a switch; the others stay null, which is how
// refreshControls() tells them apart. It is shared by m_controls and the handlers, while the
// widgets belong to their Qt parents.
struct ModelWindow::ParameterControl {
    // A copy, so the handlers do not depend on the model's own list staying in place.
    physics::Parameter parameter;
    QSlider* slider = nullptr;
    QLineEdit* edit = nullptr;
    QComboBox* combo = nullptr;
    QCheckBox* check = nullptr;
    QList<QPushButton*> keywords; // checked while the value is that keyword's
};

// The widgets are added from top to bottom in the order they appear. Texts and states that depend
// on the run or the values are left to the refresh methods, which the constructor calls
// afterwards.
void ModelWindow::buildPanel()
{
    auto* scroll = new QScrollArea(this);
    // arrange() finds the panel by this name.
    scroll->setObjectName(QStringLiteral("modelPanel"));
    scroll->setWidgetResizable(true);
    // arrange() gives the panel its width when it stands beside the drawing; its contents wrap or
    // are cut to fit, and scroll only up and down.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    m_panel = new QWidget;
    auto* column = new QVBoxLayout(m_panel);

    // The run.
    auto* runRow = new QHBoxLayout;
    m_runButton = new QPushButton(m_panel);
    m_runButton->setObjectName(QStringLiteral("modelRun"));
    connect(m_runButton, &QPushButton::clicked, this, [this] { toggleRunning(); });
    m_stepButton = new QPushButton(tr("Étape"), m_panel);
    m_stepButton->setObjectName(QStringLiteral("modelStep"));
    m_stepButton->setToolTip(tr("Une étape de l'animation en pause (Page suivante)"));
    connect(m_stepButton, &QPushButton::clicked, this, [this] { step(); });
    runRow->addWidget(m_runButton, 1);
    runRow->addWidget(m_stepButton, 1);
    column->addLayout(runRow);
    // The scene's own commands.
    for (const Scene::Action& action : m_scene->actions()) {
        auto* button = new QPushButton(action.text, m_panel);
        button->setObjectName(QStringLiteral("sceneAction_%1").arg(action.id));
        button->setToolTip(action.tip);
        button->setCheckable(action.checkable);
        // The id is captured by value, as the action itself lasts only for this turn of the loop.
        connect(button, &QPushButton::clicked, this, [this, id = action.id] { triggerAction(id); });
        column->addWidget(button);
        // Kept in the order of the scene's actions: refreshActions() pairs buttons and actions by
        // their position.
        m_actionButtons.append(button);
    }
    if (m_classroom) {
        m_demoButton = new QPushButton(tr("Démonstration"), m_panel);
        m_demoButton->setObjectName(QStringLiteral("modelDemonstration"));
        m_demoButton->setToolTip(tr("Revient à la démonstration (M)"));
        connect(m_demoButton, &QPushButton::clicked, this, [this] { showDemonstration(); });
        column->addWidget(m_demoButton);
    }

    // The textbook cases.
    auto* presetLabel = new QLabel(tr("Cas du manuel"), m_panel);
    m_presets = new QComboBox(m_panel);
    m_presets->setObjectName(QStringLiteral("modelPresets"));
    fitPanel(m_presets);
    presetLabel->setBuddy(m_presets);
    // The first entry has an empty id and stands for values that are not a preset's;
    // refreshPresetText() counts on its being at index 0.
    m_presets->addItem(tr("Valeurs choisies"), QString());
    for (const physics::Preset& preset : m_model->presets())
        m_presets->addItem(preset.label, preset.id);
    // activated is sent for the user's choice and not for setCurrentIndex(), so
    // refreshPresetText() can move the list without choosing a preset.
    connect(m_presets, &QComboBox::activated, this, [this](int index) {
        const QString id = m_presets->itemData(index).toString();
        // Picking the first entry or the preset already in force changes no value: the list just
        // goes back to what applies.
        if (!id.isEmpty() && id != m_preset)
            choosePreset(id);
        else
            refreshPresetText();
    });
    column->addWidget(presetLabel);
    column->addWidget(m_presets);
    m_question = new QLabel(m_panel);
    m_question->setObjectName(QStringLiteral("modelQuestion"));
    m_question->setWordWrap(true);
    column->addWidget(m_question);
    auto* exerciseRow = new QHBoxLayout;
    m_exercise = new QCheckBox(tr("Exercice"), m_panel);
    m_exercise->setObjectName(QStringLiteral("modelExercise"));
    m_exercise->setToolTip(tr("Cache les résultats qui répondent à la question"));
    connect(m_exercise, &QCheckBox::toggled, this, [this](bool on) { setExercise(on); });
    m_answer = new QPushButton(tr("Réponse"), m_panel);
    m_answer->setObjectName(QStringLiteral("modelAnswer"));
    connect(m_answer, &QPushButton::clicked, this, [this] { revealAnswers(); });
    exerciseRow->addWidget(m_exercise);
    exerciseRow->addWidget(m_answer);
    exerciseRow->addStretch(1);
    column->addLayout(exerciseRow);

    // The quantities.
    auto* quantities = new QGroupBox(tr("Grandeurs"), m_panel);
    auto* quantityColumn = new QVBoxLayout(quantities);
    for (const physics::Parameter& parameter : m_model->parameters())
        quantityColumn->addWidget(buildParameter(parameter));
    m_reset = new QPushButton(tr("Valeurs par défaut"), quantities);
    m_reset->setObjectName(QStringLiteral("modelReset"));
    connect(m_reset, &QPushButton::clicked, this, [this] { resetValues(); });
    quantityColumn->addWidget(m_reset);
    column->addWidget(quantities);
    m_status = new QLabel(m_panel);
    m_status->setObjectName(QStringLiteral("modelStatus"));
    m_status->setWordWrap(true);
    m_status->setStyleSheet(QStringLiteral("QLabel { color: #b00020; font-weight: bold; }"));
    m_status->hide();
    column->addWidget(m_status);

    // The readouts.
    auto* results = new QGroupBox(tr("Résultats"), m_panel);
    // Left empty here: refreshReadouts() makes the rows when it first finds names that differ from
    // its empty list.
    m_readoutGrid = new QGridLayout(results);
    column->addWidget(results);
    m_notices = new QLabel(m_panel);
    m_notices->setObjectName(QStringLiteral("modelNotices"));
    m_notices->setWordWrap(true);
    m_notices->setStyleSheet(QStringLiteral("QLabel { color: #a04000; }"));
    m_notices->hide();
    column->addWidget(m_notices);

    m_light = new QCheckBox(tr("Fond clair"), m_panel);
    m_light->setObjectName(QStringLiteral("modelLight"));
    // Set before the signal is connected, so building the panel does not count as choosing a
    // background.
    m_light->setChecked(lightBackground());
    connect(m_light, &QCheckBox::toggled, this, [this](bool on) { setLightBackground(on); });
    column->addWidget(m_light);
    column->addStretch(1);

    // The scroll area takes ownership of the panel, which was made without a parent.
    scroll->setWidget(m_panel);
    layout()->addWidget(scroll);
    arrange();
}

void ModelWindow::arrange()
{
    auto* scroll = findChild<QScrollArea*>(QStringLiteral("modelPanel"));
    auto* box = qobject_cast<QBoxLayout*>(layout());
    // A resize may arrive before the panel has been built.
    if (scroll == nullptr || box == nullptr)
        return;
    const QFontMetrics metrics(font());
    // With characters 7 pixels wide on average and a scroll bar of 16, the panel takes 46 * 7 + 16
    // = 338 pixels.
    const int panelWidth = metrics.averageCharWidth() * kPanelCharacters
        + scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Side by side while the drawing keeps at least as much width as the panel.
    const bool underneath = width() < 2 * panelWidth && height() > width();
    // With a panel of 338 the limit is 676: a window of 600 by 800 puts the panel underneath, one
    // of 600 by 500 keeps it at the side because it is wider than high.
    if (underneath) {
        box->setDirection(QBoxLayout::TopToBottom);
        // A fixed width set earlier for the side arrangement is both a minimum and a maximum, so
        // both must be lifted before the panel can spread under the drawing. The other branch does
        // the same for the height.
        scroll->setMinimumWidth(0);
        scroll->setMaximumWidth(QWIDGETSIZE_MAX);
        // Nine twentieths of the window: 360 pixels out of 800, the drawing keeping the rest.
        scroll->setFixedHeight(height() * 9 / 20);
    } else {
        box->setDirection(QBoxLayout::LeftToRight);
        scroll->setMinimumHeight(0);
        scroll->setMaximumHeight(QWIDGETSIZE_MAX);
        scroll->setFixedWidth(panelWidth);
    }
}

QWidget* ModelWindow::buildParameter(const physics::Parameter& parameter)
{
    // Held by the handlers connected below as well as by m_controls, so it lasts as long as a
    // signal can still reach one of them.
    auto control = std::make_shared<ParameterControl>();
    control->parameter = parameter;
    auto* box = new QWidget(m_panel);
    box->setObjectName(QStringLiteral("modelParameter_%1").arg(parameter.name));
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    const QString name = parameter.name;
    switch (parameter.kind) {
    case physics::Parameter::Kind::Number: {
        auto* label = new QLabel(parameter.label, box);
        rows->addWidget(label);
        auto* row = new QHBoxLayout;
        control->slider = new QSlider(Qt::Horizontal, box);
        control->slider->setObjectName(QStringLiteral("slider_%1").arg(name));
        control->slider->setRange(0, kSliderSteps);
        // An arrow key moves by a hundredth of the range and a page by a tenth; on a logarithmic
        // slider these are equal ratios.
        control->slider->setSingleStep(kSliderSteps / 100);
        control->slider->setPageStep(kSliderSteps / 10);
        control->slider->setAccessibleName(parameter.label);
        control->edit = new QLineEdit(box);
        control->edit->setObjectName(QStringLiteral("edit_%1").arg(name));
        control->edit->setAccessibleName(parameter.label);
        control->edit->setMaximumWidth(QFontMetrics(font()).averageCharWidth() * 10);
        label->setBuddy(control->edit);
        row->addWidget(control->slider, 1);
        row->addWidget(control->edit);
        if (!parameter.shownUnit.isEmpty())
            row->addWidget(new QLabel(parameter.shownUnit, box));
        rows->addLayout(row);
        // The values the model works out itself, each a button (dv1: Hohmann's).
        if (!parameter.keywords.isEmpty()) {
            auto* words = new QHBoxLayout;
            for (qsizetype k = 0; k < parameter.keywords.size(); ++k) {
                // The model is given the keyword itself; the label is for the reader, and the
                // keyword takes its place where the list of labels is shorter.
                const QString keyword = parameter.keywords.at(k);
                auto* button = new QPushButton(k < parameter.keywordLabels.size()
                                                   ? parameter.keywordLabels.at(k)
                                                   : keyword,
                                               box);
                button->setObjectName(QStringLiteral("keyword_%1_%2").arg(name, keyword));
                // Qt unchecks a checked button when it is clicked again; apply() then finds the
                // value unchanged, and refreshControls() checks the button back.
                button->setCheckable(true);
                connect(button, &QPushButton::clicked, this, [this, name, keyword] {
                    if (!m_updating)
                        apply(name, keyword);
                });
                control->keywords.append(button);
                words->addWidget(button);
            }
            words->addStretch(1);
            rows->addLayout(words);
        }
        auto* range = new QLabel(tr("de %1 à %2")
                                     .arg(shownValue(parameter, parameter.minimum),
                                          shownValue(parameter, parameter.maximum)),
                                 box);
        range->setObjectName(QStringLiteral("range_%1").arg(name));
        QFont small = range->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        range->setFont(small);
        rows->addWidget(range);
        // Sent during a drag too: each new position is applied at once, and a value that changes
        // restarts the run. The test matters because refreshControls() moves this slider to the
        // place of the rounded value.
        connect(control->slider, &QSlider::valueChanged, this, [this, control](int position) {
            if (m_updating)
                return;
            const physics::Parameter& p = control->parameter;
            apply(p.name, siText(p, sliderValue(p, position)));
        });
        // Sent on Return and when the field loses the focus, even if nothing was typed.
        connect(control->edit, &QLineEdit::editingFinished, this, [this, control] {
            if (m_updating)
                return;
            const physics::Parameter& p = control->parameter;
            const QString typed = control->edit->text().trimmed();
            // The field shows a rounded value. Handing it back untouched would turn 0.12345, shown
            // as 0.123, into 0.123, drop the preset and restart the run just because the focus
            // passed through.
            if (typed
                == numberText(m_model->number(p.name) / p.shownFactor, p.shownDecimals,
                              userLocale()))
                return;
            const std::optional<double> number = numberFromText(typed);
            if (!number) {
                // A value typed with its own unit ("250 mT") is the model's to read.
                QString text = typed;
                // The space between number and unit is taken out: "250 mT" goes to the model as
                // "250mT".
                text.remove(QLatin1Char(' '));
                apply(p.name, text);
                return;
            }
            const double si = *number * p.shownFactor;
            // Converting a limit from the shown unit may miss it by the last digits of a double.
            // The margin is a billionth of the larger end, 5e-9 for a range from 0 to 5, and the
            // clamp below brings the value back inside.
            const double tolerance = 1e-9 * std::max(std::abs(p.minimum), std::abs(p.maximum));
            if (si < p.minimum - tolerance || si > p.maximum + tolerance) {
                // The model is not touched, so the run goes on; the field gets the old value back
                // under the message.
                setStatus(tr("%1 : %2 est hors de l'intervalle, de %3 à %4 ; la valeur reste %5.")
                              .arg(p.label, shownValue(p, si), shownValue(p, p.minimum),
                                   shownValue(p, p.maximum),
                                   shownValue(p, m_model->number(p.name))));
                refreshControls();
                return;
            }
            apply(p.name, siText(p, std::clamp(si, p.minimum, p.maximum)));
        });
        break;
    }
    case physics::Parameter::Kind::Choice:
    case physics::Parameter::Kind::List: {
        auto* label = new QLabel(parameter.label, box);
        rows->addWidget(label);
        control->combo = new QComboBox(box);
        control->combo->setObjectName(QStringLiteral("combo_%1").arg(name));
        fitPanel(control->combo);
        control->combo->setAccessibleName(parameter.label);
        label->setBuddy(control->combo);
        rows->addWidget(control->combo);
        // A choice shows labels and keeps the model's word as the entry's data, which is what
        // apply() receives and what refreshControls() looks for.
        if (parameter.kind == physics::Parameter::Kind::Choice) {
            for (qsizetype k = 0; k < parameter.choices.size(); ++k)
                control->combo->addItem(k < parameter.choiceLabels.size()
                                            ? parameter.choiceLabels.at(k)
                                            : parameter.choices.at(k),
                                        parameter.choices.at(k));
            connect(control->combo, &QComboBox::activated, this, [this, control](int index) {
                if (!m_updating)
                    apply(control->parameter.name, control->combo->itemData(index).toString());
            });
        } else {
            // The sets the textbook cases use, and any other typed in.
            control->combo->setEditable(true);
            // Return would otherwise add the typed text to the list.
            control->combo->setInsertPolicy(QComboBox::NoInsert);
            // Each set appears once, in the order in which the presets first name it.
            QStringList sets;
            for (const physics::Preset& preset : m_model->presets()) {
                for (const auto& [parameterName, value] : preset.values) {
                    if (parameterName == name && !sets.contains(value))
                        sets.append(value);
                }
            }
            control->combo->addItems(sets);
            auto* hint =
                new QLabel(tr("parmi : %1").arg(parameter.choices.join(QStringLiteral(", "))), box);
            hint->setWordWrap(true);
            QFont small = hint->font();
            small.setPointSizeF(small.pointSizeF() * 0.9);
            hint->setFont(small);
            rows->addWidget(hint);
            // Serves both a pick from the list and a typed text, which can signal one after the
            // other; the comparison with the model's value lets the second one pass without
            // effect.
            const auto take = [this, control] {
                if (m_updating)
                    return;
                // "1, 2" becomes "1,2", so spaces after the commas do not make another value.
                const QString typed = control->combo->currentText().remove(QLatin1Char(' '));
                if (typed != m_model->value(control->parameter.name))
                    apply(control->parameter.name, typed);
            };
            connect(control->combo, &QComboBox::activated, this, take);
            connect(control->combo->lineEdit(), &QLineEdit::editingFinished, this, take);
        }
        break;
    }
    case physics::Parameter::Kind::Switch: {
        control->check = new QCheckBox(parameter.label, box);
        control->check->setObjectName(QStringLiteral("check_%1").arg(name));
        rows->addWidget(control->check);
        connect(control->check, &QCheckBox::toggled, this, [this, control](bool on) {
            if (m_updating)
                return;
            const QStringList& words = control->parameter.choices;
            // The second choice is the word for on and the first for off; with fewer than two, the
            // plain words serve. refreshControls() reads the value by the same rule.
            const QString word =
                words.size() >= 2 ? words.at(on ? 1 : 0) : QString::fromLatin1(on ? "on" : "off");
            apply(control->parameter.name, word);
        });
        break;
    }
    }
    m_controls.append(control);
    return box;
}

void ModelWindow::refreshControls()
{
    // The setters below send signals; without this flag, each handler would apply a rounded value
    // as if the user had entered it.
    m_updating = true;
    for (const auto& control : std::as_const(m_controls)) {
        const physics::Parameter& p = control->parameter;
        if (control->slider != nullptr) {
            // The slider and the field take the number; the keyword buttons are compared with the
            // value's text, so at most the one whose word is in force is checked.
            const double si = m_model->number(p.name);
            control->slider->setValue(sliderPosition(p, si));
            control->edit->setText(numberText(si / p.shownFactor, p.shownDecimals, userLocale()));
            const QString value = m_model->value(p.name);
            for (qsizetype k = 0; k < control->keywords.size(); ++k)
                control->keywords.at(k)->setChecked(value == p.keywords.at(k));
        }
        if (control->combo != nullptr) {
            const QString value = m_model->value(p.name);
            // An editable list shows the value even if it is not among its entries. Otherwise the
            // word is looked up in the entries' data, and an unknown one leaves nothing selected.
            if (control->combo->isEditable())
                control->combo->setEditText(value);
            else
                control->combo->setCurrentIndex(control->combo->findData(value));
        }
        if (control->check != nullptr) {
            const QString value = m_model->value(p.name);
            control->check->setChecked(p.choices.size() >= 2 ? value == p.choices.at(1)
                                                             : value == QStringLiteral("on"));
        }
    }
    m_updating = false;
}

void ModelWindow::refreshPresetText()
{
    // A preset that the list does not have gives -1, which falls back to the first entry.
    const int index = m_preset.isEmpty() ? 0 : m_presets->findData(m_preset);
    m_presets->setCurrentIndex(std::max(0, index));
    // Stays empty without a preset, which clears the question and hides it.
    physics::Preset chosen;
    for (const physics::Preset& preset : m_model->presets()) {
        if (preset.id == m_preset)
            chosen = preset;
    }
    m_question->setText(chosen.question);
    m_question->setVisible(!m_preset.isEmpty() && !chosen.question.isEmpty());
    // Offered only while there is something to reveal: an exercise, on a preset that has answers,
    // not yet shown.
    m_answer->setVisible(exercise() && !m_preset.isEmpty() && !chosen.answers.isEmpty()
                         && !m_revealed);
}

void ModelWindow::refreshReadouts()
{
    // Everything shown is about to be current, so the count that tick() keeps starts again.
    m_ticksSinceReadouts = 0;
    m_readoutsStale = false;
    const QList<physics::Readout> readouts = m_model->readouts();
    QSet<QString> hidden;
    // Without a preset there is no question, and the exercise hides nothing.
    if (exercise() && !m_revealed && !m_preset.isEmpty()) {
        for (const physics::Preset& preset : m_model->presets()) {
            if (preset.id == m_preset)
                hidden = QSet<QString>(preset.answers.begin(), preset.answers.end());
        }
    }
    QStringList names;
    for (const physics::Readout& readout : readouts)
        names.append(readout.name);
    // The order counts too, since the rows follow it. While the names stay the same the labels are
    // kept and only their texts change.
    if (names != m_readoutNames) {
        // Another set of readouts (more ions, another model's run): the rows again.
        for (const auto& [label, value] : std::as_const(m_readoutLabels)) {
            delete label;
            delete value;
        }
        m_readoutLabels.clear();
        // The new labels have no size yet; a remembered text would keep them from being measured.
        m_readoutMeasured.clear();
        m_readoutNames = names;
        for (const physics::Readout& readout : readouts) {
            const int row = static_cast<int>(m_readoutLabels.size());
            auto* label = new QLabel(readout.label, m_panel);
            label->setWordWrap(true);
            auto* value = new QLabel(m_panel);
            value->setObjectName(QStringLiteral("readout_%1").arg(readout.name));
            // Keeps a sign such as < in a value from being read as markup.
            value->setTextFormat(Qt::PlainText);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_readoutGrid->addWidget(label, row, 0);
            m_readoutGrid->addWidget(value, row, 1);
            m_readoutLabels.insert(readout.name, {label, value});
        }
    }
    for (const physics::Readout& readout : readouts) {
        QLabel* value = m_readoutLabels.value(readout.name).second;
        const QString text =
            hidden.contains(readout.name) ? QStringLiteral("?") : readoutText(readout);
        if (value->text() == text)
            continue;
        value->setText(text);
        // Of a fixed size, grown only when a text needs more room: a value that
        // changes at every tick then lays the panel out again only now and then,
        // and the labels that wrap are not measured again at each tick. Measuring
        // a text costs its shaping: a text that differs from the last one measured
        // only in its digits, which take the same room each in the fonts of a
        // desktop, is not measured again.
        QString measured = text;
        // "12.5 s" and "98.1 s" both become "00.0 s" and are measured once; "100.2 s" is longer
        // and is measured again. The font's key is part of the comparison, so another font counts
        // as another text.
        for (QChar& c : measured) {
            if (c.isDigit())
                c = QLatin1Char('0');
        }
        measured += value->font().key();
        QString& last = m_readoutMeasured[readout.name];
        if (last == measured)
            continue;
        last = measured;
        const QSize wanted = value->sizeHint();
        // The width never shrinks, which keeps the column still while values vary. The height
        // follows the text both ways: two lines replaced by "?" give their room back.
        if (wanted.width() > value->minimumWidth() || wanted.height() != value->minimumHeight())
            value->setFixedSize(std::max(wanted.width(), value->minimumWidth()), wanted.height());
    }
    const QString notices = m_model->notices().join(QLatin1Char('\n'));
    if (m_notices->text() != notices)
        m_notices->setText(notices);
    m_notices->setVisible(!notices.isEmpty());

    QString caption =
        tr("t = %1").arg(formatQuantity(m_model->time(), QStringLiteral("s"), 4, userLocale()));
    // Tested before running(), which is false at the end as well and would make a finished run
    // read as paused.
    if (m_model->finished())
        caption += tr(" — terminé");
    else if (!running())
        caption += tr(" — en pause");
    m_drawing->setCaption(caption);
    refreshActions();
}

void ModelWindow::refreshActions()
{
    const QList<Scene::Action> actions = m_scene->actions();
    // Pairs by position and stops at the shorter list: an action added after the panel was built
    // gets no button.
    for (qsizetype k = 0; k < actions.size() && k < m_actionButtons.size(); ++k) {
        const Scene::Action& action = actions.at(k);
        QPushButton* button = m_actionButtons.at(k);
        // tick() comes here every time, and setting a text may lay the panel out again, so it is
        // set only when it differs.
        if (button->text() != action.text)
            button->setText(action.text);
        button->setToolTip(action.tip);
        button->setEnabled(action.enabled);
        // A click flips a checkable button by itself; this puts it back to the state the scene
        // reports.
        button->setChecked(action.checkable && action.checked);
    }
}

void ModelWindow::refreshRunButton()
{
    m_runButton->setText(running() ? tr("Pause") : tr("Lancer"));
    // The same condition as in step(), which refuses in the other cases.
    m_stepButton->setEnabled(!running() && !m_model->finished());
    // The caption says whether the run is paused or finished, so it must follow each change of the
    // run's state.
    refreshReadouts();
}

} // namespace platform
