/*
 * Loads Qt's qtbase catalogue for a locale and installs it application-wide, for German after
 * making that the default locale.
 */
#include "ui/widgets/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vcl {

QTranslator* InstallQtTranslations(const QLocale& locale) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // The search falls back from the full locale name to the language, such as qtbase_de_DE, then
  // qtbase_de.
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

QTranslator* UseGermanInterface() {
  const QLocale german(QLocale::German, QLocale::Germany);
  QLocale::setDefault(german);
  return InstallQtTranslations(german);
}

}  // namespace vcl
