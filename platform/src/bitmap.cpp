/*
 * Pairs an image with its name, supplied directly or loaded from embedded resources.
 */
#include "platform/bitmap.h"

#include <utility>

namespace platform {

Bitmap::Bitmap(QImage image, QString name)
    : m_image(std::move(image))
    , m_name(std::move(name))
{
}

// A failed load still replaces the name and leaves the image null.
bool Bitmap::loadFromResourceName(const QString& name)
{
    QImage loaded(QStringLiteral(":/bitmaps/") + name);
    m_name = name;
    m_image = loaded;
    return !m_image.isNull();
}

} // namespace platform
