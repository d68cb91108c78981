#pragma once

#include <platform/model/scene.h>

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QTransform>
#include <optional>

class QPainter;

namespace globerond {

class GroundTrackModel;

// The ground track drawn from its model, in two parts side by side at the same
// height. On the left, the globe seen from space, from a little above the equator,
// in the frame of the stars: the Earth turning under the orbit (its picture made from
// the map below), the orbit's circle in three dimensions (its part behind the Earth
// dotted), the satellite. On the right, the map of the whole Earth (equirectangular,
// from tools/earth/), its parallels and meridians every 30°, and the track drawn as
// the run goes, with the point under the satellite now. The globe is drawn to scale:
// the ruler measures there.
class GroundTrackScene : public platform::Scene {
    Q_DECLARE_TR_FUNCTIONS(globerond::GroundTrackScene)

public:
    explicit GroundTrackScene(const GroundTrackModel& model);

    void paintBackground(QPainter& painter, const QRectF& area,
                         const platform::SceneStyle& style) const override;
    void paintTrace(QPainter& painter, const QRectF& area, const platform::SceneStyle& style,
                    int fromStep) const override;
    void paintNow(QPainter& painter, const QRectF& area,
                  const platform::SceneStyle& style) const override;
    QList<QRectF> changedArea(const QRectF& area, const platform::SceneStyle& style,
                              int fromStep) const override;
    QList<platform::ScenePanel> panels(const QRectF& area) const override;
    int stepsPerTick() const override;

    // Where the parts lie in a drawing of `area`.
    struct Layout {
        QRectF globe;      // a square
        QRectF map;        // twice as wide as high
        QTransform metres; // the globe's view plane, m → pixels, the Earth's centre in the middle
        qreal titleHeight = 0;
    };
    Layout layout(const QRectF& area, const platform::SceneStyle& style) const;
    // The track on `map` from the model's step `fromStep` to the step it stands at.
    QList<QPolygonF> trackLines(const QRectF& map, int fromStep) const;
    // A point of the map, latitude and longitude in degrees, in pixels of `map`.
    static QPointF mapPoint(const QRectF& map, double latitude, double longitude);

    // The map's picture, land and sea in the style's colours.
    QImage mapPicture(const platform::SceneStyle& style) const;

private:
    struct Vec3 {
        double x = 0;
        double y = 0;
        double z = 0;
        bool operator==(const Vec3&) const = default;
    };
    // A point of the stars' frame on the view: right, up and towards the viewer.
    Vec3 view(const Vec3& p) const;
    void paintGlobe(QPainter& painter, const Layout& parts,
                    const platform::SceneStyle& style) const;

    // The orbit's circle on the view, in a drawing's pixels: the lines of its side in
    // front of the Earth, and of its side behind it, clear of the Earth's disc.
    struct OrbitView {
        QList<QPolygonF> near;
        QList<QPolygonF> far;
    };
    const OrbitView& orbitView(const Layout& parts) const;
    // Where the satellite is at time t on the globe's view: its pixel, whether it is
    // on the near side, and whether the Earth's disc hides it.
    struct OnGlobe {
        QPointF at;
        bool front = false;
        bool hidden = false;
    };
    OnGlobe onGlobe(const Layout& parts, double t) const;
    // The satellite's disc and the point under it: radius and outline's width.
    static qreal discRadius(const platform::SceneStyle& style);
    static qreal discOutline(const platform::SceneStyle& style);
    void paintFarOrbit(QPainter& painter, const Layout& parts,
                       const platform::SceneStyle& style) const;
    // The globe's rim and the orbit's near side, over the Earth.
    void paintOverGlobe(QPainter& painter, const Layout& parts,
                        const platform::SceneStyle& style) const;

    const GroundTrackModel& m_model;
    // The globe's picture is made pixel by pixel from the map; what does not change
    // from frame to frame (where each pixel of the disc falls on the map before the
    // Earth turns) is kept for the size it was made at, row by row of the disc.
    struct Span {
        int row = 0;
        int first = 0; // the disc's first column on the row
        int count = 0; // its pixels on the row
    };
    mutable QImage m_globe;
    mutable QList<Span> m_spans;
    mutable QList<int> m_gridRow;      // the map's row of each pixel of the disc
    mutable QList<float> m_gridColumn; // the map's column, the Earth unturned
    mutable QImage m_map;              // the map in the last style's colours
    mutable bool m_mapLight = false;
    // The orbit's view, for the globe's square, its scale and the orbit it was made for.
    struct OrbitKey {
        QRectF globe;
        double scale = 0;
        double period = 0;
        Vec3 first;   // the satellite's position at the run's start
        Vec3 quarter; // and a quarter of a period later
        bool operator==(const OrbitKey&) const = default;
    };
    mutable std::optional<OrbitKey> m_orbitKey;
    mutable OrbitView m_orbit;
    // The picture of what lies over the globe, and what it was drawn for.
    struct OverlayKey {
        OrbitKey orbit;
        bool light = false;
        qreal line = 0;
        qreal ratio = 0;
        bool operator==(const OverlayKey&) const = default;
    };
    mutable OverlayKey m_overlayKey;
    mutable QImage m_overlay;
};

} // namespace globerond
