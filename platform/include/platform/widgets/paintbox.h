#pragma once

#include "platform/drawing/canvas.h"
#include "platform/drawing/tracelayer.h"
#include "platform/widgets/control.h"

namespace platform {

// A drawing area with no window of its own: it paints nothing of its own, so its
// parent shows through, and what its canvas draws lies over the parent's face until
// the parent repaints. Its colour is only the brush of its canvas.
class PaintBox : public Control {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    Canvas* canvas() { return &m_canvas; }
    TraceLayer& trace() { return m_layer; }
    void clearTrace();
    // Draws the trace again at the scale its window is now shown at (Form::setDrawingScale).
    void setDrawingScale(qreal scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void colorChanged() override;

private:
    TraceLayer m_layer;
    Canvas m_canvas;
};

} // namespace platform
