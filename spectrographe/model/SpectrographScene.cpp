#include "SpectrographScene.h"

#include "SpectrographModel.h"

#include <platform/model/quantityformat.h>
#include <platform/system/language.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace spectrographe {
namespace {

// The field region, in radii of the largest half-circle: room on the left of the
// slit for the source's labels, and beyond the farthest impact.
constexpr double kLeft = 0.7;
constexpr double kRight = 2.25;
constexpr double kTop = 1.15;
// A whole run lasts about this many ticks of the window's clock, four seconds.
constexpr int kTicksPerRun = 4 * platform::kFramesPerSecond;
// Points drawn per half-circle.
constexpr int kPointsPerHalfTurn = 180;
// The plate's graduation, under it, in lines of text.
constexpr double kGraduation = 1.6;

QLocale userLocale()
{
    return QLocale(platform::installedLanguage());
}

// The trajectory's colour: its ion's.
QColor colourOf(const SpectrographModel::Trajectory& path, const platform::SceneStyle& style)
{
    return style.particle(path.ion);
}

void drawFieldSymbol(QPainter& painter, QPointF at, qreal radius, bool outOfPage)
{
    painter.drawEllipse(at, radius, radius);
    if (outOfPage) {
        painter.save();
        painter.setBrush(painter.pen().color());
        painter.drawEllipse(at, radius / 4, radius / 4);
        painter.restore();
    } else {
        const qreal d = radius * 0.7;
        painter.drawLine(at + QPointF(-d, -d), at + QPointF(d, d));
        painter.drawLine(at + QPointF(-d, d), at + QPointF(d, -d));
    }
}

} // namespace

SpectrographScene::SpectrographScene(const SpectrographModel& model)
    : m_model(model)
{
}

double SpectrographScene::apparatusDepth() const
{
    // Under the graduation: a row per ion's impact, the filter, the accelerating
    // plates and the source, in lines of text.
    const bool filter = m_model.value(QStringLiteral("filter")) == QLatin1String("on");
    return 0.4 + 1.1 * static_cast<double>(m_model.ions().size()) + (filter ? 3.2 : 0.6) + 2.4 + 1;
}

SpectrographScene::Layout SpectrographScene::layout(const QRectF& area,
                                                    const platform::SceneStyle& style) const
{
    Layout layout;
    for (const SpectrographModel::Trajectory& path : m_model.trajectories())
        layout.largest = std::max(layout.largest, path.radius);
    if (!(layout.largest > 0))
        layout.largest = 0.1;
    const QFontMetricsF metrics(style.font);
    layout.lineHeight = metrics.height();
    // Above the field region, the window's clock; below the plate, its graduation,
    // the impacts' names and the source with what accelerates and filters the ions.
    const qreal top = area.top() + 2.2 * layout.lineHeight;
    const qreal below =
        std::max(area.height() * 0.3, (apparatusDepth() + kGraduation + 1) * layout.lineHeight);
    const qreal side = layout.lineHeight;
    const qreal room = std::max(10.0, area.height() - (top - area.top()) - below);
    const double widthInRadii = kLeft + kRight;
    const qreal scale = std::min((area.width() - 2 * side) / (widthInRadii * layout.largest),
                                 room / (kTop * layout.largest));
    const qreal width = widthInRadii * layout.largest * scale;
    const qreal height = kTop * layout.largest * scale;
    layout.field = QRectF(area.center().x() - width / 2, top, width, height);
    const QPointF slit(layout.field.left() + kLeft * layout.largest * scale, layout.field.bottom());
    layout.metres = QTransform::fromTranslate(slit.x(), slit.y());
    layout.metres.scale(scale, -scale);
    layout.panel = layout.field.adjusted(0, 0, 0, kGraduation * layout.lineHeight);
    return layout;
}

QList<platform::ScenePanel> SpectrographScene::panels(const QRectF& area) const
{
    const Layout place = layout(area, platform::SceneStyle::forArea(area, false));
    return {{place.panel, place.metres}};
}

QList<QRectF> SpectrographScene::changedArea(const QRectF& area, const platform::SceneStyle& style,
                                             int fromStep) const
{
    // The run's start draws the ions' way from the source too.
    if (fromStep <= 0)
        return {area};
    const Layout place = layout(area, style);
    const double from = std::min(fromStep * m_model.timeStep(), m_model.time());
    const double to = m_model.time();
    const QList<SpectrographModel::Trajectory>& paths = m_model.trajectories();
    const qreal margin = 3 * style.line;
    QList<QRectF> changed;
    bool landed = false;
    for (qsizetype k = 0; k < paths.size(); ++k) {
        // The arc each ion has gone along since, from where its disc stood.
        const double end = std::min(to, paths.at(k).landing);
        const double start = std::min(from, end);
        constexpr int kSamples = 8;
        QPolygonF points;
        for (int n = 0; n <= kSamples; ++n) {
            const SpectrographModel::State s =
                m_model.state(k, start + (end - start) * n / kSamples);
            points << place.metres.map(QPointF(s.x, s.y));
        }
        changed.append(points.boundingRect().adjusted(-margin, -margin, margin, margin));
        landed = landed || (from < paths.at(k).landing && paths.at(k).landing <= to);
    }
    if (landed) {
        // The impacts' marks and names, under the plate.
        const qreal plate = place.metres.map(QPointF(0, 0)).y();
        const double rows = kGraduation + 0.4 + 1.1 * static_cast<double>(m_model.ions().size());
        changed.append(QRectF(area.left(), plate - margin, area.width(),
                              rows * place.lineHeight + 2 * margin));
    }
    return changed;
}

int SpectrographScene::stepsPerTick() const
{
    double longest = 0;
    for (const SpectrographModel::Trajectory& path : m_model.trajectories())
        longest = std::max(longest, path.landing);
    if (!(m_model.timeStep() > 0))
        return 1;
    const double steps = longest / m_model.timeStep();
    return std::max(1, static_cast<int>(std::lround(steps / kTicksPerRun)));
}

void SpectrographScene::paintBackground(QPainter& painter, const QRectF& area,
                                        const platform::SceneStyle& style) const
{
    const Layout place = layout(area, style);
    paintApparatus(painter, place, style);
}

void SpectrographScene::paintApparatus(QPainter& painter, const Layout& place,
                                       const platform::SceneStyle& style) const
{
    const QLocale locale = userLocale();
    const qreal line = style.line;
    const qreal h = place.lineHeight;
    const QPointF slit = place.metres.map(QPointF(0, 0));
    painter.save();

    // The field region, with B's direction: out of the page.
    QColor region = style.faint;
    region.setAlpha(28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(region);
    painter.drawRect(place.field);
    painter.setPen(QPen(style.faint, std::max(1.0, line / 2)));
    painter.setBrush(Qt::NoBrush);
    const qreal spacing = std::max(4 * h, place.field.width() / 9);
    const qreal symbol = std::max(4.0, h / 4);
    const auto rows = static_cast<int>(std::lround((place.field.height() - symbol) / spacing));
    const auto columns = static_cast<int>(std::lround((place.field.width() - symbol) / spacing));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            drawFieldSymbol(painter,
                            place.field.topLeft()
                                + QPointF((column + 0.5) * spacing, (row + 0.5) * spacing),
                            symbol, true);
    }
    const double field = m_model.number(QStringLiteral("B"));
    painter.setPen(style.ink);
    const QString fieldText =
        QStringLiteral("B = %1  ⊙")
            .arg(platform::formatQuantity(field, QStringLiteral("T"), 3, locale));
    painter.drawText(QRectF(place.field.left() + h / 2, place.field.top() + h / 4,
                            place.field.width() / 2, h),
                     Qt::AlignLeft | Qt::AlignVCenter, fieldText);

    // The plate, from the slit to the right edge, graduated.
    painter.setPen(QPen(style.ink, line, Qt::SolidLine, Qt::FlatCap));
    const qreal gap = std::max(line * 2, h / 2);
    painter.drawLine(QPointF(slit.x() + gap / 2, slit.y()), QPointF(place.field.right(), slit.y()));
    painter.drawLine(QPointF(place.field.left(), slit.y()), QPointF(slit.x() - gap / 2, slit.y()));
    const double longest = kRight * place.largest;
    const double major = platform::roundLength(longest / 5);
    const double minor = major / 5;
    const bool centimetres = major < 1;
    const double unit = centimetres ? 0.01 : 1;
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(major / unit) - 1e-9)));
    painter.setPen(QPen(style.ink, std::max(1.0, line / 2)));
    const int ticks = static_cast<int>(std::floor(longest / minor + 1e-9));
    for (int k = 0; k <= ticks; ++k) {
        const double x = k * minor;
        const QPointF at = place.metres.map(QPointF(x, 0));
        const bool labelled = k % 5 == 0;
        painter.drawLine(at, at + QPointF(0, labelled ? h / 2 : h / 4));
        if (labelled) {
            QString label = platform::numberText(x / unit, decimals, locale);
            if (k + 5 > ticks)
                label += centimetres ? QStringLiteral(" cm") : QStringLiteral(" m");
            // Centred on its tick, but kept inside the field region's width.
            const qreal half = QFontMetricsF(style.font).horizontalAdvance(label) / 2;
            const qreal x = std::min(at.x(), place.field.right() - half);
            painter.drawText(QRectF(x - 3 * h, at.y() + h / 2, 6 * h, h),
                             Qt::AlignHCenter | Qt::AlignTop, label);
        }
    }

    // Below the slit: the source, the accelerating plates, the filter.
    const bool filter = m_model.value(QStringLiteral("filter")) == QLatin1String("on");
    const qreal bottom = place.panel.bottom() + (apparatusDepth() - 1) * h;
    const qreal path = slit.x();
    const qreal width = 2.4 * h;
    const QPointF source(path, bottom);
    painter.setPen(QPen(style.ink, line / 2));
    painter.setBrush(style.faint);
    painter.drawRoundedRect(QRectF(source.x() - width / 2, source.y(), width, h), h / 4, h / 4);
    painter.setBrush(Qt::NoBrush);
    // Labels on the right of the way, past the plates' signs.
    const QRectF labels(path + width + 2 * h, 0, place.field.right() - path - width - 2 * h, h);
    const auto label = [&](qreal y, const QString& text) {
        painter.setPen(style.ink);
        painter.drawText(labels.translated(0, y - h / 2), Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    label(source.y() + h / 2,
          QCoreApplication::translate("spectrographe::SpectrographScene", "source"));
    // The accelerating plates, two lines across the path with a hole each.
    const qreal first = source.y() - 0.8 * h;
    const qreal second = first - 1.6 * h;
    painter.setPen(QPen(style.ink, line, Qt::SolidLine, Qt::FlatCap));
    for (const qreal y : {first, second}) {
        painter.drawLine(QPointF(path - width, y), QPointF(path - gap / 2, y));
        painter.drawLine(QPointF(path + gap / 2, y), QPointF(path + width, y));
    }
    painter.setPen(style.ink);
    painter.drawText(QRectF(path + width + h / 4, first - h / 2, 1.5 * h, h), Qt::AlignCenter,
                     QStringLiteral("+"));
    painter.drawText(QRectF(path + width + h / 4, second - h / 2, 1.5 * h, h), Qt::AlignCenter,
                     QStringLiteral("−"));
    label((first + second) / 2,
          QStringLiteral("U = %1").arg(platform::formatQuantity(m_model.number(QStringLiteral("U")),
                                                                QStringLiteral("V"), 3, locale)));
    if (filter) {
        // Two plates along the path, E across it, B0 out of the page as B is.
        const qreal low = second - 0.6 * h;
        const qreal high = low - 2.6 * h;
        painter.setPen(QPen(style.ink, line, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(path - width / 2, low), QPointF(path - width / 2, high));
        painter.drawLine(QPointF(path + width / 2, low), QPointF(path + width / 2, high));
        painter.setPen(QPen(style.faint, std::max(1.0, line / 2)));
        drawFieldSymbol(painter, QPointF(path, (low + high) / 2), symbol, true);
        painter.setPen(style.ink);
        const QString fields =
            QStringLiteral("E = %1, B0 = %2 ⊙")
                .arg(platform::formatQuantity(m_model.number(QStringLiteral("E")),
                                              QStringLiteral("V/m"), 3, locale),
                     platform::formatQuantity(m_model.number(QStringLiteral("B0")),
                                              QStringLiteral("T"), 3, locale));
        label((low + high) / 2, fields);
    }
    painter.restore();
}

void SpectrographScene::paintTrace(QPainter& painter, const QRectF& area,
                                   const platform::SceneStyle& style, int fromStep) const
{
    const Layout place = layout(area, style);
    const double from = std::min(fromStep * m_model.timeStep(), m_model.time());
    const double to = m_model.time();
    const QList<SpectrographModel::Trajectory>& paths = m_model.trajectories();
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (fromStep == 0) {
        // The ions' straight way from the source to the slit, taken before the run's
        // time starts.
        const QPointF slit = place.metres.map(QPointF(0, 0));
        const qreal bottom = place.panel.bottom() + (apparatusDepth() - 1) * place.lineHeight;
        painter.setPen(QPen(style.particle(0), style.line, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(slit.x(), bottom), slit);
    }
    for (qsizetype k = 0; k < paths.size(); ++k) {
        const SpectrographModel::Trajectory& path = paths.at(k);
        const double end = std::min(to, path.landing);
        if (end <= from)
            continue;
        // The half-circle from the data, finely enough that no corner shows.
        const int points =
            std::max(2,
                     static_cast<int>(std::ceil(kPointsPerHalfTurn * (end - from) / path.landing)));
        QPainterPath arc;
        for (int n = 0; n <= points; ++n) {
            const double t = from + (end - from) * n / points;
            const SpectrographModel::State s = m_model.state(k, t);
            const QPointF at = place.metres.map(QPointF(s.x, s.y));
            if (n == 0)
                arc.moveTo(at);
            else
                arc.lineTo(at);
        }
        // The spread's slower and faster ions are drawn thinner than the middle one.
        const bool middle = std::abs(path.energyFactor - 1) < 1e-12;
        painter.setPen(QPen(colourOf(path, style), middle ? style.line : style.line / 2,
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(arc);
    }
    paintImpacts(painter, place, style, from, to);
    painter.restore();
}

void SpectrographScene::paintImpacts(QPainter& painter, const Layout& place,
                                     const platform::SceneStyle& style, double from,
                                     double to) const
{
    const QList<SpectrographModel::Trajectory>& paths = m_model.trajectories();
    const QList<physics::Isotope>& ions = m_model.ions();
    const qreal h = place.lineHeight;
    const QString charge = m_model.value(QStringLiteral("z")) == QLatin1String("2")
        ? QStringLiteral("²⁺")
        : QStringLiteral("⁺");
    for (int ion = 0; ion < ions.size(); ++ion) {
        double low = 0;
        double high = 0;
        double landing = 0;
        bool first = true;
        for (const SpectrographModel::Trajectory& path : paths) {
            if (path.ion != ion)
                continue;
            low = first ? 2 * path.radius : std::min(low, 2 * path.radius);
            high = first ? 2 * path.radius : std::max(high, 2 * path.radius);
            landing = path.landing;
            first = false;
        }
        // Marked once, at the step its ions land.
        if (first || landing > to || (from > 0 && landing <= from))
            continue;
        const QColor colour = style.particle(ion);
        const QPointF a = place.metres.map(QPointF(low, 0));
        const QPointF b = place.metres.map(QPointF(high, 0));
        // The impact: a band as wide as the spread makes it, and a mark under it.
        painter.setPen(QPen(colour, 2.5 * style.line, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(a - QPointF(style.line, 0), b + QPointF(style.line, 0));
        const QPointF mark = (a + b) / 2;
        QPolygonF arrow;
        arrow << mark + QPointF(0, 2 * style.line) << mark + QPointF(-h / 3, 2 * style.line + h / 2)
              << mark + QPointF(h / 3, 2 * style.line + h / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(arrow);
        painter.setBrush(Qt::NoBrush);
        // Named with 2R under the graduation, one row per ion.
        const QString text =
            QStringLiteral("%1%2 : 2R%3").arg(ions.at(ion).name(), charge).arg(ion + 1);
        const qreal row = place.panel.bottom() + (0.2 + 1.1 * ion) * h;
        painter.setPen(colour);
        painter.drawText(QRectF(mark.x() - 5 * h, row, 10 * h, h), Qt::AlignCenter, text);
    }
}

void SpectrographScene::paintNow(QPainter& painter, const QRectF& area,
                                 const platform::SceneStyle& style) const
{
    const Layout place = layout(area, style);
    const QList<SpectrographModel::Trajectory>& paths = m_model.trajectories();
    const double t = m_model.time();
    painter.save();
    painter.setPen(QPen(style.background, std::max(1.0, style.line / 2)));
    for (qsizetype k = 0; k < paths.size(); ++k) {
        if (t >= paths.at(k).landing || std::abs(paths.at(k).energyFactor - 1) > 1e-12)
            continue;
        const SpectrographModel::State s = m_model.state(k, t);
        painter.setBrush(colourOf(paths.at(k), style));
        painter.drawEllipse(place.metres.map(QPointF(s.x, s.y)), 2 * style.line, 2 * style.line);
    }
    painter.restore();
}

} // namespace spectrographe
