#pragma once

#include "platform/widgets/control.h"
#include "platform/widgets/keys.h"

#include <QPoint>
#include <memory>

namespace platform {

class Canvas;
class KeyPreview;
class TraceLayer;
class TraceOverlay;

// A program's main window. Its size in a stored layout is the client area; its
// position is the outer top-left corner on the screen.
class Form : public Control, public MouseWindow {
    Q_OBJECT
    Q_INTERFACES(platform::MouseWindow)
    Q_PROPERTY(QPoint outerPos READ outerPos WRITE setOuterPos)
    Q_PROPERTY(BorderStyle borderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool stayOnTop READ stayOnTop WRITE setStayOnTop)
    Q_PROPERTY(bool keyPreview READ keyPreview WRITE setKeyPreview)
    Q_PROPERTY(bool shownWhenCreated READ shownWhenCreated WRITE setShownWhenCreated)
    Q_PROPERTY(qreal drawingScale READ drawingScale WRITE setDrawingScale)

public:
    enum BorderStyle { bsSizeable, bsDialog };
    Q_ENUM(BorderStyle)

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Raised once in the program's life: when the window first becomes the active
    // window, or, if it never did, at the first click on it, before that click is
    // handled. Hiding and showing the window does not raise it again.
    NotifyEvent onActivate;

    // The window's keyboard handlers. They see the keys that reach the window
    // itself and, with keyPreview on, every key meant for one of its controls,
    // before that control does.
    KeyHandlers keys;

    QPoint outerPos() const { return m_outerPos; }
    // Moves the window. Where the compositor places the windows (natively on
    // Wayland) a shown window cannot be moved, and it stays where it is: the move is
    // skipped, so that the form does not believe its window is somewhere it is not.
    void setOuterPos(const QPoint& pos);
    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle style);
    bool stayOnTop() const { return m_stayOnTop; }
    void setStayOnTop(bool onTop);
    bool keyPreview() const { return m_keyPreview != nullptr; }
    void setKeyPreview(bool on);
    bool shownWhenCreated() const { return m_shownWhenCreated; }
    void setShownWhenCreated(bool shown);

    // Ends the form's creation, once its layout is loaded and its handlers bound: a
    // form whose layout says so is shown now, before the program's loop runs.
    void finishCreation();
    // While held, forms created are not shown by finishCreation(): a program that
    // starts enlarged shows its form in the enlarged window only, never on its own.
    static void holdShowingAtCreation(bool hold);

    // The window's own drawing surface. It lies above the labels and shapes and
    // below windowed controls such as buttons and edit boxes.
    Canvas* canvas();
    TraceLayer& trace();

    // Hides the window, to be shown again by showForm(): it comes back with its
    // background and controls repainted and its drawings gone. Where the windowing
    // system would not put it back where it was (natively on Wayland, where the
    // compositor places it anew), the window is not hidden at all: its drawings go
    // at once and showForm() repaints it where it is, which looks the same on the
    // screen.
    void hideForm();

    // Makes the window visible and brings it to the front; after hideForm(), see
    // there.
    void showForm();

    void ensureActivated() override;
    bool activated() const { return m_activated; }

    // How many times the window has really been hidden by the program. A mouse handler
    // that hides and shows the window again can be told from one that did not.
    int hideCount() const override { return m_hideCount; }

    // The scale the window is shown at, 1 unless it is enlarged for a projector. The
    // drawings of the window and its paint boxes are made at that resolution, so that
    // they stay sharp; those already made are drawn again at the new one. A change
    // of scale is no repaint of the window: nothing is lost.
    qreal drawingScale() const { return m_drawingScale; }
    void setDrawingScale(qreal scale);

    // While one lives, hiding the window and showing it again keeps its drawings and
    // those of its paint boxes. The classroom moves the window into its enlarged
    // stage and back that way, which is no repaint by the program or its user; any
    // other hiding wipes them as ever.
    class TracesKept {
    public:
        explicit TracesKept(Form& form);
        ~TracesKept();
        TracesKept(const TracesKept&) = delete;
        TracesKept& operator=(const TracesKept&) = delete;

    private:
        Form& m_form;
    };

    // Forgets every drawing on the window and on the paint boxes it holds, as a
    // full repaint of the window does.
    void clearTraces();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void colorChanged() override;

private:
    void applyWindowFlags();
    void arrangeLayers();
    void keyReachedWindow(QKeyEvent* event);

    QPoint m_outerPos;
    BorderStyle m_borderStyle = bsSizeable;
    bool m_stayOnTop = false;
    bool m_activated = false;
    int m_hideCount = 0;
    bool m_repaintInPlace = false;
    qreal m_drawingScale = 1.0;
    int m_tracesKept = 0;
    bool m_shownWhenCreated = false;
    KeyPreview* m_keyPreview = nullptr;
    TraceOverlay* m_overlay = nullptr;
    std::unique_ptr<Canvas> m_canvas;
};

// The window on the desktop that holds `widget`: its own top-level window, or, while
// its form is shown enlarged inside another window, that window. A dialog opened for
// the widget belongs to it, so that it comes up as a window of its own, at its own
// size, rather than inside the enlarged picture.
QWidget* desktopWindow(QWidget* widget);

} // namespace platform
