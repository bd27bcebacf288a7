#include "common/ui/program/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void InstallQtPolish(QCoreApplication& application) {
  // The programs use Qt's base modules alone, whose texts are all here.
  auto* translator = new QTranslator(&application);
  if (translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}
