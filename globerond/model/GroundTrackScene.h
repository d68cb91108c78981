#pragma once

#include <platform/model/scene.h>

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QTransform>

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
    // A point of the map, latitude and longitude in degrees, in pixels of `map`.
    static QPointF mapPoint(const QRectF& map, double latitude, double longitude);

    // The map's picture, land and sea in the style's colours.
    QImage mapPicture(const platform::SceneStyle& style) const;

private:
    struct Vec3 {
        double x = 0;
        double y = 0;
        double z = 0;
    };
    // A point of the stars' frame on the view: right, up and towards the viewer.
    Vec3 view(const Vec3& p) const;
    void paintGlobe(QPainter& painter, const Layout& parts,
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
};

} // namespace globerond
