#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

class QPainter;

namespace platform {

// The model window's frames a second at the normal pace: twenty, enough for the eye
// to follow a particle, at a small share of a processor even on a school's old PC.
// Each frame shows the scene's fixed number of its model's steps, which the scenes
// choose from this for a run to last as long as they want.
constexpr int kFramesPerSecond = 20;

// How a model's drawing looks at the size it is made: the colours of the dark or
// the light background (a projector in a lit room), and lines and text that grow
// with the drawing, so that they read from the back of a room.
struct SceneStyle {
    bool light = false;
    QColor background;
    QColor ink;              // the apparatus, its outlines and labels
    QColor faint;            // graduations, field symbols, grids
    QColor accent;           // what the eye should find: the ruler, marks of crossings
    QList<QColor> particles; // one per particle (an ion, the cyclotron's particle)
    qreal line = 2;          // the width of the main lines, in pixels
    QFont font;              // the drawing's text

    // The style of a drawing filling `area`.
    static SceneStyle forArea(const QRectF& area, bool light);
    // The colour of the particle `index`, the list taken round again past its end.
    QColor particle(int index) const;
};

// A part of the drawing drawn to scale: where it lies, and the transform from the
// model's plane, in metres, to the drawing's pixels. The ruler measures inside a
// panel, and the scale bar is drawn in the first one, in its top right corner, which
// a scene leaves free for it.
struct ScenePanel {
    QRectF rect;
    QTransform metresToPixels;
};

// What a program gives the model window to draw its model. A scene reads the model
// it was made for through the model's own accessors and draws the run from that
// data, so that any size draws the whole run again, as sharp as at the start.
//
// The window keeps what the run has traced so far in a picture of the drawing's
// size, made again from the data whenever the size, the style or the run changes:
// at each tick only the part traced since the last one is added, and what moves is
// drawn over it.
class Scene {
public:
    virtual ~Scene();

    // What stays for the whole run: the apparatus to scale, the field's direction
    // (⊗ into the page, ⊙ out of it), graduations, labels.
    virtual void paintBackground(QPainter& painter, const QRectF& area,
                                 const SceneStyle& style) const = 0;
    // The traces left by the run from the model's step `fromStep` (0: its start) up
    // to the step it stands at now: drawn over the background, once.
    virtual void paintTrace(QPainter& painter, const QRectF& area, const SceneStyle& style,
                            int fromStep) const = 0;
    // What moves, drawn afresh at each frame: the particles where they are now.
    virtual void paintNow(QPainter& painter, const QRectF& area, const SceneStyle& style) const = 0;

    // Where the drawing changes as the run goes on from the step `fromStep` to the
    // step it stands at now: what paintTrace adds from there, and all that paintNow
    // draws now, as a few rectangles that hold it closely (a curve's pieces each in
    // its own, rather than one box round all of it). The window repaints them and
    // what paintNow covered before, and no more, so that a tick of a long run costs
    // what it changes. By default the whole area.
    virtual QList<QRectF> changedArea(const QRectF& area, const SceneStyle& style,
                                      int fromStep) const
    {
        static_cast<void>(style);
        static_cast<void>(fromStep);
        return {area};
    }

    // The parts drawn to scale, for the ruler and the scale bar.
    virtual QList<ScenePanel> panels(const QRectF& area) const = 0;

    // How many of the model's steps one tick of the window's clock shows, chosen at
    // each start of a run for the values it runs with: a pace the eye can follow.
    // Every pace of the clock shows the same steps, only sooner or later.
    virtual int stepsPerTick() const { return 1; }

    // Commands of the scene's own, which the window offers as buttons under the run's
    // and binds to their keys (the transfer's burns, the arrows of its speeds). They
    // are read again after every tick and every command, so that a text or a state
    // can follow the run.
    struct Action {
        QString id;   // names its button: "sceneAction_<id>"
        QString text; // in the user's language, as the button reads now
        QString tip;  // what it does, for the tool tip
        int key = 0;  // a Qt::Key taken without modifiers, or 0
        bool enabled = true;
        bool checkable = false;
        bool checked = false;
    };
    virtual QList<Action> actions() const { return {}; }
    // Does what the action `id` does; the window then draws and reads the run again.
    // True where the action changed how the run goes from its start (the window then
    // starts it again), false where it acted on the run as it stands.
    virtual bool trigger(const QString& id)
    {
        static_cast<void>(id);
        return false;
    }

    // The whole drawing as it stands: background, the whole trace, what moves.
    void paint(QPainter& painter, const QRectF& area, const SceneStyle& style) const;
};

// The largest length of the form 1, 2 or 5 times a power of ten, in metres, no
// longer than `longest`: the scale bar's.
double roundLength(double longest);

// Boxes that hold the line through `points` closely, for Scene::changedArea: one
// round each run of `perBox` segments, the line's pen and antialiasing held by
// `margin` more all round. A bend of a curve then repaints its own few pixels, not
// the box of the whole curve.
QList<QRectF> boxesAlong(const QPolygonF& points, qreal margin, int perBox = 4);

// The line through `points` drawn with the painter's pen as its segments, each a
// line of its own. Qt rasterises a lone line of a solid pen with a flat or square cap
// at once, where a joined path goes through its stroker (an outline round the whole
// path, its joins, then filled) at several times the cost. With a square cap the
// segments overlap at their ends: where a curve turns a few degrees from one step
// to the next, nothing tells it from a joined path.
void drawSegments(QPainter& painter, const QPolygonF& points);

// A disc of `radius` filled with `fill` and outlined in `outline`, the outline's
// stroke of `width` centred on the rim, as drawEllipse would draw it with such a pen
// and brush; the painter's pen and brush are left as they were. An opaque disc is
// drawn as two fills, the outline's and the inside's, a fraction of the cost of
// stroking a circle.
void drawDisc(QPainter& painter, QPointF at, qreal radius, const QColor& fill,
              const QColor& outline, qreal width);

} // namespace platform
