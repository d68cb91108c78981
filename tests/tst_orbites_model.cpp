// The geostationary transfer's model window with its real model and scene: the burns
// fired by the student's key and button at their apsides, each orbit's path drawn to
// scale in its colour, the Hohmann button beside the typed Δv, the automatic burns,
// the speed arrows, the Earth turning under a geostationary satellite, the fall into
// the atmosphere with its notice, a resize drawing every orbit again, the readouts in
// km and hours, and the window in English.

#include "modelwindowkit.h"
#include "testkit.h"

#include "Driver.h"
#include "TransferModel.h"
#include "TransferScene.h"
#include "Unit1.h"

#include <physics/constants.h>
#include <platform/app/app.h>
#include <platform/classroom/classroom.h>
#include <platform/classroom/help.h>
#include <platform/core/timer_p.h>
#include <platform/model/modelwindow.h>
#include <platform/system/language.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <numbers>

using modelwindowkit::colourNear;
using modelwindowkit::plain;
using orbites::TransferModel;
using orbites::TransferScene;
using platform::ModelWindow;
namespace kepler = physics::kepler;

namespace {

struct Window : modelwindowkit::Window<TransferModel, TransferScene> {
    Window()
        : modelwindowkit::Window<TransferModel, TransferScene>(QSize(1300, 900))
    {
    }

    template <class Widget>
    Widget* find(const QString& name) const
    {
        return window->findChild<Widget*>(name);
    }
    QPushButton* action(const char* id) const
    {
        return find<QPushButton>(QStringLiteral("sceneAction_%1").arg(QLatin1String(id)));
    }

    QPointF pixelOf(qsizetype row) const
    {
        const QList<double> r = model->row(row);
        return scene->metresToPixels(area()).map(QPointF(r.at(1), r.at(2)));
    }
    QPointF pixelAt(kepler::Vec2 metres) const
    {
        return scene->metresToPixels(area()).map(QPointF(metres.x, metres.y));
    }
    // Whether the path of orbit `orbit` (1, 2, 3) is drawn, in its colour, through the
    // points of its rows, away from the satellite, the Earth and the burns' marks.
    bool pathDrawn(int orbit, int every = 7) const
    {
        const QImage shot = image();
        const QPointF now = pixelOf(model->rowCount() - 1);
        const qreal earth = physics::earth::equatorialRadius * scene->metresToPixels(area()).m11();
        int seen = 0;
        for (qsizetype k = 0; k < model->rowCount(); k += every) {
            if (static_cast<int>(model->row(k).at(10)) != orbit)
                continue;
            const QPointF at = pixelOf(k);
            const QPointF centre = area().center();
            const auto near = [&at, this](QPointF other) {
                return std::hypot(at.x() - other.x(), at.y() - other.y()) < 6 * style().line;
            };
            if (near(now)
                || std::hypot(at.x() - centre.x(), at.y() - centre.y()) < earth + 2 * style().line)
                continue;
            // The burns' marks lie over the path where they fired.
            if (std::any_of(model->burns().begin(), model->burns().end(),
                            [&](const TransferModel::Burn& burn) {
                                return near(pixelAt(burn.position));
                            }))
                continue;
            if (!colourNear(shot, at, style().particle(orbit - 1)))
                return false;
            ++seen;
        }
        return seen > 0;
    }
};

} // namespace

class OrbitesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::installLanguage(QStringLiteral("fr"))); }
    void burnsFiredByTheStudent();
    void hohmannButtonBesideTheTypedValue();
    void automaticBurnsRunTheWholeTransfer();
    void speedArrowsAtTheApsides();
    void fallIntoTheAtmosphere();
    void resizeDrawsEveryOrbitAgain();
    void readoutsInKilometresAndHours();
    void inEnglish();
    void helpTellsItsKeys();
    void opensFromTheDemonstration();
};

void OrbitesWindowTest::burnsFiredByTheStudent()
{
    Window w;
    QVERIFY(w.open());
    QVERIFY(w.model->burnsOnRequest());
    QPushButton* burn = w.action("burn");
    QVERIFY(burn != nullptr);
    QCOMPARE(burn->text(), QStringLiteral("Allumer Δv₁ (A)"));
    // Without a burn the satellite goes round its parking orbit: past a whole turn,
    // still on it. (At this scale, the geostationary orbit's, 200 km is two pixels:
    // the parking orbit lies under the Earth's outline.)
    const int turn = static_cast<int>(std::ceil(
        kepler::period(physics::earth::GM, w.model->parkingRadius()) / w.model->timeStep()));
    while (w.model->rowCount() < turn + 20)
        w.tick();
    QVERIFY(w.model->burns().isEmpty());
    QCOMPARE(w.model->legs().size(), 1);
    // The key A fires the first burn at the next tick, where the satellite stands.
    const kepler::Vec2 where = w.model->state().r;
    testkit::key(w.window.get(), Qt::Key_A);
    QVERIFY(w.model->burnArmed());
    QVERIFY(!burn->isEnabled());
    w.tick();
    QCOMPARE(w.model->burns().size(), 1);
    QVERIFY(std::hypot(w.model->burns().first().position.x - where.x,
                       w.model->burns().first().position.y - where.y)
            < 1e-3);
    QCOMPARE(burn->text(), QStringLiteral("Allumer Δv₂ à l'apogée (A)"));
    QVERIFY(burn->isEnabled());
    // Its button asks for the second, which waits for the apogee.
    QTest::mouseClick(burn, Qt::LeftButton);
    QCOMPARE(burn->text(), QStringLiteral("Δv₂ prévu à l'apogée"));
    QVERIFY(!burn->isEnabled());
    while (w.model->burns().size() < 2)
        w.tick();
    const TransferModel::Burn second = w.model->burns().last();
    QVERIFY(std::abs(kepler::norm(second.position) / w.model->targetRadius() - 1) < 1e-9);
    QVERIFY(w.pathDrawn(2));
    QVERIFY(w.runToEnd());
    QVERIFY(w.model->notices().isEmpty());
    QCOMPARE(w.model->legs().size(), 3);
    QVERIFY(w.pathDrawn(3));
    QCOMPARE(burn->text(), QStringLiteral("Allumages faits"));
    QVERIFY(!burn->isEnabled());
}

void OrbitesWindowTest::hohmannButtonBesideTheTypedValue()
{
    Window w;
    QVERIFY(w.open());
    auto* edit = w.find<QLineEdit>(QStringLiteral("edit_dv1"));
    auto* hohmann = w.find<QPushButton>(QStringLiteral("keyword_dv1_hohmann"));
    QVERIFY(edit != nullptr && hohmann != nullptr);
    QCOMPARE(hohmann->text(), QStringLiteral("Hohmann"));
    QVERIFY(hohmann->isChecked());
    QCOMPARE(edit->text(), QStringLiteral("2,455"));
    // A Δv typed in km/s replaces the transfer's own.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("2,1"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(w.model->value(QStringLiteral("dv1")), QStringLiteral("2100"));
    QVERIFY(!hohmann->isChecked());
    QCOMPARE(plain(w.window->shownReadout(QStringLiteral("dv1"))), QStringLiteral("2100 m/s"));
    // The button brings it back.
    QTest::mouseClick(hohmann, Qt::LeftButton);
    QCOMPARE(w.model->value(QStringLiteral("dv1")), QStringLiteral("hohmann"));
    QVERIFY(hohmann->isChecked());
    QCOMPARE(edit->text(), QStringLiteral("2,455"));
    // Out of its range, a typed value is refused and the old one stays.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(w.model->value(QStringLiteral("dv1")), QStringLiteral("hohmann"));
    QVERIFY(w.window->status().contains(QStringLiteral("hors de l'intervalle")));
}

void OrbitesWindowTest::automaticBurnsRunTheWholeTransfer()
{
    Window w;
    QVERIFY(w.open());
    QPushButton* automatic = w.action("automatic");
    QVERIFY(!automatic->isChecked());
    for (int k = 0; k < 10; ++k)
        w.tick();
    QTest::mouseClick(automatic, Qt::LeftButton);
    QVERIFY(automatic->isChecked());
    QVERIFY(!w.model->burnsOnRequest());
    // The run started again from its start, the burn button idle.
    QCOMPARE(w.model->rowCount(), 1);
    QVERIFY(!w.action("burn")->isEnabled());
    w.window->setRunning(true);
    QVERIFY(w.runToEnd());
    QCOMPARE(w.model->legs().size(), 3);
    QVERIFY(w.model->legs().last().orbit.e < 1e-9);
    // On the geostationary orbit the satellite stays over the same meridian: the angle
    // from the Earth's marked meridian to the satellite is the same a quarter of a day
    // apart, and the scene draws the meridian's mark there.
    const double T = physics::earth::siderealDay;
    const kepler::Orbit& final = w.model->legs().last().orbit;
    const auto over = [&](double t) {
        const kepler::State s = kepler::stateAt(final, t);
        return std::remainder(std::atan2(s.r.y, s.r.x) - TransferModel::earthAngle(t),
                              2 * std::numbers::pi);
    };
    const double end = w.model->time();
    QVERIFY(std::abs(over(end) - over(end - T / 4)) < 1e-9);
    const double turned = TransferModel::earthAngle(end);
    const double earth = physics::earth::equatorialRadius;
    const QPointF tip = w.pixelAt({earth * std::cos(turned), earth * std::sin(turned)});
    QVERIFY(colourNear(w.image(), tip, w.style().accent, 2));
}

void OrbitesWindowTest::speedArrowsAtTheApsides()
{
    Window w;
    QVERIFY(w.open());
    testkit::key(w.window.get(), Qt::Key_A);
    w.tick();
    QCOMPARE(w.model->legs().size(), 2);
    const kepler::Orbit& transfer = w.model->legs().last().orbit;
    // Past the perigee's speed arrow: a point along the velocity at the apogee, where
    // nothing else is drawn, is ink with the arrows and background without.
    const kepler::State apogee =
        kepler::stateAt(transfer, transfer.periapsisTime + transfer.period() / 2);
    const double speed = kepler::norm(apogee.v);
    const QPointF from = w.pixelAt(apogee.r);
    const QPointF along(apogee.v.x / speed, -apogee.v.y / speed);
    // The arrow is an eighth of the drawing's side per 10 km/s: 1.48 km/s is about 16
    // pixels on a 900-pixel side; halfway along it, the shaft.
    const qreal side = std::min(w.area().width(), w.area().height());
    const QPointF shaft = from + along * (speed / 10e3 * side / 8) * 0.6;
    QVERIFY(!colourNear(w.image(), shaft, w.style().ink, 0));
    testkit::key(w.window.get(), Qt::Key_V);
    QVERIFY(w.scene->speedsShown());
    QVERIFY(w.action("speeds")->isChecked());
    QVERIFY(colourNear(w.image(), shaft, w.style().ink, 1));
    QTest::mouseClick(w.action("speeds"), Qt::LeftButton);
    QVERIFY(!w.scene->speedsShown());
    QVERIFY(!colourNear(w.image(), shaft, w.style().ink, 0));
}

void OrbitesWindowTest::fallIntoTheAtmosphere()
{
    Window w;
    QVERIFY(w.open());
    QVERIFY(w.window->choosePreset(QStringLiteral("reentry")));
    auto* notices = w.find<QLabel>(QStringLiteral("modelNotices"));
    QVERIFY(!notices->isVisible());
    // The picture holds the low orbits only: the parking orbit drawn clear of the
    // Earth, then the orbit the braking leaves.
    for (int k = 0; k < 60; ++k)
        w.tick();
    QVERIFY(w.pathDrawn(1, 3));
    testkit::key(w.window.get(), Qt::Key_A);
    w.window->setRunning(true);
    QVERIFY(w.runToEnd());
    QVERIFY(w.pathDrawn(2, 2));
    QVERIFY(notices->isVisible());
    QVERIFY(notices->text().contains(QStringLiteral("100 km")));
    QCOMPARE(plain(w.window->shownReadout(QStringLiteral("altitude"))), QStringLiteral("100,0 km"));
    // The burn cannot be asked for again once the run is over.
    QVERIFY(!w.action("burn")->isEnabled());
}

void OrbitesWindowTest::resizeDrawsEveryOrbitAgain()
{
    Window w;
    QVERIFY(w.open());
    QTest::mouseClick(w.action("automatic"), Qt::LeftButton);
    while (w.model->legs().size() < 3 || w.model->rowCount() < 1000)
        w.tick();
    const QPointF before = w.pixelOf(400);
    w.window->resize(1800, 1100);
    QTRY_COMPARE(w.window->size(), QSize(1800, 1100));
    QVERIFY(w.pixelOf(400) != before);
    QVERIFY(w.pathDrawn(2));
    QVERIFY(w.pathDrawn(3));
}

void OrbitesWindowTest::readoutsInKilometresAndHours()
{
    Window w;
    QVERIFY(w.open());
    // A turn of the 200 km parking orbit, and the transfer, in seconds with hours and
    // minutes beside; the Hohmann transfer's Δv.
    QCOMPARE(plain(w.window->shownReadout(QStringLiteral("T"))),
             QStringLiteral("5309,6 s (1 h 28 min)"));
    QCOMPARE(plain(w.window->shownReadout(QStringLiteral("t_hohmann"))),
             QStringLiteral("18932 s (5 h 16 min)"));
    QCOMPARE(plain(w.window->shownReadout(QStringLiteral("dv1_hohmann"))),
             QStringLiteral("2455 m/s"));
    QCOMPARE(plain(w.window->shownReadout(QStringLiteral("a_1"))), QStringLiteral("6578,1 km"));
    // The rows of Kepler's table not reached yet are a dash.
    QVERIFY(w.window->shownReadout(QStringLiteral("T_2")).startsWith(QStringLiteral("—")));
}

void OrbitesWindowTest::inEnglish()
{
    QVERIFY(platform::installLanguage(QStringLiteral("en")));
    {
        Window w;
        QVERIFY(w.open());
        QCOMPARE(w.action("burn")->text(), QStringLiteral("Fire Δv₁ (A)"));
        QCOMPARE(w.action("speeds")->text(), QStringLiteral("Speeds at the apsides (V)"));
        QCOMPARE(w.find<QPushButton>(QStringLiteral("keyword_target_geostationary"))->text(),
                 QStringLiteral("Geostationary"));
        QVERIFY(w.window->summary().contains(QStringLiteral("Semi-major axis a")));
        QCOMPARE(plain(w.window->shownReadout(QStringLiteral("a_1"))), QStringLiteral("6578.1 km"));
    }
    QVERIFY(platform::installLanguage(QStringLiteral("fr")));
}

void OrbitesWindowTest::helpTellsItsKeys()
{
    // F1's help lists the model window's keys of this program beside the window's own.
    const QList<platform::HelpSection> sections =
        platform::helpSections(QStringLiteral("orbites"), platform::ProgramKind::Animation,
                               orbites::Driver::programUsage(), platform::HelpPlace::Desktop, true);
    QStringList keys;
    for (const platform::HelpSection& section : sections) {
        for (const platform::HelpLine& line : section.lines)
            keys << line.what;
    }
    QVERIFY(keys.contains(QStringLiteral("Ctrl+E")));
    QVERIFY(keys.contains(QStringLiteral("A")));
    QVERIFY(keys.contains(QStringLiteral("V")));
    // Each is the key of an action of the scene.
    Window w;
    QList<int> bound;
    for (const platform::Scene::Action& action : w.scene->actions())
        bound << action.key;
    QVERIFY(bound.contains(Qt::Key_A) && bound.contains(Qt::Key_V));
}

void OrbitesWindowTest::opensFromTheDemonstration()
{
    // As the program starts it: --model --preset escape --set dv1=3.3km/s opens the
    // transfer's window from those values, its burns the student's to fire; M goes
    // back to the demonstration.
    auto form = std::make_unique<orbites::TForm1>();
    orbites::Driver driver(*form);
    platform::Classroom classroom(*form, platform::ProgramKind::Animation, &driver);
    testkit::takeClock(driver);
    platform::ClassroomOptions options;
    options.model = true;
    options.preset = QStringLiteral("escape");
    options.sets = {{QStringLiteral("dv1"), QStringLiteral("3.3km/s")}};
    platform::attachModel<orbites::Driver>(classroom, options);
    QVERIFY(classroom.hasModel());
    classroom.show(options);
    auto* window = qobject_cast<ModelWindow*>(classroom.modelWindow());
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->model().id(), QStringLiteral("orbites"));
    QCOMPARE(window->model().value(QStringLiteral("dv1")), QStringLiteral("3300"));
    QCOMPARE(window->model().value(QStringLiteral("dv2")), QStringLiteral("0"));
    QVERIFY(dynamic_cast<const TransferScene*>(&window->scene()) != nullptr);
    QVERIFY(window->findChild<QPushButton*>(QStringLiteral("sceneAction_burn"))->isEnabled());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    testkit::key(window->drawing(), Qt::Key_M);
    QTRY_VERIFY(form->isVisible());
}

QTEST_MAIN(OrbitesWindowTest)
#include "tst_orbites_model.moc"
