#include "platform/drawing/bitmap.h"

#include <utility>

namespace platform {

Bitmap::Bitmap(QImage image, QString name)
    : m_image(std::move(image))
    , m_name(std::move(name))
{
    prepareDrawable();
}

bool Bitmap::loadFromResourceName(const QString& name)
{
    QImage loaded(QStringLiteral(":/bitmaps/") + name);
    m_name = name;
    m_image = loaded;
    prepareDrawable();
    return !m_image.isNull();
}

void Bitmap::prepareDrawable()
{
    // Trace layers hold premultiplied ARGB; a picture in any other format would be
    // converted again at every draw.
    m_drawable =
        m_image.isNull() ? QImage() : m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace platform
