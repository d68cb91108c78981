#pragma once

#include "platform/drawing/canvas.h"
#include "platform/drawing/tracelayer.h"
#include "platform/widgets/control.h"

namespace platform {

// A figure drawn with a pen and filled with a brush: a rectangle or an ellipse over
// the control's bounds, or a square or a circle in the largest square centred in
// them. It is a graphic control, with no window of its own: the window's drawings
// lie over it, and outside the figure the window shows through. Like a label it
// takes the mouse events over its whole bounds, figure or not, and passes them on
// only to the handlers bound to it.
class Shape : public Control {
    Q_OBJECT
    Q_PROPERTY(ShapeType shape READ shape WRITE setShape)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

public:
    enum ShapeType { stRectangle, stSquare, stEllipse, stCircle };
    Q_ENUM(ShapeType)

    explicit Shape(QWidget* parent = nullptr);

    ShapeType shape() const { return m_shape; }
    void setShape(ShapeType shape);
    QColor penColor() const { return m_pen.color; }
    void setPenColor(const QColor& color);
    int penWidth() const { return m_pen.width; }
    void setPenWidth(int width);
    QColor brushColor() const { return m_brush.color; }
    void setBrushColor(const QColor& color);
    // The scale its window is shown at (Form::setDrawingScale): the figure is drawn
    // again at it when next painted.
    void setDrawingScale(qreal scale);

    // The box the figure is drawn in, in the control's coordinates: right and
    // bottom edges excluded, as for Canvas::Ellipse.
    QRect figureBox() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();

    ShapeType m_shape = stRectangle;
    Pen m_pen;
    Brush m_brush;
    // The figure, drawn once whenever it changes and copied on every paint.
    TraceLayer m_face;
    Canvas m_canvas;
    qreal m_drawnRatio = 0;
};

} // namespace platform
