// Opening the model window from a real demonstration window: the key M there and
// back, the Demonstration button, --model with its preset and values, --zoom and
// full screen, the help over the model window listing its keys, the pace carried
// across, and a classroom without a model leaving M alone. On the cyclotron's real
// form and driver, its model and scene wired as the program's start wires them.
// CTest gives it an offscreen screen of 1920 x 1080.

#include "testkit.h"

#include "Driver.h"
#include "Unit1.h"

#include <platform/app/app.h>
#include <platform/classroom/classroom.h>
#include <platform/model/modelwindow.h>
#include <platform/system/language.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using platform::Classroom;
using platform::ClassroomOptions;
using platform::ModelWindow;

namespace {

// The cyclotron's window, its driver and classroom, with its model as the program
// has it.
struct Program {
    explicit Program(bool withModel = true)
        : form(std::make_unique<cyclotron::TForm1>())
        , driver(*form)
        , classroom(*form, platform::ProgramKind::Animation, &driver)
    {
        testkit::takeClock(driver);
        if (withModel)
            platform::attachModel<cyclotron::Driver>(classroom, options);
    }

    [[nodiscard]] bool open(const ClassroomOptions& asked = {})
    {
        options = asked;
        // The factory reads the options it was given: made again with these.
        platform::attachModel<cyclotron::Driver>(classroom, options);
        classroom.show(options);
        QWidget* shown = classroom.modelShown() ? model() : demonstration();
        if (!QTest::qWaitForWindowExposed(shown))
            return false;
        shown->activateWindow();
        return QTest::qWaitForWindowActive(shown);
    }

    QWidget* demonstration() const
    {
        return classroom.stage() != nullptr ? classroom.stage() : form.get();
    }
    ModelWindow* model() const { return qobject_cast<ModelWindow*>(classroom.modelWindow()); }

    ClassroomOptions options;
    std::unique_ptr<cyclotron::TForm1> form;
    cyclotron::Driver driver;
    Classroom classroom;
};

} // namespace

class ModelOpeningTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::installLanguage(QStringLiteral("fr"))); }
    void keyMGoesToTheModelAndBack();
    void demonstrationButtonGoesBack();
    void modelOptionStartsWithTheModel_data();
    void modelOptionStartsWithTheModel();
    void zoomAndFullScreen();
    void helpOverTheModelListsItsKeys();
    void paceCarriedAcross();
    void withoutAModelMIsIgnored();
};

void ModelOpeningTest::keyMGoesToTheModelAndBack()
{
    Program program;
    QVERIFY(program.open());
    QVERIFY(program.classroom.hasModel());
    QVERIFY(!program.model());
    testkit::key(program.form.get(), Qt::Key_M);
    QTRY_VERIFY(program.classroom.modelShown());
    ModelWindow* model = program.model();
    QVERIFY(model);
    QCOMPARE(model->model().id(), QStringLiteral("cyclotron"));
    QTRY_VERIFY(!program.form->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(model));
    // Its own M goes back, to the same demonstration's window.
    testkit::key(model->drawing(), Qt::Key_M);
    QTRY_VERIFY(program.form->isVisible());
    QVERIFY(!model->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(program.form.get()));
    // The same window again, where its run stood.
    model->timer().setEnabled(false);
    const int steps = model->steps();
    testkit::key(program.form.get(), Qt::Key_M);
    QTRY_VERIFY(program.classroom.modelShown());
    QCOMPARE(program.model(), model);
    QCOMPARE(model->steps(), steps);
}

void ModelOpeningTest::demonstrationButtonGoesBack()
{
    Program program;
    QVERIFY(program.open());
    program.classroom.showModel();
    QTRY_VERIFY(program.classroom.modelShown());
    auto* back = program.model()->findChild<QPushButton*>(QStringLiteral("modelDemonstration"));
    QVERIFY(back);
    QVERIFY(back->isVisible());
    QTest::mouseClick(back, Qt::LeftButton);
    QTRY_VERIFY(program.form->isVisible());
    QVERIFY(!program.classroom.modelShown());
}

void ModelOpeningTest::modelOptionStartsWithTheModel_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("setName");
    QTest::addColumn<QString>("setValue");
    QTest::addColumn<double>("field");
    QTest::newRow("--model alone: the defaults") << ""
                                                 << ""
                                                 << "" << -1.0;
    QTest::newRow("--preset deuteron") << "deuteron"
                                       << ""
                                       << "" << 1.57;
    QTest::newRow("--preset deuteron --set B=1.2T") << "deuteron"
                                                    << "B"
                                                    << "1.2T" << 1.2;
}

void ModelOpeningTest::modelOptionStartsWithTheModel()
{
    QFETCH(QString, preset);
    QFETCH(QString, setName);
    QFETCH(QString, setValue);
    QFETCH(double, field);
    Program program;
    ClassroomOptions options;
    options.model = true;
    options.preset = preset;
    if (!setName.isEmpty())
        options.sets.append({setName, setValue});
    QVERIFY(program.open(options));
    QVERIFY(program.classroom.modelShown());
    QVERIFY(!program.form->isVisible());
    ModelWindow* model = program.model();
    if (field > 0)
        QCOMPARE(model->model().number(QStringLiteral("B")), field);
    // A value set after the preset makes the values the user's own.
    QCOMPARE(model->preset(), setName.isEmpty() ? preset : QString());
    QCOMPARE(model->findChild<QLabel*>(QStringLiteral("modelQuestion"))->isVisible(),
             !preset.isEmpty() && setName.isEmpty());
    // The demonstration comes up for the first time on the way back.
    testkit::key(model->drawing(), Qt::Key_M);
    QTRY_VERIFY(program.form->isVisible());
    QVERIFY(!model->isVisible());
}

void ModelOpeningTest::zoomAndFullScreen()
{
    Program program;
    ClassroomOptions options;
    options.model = true;
    options.zoom = 1.25;
    options.zoomAsked = true;
    QVERIFY(program.open(options));
    ModelWindow* model = program.model();
    // Opened that much larger than its own size, and drawn to fill it.
    QCOMPARE(model->size(), QSize(1375, 900));
    testkit::key(model->drawing(), Qt::Key_F11);
    QTRY_VERIFY(model->isFullScreen());
    QTRY_COMPARE(model->size(), QSize(1920, 1080));
    const QSize drawing = model->drawing()->size();
    QVERIFY(drawing.height() == 1080);
    testkit::key(model->drawing(), Qt::Key_Escape);
    QTRY_VERIFY(!model->isFullScreen());
    QTRY_VERIFY(model->drawing()->height() < 1080);
    // From a demonstration in full screen, the model comes in full screen too.
    testkit::key(model->drawing(), Qt::Key_M);
    QTRY_VERIFY(program.demonstration()->isVisible());
    program.classroom.setFullScreen(true);
    QTRY_VERIFY(program.classroom.isFullScreen());
    QVERIFY(QTest::qWaitForWindowActive(program.demonstration()));
    testkit::key(program.demonstration(), Qt::Key_M);
    QTRY_VERIFY(program.classroom.modelShown());
    QTRY_VERIFY(model->isFullScreen());
    // And back to the full-screen demonstration.
    testkit::key(model->drawing(), Qt::Key_M);
    QTRY_VERIFY(program.demonstration()->isVisible());
    QVERIFY(program.classroom.isFullScreen());
}

void ModelOpeningTest::helpOverTheModelListsItsKeys()
{
    Program program;
    QVERIFY(program.open());
    program.classroom.showModel();
    QTRY_VERIFY(program.classroom.modelShown());
    ModelWindow* model = program.model();
    QVERIFY(QTest::qWaitForWindowActive(model));
    testkit::key(model->drawing(), Qt::Key_F1);
    QTRY_VERIFY(program.classroom.helpWindow() && program.classroom.helpWindow()->isVisible());
    QWidget* help = program.classroom.helpWindow();
    QCOMPARE(help->parentWidget(), model);
    auto* text = help->findChild<QScrollArea*>(QStringLiteral("classroomHelpText"));
    const QString shown = qobject_cast<QLabel*>(text->widget())->text();
    QVERIFY(shown.contains(QStringLiteral("Fenêtre du modèle")));
    QVERIFY(shown.contains(QStringLiteral("Ctrl+E")));
    QVERIFY(shown.contains(QStringLiteral("Glisser sur le dessin")));
    // F1 again closes it, and the keys are the model window's again.
    QVERIFY(QTest::qWaitForWindowActive(help));
    testkit::key(help, Qt::Key_F1);
    QTRY_VERIFY(!help->isVisible());
    QTRY_VERIFY(model->isActiveWindow());
}

void ModelOpeningTest::paceCarriedAcross()
{
    Program program;
    QVERIFY(program.open());
    testkit::key(program.form.get(), Qt::Key_F8);
    QCOMPARE(program.classroom.pace(), platform::Pace::Fast);
    testkit::key(program.form.get(), Qt::Key_M);
    QTRY_VERIFY(program.classroom.modelShown());
    ModelWindow* model = program.model();
    QCOMPARE(model->pace(), platform::Pace::Fast);
    QVERIFY(QTest::qWaitForWindowActive(model));
    testkit::key(model->drawing(), Qt::Key_F7);
    testkit::key(model->drawing(), Qt::Key_F7);
    QCOMPARE(model->pace(), platform::Pace::Slow);
    // The demonstration's clock follows.
    QCOMPARE(program.classroom.pace(), platform::Pace::Slow);
    QCOMPARE(program.driver.timer().pace(), platform::Pace::Slow);
}

void ModelOpeningTest::withoutAModelMIsIgnored()
{
    Program program(false);
    program.classroom.show({});
    QVERIFY(testkit::showAndActivate(*program.form));
    QVERIFY(!program.classroom.hasModel());
    testkit::key(program.form.get(), Qt::Key_M);
    QCoreApplication::processEvents();
    QVERIFY(program.form->isVisible());
    QVERIFY(!program.classroom.modelWindow());
    program.classroom.showModel();
    QVERIFY(!program.classroom.modelShown());
    QVERIFY(program.form->isVisible());
}

QTEST_MAIN(ModelOpeningTest)
#include "tst_modelopening.moc"
