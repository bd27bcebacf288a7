#include "tools/screenshot_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "common/ui/info_form.h"

bool SaveWindow(QWidget& window, const QDir& folder, const char* fileName) {
  const QString path = folder.filePath(QString::fromLatin1(fileName));
  const bool saved = window.grab().save(path);
  std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
  return saved;
}

bool SaveAboutBox(QAbstractButton& infoButton, const QDir& folder, const char* fileName) {
  bool saved = false;
  QTimer::singleShot(200, [&] {
    if (auto* box = qobject_cast<TInfoForm*>(QApplication::activeModalWidget())) {
      saved = SaveWindow(*box, folder, fileName);
      box->reject();
    }
  });
  infoButton.click();
  return saved;
}
