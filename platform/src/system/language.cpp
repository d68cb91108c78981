#include "platform/system/language.h"

#include "core/os.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>

namespace platform {
namespace {

const QString kResourceFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("orvik_");

struct Translators {
    QTranslator program;
    QTranslator qt;
    bool programInstalled = false;
    bool qtInstalled = false;
    QString language = QStringLiteral("fr");
};

Translators& translators()
{
    static Translators instance;
    return instance;
}

} // namespace

QString sourceLanguage()
{
    return QStringLiteral("fr");
}

QStringList availableLanguages()
{
    QStringList codes;
    const QStringList files =
        QDir(kResourceFolder)
            .entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes << file.mid(kPrefix.size(), file.size() - kPrefix.size() - 3);
    codes.removeAll(sourceLanguage());
    codes.prepend(sourceLanguage());
    return codes;
}

QString languageForLocale(const QLocale& locale)
{
    // The C locale, as LANG=C or C.UTF-8 give it, has no language of its own; as
    // gettext does, its LANGUAGE list is then not read.
    if (locale.language() == QLocale::C)
        return sourceLanguage();
    const QStringList known = availableLanguages();
    for (const QString& name : locale.uiLanguages()) {
        // "en-US", "en_US.UTF-8", "en": the language comes before the territory.
        QString code = name.section(QLatin1Char('.'), 0, 0)
                           .section(QLatin1Char('@'), 0, 0)
                           .section(QLatin1Char('-'), 0, 0)
                           .section(QLatin1Char('_'), 0, 0)
                           .toLower();
        if (code == QLatin1String("c") || code == QLatin1String("posix"))
            return sourceLanguage();
        if (known.contains(code))
            return code;
    }
    return sourceLanguage();
}

QString systemLanguage()
{
    if (os::kFreeDesktop) {
        // The locale of messages, as the C library chooses it. Where that is C or
        // POSIX, LANGUAGE is not read (gettext's rule), though Qt would take its
        // first entry for the locale: LANG=C with LANGUAGE=en set by a desktop stays
        // French.
        QByteArray messages = qgetenv("LC_ALL");
        if (messages.isEmpty())
            messages = qgetenv("LC_MESSAGES");
        if (messages.isEmpty())
            messages = qgetenv("LANG");
        if (messages.isEmpty() || messages == "C" || messages == "POSIX"
            || messages.startsWith("C."))
            return sourceLanguage();
    }
    return languageForLocale(QLocale::system());
}

QString languageOnCommandLine(const QStringList& arguments)
{
    QString chosen;
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        const QString& argument = arguments.at(k);
        for (const QString& name : {QStringLiteral("--lang"), QStringLiteral("-lang")}) {
            if (argument == name && k + 1 < arguments.size())
                chosen = arguments.at(k + 1);
            else if (argument.startsWith(name + QLatin1Char('=')))
                chosen = argument.mid(name.size() + 1);
        }
    }
    return chosen;
}

bool installLanguage(const QString& language, QtTexts qtTexts)
{
    // French is always there; the others are looked for among the resources.
    if (language != sourceLanguage() && !availableLanguages().contains(language))
        return false;
    Translators& t = translators();
    if (t.programInstalled)
        QCoreApplication::removeTranslator(&t.program);
    if (t.qtInstalled)
        QCoreApplication::removeTranslator(&t.qt);
    t.programInstalled = false;
    t.qtInstalled = false;
    // French needs no translation of the programs' own texts: they are written in it.
    if (language != sourceLanguage() && t.program.load(kPrefix + language, kResourceFolder))
        t.programInstalled = QCoreApplication::installTranslator(&t.program);
    // Qt's own dialogs: English is the language Qt's texts are written in.
    const QString qtLanguage = qtTexts == QtTexts::English ? QStringLiteral("en") : language;
    if (qtLanguage != QLatin1String("en")
        && t.qt.load(QStringLiteral("qtbase_") + qtLanguage,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        t.qtInstalled = QCoreApplication::installTranslator(&t.qt);
    t.language = language;
    return true;
}

QString installedLanguage()
{
    return translators().language;
}

} // namespace platform
