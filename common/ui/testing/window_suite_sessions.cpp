// The shared suite's test of the session items: a session saved from one
// window and loaded into another runs on there exactly as in a window that
// never stopped, and a file that cannot be loaded is told and changes
// nothing.

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "common/core/csv_writer.h"
#include "common/ui/export/session_actions.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/plot_menu_checks.h"
#include "common/ui/testing/raster_checks.h"
#include "common/ui/testing/window_suite.h"

namespace {

void ClickEach(QWidget& form, const std::vector<const char*>& names) {
  for (const char* name : names) {
    auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
  }
}

QAction* Item(QWidget& form, const char* name) {
  return form.findChild<QAction*>(QString::fromLatin1(name));
}

bool SafeColoursChecked(QWidget& form) { return Item(form, "safeColours")->isChecked(); }

// Loads through the item, the open dialog answered with `path`.
void LoadFrom(QWidget& form, const QString& path) {
  AskSessionFilesThrough([path](QWidget*, const QString&) { return path; });
  Item(form, "loadSession")->trigger();
  AskSessionFilesThrough({});
}

}  // namespace

void WindowSuite::sessionsResumeExactlyAndBadFilesChangeNothing() {
  // The items close the menu, after today's items and their own separator.
  Form().show();
  QVERIFY(QTest::qWaitForWindowExposed(&Form()));
  QMenu* menu = RightClickMenu(*PlotViewsOf(Form()).front());
  QVERIFY(menu);
  const QStringList items = MenuItems(*menu);
  QCOMPARE(items.mid(items.size() - 3),
           (QStringList{QString(), QString::fromUtf8(session_items::SaveText),
                        QString::fromUtf8(session_items::LoadText)}));
  menu->hide();

  QTemporaryDir folder;
  const QString file = QDir(folder.path()).filePath(QStringLiteral("lekcja.json"));
  RunningProgram saved = Start(5);
  RunningProgram unbroken = Start(5);
  for (const RunningProgram* each : {&saved, &unbroken}) {
    Item(*each->form, "safeColours")->setChecked(true);
    ClickEach(*each->form, table_.seedClicks);
  }
  {
    ScriptedSaveAnswers answers(*saved.form, file);
    Item(*saved.form, "saveSession")->trigger();
    QCOMPARE(answers.requests.size(), std::size_t{1});
    const QString proposed = QFileInfo(answers.requests[0].proposedPath).fileName();
    QVERIFY2(proposed.startsWith(table_.fileStem + QLatin1Char('-')) &&
                 proposed.endsWith(QStringLiteral(".json")),
             qPrintable(proposed));
  }
  QVERIFY(QFileInfo::exists(file));
  {
    // A failed save is told as every failed save is, and writes nothing.
    const QString gone = QDir(folder.path()).filePath(QStringLiteral("brak/lekcja.json"));
    ScriptedSaveAnswers answers(*saved.form, gone);
    ModalAnswerer answerer;
    Item(*saved.form, "saveSession")->trigger();
    QCOMPARE(answerer.boxes.size(), std::size_t{1});
    QVERIFY2(answerer.boxes.front().text.startsWith(
                 QStringLiteral("Nie udało się zapisać pliku „lekcja.json”.\n")),
             qPrintable(answerer.boxes.front().text));
    QVERIFY(!QFileInfo::exists(gone));
  }

  // Another seed and a run of its own: nothing of it may survive the load.
  RunningProgram loaded = Start(77);
  ClickEach(*loaded.form, table_.seedClicks);
  QVERIFY(!SafeColoursChecked(*loaded.form));
  LoadFrom(*loaded.form, file);
  QVERIFY(WindowState(*loaded.form) == WindowState(*saved.form));
  QVERIFY(SafeColoursChecked(*loaded.form));

  ClickEach(*loaded.form, table_.seedClicks);
  ClickEach(*unbroken.form, table_.seedClicks);
  QVERIFY(WindowState(*loaded.form) == WindowState(*unbroken.form));
  QCOMPARE(StateTableCsv(*table_.stateTable(loaded)), StateTableCsv(*table_.stateTable(unbroken)));

  // Refused files: a box says why, and the window stays as it was.
  const QString other = QDir(folder.path()).filePath(QStringLiteral("inny.json"));
  QFile otherFile(other);
  QVERIFY(otherFile.open(QIODevice::WriteOnly));
  otherFile.write("{\"program\": \"Inny\", \"version\": 1}");
  otherFile.close();
  const struct {
    QString path;
    QString says;
  } bad[] = {
      {other, QStringLiteral("sesja programu Inny")},
      {QDir(folder.path()).filePath(QStringLiteral("brak.json")), QStringLiteral("nie istnieje")}};
  const QByteArray before = WindowState(*loaded.form);
  for (const auto& [path, says] : bad) {
    ModalAnswerer answerer;
    LoadFrom(*loaded.form, path);
    QCOMPARE(answerer.boxes.size(), std::size_t{1});
    QVERIFY2(answerer.boxes.front().text.contains(says), qPrintable(answerer.boxes.front().text));
    QVERIFY(WindowState(*loaded.form) == before);
    QVERIFY(SafeColoursChecked(*loaded.form));
  }
  // A cancelled dialog neither asks nor tells anything.
  ModalAnswerer answerer;
  LoadFrom(*loaded.form, QString());
  QVERIFY(answerer.boxes.empty());
  QVERIFY(WindowState(*loaded.form) == before);
}
