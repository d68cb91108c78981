#pragma once

#include "platform/widgets/mouse.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

namespace platform {

// Common ground of the controls of a stored layout: background colour, font given
// as face, height in pixels, style and colour, hint, and the mouse handlers the
// form binds. A control whose font is not set takes its parent's, as Qt does.
class Control : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QString fontFace READ fontFace WRITE setFontFace)
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(bool fontBold READ fontBold WRITE setFontBold)
    Q_PROPERTY(bool fontItalic READ fontItalic WRITE setFontItalic)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QString hint READ hint WRITE setHint)
    Q_PROPERTY(bool showHint READ showHint WRITE setShowHint)

public:
    explicit Control(QWidget* parent = nullptr);

    // The handlers bound to this control's mouse events.
    MouseHandlers mouse;

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    QString fontFace() const { return m_fontFace; }
    void setFontFace(const QString& face);
    int fontHeight() const { return m_fontHeight; }
    void setFontHeight(int pixels);
    bool fontBold() const { return m_fontBold; }
    void setFontBold(bool bold);
    bool fontItalic() const { return m_fontItalic; }
    void setFontItalic(bool italic);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor& color);

    QString hint() const { return m_hint; }
    void setHint(const QString& hint);
    bool showHint() const { return m_showHint; }
    void setShowHint(bool show);

protected:
    virtual void colorChanged() { update(); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyFont();
    void applyHint();

    QColor m_color;
    QString m_fontFace;
    int m_fontHeight = 0;
    bool m_fontBold = false;
    bool m_fontItalic = false;
    QColor m_fontColor;
    bool m_fontSet = false;
    QString m_hint;
    bool m_showHint = false;
    MouseDispatch m_dispatch;
};

} // namespace platform
