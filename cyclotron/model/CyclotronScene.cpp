#include "CyclotronScene.h"

#include "CyclotronModel.h"

#include <platform/model/quantityformat.h>
#include <platform/system/language.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace cyclotron {
namespace {

// The strip shows at least this many of the generator's periods, and as many as the
// run goes through in this many ticks, two seconds at the normal pace, so that one
// sweep stays long enough to be read.
constexpr double kStripPeriods = 3;
constexpr double kSweepTicks = 2 * platform::kFramesPerSecond;
// A whole run lasts at most about this many ticks of the window's clock (two
// minutes at the normal pace, one at the fast one), and every tick shows at least
// this many steps, an eighth of a turn: as close to a pace the eye can follow as a
// run of hundreds of turns allows in a lesson.
constexpr int kMostTicksPerRun = 120 * platform::kFramesPerSecond;
constexpr int kFewestStepsPerTick = 4;
// The particle's last steps, drawn over the spiral: a quarter of a half-turn.
constexpr qsizetype kTail = CyclotronModel::kStepsPerHalfTurn / 4;

QLocale userLocale()
{
    return QLocale(platform::installedLanguage());
}

// The strip's plot: its labels on the left, the time under it.
QRectF plotOf(const CyclotronScene::Layout& place)
{
    const qreal h = place.lineHeight;
    return place.strip.adjusted(4.5 * h, h / 2, -h / 2, -h);
}

qsizetype currentStep(const CyclotronModel& model)
{
    return model.rowCount() - 1;
}

} // namespace

CyclotronScene::CyclotronScene(const CyclotronModel& model)
    : m_model(model)
{
}

CyclotronScene::Layout CyclotronScene::layout(const QRectF& area,
                                              const platform::SceneStyle& style) const
{
    Layout layout;
    layout.lineHeight = QFontMetricsF(style.font).height();
    const qreal h = layout.lineHeight;
    // The dees above, as large as a square allows; the strip below them.
    const qreal stripHeight = std::max(6 * h, area.height() * 0.24);
    const qreal side =
        std::max(10.0, std::min(area.width() - 2 * h, area.height() - stripHeight - 2 * h));
    layout.dees = QRectF(area.center().x() - side / 2, area.top() + h, side, side);
    layout.strip = QRectF(area.left() + 2 * h, layout.dees.bottom() + h, area.width() - 4 * h,
                          area.bottom() - layout.dees.bottom() - 2 * h);
    const double radius = m_model.number(QStringLiteral("R"));
    // The dees fill the square but for a margin for their outline and the exit.
    const qreal scale = (side / 2 - 0.8 * h) / radius;
    layout.metres = QTransform::fromTranslate(layout.dees.center().x(), layout.dees.center().y());
    layout.metres.scale(scale, -scale);
    return layout;
}

QList<platform::ScenePanel> CyclotronScene::panels(const QRectF& area) const
{
    const Layout place = layout(area, platform::SceneStyle::forArea(area, false));
    return {{place.dees, place.metres}};
}

int CyclotronScene::stepsPerTick() const
{
    const qsizetype steps = m_model.crossings().size() * CyclotronModel::kStepsPerHalfTurn;
    const auto perTick = static_cast<int>((steps + kMostTicksPerRun - 1) / kMostTicksPerRun);
    return std::clamp(perTick, kFewestStepsPerTick, CyclotronModel::kStepsPerHalfTurn);
}

void CyclotronScene::paintBackground(QPainter& painter, const QRectF& area,
                                     const platform::SceneStyle& style) const
{
    const Layout place = layout(area, style);
    const qreal h = place.lineHeight;
    const double radius = m_model.number(QStringLiteral("R"));
    const qreal r = radius * place.metres.m11();
    const QPointF centre = place.dees.center();
    // The gap, drawn a little wider than the model's, which takes it as of no width.
    const qreal gap = std::max(2 * style.line, r * 0.03);
    painter.save();
    QColor inside = style.faint;
    inside.setAlpha(40);
    painter.setBrush(inside);
    painter.setPen(QPen(style.ink, style.line, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // Each dee is its half of the disc of radius R, less the gap: their rims are
    // where the particle leaves.
    QPainterPath disc;
    disc.addEllipse(centre, r, r);
    QPainterPath right;
    right.addRect(QRectF(centre.x() + gap / 2, centre.y() - r - 1, r + 1, 2 * r + 2));
    QPainterPath left;
    left.addRect(QRectF(centre.x() - gap / 2 - r - 1, centre.y() - r - 1, r + 1, 2 * r + 2));
    painter.drawPath(disc.intersected(right));
    painter.drawPath(disc.intersected(left));
    // B out of the page, over the dees.
    painter.setPen(QPen(style.faint, std::max(1.0, style.line / 2)));
    painter.setBrush(Qt::NoBrush);
    const qreal symbol = std::max(4.0, h / 4);
    for (const QPointF at : {QPointF(-0.55, 0.55), QPointF(0.55, 0.55), QPointF(-0.55, -0.55),
                             QPointF(0.55, -0.55), QPointF(-0.75, 0), QPointF(0.75, 0)}) {
        const QPointF p = place.metres.map(at * radius);
        painter.drawEllipse(p, symbol, symbol);
        painter.save();
        painter.setBrush(style.faint);
        painter.drawEllipse(p, symbol / 4, symbol / 4);
        painter.restore();
    }
    const QLocale locale = userLocale();
    painter.setPen(style.ink);
    painter.drawText(QRectF(place.dees.left(), place.dees.bottom() - 1.2 * h,
                            place.dees.width() / 2, h),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("B = %1  ⊙")
                         .arg(platform::formatQuantity(m_model.number(QStringLiteral("B")),
                                                       QStringLiteral("T"), 3, locale)));
    painter.drawText(QRectF(place.dees.right() - place.dees.width() / 2,
                            place.dees.bottom() - 1.2 * h, place.dees.width() / 2, h),
                     Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("R = %1").arg(
                         platform::formatQuantity(radius, QStringLiteral("m"), 3, locale)));
    painter.restore();
}

void CyclotronScene::paintTrace(QPainter& painter, const QRectF& area,
                                const platform::SceneStyle& style, int fromStep) const
{
    const Layout place = layout(area, style);
    paintStrip(painter, place, style, fromStep);
    const qsizetype now = currentStep(m_model);
    if (now <= fromStep)
        return;
    // Thin enough that the last turns, a fraction of a millimetre apart, still show
    // as a spiral rather than a disc.
    const qreal width = std::max(1.0, style.line / 2.5);
    QPolygonF path;
    for (qsizetype k = fromStep; k <= now; ++k) {
        const CyclotronModel::State s = m_model.state(k);
        path << place.metres.map(QPointF(s.x, s.y));
    }
    painter.save();
    painter.setPen(QPen(style.particle(0), width, Qt::SolidLine, Qt::SquareCap));
    platform::drawSegments(painter, path);
    painter.restore();
}

void CyclotronScene::paintNow(QPainter& painter, const QRectF& area,
                              const platform::SceneStyle& style) const
{
    const Layout place = layout(area, style);
    const qsizetype now = currentStep(m_model);
    const CyclotronModel::State s = m_model.state(now);
    const QPointF at = place.metres.map(QPointF(s.x, s.y));
    painter.save();
    // The particle's last steps, over the spiral: its last turns lie too close
    // together for the eye to follow one.
    QPolygonF current;
    const qsizetype first = std::max<qsizetype>(0, now - kTail);
    for (qsizetype k = first; k <= now; ++k) {
        const CyclotronModel::State on = m_model.state(k);
        current << place.metres.map(QPointF(on.x, on.y));
    }
    painter.setPen(QPen(style.ink, std::max(1.5, style.line / 1.5), Qt::SolidLine, Qt::SquareCap));
    platform::drawSegments(painter, current);
    if (m_model.finished() && m_model.exits()) {
        // Out by the exit: on along its last direction.
        const double speed = std::hypot(s.vx, s.vy);
        if (speed > 0) {
            const QPointF direction(s.vx / speed, -s.vy / speed);
            painter.setPen(QPen(style.particle(0), style.line, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(at, at + direction * place.lineHeight * 2.5);
        }
    }
    platform::drawDisc(painter, at, 2 * style.line, style.particle(0), style.background,
                       std::max(1.0, style.line / 2));
    // Where the run stands on the strip: a mark above the curve and one under it.
    if (place.strip.height() >= 2 * place.lineHeight) {
        const QRectF plot = plotOf(place);
        const qreal x = stripPoint(place, m_model.time(), 0).x();
        const qreal size = place.lineHeight / 3;
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.particle(0));
        painter.drawPolygon(QPolygonF{QPointF(x, plot.top()), QPointF(x - size, plot.top() - size),
                                      QPointF(x + size, plot.top() - size)});
        painter.drawPolygon(QPolygonF{QPointF(x, plot.bottom()),
                                      QPointF(x - size, plot.bottom() + size),
                                      QPointF(x + size, plot.bottom() + size)});
    }
    painter.restore();
}

QPointF CyclotronScene::stripPoint(const Layout& place, double t, double u) const
{
    const QRectF plot = plotOf(place);
    const auto [start, end] = stripWindow(m_model.time());
    const double voltage = m_model.number(QStringLiteral("U"));
    return {plot.left() + (t - start) / (end - start) * plot.width(),
            plot.center().y() - u / voltage * plot.height() / 2};
}

std::pair<double, double> CyclotronScene::stripWindow(double t) const
{
    const double period = 1.0 / m_model.generatorFrequency();
    const double periods = std::max(kStripPeriods,
                                    std::round(kSweepTicks * stepsPerTick()
                                               / (2.0 * CyclotronModel::kStepsPerHalfTurn)));
    const double span = periods * period;
    const double start = std::floor(t / span) * span;
    return {start, start + span};
}

double CyclotronScene::stepTime(qsizetype index) const
{
    return index < m_model.rowCount() ? m_model.row(index).at(0) : m_model.time();
}

QList<QRectF> CyclotronScene::changedArea(const QRectF& area, const platform::SceneStyle& style,
                                          int fromStep) const
{
    const Layout place = layout(area, style);
    const qsizetype now = currentStep(m_model);
    // The spiral from where it stood, and the particle's tail and disc.
    QPolygonF points;
    const qsizetype first = std::max<qsizetype>(0, std::min<qsizetype>(fromStep, now) - kTail);
    for (qsizetype k = first; k <= now; ++k) {
        const CyclotronModel::State s = m_model.state(k);
        points << place.metres.map(QPointF(s.x, s.y));
    }
    const qreal margin = 3 * style.line;
    QList<QRectF> changed = platform::boxesAlong(points, margin);
    // The way out, past the last step.
    if (m_model.finished() && m_model.exits() && !points.isEmpty()) {
        const qreal out = margin + 2.5 * place.lineHeight;
        changed.append(QRectF(points.last(), QSizeF()).adjusted(-out, -out, out, out));
    }
    // The strip: the sweep from where the run stood to where it stands, or all of it
    // once the sweep starts again.
    const double from = stepTime(std::min<qsizetype>(fromStep, now));
    const double to = m_model.time();
    if (stripWindow(from).first != stripWindow(to).first) {
        changed.append(place.strip);
        return changed;
    }
    const qreal left = stripPoint(place, from, 0).x();
    const qreal right = stripPoint(place, to, 0).x();
    // The crossings' dots and the marks of where the run stands, at both ends.
    const qreal dot = std::max(2.5 * style.line, place.lineHeight / 2.5);
    changed.append(
        QRectF(left - dot, place.strip.top(), right - left + 2 * dot, place.strip.height()));
    return changed;
}

void CyclotronScene::paintStrip(QPainter& painter, const Layout& place,
                                const platform::SceneStyle& style, int fromStep) const
{
    const QRectF strip = place.strip;
    if (strip.height() < 2 * place.lineHeight || strip.width() < 4 * place.lineHeight)
        return;
    const double now = m_model.time();
    const double start = stripWindow(now).first;
    const auto toPixels = [&](double t, double u) { return stripPoint(place, t, u); };
    double from = stepTime(std::min<qsizetype>(fromStep, currentStep(m_model)));
    // A new sweep, or the drawing made whole: the strip afresh.
    const bool fresh = fromStep == 0 || from < start;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (fresh) {
        from = start;
        paintBlankStrip(painter, place, style);
    }
    // The voltage the run has gone through since, and the crossings there: those that
    // accelerated the particle filled in the accent colour, those that slowed it
    // hollow.
    if (now > from) {
        painter.setPen(QPen(style.ink, style.line * 0.75, Qt::SolidLine, Qt::SquareCap));
        platform::drawSegments(painter, voltageCurve(place, from, now));
    }
    const qreal dot = 1.6 * style.line;
    painter.setPen(QPen(style.accent, std::max(1.0, style.line / 2)));
    for (const CyclotronModel::Crossing& crossing : m_model.crossings()) {
        if (crossing.time > now)
            break;
        if (crossing.time < from || (!fresh && crossing.time == from))
            continue;
        const QPointF at = toPixels(crossing.time, m_model.gapVoltage(crossing.time));
        if (crossing.gain >= 0) {
            platform::drawDisc(painter, at, dot, style.accent, style.accent,
                               std::max(1.0, style.line / 2));
        } else {
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, dot, dot);
        }
    }
    painter.restore();
}

void CyclotronScene::paintBlankStrip(QPainter& painter, const Layout& place,
                                     const platform::SceneStyle& style) const
{
    // Every sweep starts on the same picture: it spans a whole number of the
    // generator's periods from a multiple of them, so that u(t) over it is the same
    // curve. Drawn once for a size, a style and the run's values, in whole pixels of
    // the device round the strip, and copied at each sweep's start after that.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1;
    const QRect pixels = QRectF(place.strip.topLeft() * ratio, place.strip.size() * ratio)
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1);
    const QPointF origin = QPointF(pixels.topLeft()) / ratio;
    const auto [start, end] = stripWindow(m_model.time());
    const BlankStripKey key{platform::installedLanguage(),
                            place.strip,
                            style.light,
                            style.line,
                            style.font.pixelSize(),
                            ratio,
                            m_model.number(QStringLiteral("U")),
                            std::lround((end - start) * m_model.generatorFrequency())};
    if (m_blankStrip.isNull() || !(key == m_blankStripKey)) {
        m_blankStripKey = key;
        m_blankStrip = QImage(pixels.size(), QImage::Format_RGB32);
        m_blankStrip.setDevicePixelRatio(ratio);
        m_blankStrip.fill(style.background);
        QPainter blank(&m_blankStrip);
        blank.setRenderHints(painter.renderHints());
        blank.setFont(painter.font());
        blank.translate(-origin);
        drawBlankStrip(blank, place, style, start, end);
    }
    painter.drawImage(origin, m_blankStrip);
}

void CyclotronScene::drawBlankStrip(QPainter& painter, const Layout& place,
                                    const platform::SceneStyle& style, double start,
                                    double end) const
{
    // The axes, ±U and the generator's voltage over the sweep, faint until the run
    // gets there.
    const QRectF strip = place.strip;
    const QRectF plot = plotOf(place);
    const qreal h = place.lineHeight;
    const double voltage = m_model.number(QStringLiteral("U"));
    painter.fillRect(strip, style.background);
    painter.setPen(QPen(style.faint, std::max(1.0, style.line / 2)));
    painter.drawLine(QPointF(plot.left(), plot.center().y()),
                     QPointF(plot.right(), plot.center().y()));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    painter.setPen(style.ink);
    const QString top = platform::formatQuantity(voltage, QStringLiteral("V"), 3, userLocale());
    painter.drawText(QRectF(strip.left(), plot.top() - h / 2, 4.2 * h, h),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("+") + top);
    painter.drawText(QRectF(strip.left(), plot.bottom() - h / 2, 4.2 * h, h),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("−") + top);
    painter.drawText(QRectF(strip.left(), plot.center().y() - h / 2, 4.2 * h, h),
                     Qt::AlignRight | Qt::AlignVCenter, tr("u(t)"));
    painter.setPen(QPen(style.faint, std::max(1.0, style.line / 2)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(voltageCurve(place, start, end));
}

QPolygonF CyclotronScene::voltageCurve(const Layout& place, double from, double to) const
{
    // Fine enough for a smooth sine at any width: a point every three pixels.
    const auto [start, end] = stripWindow(m_model.time());
    const qreal width = plotOf(place).width() * (to - from) / (end - start);
    const int samples = std::max(2, static_cast<int>(std::ceil(width / 3)));
    QPolygonF curve;
    curve.reserve(samples + 1);
    for (int n = 0; n <= samples; ++n) {
        const double t = from + (to - from) * n / samples;
        curve << stripPoint(place, t, m_model.gapVoltage(t));
    }
    return curve;
}

} // namespace cyclotron
