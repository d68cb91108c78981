#pragma once

#include "platform/widgets/control.h"

namespace platform {

// A caption on its own background. It sizes itself to its caption, takes the mouse
// events over its own area and passes them on only to the handlers bound to it, so
// a click on a label with no handler does nothing.
class Label : public Control {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    explicit Label(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void adjustToCaption();

    QString m_caption;
    bool m_autoSize = true;
};

} // namespace platform
