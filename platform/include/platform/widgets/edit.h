#pragma once

#include "platform/widgets/control.h"

class QLineEdit;

namespace platform {

// A single-line edit box. It is a windowed control: it lies above the window's
// drawings, and hiding it repaints the window under it. It has the classic sunken
// two-pixel border; inside it the box's background is its colour, its text takes
// the font colour, and it takes keyboard input like any edit box.
class Edit : public Control {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit Edit(QWidget* parent = nullptr);

    QString text() const;
    // Text that the stand-in font makes a little too wide for the box is narrowed
    // (down to 90 %) so that it shows whole, as it did in the font it was laid out in.
    void setText(const QString& text);

    // The box that does the editing, for tests and key handling.
    QLineEdit* lineEdit() const { return m_line; }

    // The width of the sunken border on each side.
    static constexpr int kBorder = 2;

protected:
    void colorChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitText();

    QLineEdit* m_line;
};

} // namespace platform
