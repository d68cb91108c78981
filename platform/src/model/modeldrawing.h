#pragma once

#include "platform/model/scene.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <optional>

namespace platform {

// The model window's drawing: the scene at the size of the widget, the scale bar,
// the run's clock, and the ruler. What the run has traced is kept in a picture of
// the widget's size and resolution, made again from the scene whenever these, the
// style or the run change; at each tick only the steps traced since are added to it.
//
// A click (a press and a release without moving) is the window's to take: it starts
// or pauses the run. A drag draws the ruler, which stays, measured in the metres of
// the panel it started in, until the next drag or the next run.
class ModelDrawing : public QWidget {
    Q_OBJECT

public:
    ModelDrawing(const Scene& scene, QWidget* parent);

    void setLight(bool light);
    bool light() const { return m_light; }
    // The run started again: drawn afresh, the ruler gone.
    void restarted();
    // The run stands at `steps` steps from its start.
    void showSteps(int steps);
    // The clock's line, drawn in the top-left corner.
    void setCaption(const QString& caption);
    // The scene drawn again whole, for a change it made itself (one of its actions).
    void redraw();

    // The distance measured, written as on the drawing; empty without a ruler.
    QString rulerText() const;
    // The ruler's ends in the drawing's pixels now, for tests and reports.
    std::optional<std::pair<QPointF, QPointF>> rulerEnds() const;

    // The area the scene fills, and its style at this size.
    QRectF area() const;
    SceneStyle style() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Ruler {
        int panel = 0;
        QPointF from; // m
        QPointF to;   // m
    };

    // The picture of the background and the trace, in step with the widget and the run.
    void bringCacheUp();
    void paintScaleBar(QPainter& painter, const SceneStyle& style) const;
    void paintRuler(QPainter& painter, const SceneStyle& style) const;
    void paintCaption(QPainter& painter, const SceneStyle& style) const;
    // The focus's frame, where it meets `dirty`, the part repainted.
    void paintFocusFrame(QPainter& painter, const SceneStyle& style, const QRect& dirty) const;
    QRectF captionBox(const SceneStyle& style) const;
    void measure(QPointF to);

    const Scene& m_scene;
    bool m_light = false;
    int m_steps = 0;
    QString m_caption;
    // Where the caption is drawn, with the ground under it, at this size.
    QRectF m_captionBox;
    // What the scene's moving part covered at the last frame, which the next one
    // repaints; the whole drawing until a frame has been drawn.
    std::optional<QList<QRectF>> m_nowArea;

    QImage m_cache;
    bool m_cacheValid = false;
    int m_cachedSteps = 0;

    std::optional<QPointF> m_pressAt;
    bool m_dragging = false;
    std::optional<Ruler> m_ruler;
};

} // namespace platform
