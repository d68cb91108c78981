#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace platform {

// The languages the programs speak. French is the language their texts are written
// in; every other one is a translation built into the programs' resources
// (i18n/orvik_<code>.ts, compiled to :/i18n/orvik_<code>.qm).
QString sourceLanguage();
// "fr" first, then each translation's code in alphabetical order.
QStringList availableLanguages();

// The language a locale asks for: the first of its interface languages (the
// LANGUAGE list, then LC_ALL, LC_MESSAGES or LANG on Linux; the user's display
// languages on Windows) that the programs speak. The C locale counts as French:
// the programs speak French unless asked otherwise, as does a locale whose
// languages are all unknown to them.
QString languageForLocale(const QLocale& locale);

// The language of the system's locale for messages, as languageForLocale() judges
// it, where an unset locale (no LC_ALL, LC_MESSAGES or LANG) is C.
QString systemLanguage();

// The language a command line chooses with --lang CODE or --lang=CODE (the last one
// given), or an empty string where it chooses none. The value is returned as given;
// whether it is one of availableLanguages() is for the caller to judge.
QString languageOnCommandLine(const QStringList& arguments);

// Whose texts Qt's own dialogs and messages show: the programs' language, or Qt's
// English for a tool whose own messages are English.
enum class QtTexts { Program, English };

// Installs the translations of `language` for the programs' texts and Qt's own
// texts (Qt's qtbase_<code>.qm from the system's translations), in place of those
// installed before. Texts already shown keep their language; forms created from
// then on speak the new one. Returns false for a language the programs do not speak,
// leaving the translations as they were. Needs the application object.
bool installLanguage(const QString& language, QtTexts qtTexts = QtTexts::Program);
// The language installed last (French before any call).
QString installedLanguage();

} // namespace platform
