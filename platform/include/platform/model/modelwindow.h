#pragma once

#include "platform/classroom/classroom.h"
#include "platform/core/timer.h"
#include "platform/model/scene.h"

#include <physics/model.h>

#include <QHash>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace platform {

class ModelDrawing;

// The window of a demonstration's model: the phenomenon in real units, drawn to
// scale by the program's scene, with a control for each quantity a student may
// change, the textbook cases, the computed readouts, a ruler, the run's clock, the
// exercise mode and the run's data. It is the same window for every program: all it
// knows of one is its physics::Model and its Scene.
//
// The drawing fills what the controls leave of the window, at any size: it is drawn
// from the model's data, so that a resize or full screen draws the whole run again
// at the new scale. A click on it starts or pauses the run, a drag measures.
class ModelWindow : public QWidget {
    Q_OBJECT

public:
    // The window of `model`, drawn by `scene` (which reads that model). Beside a
    // demonstration, `classroom` gives it the classroom's help and pace and takes
    // the user back to the demonstration; without one it stands alone (tests).
    ModelWindow(std::unique_ptr<physics::Model> model, std::unique_ptr<Scene> scene,
                Classroom* classroom = nullptr, QWidget* parent = nullptr);
    ~ModelWindow() override;

    ModelWindow(const ModelWindow&) = delete;
    ModelWindow& operator=(const ModelWindow&) = delete;

    physics::Model& model() { return *m_model; }
    const Scene& scene() const { return *m_scene; }
    // The clock of the run: one tick shows the scene's steps per tick.
    Timer& timer() { return m_timer; }
    // The drawing, where clicks start and pause and drags measure.
    QWidget* drawing() const;

    // The run: started from time 0 with the current values (still paused if it was),
    // going, paused, or over.
    void restart();
    bool running() const;
    void setRunning(bool on);
    void toggleRunning();
    // One tick of a paused run, as the clock would show it. False while the run
    // goes or once it is over.
    bool step();
    // The model's steps shown since the start of the run.
    int steps() const { return m_steps; }

    Pace pace() const { return m_timer.pace(); }
    void setPace(Pace pace);
    void slower();
    void faster();

    // The light background, for the whole session: every model window takes it.
    static bool lightBackground();
    void setLightBackground(bool light);

    // The exercise mode: the readouts that answer the chosen preset's question are
    // hidden until the Answer button shows them.
    bool exercise() const;
    void setExercise(bool on);
    void revealAnswers();

    // Does what the scene's action `id` says (its button, its key), then draws and
    // reads the run again, from its start if the action asks; false if the scene has
    // no such action enabled now.
    bool triggerAction(const QString& id);

    // The chosen preset's id, or empty where the values are the user's own.
    QString preset() const { return m_preset; }
    bool choosePreset(const QString& id);
    // Every quantity back to its default, the run started again.
    void resetValues();
    // Sets a quantity as its control would, from text as --set spells it ("250mT");
    // false, with the reason on the status line, if the model refused it.
    bool setValue(const QString& name, const QString& text) { return apply(name, text); }

    // The distance the ruler measures, as it is written on the drawing; empty while
    // there is no ruler.
    QString rulerText() const;
    // The readouts as shown now, by name ("?" for a hidden answer), for those who
    // cannot see the window (a page reads them to a screen reader) and for reports.
    // Both bring the readouts up to the run's step first.
    QString summary();
    QString shownReadout(const QString& name);
    // The line saying what was wrong with a value typed, or what happened.
    QString status() const;

    // The window's picture, at the screen's resolution, for Ctrl+C and Ctrl+S.
    QImage picture();
    void copyPicture();
    void savePictureAs();
    // The run's data as CSV: a header naming each column with its unit, then one row
    // per computed step, in SI units.
    QByteArray csv() const;
    // Asks for a file name through the save dialog and writes the CSV there (a
    // download in a page).
    void exportCsvAs();
    QString defaultCsvName() const;

    // Back to the demonstration (the key M, the Demonstration button).
    void showDemonstration();

    // What the pointer and the keys do here, for the help.
    static QString helpTitle();

signals:
    void demonstrationAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ModelDrawing;

    struct ParameterControl;

    void buildPanel();
    // The controls beside the drawing, or under it where the window is too narrow
    // for both side by side (a phone held upright).
    void arrange();
    QWidget* buildParameter(const physics::Parameter& parameter);
    void refreshControls();
    void refreshReadouts();
    void refreshRunButton();
    void refreshActions();
    void refreshPresetText();
    // Sets a parameter from a control; false, with the reason on the status line, if
    // the model refused it (the control then shows the old value again).
    bool apply(const QString& name, const QString& text);
    void userChanged();
    void tick();
    void setStatus(const QString& text);
    bool handleKey(QKeyEvent* key);
    bool focusTakes(const QKeyEvent* key) const;
    void showNotice(const QString& text);

    std::unique_ptr<physics::Model> m_model;
    std::unique_ptr<Scene> m_scene;
    QPointer<Classroom> m_classroom;
    Timer m_timer;
    int m_steps = 0;
    int m_stepsPerTick = 1;
    bool m_running = true;
    QString m_preset;
    bool m_revealed = false;
    bool m_updating = false;
    // Ticks since the readouts were last written, and whether the run has gone on
    // since.
    int m_ticksSinceReadouts = 0;
    bool m_readoutsStale = false;

    ModelDrawing* m_drawing = nullptr;
    QWidget* m_panel = nullptr;
    QPushButton* m_runButton = nullptr;
    QPushButton* m_stepButton = nullptr;
    QPushButton* m_demoButton = nullptr;
    QList<QPushButton*> m_actionButtons;
    QComboBox* m_presets = nullptr;
    QLabel* m_question = nullptr;
    QCheckBox* m_exercise = nullptr;
    QPushButton* m_answer = nullptr;
    QPushButton* m_reset = nullptr;
    QCheckBox* m_light = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_notices = nullptr;
    QGridLayout* m_readoutGrid = nullptr;
    QMap<QString, std::pair<QLabel*, QLabel*>> m_readoutLabels;
    // What each readout's value was last measured for: its text, digits aside, and
    // its font.
    QHash<QString, QString> m_readoutMeasured;
    QStringList m_readoutNames;
    QList<std::shared_ptr<ParameterControl>> m_controls;
    QLabel* m_notice = nullptr;
    QTimer* m_noticeTimer = nullptr;
};

} // namespace platform
