#pragma once

#include "platform/widgets/control.h"

namespace platform {

// A flat-topped tool button with a caption centred on its face. It is a graphic
// control: it has no window of its own, never takes the keyboard focus, and lies
// below the window's drawings. The left button presses its face; releasing it over
// the button clicks. Its handlers see a double click as every control does: click
// on the first release, double click on the second press, no second click.
class SpeedButton : public Control {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit SpeedButton(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    bool isDown() const { return m_down; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setDown(bool down);

    QString m_caption;
    bool m_down = false;
    bool m_held = false;
};

} // namespace platform
