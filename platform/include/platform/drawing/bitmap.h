#pragma once

#include <QImage>
#include <QString>

namespace platform {

// A picture held by a program. An empty bitmap draws nothing.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(QImage image, QString name = {});

    // Loads the bitmap resource of that name from the program's own resources
    // (prefix ":/bitmaps/"). A missing or unreadable resource leaves the bitmap empty
    // and returns false; nothing is reported.
    bool loadFromResourceName(const QString& name);

    bool isEmpty() const { return m_image.isNull(); }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    const QImage& image() const { return m_image; }
    // The same picture in the pixel format of the surfaces it is drawn on, made once
    // when the picture is set, so that drawing it is a plain copy.
    const QImage& drawable() const { return m_drawable; }
    const QString& name() const { return m_name; }

private:
    void prepareDrawable();

    QImage m_image;
    QImage m_drawable;
    QString m_name;
};

} // namespace platform
