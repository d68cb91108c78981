#include "GroundTrackScene.h"

#include "GroundTrackModel.h"

#include <physics/constants.h>

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace globerond {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double R = physics::earth::equatorialRadius;
// The ticks a whole run is shown in: about 36 s at the normal pace.
constexpr double kTicksPerRun = 36 * platform::kFramesPerSecond;
// Where the globe is seen from, in the stars' frame: 25° above the equator, so that an
// inclined orbit shows as an ellipse, and 50° west of the orbit's ascending node, so
// that the node faces the viewer on the right.
constexpr double kViewLatitude = 25 * pi / 180;
constexpr double kViewLongitude = -50 * pi / 180;
// The palette entries of the map's land and sea (tools/earth/generate.mjs).
constexpr int kLand = 10;
constexpr int kSea = 12;

double degrees(double radians)
{
    return radians * 180 / pi;
}

const QImage& storedMap()
{
    static const QImage map(QStringLiteral(":/globerond/model/map.bmp"));
    return map;
}

QColor landColour(const platform::SceneStyle& style)
{
    return style.light ? QColor(0xb5, 0xd3, 0x9b) : QColor(0x3f, 0x7a, 0x3a);
}

QColor seaColour(const platform::SceneStyle& style)
{
    return style.light ? QColor(0xd6, 0xe8, 0xf7) : QColor(0x1a, 0x3c, 0x6e);
}

} // namespace

GroundTrackScene::GroundTrackScene(const GroundTrackModel& model)
    : m_model(model)
{
}

GroundTrackScene::Layout GroundTrackScene::layout(const QRectF& area,
                                                  const platform::SceneStyle& style) const
{
    // The globe and the map at the same height, the map twice as wide: three squares
    // in a row, with a gap between, each under its title.
    Layout layout;
    const QFontMetricsF metrics(style.font);
    layout.titleHeight = metrics.height() * 1.4;
    const qreal gap = metrics.height();
    const qreal height = std::max(1.0,
                                  std::min((area.width() - 3 * gap) / 3,
                                           area.height() - layout.titleHeight - 2 * gap));
    const qreal top = area.top() + (area.height() - height + layout.titleHeight) / 2;
    const qreal left = area.left() + (area.width() - 3 * height - gap) / 2;
    layout.globe = QRectF(left, top, height, height);
    layout.map = QRectF(left + height + gap, top, 2 * height, height);
    // The orbit fills the square, the Earth to the same scale; a low orbit leaves a
    // margin round the Earth.
    const double reach = 1.08 * std::max(m_model.radius(), 1.25 * R);
    const double scale = height / 2 / reach;
    const QPointF centre = layout.globe.center();
    layout.metres = QTransform(scale, 0, 0, -scale, centre.x(), centre.y());
    return layout;
}

QPointF GroundTrackScene::mapPoint(const QRectF& map, double latitude, double longitude)
{
    return {map.left() + (longitude + 180) / 360 * map.width(),
            map.top() + (90 - latitude) / 180 * map.height()};
}

QList<platform::ScenePanel> GroundTrackScene::panels(const QRectF& area) const
{
    const Layout parts = layout(area, platform::SceneStyle::forArea(area, false));
    return {{parts.globe, parts.metres}};
}

int GroundTrackScene::stepsPerTick() const
{
    const double run = std::max(physics::earth::siderealDay, m_model.period());
    return std::max(1, static_cast<int>(std::lround(run / m_model.timeStep() / kTicksPerRun)));
}

GroundTrackScene::Vec3 GroundTrackScene::view(const Vec3& p) const
{
    const double cl = std::cos(kViewLongitude);
    const double sl = std::sin(kViewLongitude);
    const double cb = std::cos(kViewLatitude);
    const double sb = std::sin(kViewLatitude);
    return {-sl * p.x + cl * p.y, -sb * cl * p.x - sb * sl * p.y + cb * p.z,
            cb * cl * p.x + cb * sl * p.y + sb * p.z};
}

QImage GroundTrackScene::mapPicture(const platform::SceneStyle& style) const
{
    if (m_map.isNull() || m_mapLight != style.light) {
        m_map = storedMap();
        if (m_map.format() == QImage::Format_Indexed8) {
            m_map.setColor(kLand, landColour(style).rgb());
            m_map.setColor(kSea, seaColour(style).rgb());
        }
        m_map = m_map.convertToFormat(QImage::Format_RGB32);
        m_mapLight = style.light;
    }
    return m_map;
}

void GroundTrackScene::paintBackground(QPainter& painter, const QRectF& area,
                                       const platform::SceneStyle& style) const
{
    const Layout parts = layout(area, style);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(parts.map, mapPicture(style));
    // Parallels and meridians every 30°, the equator and the meridian of Greenwich
    // marked.
    const QColor grid = style.light ? QColor(0, 0, 0, 60) : QColor(255, 255, 255, 60);
    for (int latitude = -60; latitude <= 60; latitude += 30) {
        painter.setPen(QPen(latitude == 0 ? style.faint : grid, std::max(1.0, style.line / 3)));
        painter.drawLine(mapPoint(parts.map, latitude, -180), mapPoint(parts.map, latitude, 180));
    }
    for (int longitude = -150; longitude <= 150; longitude += 30) {
        painter.setPen(QPen(longitude == 0 ? style.faint : grid, std::max(1.0, style.line / 3)));
        painter.drawLine(mapPoint(parts.map, 90, longitude), mapPoint(parts.map, -90, longitude));
    }
    painter.setPen(QPen(style.faint, std::max(1.0, style.line / 3)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(parts.map);
    // The titles.
    painter.setPen(style.ink);
    const QRectF globeTitle(parts.globe.left(), parts.globe.top() - parts.titleHeight,
                            parts.globe.width(), parts.titleHeight);
    const QRectF mapTitle(parts.map.left(), parts.map.top() - parts.titleHeight, parts.map.width(),
                          parts.titleHeight);
    painter.drawText(globeTitle, Qt::AlignCenter, tr("La Terre vue de l'espace"));
    painter.drawText(mapTitle, Qt::AlignCenter,
                     m_model.earthTurns() ? tr("Trace au sol")
                                          : tr("Trace vue des étoiles (la Terre ne tourne pas)"));
    painter.restore();
    paintFarOrbit(painter, parts, style);
}

QList<QPolygonF> GroundTrackScene::trackLines(const QRectF& map, int fromStep) const
{
    // One line as long as the track does not cross the 180th meridian; across it, the
    // segment on both edges of the map.
    QList<QPolygonF> lines;
    const qsizetype count = m_model.rowCount();
    QPolygonF line;
    for (qsizetype k = std::max<qsizetype>(1, fromStep + 1); k < count; ++k) {
        const QList<double> before = m_model.row(k - 1);
        const QList<double> row = m_model.row(k);
        const double lat0 = before.at(7);
        const double lon0 = before.at(8);
        const double lat1 = row.at(7);
        const double lon1 = row.at(8);
        if (line.isEmpty())
            line << mapPoint(map, lat0, lon0);
        if (std::abs(lon1 - lon0) > 180) {
            line << mapPoint(map, lat1, lon1 + (lon1 < lon0 ? 360 : -360));
            lines.append(line);
            line = {mapPoint(map, lat0, lon0 + (lon1 < lon0 ? -360 : 360))};
        }
        line << mapPoint(map, lat1, lon1);
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

void GroundTrackScene::paintTrace(QPainter& painter, const QRectF& area,
                                  const platform::SceneStyle& style, int fromStep) const
{
    const Layout parts = layout(area, style);
    painter.save();
    painter.setClipRect(parts.map);
    painter.setPen(
        QPen(style.particle(0), style.line * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    for (const QPolygonF& line : trackLines(parts.map, fromStep))
        path.addPolygon(line);
    painter.drawPath(path);
    painter.restore();
}

void GroundTrackScene::paintGlobe(QPainter& painter, const Layout& parts,
                                  const platform::SceneStyle& style) const
{
    // The disc's pixels at the device's resolution, each one's place on the map worked
    // out once per size: turning the Earth is then only a shift along the map's rows,
    // a few operations a pixel at every frame.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const double radius = R * parts.metres.m11();
    const int side = std::max(1, static_cast<int>(std::ceil(2 * radius * ratio)));
    const QImage map = mapPicture(style);
    const int width = map.width();
    if (m_globe.size() != QSize(side, side)) {
        m_globe = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        m_globe.fill(Qt::transparent);
        m_spans.clear();
        m_gridRow.clear();
        m_gridColumn.clear();
        const double cl = std::cos(kViewLongitude);
        const double sl = std::sin(kViewLongitude);
        const double cb = std::cos(kViewLatitude);
        const double sb = std::sin(kViewLatitude);
        for (int row = 0; row < side; ++row) {
            Span span{row, -1, 0};
            for (int col = 0; col < side; ++col) {
                const double x = (col + 0.5) / side * 2 - 1;
                const double y = 1 - (row + 0.5) / side * 2;
                const double rr = x * x + y * y;
                if (rr > 1)
                    continue;
                const double z = std::sqrt(1 - rr);
                // Back from the view's axes (right, up, towards the viewer) to the
                // stars' frame, then to the map: its row, and its column before the
                // Earth's turning.
                const double px = -sl * x - sb * cl * y + cb * cl * z;
                const double py = cl * x - sb * sl * y + cb * sl * z;
                const double pz = cb * y + sb * z;
                if (span.first < 0)
                    span.first = col;
                ++span.count;
                m_gridRow.append(
                    std::clamp(static_cast<int>((90 - degrees(std::asin(pz))) / 180 * map.height()),
                               0, map.height() - 1));
                m_gridColumn.append(
                    static_cast<float>((degrees(std::atan2(py, px)) + 180) / 360 * width));
            }
            if (span.count > 0)
                m_spans.append(span);
        }
    }
    // The map's columns the Earth has turned by, eastwards.
    const auto shift =
        static_cast<float>(degrees(m_model.earthAngle(m_model.time())) / 360 * width);
    const uchar* bits = map.constBits();
    const qsizetype stride = map.bytesPerLine();
    const int* rows = m_gridRow.constData();
    const float* columns = m_gridColumn.constData();
    for (const Span& span : std::as_const(m_spans)) {
        auto* line = reinterpret_cast<QRgb*>(m_globe.scanLine(span.row)) + span.first;
        for (int k = 0; k < span.count; ++k, ++rows, ++columns) {
            int x = static_cast<int>(*columns - shift + static_cast<float>(width));
            if (x >= width)
                x -= width;
            line[k] = reinterpret_cast<const QRgb*>(bits + *rows * stride)[x];
        }
    }
    m_globe.setDevicePixelRatio(ratio);
    const QPointF centre = parts.globe.center();
    // Within the globe's square: where the part repainted holds all of it, one
    // rectangle, whose rows Qt blends as they come, where a clip of several would
    // have it blend span by span, its larger images shared out to other threads.
    painter.save();
    painter.setClipRect(parts.globe.toAlignedRect(), Qt::IntersectClip);
    // At a whole pixel of the device: copied as it is, whatever the clip, where a
    // place between pixels would have it sampled afresh.
    const QPointF corner(std::round(centre.x() * ratio - side / 2.0) / ratio,
                         std::round(centre.y() * ratio - side / 2.0) / ratio);
    painter.drawImage(corner, m_globe);
    painter.restore();
}

void GroundTrackScene::paintOverGlobe(QPainter& painter, const Layout& parts,
                                      const platform::SceneStyle& style) const
{
    // What lies over the turning Earth and stays for the run: the disc's rim and the
    // orbit's near side. Drawn once into a picture of the globe's square, in whole
    // pixels of the device, and laid over the Earth at each frame: a blend of the
    // square's pixels, where stroking the orbit's circle again costs several times
    // more.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QRect pixels = QRectF(parts.globe.topLeft() * ratio, parts.globe.size() * ratio)
                             .toAlignedRect()
                             .adjusted(-2, -2, 2, 2);
    const QPointF origin = QPointF(pixels.topLeft()) / ratio;
    const OrbitView& orbit = orbitView(parts);
    const OverlayKey key{*m_orbitKey, style.light, style.line, ratio};
    if (m_overlay.isNull() || !(m_overlayKey == key)) {
        m_overlayKey = key;
        m_overlay = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        m_overlay.setDevicePixelRatio(ratio);
        m_overlay.fill(Qt::transparent);
        QPainter over(&m_overlay);
        over.setRenderHints(painter.renderHints());
        over.translate(-origin);
        over.setBrush(Qt::NoBrush);
        const qreal radius = R * parts.metres.m11();
        over.setPen(QPen(style.faint, std::max(1.0, style.line / 3)));
        over.drawEllipse(parts.globe.center(), radius, radius);
        over.setPen(QPen(style.accent, std::max(1.0, style.line / 2)));
        for (const QPolygonF& line : orbit.near)
            over.drawPolyline(line);
    }
    painter.save();
    painter.setClipRect(parts.globe.toAlignedRect(), Qt::IntersectClip);
    painter.drawImage(origin, m_overlay);
    painter.restore();
}

const GroundTrackScene::OrbitView& GroundTrackScene::orbitView(const Layout& parts) const
{
    // The orbit's circle in 3D: its points behind the Earth's disc hidden, those on the
    // far side but clear of it apart. The same for the whole run: worked out once for
    // a drawing's size and the run's orbit.
    const double T = m_model.period();
    const GroundTrackModel::Vec3 first = m_model.position(0);
    const GroundTrackModel::Vec3 quarter = m_model.position(T / 4);
    const OrbitKey key{parts.globe,
                       parts.metres.m11(),
                       T,
                       {first.x, first.y, first.z},
                       {quarter.x, quarter.y, quarter.z}};
    if (m_orbitKey && *m_orbitKey == key)
        return m_orbit;
    m_orbitKey = key;
    m_orbit = {};
    constexpr int kPoints = 360;
    QList<QPolygonF>* current = nullptr;
    for (int k = 0; k <= kPoints; ++k) {
        const OnGlobe p = onGlobe(parts, T * k / kPoints);
        QList<QPolygonF>* lines = p.front ? &m_orbit.near : &m_orbit.far;
        if (p.hidden) {
            current = nullptr;
            continue;
        }
        if (lines != current)
            lines->append(QPolygonF());
        lines->last() << p.at;
        current = lines;
    }
    return m_orbit;
}

GroundTrackScene::OnGlobe GroundTrackScene::onGlobe(const Layout& parts, double t) const
{
    const GroundTrackModel::Vec3 p = m_model.position(t);
    const Vec3 v = view({p.x, p.y, p.z});
    const double scale = parts.metres.m11();
    const QPointF centre = parts.globe.center();
    OnGlobe place;
    place.at = QPointF(centre.x() + v.x * scale, centre.y() - v.y * scale);
    place.front = v.z >= 0;
    place.hidden = !place.front && std::hypot(v.x, v.y) * scale < R * scale;
    return place;
}

qreal GroundTrackScene::discRadius(const platform::SceneStyle& style)
{
    return style.line * 2.2;
}

qreal GroundTrackScene::discOutline(const platform::SceneStyle& style)
{
    return std::max(1.0, style.line / 2);
}

void GroundTrackScene::paintFarOrbit(QPainter& painter, const Layout& parts,
                                     const platform::SceneStyle& style) const
{
    // The orbit's far side, dotted, stays for the run: clear of the Earth's disc, it
    // lies off the globe that turns.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(style.faint, std::max(1.0, style.line / 2), Qt::DotLine));
    for (const QPolygonF& line : orbitView(parts).far)
        painter.drawPolyline(line);
    painter.restore();
}

void GroundTrackScene::paintNow(QPainter& painter, const QRectF& area,
                                const platform::SceneStyle& style) const
{
    const Layout parts = layout(area, style);
    painter.save();

    paintGlobe(painter, parts, style);
    paintOverGlobe(painter, parts, style);

    // The satellite; behind the Earth, faint.
    const double t = m_model.time();
    const OnGlobe satellite = onGlobe(parts, t);
    QColor colour = style.particle(0);
    if (satellite.hidden)
        colour.setAlpha(90);
    const qreal disc = discRadius(style);
    const qreal outline = discOutline(style);
    platform::drawDisc(painter, satellite.at, disc, colour, style.ink, outline);

    // The point under the satellite on the map.
    const GroundTrackModel::GroundPoint ground = m_model.groundPoint(t);
    const QPointF below = mapPoint(parts.map, ground.latitude, ground.longitude);
    platform::drawDisc(painter, below, disc, style.particle(0), style.ink, outline);
    painter.restore();
}

QList<QRectF> GroundTrackScene::changedArea(const QRectF& area, const platform::SceneStyle& style,
                                            int fromStep) const
{
    const Layout parts = layout(area, style);
    QList<QRectF> changed;
    // The globe turns under the orbit at every frame.
    if (m_model.earthTurns())
        changed.append(parts.globe);
    // The satellite and the point under it.
    const double t = m_model.time();
    const qreal reach = discRadius(style) + discOutline(style) + 2;
    const GroundTrackModel::GroundPoint ground = m_model.groundPoint(t);
    for (const QPointF centre :
         {onGlobe(parts, t).at, mapPoint(parts.map, ground.latitude, ground.longitude)})
        changed.append(QRectF(centre, QSizeF()).adjusted(-reach, -reach, reach, reach));
    // The track since `fromStep`.
    const qreal margin = style.line * 0.8 / 2 + 2;
    for (const QPolygonF& line : trackLines(parts.map, fromStep))
        changed.append(platform::boxesAlong(line, margin));
    return changed;
}

} // namespace globerond
