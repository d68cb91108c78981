// The ground track's model window with its real model and scene: the track drawn on
// the map where the model puts it, the geostationary point, the globe turning under
// the orbit (and not, seen from the stars), the map the right way round, the ruler on
// the globe drawn to scale, a resize drawing the whole track again, and the window in
// English.

#include "modelwindowkit.h"
#include "testkit.h"

#include "Driver.h"
#include "GroundTrackModel.h"
#include "GroundTrackScene.h"
#include "World_f.h"

#include <physics/constants.h>
#include <platform/app/app.h>
#include <platform/classroom/classroom.h>
#include <platform/core/timer_p.h>
#include <platform/model/modelwindow.h>
#include <platform/system/language.h>

#include <QComboBox>
#include <QTest>

#include <cmath>

using globerond::GroundTrackModel;
using globerond::GroundTrackScene;
using modelwindowkit::colourNear;
using modelwindowkit::plain;
using platform::ModelWindow;

namespace {

struct Window : modelwindowkit::Window<GroundTrackModel, GroundTrackScene> {
    Window()
        : modelwindowkit::Window<GroundTrackModel, GroundTrackScene>(QSize(1400, 800))
    {
    }

    GroundTrackScene::Layout layout() const { return scene->layout(area(), style()); }
    QPointF onMap(qsizetype row) const
    {
        const QList<double> r = model->row(row);
        return GroundTrackScene::mapPoint(layout().map, r.at(7), r.at(8));
    }
    // How many pixels of the globe's disc differ between two pictures.
    int globeDifference(const QImage& a, const QImage& b) const
    {
        const GroundTrackScene::Layout parts = layout();
        const QPointF centre = parts.globe.center();
        const double radius = physics::earth::equatorialRadius * parts.metres.m11() - 2;
        int differ = 0;
        for (int y = static_cast<int>(centre.y() - radius); y < centre.y() + radius; ++y) {
            for (int x = static_cast<int>(centre.x() - radius); x < centre.x() + radius; ++x) {
                if (std::hypot(x - centre.x(), y - centre.y()) < radius
                    && a.pixel(x, y) != b.pixel(x, y))
                    ++differ;
            }
        }
        return differ;
    }
};

} // namespace

class GlobeRondWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::installLanguage(QStringLiteral("fr"))); }
    void trackDrawnWhereTheModelPutsIt();
    void geostationaryTrackIsOnePoint();
    void globeTurnsUnderTheOrbit();
    void mapTheRightWayRound();
    void rulerOnTheGlobe();
    void resizeDrawsTheWholeTrackAgain();
    void ticksRepaintNoMoreThanTheyChange_data();
    void ticksRepaintNoMoreThanTheyChange();
    void inEnglish();
    void opensFromTheDemonstration();
};

void GlobeRondWindowTest::trackDrawnWhereTheModelPutsIt()
{
    Window w;
    QVERIFY(w.open());
    // The space station's track: three turns, every point of it on the map in the
    // track's colour, and the readouts of its shift.
    // As many ticks as the three turns hold whole, so that the track stops short of
    // the fourth turn's start.
    const qsizetype turns = 3 * static_cast<qsizetype>(w.model->period() / w.model->timeStep());
    while (w.model->rowCount() + w.scene->stepsPerTick() <= turns)
        w.tick();
    const QImage shot = w.image();
    const QColor track = w.style().particle(0);
    for (qsizetype k = 0; k < w.model->rowCount(); k += 4)
        QVERIFY2(colourNear(shot, w.onMap(k), track), qPrintable(QString::number(k)));
    QCOMPARE(plain(w.window->shownReadout(QStringLiteral("shift"))), QStringLiteral("23,31°"));
    QCOMPARE(plain(w.window->shownReadout(QStringLiteral("max_latitude"))),
             QStringLiteral("51,60°"));
    QCOMPARE(w.window->shownReadout(QStringLiteral("revolutions")), QStringLiteral("2"));
    // Where no turn has gone yet, the map is bare: the turn after the third crosses
    // the equator 23.3° west of where the third did.
    const GroundTrackModel::GroundPoint node = w.model->groundPoint(3 * w.model->period());
    QVERIFY(
        !colourNear(shot, GroundTrackScene::mapPoint(w.layout().map, 0, node.longitude), track, 0));
}

void GlobeRondWindowTest::geostationaryTrackIsOnePoint()
{
    Window w;
    QVERIFY(w.open());
    QVERIFY(w.window->choosePreset(QStringLiteral("geostationary")));
    w.window->setRunning(true);
    QVERIFY(w.runToEnd());
    const QImage shot = w.image();
    const QColor track = w.style().particle(0);
    const QRectF map = w.layout().map;
    // The point, at longitude 0 on the equator, and nothing along the rest of it.
    QVERIFY(colourNear(shot, GroundTrackScene::mapPoint(map, 0, 0), track));
    for (int longitude = -170; longitude <= 170; longitude += 10) {
        if (longitude != 0)
            QVERIFY2(!colourNear(shot, GroundTrackScene::mapPoint(map, 0, longitude), track, 1),
                     qPrintable(QString::number(longitude)));
    }
    QCOMPARE(plain(w.window->shownReadout(QStringLiteral("T"))),
             QStringLiteral("86164 s (23 h 56 min)"));
}

void GlobeRondWindowTest::globeTurnsUnderTheOrbit()
{
    Window w;
    QVERIFY(w.open());
    for (int k = 0; k < 5; ++k)
        w.tick();
    const QImage before = w.image();
    for (int k = 0; k < 40; ++k)
        w.tick();
    // Two hours on, the Earth has turned by 30°: most of the disc has changed.
    const QImage later = w.image();
    const int disc = static_cast<int>(
        3.14 * std::pow(physics::earth::equatorialRadius * w.layout().metres.m11(), 2));
    QVERIFY2(w.globeDifference(before, later) > disc / 4,
             qPrintable(QString::number(w.globeDifference(before, later))));
    // Seen from the stars the Earth stays put: only the orbit and the satellite move
    // over it.
    auto* frame = w.window->findChild<QComboBox*>(QStringLiteral("combo_frame"));
    QVERIFY(frame != nullptr);
    frame->setFocus();
    QTest::keyClick(frame, Qt::Key_Down);
    QCOMPARE(w.model->value(QStringLiteral("frame")), QStringLiteral("stars"));
    for (int k = 0; k < 5; ++k)
        w.tick();
    const QImage still = w.image();
    for (int k = 0; k < 40; ++k)
        w.tick();
    QVERIFY2(w.globeDifference(still, w.image()) < disc / 20,
             qPrintable(QString::number(w.globeDifference(still, w.image()))));
    QCOMPARE(plain(w.window->shownReadout(QStringLiteral("shift"))), QStringLiteral("0°"));
}

void GlobeRondWindowTest::mapTheRightWayRound()
{
    // The map made by tools/earth/: land in Paris, in the Sahara and in Antarctica,
    // sea in the middle of the Pacific and of the Atlantic, in the style's colours.
    Window w;
    const platform::SceneStyle style = w.style();
    const QImage map = w.scene->mapPicture(style);
    QCOMPARE(map.size(), QSize(1024, 512));
    const QRectF whole(QPointF(0, 0), QSizeF(map.size()));
    const auto at = [&](double latitude, double longitude) {
        return map.pixelColor(GroundTrackScene::mapPoint(whole, latitude, longitude).toPoint());
    };
    const QColor land = at(48.85, 2.35);
    const QColor sea = at(0, -140);
    QVERIFY(land != sea);
    QCOMPARE(at(23, 10), land);
    QCOMPARE(at(-85, 60), land);
    QCOMPARE(at(30, -40), sea);
}

void GlobeRondWindowTest::rulerOnTheGlobe()
{
    Window w;
    QVERIFY(w.open());
    // Dragged across the Earth's disc, from edge to edge: its diameter, 12 756 km.
    const GroundTrackScene::Layout parts = w.layout();
    const QPointF centre = parts.globe.center();
    const double radius = physics::earth::equatorialRadius * parts.metres.m11();
    QWidget* drawing = w.window->drawing();
    const QPoint from = (centre - QPointF(radius, 0)).toPoint();
    const QPoint to = (centre + QPointF(radius, 0)).toPoint();
    QTest::mousePress(drawing, Qt::LeftButton, {}, from);
    QTest::mouseMove(drawing, (centre).toPoint());
    QTest::mouseMove(drawing, to);
    QTest::mouseRelease(drawing, Qt::LeftButton, {}, to);
    const QString measured = plain(w.window->rulerText());
    QVERIFY2(measured.endsWith(QStringLiteral(" km")), qPrintable(measured));
    const double km = measured.chopped(3).toDouble();
    QVERIFY2(std::abs(km - 12756) < 0.02 * 12756, qPrintable(measured));
}

void GlobeRondWindowTest::resizeDrawsTheWholeTrackAgain()
{
    Window w;
    QVERIFY(w.open());
    while (w.model->rowCount() < 400)
        w.tick();
    const QPointF before = w.onMap(200);
    w.window->resize(1900, 1000);
    QTRY_COMPARE(w.window->size(), QSize(1900, 1000));
    QVERIFY(w.onMap(200) != before);
    const QImage shot = w.image();
    for (qsizetype k = 0; k < w.model->rowCount(); k += 5)
        QVERIFY2(colourNear(shot, w.onMap(k), w.style().particle(0)),
                 qPrintable(QString::number(k)));
}

void GlobeRondWindowTest::inEnglish()
{
    QVERIFY(platform::installLanguage(QStringLiteral("en")));
    {
        Window w;
        QVERIFY(w.open());
        QVERIFY(w.window->summary().contains(QStringLiteral("Westward shift of the track")));
        QCOMPARE(plain(w.window->shownReadout(QStringLiteral("shift"))), QStringLiteral("23.31°"));
        auto* presets = w.window->findChild<QComboBox*>(QStringLiteral("modelPresets"));
        QVERIFY(presets->findText(QStringLiteral("International Space Station (420 km, 51.6°)"))
                >= 0);
    }
    QVERIFY(platform::installLanguage(QStringLiteral("fr")));
}

void GlobeRondWindowTest::opensFromTheDemonstration()
{
    // The key M in the demonstration's window opens the ground track's, with the
    // values --set asked for.
    auto form = std::make_unique<globerond::TWorldForm>();
    globerond::Driver driver(*form);
    platform::Classroom classroom(*form, platform::ProgramKind::Animation, &driver);
    testkit::takeClock(driver);
    platform::ClassroomOptions options;
    options.sets = {{QStringLiteral("inclination"), QStringLiteral("98")}};
    platform::attachModel<globerond::Driver>(classroom, options);
    classroom.show(options);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    testkit::key(form.get(), Qt::Key_M);
    QTRY_VERIFY(classroom.modelShown());
    auto* window = qobject_cast<ModelWindow*>(classroom.modelWindow());
    QVERIFY(window != nullptr);
    QCOMPARE(window->model().id(), QStringLiteral("globerond"));
    QCOMPARE(window->model().number(QStringLiteral("inclination")), 98.0);
    QCOMPARE(plain(window->shownReadout(QStringLiteral("max_latitude"))), QStringLiteral("82,00°"));
    QVERIFY(dynamic_cast<const GroundTrackScene*>(&window->scene()) != nullptr);
}

void GlobeRondWindowTest::ticksRepaintNoMoreThanTheyChange_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("focused");
    QTest::newRow("the Earth turning") << QStringLiteral("earth") << false;
    // The globe then still: only the satellite moves over it.
    QTest::newRow("seen from the stars") << QStringLiteral("stars") << false;
    QTest::newRow("the Earth turning, focused") << QStringLiteral("earth") << true;
}

void GlobeRondWindowTest::ticksRepaintNoMoreThanTheyChange()
{
    // Each tick repaints only what it changes: what the screen shows after many of
    // them, each painted as it came, is the drawing painted whole.
    QFETCH(QString, frame);
    QFETCH(bool, focused);
    Window w;
    QVERIFY(w.open());
    QVERIFY(w.window->setValue(QStringLiteral("frame"), frame));
    QWidget* drawing = w.window->drawing();
    if (focused) {
        drawing->setFocus();
        QVERIFY(drawing->hasFocus());
    }
    // Past the 180th meridian, and the satellite behind the Earth and out again.
    for (int k = 0; k < 150 && !w.model->finished(); ++k) {
        w.tick();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    if (focused)
        testkit::repaintAcrossTheEdges(drawing);
    QCOMPARE(testkit::differingPixels(testkit::shownOnScreen(drawing), w.image()), 0);
}

QTEST_MAIN(GlobeRondWindowTest)
#include "tst_globerond_model.moc"
