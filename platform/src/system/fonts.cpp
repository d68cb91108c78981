#include "platform/system/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void installFontSubstitutes()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                           QStringLiteral("DejaVu Sans")};
#ifdef Q_OS_WIN
    // Windows has both faces. Where its bitmap "MS Sans Serif" is missing, its
    // outline successor stands in, then Arial, then the free faces.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("Microsoft Sans Serif"),
                                           QStringLiteral("Arial")}
                                   + sans);
#else
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
#endif
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
}

} // namespace platform
