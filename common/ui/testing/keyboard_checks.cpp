#include "common/ui/testing/keyboard_checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>

#include "common/core/csv_writer.h"
#include "common/core/plot_panel.h"
#include "common/ui/about/info_form.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/export/plot_menu.h"
#include "common/ui/form/demo_form.h"
#include "common/ui/testing/key_checks.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/plot_menu_checks.h"
#include "common/ui/testing/raster_checks.h"
#include "common/ui/widgets/plot_view.h"

namespace {

// Types `key` where the keyboard is: the open menu, else the focused
// control, else the active window.
void Type(const QString& key) {
  QWidget* target = QApplication::activePopupWidget();
  if (!target) target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  QVERIFY2(target, qPrintable(key));
  QTest::keySequence(target, QKeySequence(key));
  QApplication::processEvents();
}

// The plot views left to right.
QList<PlotView*> PlotsLeftToRight(QWidget& form) {
  QList<PlotView*> views = PlotViewsOf(form);
  std::sort(views.begin(), views.end(), [&form](const PlotView* a, const PlotView* b) {
    return a->mapTo(&form, QPoint()).x() < b->mapTo(&form, QPoint()).x();
  });
  return views;
}

// Whether `image` holds the plots left to right, 300 pixels apart.
void CheckShowsPlots(const QImage& image, const QList<PlotView*>& views) {
  QCOMPARE(image.size(), QSize(PlotPanel::Size * int(views.size()), PlotPanel::Size));
  QCOMPARE(image.hasAlphaChannel(), false);
  for (qsizetype i = 0; i < views.size(); ++i) {
    QString why;
    const QImage part = image.copy(PlotPanel::Size * int(i), 0, PlotPanel::Size, PlotPanel::Size);
    QVERIFY2(ImageShowsRaster(part, views[i]->Raster(), &why), qPrintable(why));
  }
}

QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

}  // namespace

void CheckKeyboardAlone(DemoForm& form, const StateTable& table, const QString& folder) {
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QWidget* start = QApplication::focusWidget();
  QVERIFY(start);
  const QList<PlotView*> plots = PlotsLeftToRight(form);
  QVERIFY(!plots.isEmpty());

  // The demo's own actions.
  const QByteArray afterStart = WindowState(form);
  Type(QStringLiteral("F5"));
  QVERIFY(WindowState(form) != afterStart);
  if (form.findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"))) {
    const QByteArray beforeMap = WindowState(form);
    Type(QStringLiteral("F6"));
    QVERIFY(WindowState(form) != beforeMap);
  }
  {
    ModalAnswerer answerer;  // records the about box and leaves it to its timer
    Type(QStringLiteral("F1"));
    QCOMPARE(answerer.aboutBoxesShown, 1);
    QCOMPARE(answerer.closeClicks, 0);
    QVERIFY(form.findChildren<TInfoForm*>().isEmpty());
    QCOMPARE(answerer.timerTicks, 1);
  }
  // A window manager hands the activation back once the box is gone; the
  // offscreen platform leaves no window active.
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(QApplication::focusWidget(), start);
  Type(QStringLiteral("F5"));
  const QByteArray drawn = WindowState(form);

  // The window's picture and data.
  QGuiApplication::clipboard()->clear();
  Type(QStringLiteral("Ctrl+Shift+C"));
  CheckShowsPlots(QGuiApplication::clipboard()->image(), plots);
  if (QTest::currentTestFailed()) return;
  {
    ScriptedSaveAnswers answers(form, QDir(folder).filePath(QStringLiteral("okno.png")));
    Type(QStringLiteral("Ctrl+S"));
    QCOMPARE(answers.requests.size(), std::size_t{1});
    QImage saved;
    QVERIFY(saved.load(answers.answer, "PNG"));
    CheckShowsPlots(saved, plots);
    if (QTest::currentTestFailed()) return;
    answers.answer = QDir(folder).filePath(QStringLiteral("dane.csv"));
    Type(QStringLiteral("Ctrl+Shift+S"));
    QCOMPARE(answers.requests.size(), std::size_t{2});
    QFile csv(answers.answer);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const std::string expected = StateTableCsv(table);
    QCOMPARE(csv.readAll(), QByteArray(expected.data(), qsizetype(expected.size())));
  }
  QCOMPARE(WindowState(form), drawn);

  // The plot menus: the leftmost first, its first item chosen; the key
  // again moves on through the plots and from the last back to the first
  // (one plot: its menu stays).
  Type(QStringLiteral("Shift+F10"));
  for (qsizetype i = 0; i <= plots.size(); ++i) {
    QMenu* menu = OpenMenu();
    QVERIFY(menu);
    QCOMPARE(menu->parentWidget(), plots[i % plots.size()]);
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->text(), QString::fromUtf8(PlotMenu::CopyImageText));
    QCOMPARE(menu->actions().at(1)->shortcut().toString(), QStringLiteral("Ctrl+S"));
    Type(QStringLiteral("Shift+F10"));
  }
  Type(QStringLiteral("Escape"));
  QVERIFY(!OpenMenu());
  QCOMPARE(QApplication::focusWidget(), start);
  // The last plot's menu: arrows and Return choose an item, which copies
  // its own plot alone.
  Type(QStringLiteral("Shift+F10"));
  if (plots.size() > 1) Type(QStringLiteral("Shift+F10"));
  Type(QStringLiteral("Down"));
  Type(QStringLiteral("Up"));
  QGuiApplication::clipboard()->clear();
  Type(QStringLiteral("Return"));
  QVERIFY(!OpenMenu());
  CheckShowsPlots(QGuiApplication::clipboard()->image(), {plots.back()});
  if (QTest::currentTestFailed()) return;
  // An item's key typed in the open menu chooses that item, on its plot.
  {
    ScriptedSaveAnswers answers(form, QDir(folder).filePath(QStringLiteral("wykres.png")));
    Type(QStringLiteral("Shift+F10"));
    Type(QStringLiteral("Ctrl+S"));
    QVERIFY(!OpenMenu());
    QCOMPARE(answers.requests.size(), std::size_t{1});
    QImage saved;
    QVERIFY(saved.load(answers.answer, "PNG"));
    CheckShowsPlots(saved, {plots.front()});
    if (QTest::currentTestFailed()) return;
  }
  QCOMPARE(WindowState(form), drawn);

  // "Objaśnienia": opened beside, the keyboard staying; entered by the key
  // again, left by it, entered again and closed by Escape.
  ExplanationsWindow* explanations = form.Explanations();
  QVERIFY(explanations);
  Type(QStringLiteral("Shift+F1"));
  QVERIFY(explanations->isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), &form);
  QCOMPARE(QApplication::focusWidget(), start);
  Type(QStringLiteral("Shift+F1"));
  QTRY_COMPARE(QApplication::activeWindow(), explanations);
  QCOMPARE(QApplication::focusWidget(), explanations->Legend());
  Type(QStringLiteral("Shift+F1"));
  QTRY_COMPARE(QApplication::activeWindow(), &form);
  QCOMPARE(QApplication::focusWidget(), start);
  QVERIFY(explanations->isVisible());
  Type(QStringLiteral("Shift+F1"));
  QTRY_COMPARE(QApplication::activeWindow(), explanations);
  Type(QStringLiteral("Escape"));
  QVERIFY(!explanations->isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), &form);
  QCOMPARE(QApplication::focusWidget(), start);

  // Reset, then the end of the program.
  Type(QStringLiteral("Ctrl+N"));
  QVERIFY(WindowState(form) != drawn);
  CheckTypedKeyEndsTheProgram(form, form, [] { Type(QStringLiteral("Ctrl+Q")); });
}
