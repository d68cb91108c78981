#include "platform/system/fonts.h"

#include "system/fonts_p.h"

#include <QFont>
#include <QStringList>

namespace platform {

void installFontSubstitutes()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                           QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               systemSansSerifSubstitutes() + sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
}

} // namespace platform
