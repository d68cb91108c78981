#pragma once

#include "platform/drawing/bitmap.h"
#include "platform/widgets/control.h"

namespace platform {

// A push button that shows a picture (its glyph) to the left of its caption. It is
// a windowed control: it lies above the window's drawings, and whenever its face is
// repainted (caption or glyph changed, pressed or released) the drawings that paint
// boxes on it made are gone.
//
// The glyph's transparent colour is the colour of its bottom-left pixel. The glyph
// sits `margin` pixels from the face's left edge (plus one for the focus frame) and
// is centred vertically; the caption follows `spacing` pixels to its right. An '&'
// in the caption underlines the next letter, which then presses the button from
// the keyboard while it has the focus, as do the space bar and Enter.
class PictureButton : public Control {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QString glyphResource READ glyphResource WRITE setGlyphResource)
    Q_PROPERTY(int margin READ margin WRITE setMargin)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(bool windowed READ windowed CONSTANT)

public:
    explicit PictureButton(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    // A caption is only replaced, and the face repainted, when the text differs.
    void setCaption(const QString& caption);

    const Bitmap& glyph() const { return m_glyph; }
    // Takes a copy of the picture; the face is always repainted.
    void setGlyph(const Bitmap& picture);
    QString glyphResource() const { return m_glyphResource; }
    void setGlyphResource(const QString& path);

    int margin() const { return m_margin; }
    void setMargin(int margin);
    int spacing() const { return m_spacing; }
    void setSpacing(int spacing);
    bool windowed() const { return true; }

    bool isDown() const { return m_down; }

    // Where the glyph and the caption are drawn, in the button's coordinates.
    QPoint glyphPos() const;
    int captionX() const;

    // Counts the repaints of the face, for tests that check when the trace goes.
    int faceRepaints() const { return m_faceRepaints; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void repaintFace();
    void setDown(bool down);
    void click();
    QChar accelerator() const;

    QString m_caption;
    Bitmap m_glyph;
    QImage m_glyphShown;
    QString m_glyphResource;
    int m_margin = -1;
    int m_spacing = 4;
    bool m_down = false;
    bool m_mouseHeld = false;
    bool m_spaceHeld = false;
    int m_faceRepaints = 0;
};

} // namespace platform
