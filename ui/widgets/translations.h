// Qt's own texts (the context menus of the text controls, the file and
// progress dialogs) in the user's language, from the translations Debian
// ships with Qt. The program's own texts are German in every locale.
#ifndef UI_WIDGETS_TRANSLATIONS_H_
#define UI_WIDGETS_TRANSLATIONS_H_

#include <QLocale>

class QTranslator;

namespace vcl {

// Installs Qt's translation for `locale` into the application. Returns the
// translator (owned by the application), or null when Qt has none for that
// language (English, or the translations are not installed).
QTranslator* InstallQtTranslations(const QLocale& locale);

}  // namespace vcl

#endif  // UI_WIDGETS_TRANSLATIONS_H_
