// The cyclotron's model window with its real model and scene: the spiral drawn to
// scale from the source to the exit, the crossings marked on the curve u(t) on its
// crests while the generator is tuned, and slowing the particle once it is detuned,
// and the whole spiral drawn again after a resize.

#include "modelwindowkit.h"
#include "testkit.h"

#include "CyclotronModel.h"
#include "CyclotronScene.h"

#include <platform/core/timer_p.h>
#include <platform/model/modelwindow.h>
#include <platform/system/language.h>

#include <QScreen>
#include <QTest>

using cyclotron::CyclotronModel;
using cyclotron::CyclotronScene;
using modelwindowkit::colourNear;
using platform::ModelWindow;

namespace {

struct Window : modelwindowkit::Window<CyclotronModel, CyclotronScene> {
    Window()
        : modelwindowkit::Window<CyclotronModel, CyclotronScene>(QSize(1200, 900))
    {
    }

    qsizetype step() const { return model->rowCount() - 1; }
    CyclotronScene::Layout layout() const { return scene->layout(area(), style()); }
    QPointF pixelOf(qsizetype index) const
    {
        const CyclotronModel::State s = model->state(index);
        return layout().metres.map(QPointF(s.x, s.y));
    }

    // Whether the trace's step `index` lies under what is drawn over the trace where
    // the particle stands now: its disc and its last steps.
    bool coveredNow(qsizetype index) const
    {
        // The particle's last steps are drawn over the spiral in the ink's colour.
        if (index >= step() - CyclotronModel::kStepsPerHalfTurn / 4 - 1)
            return true;
        const QPointF d = pixelOf(index) - pixelOf(step());
        return std::hypot(d.x(), d.y()) < 3 * style().line;
    }
};

} // namespace

class CyclotronWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::installLanguage(QStringLiteral("fr"))); }
    void spiralDrawnToScale();
    void tunedCrossingsOnTheCrests();
    void detunedCrossingsSlowTheParticle();
    void ticksRepaintNoMoreThanTheyChange_data();
    void ticksRepaintNoMoreThanTheyChange();
    void resizeDrawsTheWholeSpiralAgain();
};

void CyclotronWindowTest::spiralDrawnToScale()
{
    Window w;
    QVERIFY(w.open());
    QVERIFY(w.window->choosePreset(QStringLiteral("alpha")));
    const int perTick = w.scene->stepsPerTick();
    QVERIFY(perTick >= 4);
    w.window->timer().tick();
    QCOMPARE(w.step(), perTick);
    // Three half-turns: each point of the path the model computed is on the trace.
    while (w.step() < qsizetype{3} * CyclotronModel::kStepsPerHalfTurn)
        w.window->timer().tick();
    const QImage shot = w.image();
    const QColor trace = w.style().particle(0);
    for (qsizetype k = 0; k < w.step(); k += 3) {
        if (!w.coveredNow(k))
            QVERIFY2(colourNear(shot, w.pixelOf(k), trace), qPrintable(QString::number(k)));
    }
    // The dees are drawn to scale: their rim at R from the centre.
    const double radius = w.model->number(QStringLiteral("R"));
    const QTransform t = w.layout().metres;
    QVERIFY(colourNear(shot, t.map(QPointF(radius * std::cos(0.3), radius * std::sin(0.3))),
                       w.style().ink, 2));
    QVERIFY(colourNear(shot, t.map(QPointF(-radius * std::cos(0.3), radius * std::sin(0.3))),
                       w.style().ink, 2));
    // The particle leaves at the dees' rim.
    QVERIFY(w.runToEnd());
    QVERIFY(w.model->exits());
    const CyclotronModel::State out = w.model->state(w.step());
    QVERIFY(std::abs(std::hypot(out.x, out.y) - radius) < 0.01 * radius);
    QVERIFY(colourNear(w.image(), w.pixelOf(w.step()), trace, 2));
}

void CyclotronWindowTest::tunedCrossingsOnTheCrests()
{
    Window w;
    QVERIFY(w.open());
    QVERIFY(w.window->choosePreset(QStringLiteral("proton")));
    // On until the sweep shows two and a half of the generator's periods.
    const double period = 1 / w.model->generatorFrequency();
    for (int k = 0;
         k < 40 || w.model->time() - w.scene->stripWindow(w.model->time()).first < 2.5 * period;
         ++k)
        w.window->timer().tick();
    const QImage shot = w.image();
    const CyclotronScene::Layout place = w.layout();
    const double now = w.model->time();
    const auto [start, end] = w.scene->stripWindow(now);
    const double voltage = w.model->number(QStringLiteral("U"));
    int marked = 0;
    for (const CyclotronModel::Crossing& crossing : w.model->crossings()) {
        if (crossing.time > now || crossing.time < start)
            continue;
        // Each crossing falls on a crest or a trough, and is marked there, filled:
        // it accelerated the particle by q U.
        const double u = w.model->gapVoltage(crossing.time);
        QVERIFY(std::abs(std::abs(u) - voltage) < 1e-6 * voltage);
        QVERIFY(crossing.gain > 0);
        QVERIFY(colourNear(shot, w.scene->stripPoint(place, crossing.time, u), w.style().accent));
        ++marked;
    }
    // Three periods of the generator hold six crossings.
    QVERIFY2(marked >= 5, qPrintable(QString::number(marked)));
}

void CyclotronWindowTest::detunedCrossingsSlowTheParticle()
{
    Window w;
    QVERIFY(w.open());
    QVERIFY(w.window->choosePreset(QStringLiteral("detuned")));
    // On until the first crossing that slows the particle is on the strip.
    const QList<CyclotronModel::Crossing>& crossings = w.model->crossings();
    const auto slowing = std::find_if(crossings.begin(), crossings.end(),
                                      [](const CyclotronModel::Crossing& c) { return c.gain < 0; });
    QVERIFY(slowing != crossings.end());
    while (w.model->time() < slowing->time && !w.model->finished())
        w.window->timer().tick();
    const QImage shot = w.image();
    const QPointF at =
        w.scene->stripPoint(w.layout(), slowing->time, w.model->gapVoltage(slowing->time));
    // Hollow: the accent's ring around a centre of another colour.
    const qreal ring = 1.6 * w.style().line;
    QVERIFY(colourNear(shot, at - QPointF(ring, 0), w.style().accent, 1));
    QVERIFY(colourNear(shot, at + QPointF(ring, 0), w.style().accent, 1));
    QVERIFY(!colourNear(shot, at, w.style().accent, 0));
    // Past a quarter of a period's slip it is slowed: it never reaches the exit.
    QVERIFY(w.runToEnd());
    QVERIFY(!w.model->exits());
}

void CyclotronWindowTest::resizeDrawsTheWholeSpiralAgain()
{
    Window w;
    QVERIFY(w.open());
    QVERIFY(w.window->choosePreset(QStringLiteral("alpha")));
    while (w.step() < qsizetype{6} * CyclotronModel::kStepsPerHalfTurn)
        w.window->timer().tick();
    const QPointF before = w.pixelOf(40);
    w.window->resize(1800, 1100);
    QTRY_COMPARE(w.window->size(), QSize(1800, 1100));
    QVERIFY(w.pixelOf(40) != before);
    const QImage shot = w.image();
    for (qsizetype k = 0; k < w.step(); k += 5) {
        if (!w.coveredNow(k))
            QVERIFY2(colourNear(shot, w.pixelOf(k), w.style().particle(0)),
                     qPrintable(QString::number(k)));
    }
}

void CyclotronWindowTest::ticksRepaintNoMoreThanTheyChange_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("unfocused") << false;
    // The focus's dashed frame, drawn only where a repaint reaches it.
    QTest::newRow("focused") << true;
}

void CyclotronWindowTest::ticksRepaintNoMoreThanTheyChange()
{
    // Each tick repaints only what it changes: what the screen shows after many of
    // them, each painted as it came, is the drawing painted whole.
    QFETCH(bool, focused);
    Window w;
    QVERIFY(w.open());
    QVERIFY(w.window->choosePreset(QStringLiteral("alpha")));
    QWidget* drawing = w.window->drawing();
    if (focused) {
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        drawing->setFocus();
        QVERIFY(drawing->hasFocus());
    }
    for (int k = 0; k < 60 && !w.model->finished(); ++k) {
        w.window->timer().tick();
        QCoreApplication::processEvents();
    }
    // The focus's frame, in pieces along the edge.
    if (focused)
        testkit::repaintAcrossTheEdges(drawing);
    QCoreApplication::processEvents();
    QCOMPARE(testkit::differingPixels(testkit::shownOnScreen(drawing), w.image()), 0);
}

QTEST_MAIN(CyclotronWindowTest)
#include "tst_cyclotron_model.moc"
