// The interface is German whatever the system's locale: Qt's own texts
// (the context menus of the text controls, the file and progress dialogs)
// from the translations Debian ships with Qt, and numbers as German writes
// them (0,3; 53.993,1), as the command-line tool prints them too.
#ifndef UI_WIDGETS_TRANSLATIONS_H_
#define UI_WIDGETS_TRANSLATIONS_H_

#include <QLocale>

class QTranslator;

namespace vcl {

// Installs Qt's translation for `locale` into the application. Returns the
// translator (owned by the application), or null when Qt has none for that
// language (English, or the translations are not installed).
QTranslator* InstallQtTranslations(const QLocale& locale);

// What the start-up does first: German the default locale of every number
// the windows format (QLocale()), and Qt's German translation installed.
// Returns the translator, or null when Qt's translations are not installed
// (the numbers are German anyway).
QTranslator* UseGermanInterface();

}  // namespace vcl

#endif  // UI_WIDGETS_TRANSLATIONS_H_
