#include "TransferScene.h"

#include "TransferModel.h"

#include <physics/constants.h>
#include <platform/system/language.h>

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbites {

namespace kepler = physics::kepler;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double GM = physics::earth::GM;
constexpr double R = physics::earth::equatorialRadius;
// The ticks a whole run is shown in: about 36 s at the normal pace.
constexpr double kTicksPerRun = 36 * platform::kFramesPerSecond;
// The speed whose arrow is a quarter of the picture's half-width.
constexpr double kArrowSpeed = 10e3;

QLocale locale()
{
    return QLocale(platform::installedLanguage());
}

QString kilometres(double metres)
{
    return TransferScene::tr("%1 km").arg(locale().toString(metres / 1e3, 'f', 0));
}

QString kilometresPerSecond(double speed)
{
    return TransferScene::tr("%1 km/s").arg(locale().toString(speed / 1e3, 'f', 2));
}

QPointF toPoint(kepler::Vec2 v)
{
    return {v.x, v.y};
}

// An arrow from `from` to `to`, its head sized for the style's lines.
void arrow(QPainter& painter, QPointF from, QPointF to, const platform::SceneStyle& style)
{
    painter.drawLine(from, to);
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    if (length < 1)
        return;
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    const qreal head = std::min(length / 2, style.line * 4);
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to - unit * head + across * head / 2);
    tip.lineTo(to - unit * head - across * head / 2);
    tip.closeSubpath();
    painter.save();
    painter.setBrush(painter.pen().color());
    painter.drawPath(tip);
    painter.restore();
}

// The orbit's curve in the plane, in metres: a whole ellipse, or the part of an open
// orbit nearer than `reach`.
QPainterPath conic(const kepler::Orbit& orbit, double reach)
{
    QPainterPath path;
    double limit = pi;
    if (!orbit.closed()) {
        const double far = kepler::trueAnomalyAtRadius(orbit, reach);
        limit = std::isnan(far) ? std::acos(-1 / orbit.e) * 0.999 : far;
    }
    constexpr int kPoints = 720;
    for (int k = 0; k <= kPoints; ++k) {
        const double nu = -limit + 2 * limit * k / kPoints;
        const double r = orbit.p / (1 + orbit.e * std::cos(nu));
        const double theta = orbit.periapsisAngle + orbit.sense * nu;
        const QPointF point(r * std::cos(theta), r * std::sin(theta));
        if (k == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

} // namespace

TransferScene::TransferScene(TransferModel& model)
    : m_model(model)
{
    m_model.setBurnsOnRequest(true);
}

QList<platform::Scene::Action> TransferScene::actions() const
{
    Action burn;
    burn.id = QStringLiteral("burn");
    burn.key = Qt::Key_A;
    const int next = m_model.nextBurn();
    const bool armed = m_model.burnArmed();
    if (next == 1)
        burn.text = armed ? tr("Allumage Δv₁ en cours") : tr("Allumer Δv₁ (A)");
    else if (next == 2)
        burn.text = armed ? tr("Δv₂ prévu à l'apogée") : tr("Allumer Δv₂ à l'apogée (A)");
    else
        burn.text = tr("Allumages faits");
    burn.tip = tr("Le moteur donne Δv₁ sur l'orbite de parking, puis Δv₂ au passage suivant "
                  "à l'apogée");
    burn.enabled = next != 0 && !armed && m_model.burnsOnRequest();

    Action automatic;
    automatic.id = QStringLiteral("automatic");
    automatic.text = tr("Allumages automatiques");
    automatic.tip = tr("Δv₁ après un tour de l'orbite de parking, Δv₂ à l'apogée suivante, "
                       "sans rien demander ; la course reprend du début");
    automatic.checkable = true;
    automatic.checked = !m_model.burnsOnRequest();

    Action speeds;
    speeds.id = QStringLiteral("speeds");
    speeds.key = Qt::Key_V;
    speeds.text = tr("Vitesses aux apsides (V)");
    speeds.tip = tr("La vitesse au périgée et à l'apogée de l'orbite, en flèches à l'échelle");
    speeds.checkable = true;
    speeds.checked = m_speeds;
    return {burn, automatic, speeds};
}

bool TransferScene::trigger(const QString& id)
{
    if (id == QLatin1String("burn"))
        m_model.requestBurn();
    if (id == QLatin1String("speeds"))
        m_speeds = !m_speeds;
    if (id != QLatin1String("automatic"))
        return false;
    // Another way of firing: the run from its start.
    m_model.setBurnsOnRequest(!m_model.burnsOnRequest());
    return true;
}

double TransferScene::extent() const
{
    // Where the first burn would take the satellite, by vis-viva: the picture holds
    // that orbit whole, and the target's circle when the transfer reaches it.
    const double r1 = m_model.parkingRadius();
    const double v1 = kepler::circularSpeed(GM, r1) + m_model.number(QStringLiteral("dv1"));
    const double axis = 1 / (2 / r1 - v1 * v1 / GM);
    const double target = m_model.targetRadius();
    double reach = std::max(r1, target);
    if (axis > 0 && 2 * axis - r1 < TransferModel::kFarAway) {
        const double apoapsis = 2 * axis - r1;
        reach = std::max(r1, apoapsis);
        if (apoapsis > 0.5 * target)
            reach = std::max(reach, target);
    }
    return 1.12 * reach;
}

QTransform TransferScene::metresToPixels(const QRectF& area) const
{
    const double scale = std::min(area.width(), area.height()) / 2 / extent();
    const QPointF centre = area.center();
    return {scale, 0, 0, -scale, centre.x(), centre.y()};
}

QList<platform::ScenePanel> TransferScene::panels(const QRectF& area) const
{
    return {{area, metresToPixels(area)}};
}

int TransferScene::stepsPerTick() const
{
    // A turn of the parking orbit, the transfer and a turn of the final orbit.
    const double parking = kepler::period(GM, m_model.parkingRadius());
    double run = parking + kepler::period(GM, m_model.targetRadius());
    for (const physics::Readout& readout : m_model.readouts()) {
        if (readout.name == QLatin1String("transfer_time") && std::isfinite(readout.value))
            run += readout.value;
    }
    return std::max(1, static_cast<int>(std::lround(run / m_model.timeStep() / kTicksPerRun)));
}

void TransferScene::paintBackground(QPainter& painter, const QRectF& area,
                                    const platform::SceneStyle& style) const
{
    const QTransform toPixels = metresToPixels(area);
    const double scale = toPixels.m11();
    const QPointF centre = area.center();
    // The orbit aimed at, dashed, named inside it at its lower right, clear of the
    // clock's line and the scale bar at the top.
    const double target = m_model.targetRadius();
    if (target < extent()) {
        painter.save();
        painter.setPen(QPen(style.faint, style.line / 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, target * scale, target * scale);
        painter.setPen(style.faint);
        const QFontMetricsF metrics(style.font);
        const QString label = tr("orbite visée, %1").arg(kilometres(target - R));
        const QPointF corner = centre + QPointF(1, 1) * (target * scale * std::sqrt(0.5));
        const qreal width = metrics.horizontalAdvance(label) + 2;
        painter.drawText(QRectF(corner - QPointF(width + metrics.height() / 2, metrics.height()),
                                QSizeF(width, metrics.height())),
                         Qt::AlignRight | Qt::AlignBottom, label);
        painter.restore();
    }
}

void TransferScene::paintTrace(QPainter& painter, const QRectF& area,
                               const platform::SceneStyle& style, int fromStep) const
{
    const QTransform toPixels = metresToPixels(area);
    const qsizetype count = m_model.rowCount();
    // The path flown, one polyline per orbit: a segment joins each row to the one
    // before, in the colour of the orbit its row is on.
    qsizetype k = std::max<qsizetype>(1, fromStep + 1);
    if (k >= count)
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Each orbit the satellite has come onto since, whole and faint, under its path:
    // the orbit a burn gives is seen at once.
    const int first = fromStep <= 0 ? 1 : static_cast<int>(m_model.row(fromStep).at(10)) + 1;
    const int last = static_cast<int>(m_model.row(count - 1).at(10));
    painter.setPen(QPen(style.faint, std::max(1.0, style.line / 2), Qt::DotLine));
    for (int orbit = first; orbit <= last; ++orbit)
        painter.drawPath(toPixels.map(conic(m_model.legs().at(orbit - 1).orbit, 3 * extent())));
    while (k < count) {
        const QList<double> first = m_model.row(k - 1);
        const int orbit = static_cast<int>(m_model.row(k).at(10));
        QPainterPath path(toPixels.map(QPointF(first.at(1), first.at(2))));
        for (; k < count; ++k) {
            const QList<double> row = m_model.row(k);
            if (static_cast<int>(row.at(10)) != orbit)
                break;
            path.lineTo(toPixels.map(QPointF(row.at(1), row.at(2))));
        }
        painter.setPen(QPen(style.particle(orbit - 1), style.line, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPath(path);
        if (k < count) {
            // The step across a burn: from the last point on the old orbit, in the new
            // orbit's colour.
            const QList<double> before = m_model.row(k - 1);
            const QList<double> after = m_model.row(k);
            painter.setPen(QPen(style.particle(static_cast<int>(after.at(10)) - 1), style.line,
                                Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(toPixels.map(QPointF(before.at(1), before.at(2))),
                             toPixels.map(QPointF(after.at(1), after.at(2))));
            ++k;
        }
    }
    painter.restore();
}

void TransferScene::paintNow(QPainter& painter, const QRectF& area,
                             const platform::SceneStyle& style) const
{
    const QTransform toPixels = metresToPixels(area);
    const double scale = toPixels.m11();
    const QPointF centre = area.center();
    const QFontMetricsF metrics(style.font);
    painter.save();

    const kepler::Orbit& orbit = m_model.legs().last().orbit;

    // The Earth to scale, its meridian of longitude 0 where the turning has taken it.
    const qreal earth = R * scale;
    const QColor sea = style.light ? QColor(0x9c, 0xc3, 0xe6) : QColor(0x1f, 0x4e, 0x8c);
    painter.setPen(QPen(style.ink, std::max(1.0, style.line / 2)));
    painter.setBrush(sea);
    painter.drawEllipse(centre, earth, earth);
    const double turned = TransferModel::earthAngle(m_model.time());
    const QPointF meridian(std::cos(turned), -std::sin(turned));
    painter.setPen(QPen(style.accent, style.line, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + meridian * earth);
    painter.setBrush(style.accent);
    painter.drawEllipse(centre + meridian * earth, style.line * 1.5, style.line * 1.5);

    // The burns fired, where they fired.
    for (const TransferModel::Burn& burn : m_model.burns()) {
        const QPointF at = toPixels.map(toPoint(burn.position));
        painter.setPen(QPen(style.accent, style.line / 2));
        painter.setBrush(Qt::NoBrush);
        const qreal mark = style.line * 3;
        painter.drawEllipse(at, mark, mark);
        const QString label = burn.which == 1 ? tr("Δv₁ = %1").arg(kilometresPerSecond(burn.dv))
                                              : tr("Δv₂ = %1").arg(kilometresPerSecond(burn.dv));
        const QPointF outward =
            (at - centre) / std::max(1.0, std::hypot(at.x() - centre.x(), at.y() - centre.y()));
        // Beside the mark, away from the Earth, or towards it where the picture ends.
        QRectF box = metrics.boundingRect(label);
        const qreal apart = mark + box.width() / 2 + metrics.height() / 2;
        box.moveCenter(at + outward * apart);
        if (!area.contains(box))
            box.moveCenter(at - outward * apart);
        painter.setPen(style.accent);
        painter.drawText(box, Qt::AlignCenter, label);
    }

    // The speeds at the apsides, arrows to one scale.
    if (m_speeds) {
        const double perSpeed = std::min(area.width(), area.height()) / 8 / kArrowSpeed;
        QList<double> apsides = {0};
        if (orbit.closed())
            apsides << pi;
        for (const double nu : apsides) {
            const kepler::State s =
                kepler::stateAt(orbit, orbit.periapsisTime + kepler::timeFromPeriapsis(orbit, nu));
            const double speed = kepler::norm(s.v);
            const QPointF from = toPixels.map(toPoint(s.r));
            const QPointF along = QPointF(s.v.x, -s.v.y) / speed;
            const QPointF to = from + along * speed * perSpeed;
            painter.setPen(QPen(style.ink, style.line, Qt::SolidLine, Qt::RoundCap));
            arrow(painter, from, to, style);
            const QString label = kilometresPerSecond(speed);
            QRectF box = metrics.boundingRect(label);
            box.moveCenter(to + along * (box.width() / 2 + metrics.height() / 3));
            painter.drawText(box, Qt::AlignCenter, label);
        }
    }

    // The satellite; beyond the picture's edge, an arrow there says where it went.
    const kepler::State now = m_model.state();
    const QPointF at = toPixels.map(toPoint(now.r));
    const QRectF inside =
        area.adjusted(style.line * 4, style.line * 4, -style.line * 4, -style.line * 4);
    const QColor colour = style.particle(static_cast<int>(m_model.legs().size()) - 1);
    if (inside.contains(at)) {
        painter.setPen(QPen(style.ink, std::max(1.0, style.line / 2)));
        painter.setBrush(colour);
        painter.drawEllipse(at, style.line * 2.5, style.line * 2.5);
    } else {
        const QPointF away = at - centre;
        const qreal reach = std::min(inside.width() / 2 / std::max(1e-9, std::abs(away.x())),
                                     inside.height() / 2 / std::max(1e-9, std::abs(away.y())));
        const QPointF edge = centre + away * reach;
        const QPointF unit = away / std::hypot(away.x(), away.y());
        painter.setPen(QPen(colour, style.line, Qt::SolidLine, Qt::RoundCap));
        arrow(painter, edge - unit * metrics.height() * 2, edge, style);
        const QString label = kilometres(kepler::norm(now.r));
        QRectF box = metrics.boundingRect(label);
        box.moveCenter(edge - unit * (metrics.height() * 2.5 + box.width() / 2));
        painter.setPen(colour);
        painter.drawText(box, Qt::AlignCenter, label);
    }
    painter.restore();
}

} // namespace orbites
