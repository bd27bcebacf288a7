#include "common/ui/testing/explanations_checks.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include "common/core/learning_figures.h"
#include "common/ui/explanations/curve_chart.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/form/demo_form.h"
#include "common/ui/testing/key_checks.h"
#include "common/ui/testing/plot_menu_checks.h"
#include "common/ui/widgets/plot_view.h"

namespace {

class ListedFigures final : public FigureSink {
 public:
  void Figure(std::string_view label, std::string_view value) override {
    rows << QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())) +
                QStringLiteral(": ") +
                QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
  }
  QStringList rows;
};

// The controls Tab visits from `start`, as many as the window has fields.
QStringList TabChain(QWidget& start) {
  QStringList chain;
  start.setFocus();
  for (int step = 0; step < 4; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    chain << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
  }
  start.setFocus();
  return chain;
}

}  // namespace

QStringList ShownFigures(const ExplanationsWindow& window) {
  QStringList rows;
  const QTableWidget& table = *window.FigureTable();
  for (int row = 0; row < table.rowCount(); ++row)
    rows << table.item(row, 0)->text() + QStringLiteral(": ") + table.item(row, 1)->text();
  return rows;
}

QStringList CurrentFigures(const LearningFigures& figures) {
  ListedFigures listed;
  figures.Figures(listed);
  return listed.rows;
}

int ExplanationsWindows() {
  int count = 0;
  for (const QWidget* widget : QApplication::allWidgets())
    count += widget->objectName() == QStringLiteral("Explanations") ? 1 : 0;
  return count;
}

void CheckExplanationsWindow(DemoForm& form, PlotView& plot, QWidget& field,
                             const LearningFigures& figures) {
  ExplanationsWindow* window = form.Explanations();
  QVERIFY(window);
  QVERIFY(!window->isVisible());
  QCOMPARE(ExplanationsWindows(), 1);
  QVERIFY(PressKey(form, field, QKeySequence()));
  const QStringList tabChain = TabChain(field);
  const QRect mainFrame = form.frameGeometry();

  QMenu* menu = RightClickMenu(plot);
  QVERIFY(menu);
  const QStringList items = MenuItems(*menu);
  // After a separator, at the end of the menu's own items (what a program
  // adds on comes after it).
  const qsizetype at = items.indexOf(QString::fromUtf8(ExplanationsWindow::MenuText));
  QVERIFY(at > 0);
  QCOMPARE(items.mid(at - 1, 2),
           (QStringList{QString(), QString::fromUtf8(ExplanationsWindow::MenuText)}));
  QVERIFY(ChooseItem(*menu, QString::fromUtf8(ExplanationsWindow::MenuText)));
  QVERIFY(window->isVisible());
  QCOMPARE(window->windowTitle(), QStringLiteral("Objaśnienia"));
  QVERIFY(!window->isModal());
  // The main window keeps its place, the activation and the focus.
  QCOMPARE(form.frameGeometry(), mainFrame);
  QTRY_COMPARE(QApplication::activeWindow(), &form);
  QCOMPARE(QApplication::focusWidget(), &field);
  const QRect desktop = form.screen()->availableGeometry();
  // Where the rule puts its full size: narrower or lower only where that
  // keeps it beside the main window.
  const QSize margins = mainFrame.size() - form.size();
  QRect plots;
  for (const PlotView* view : form.findChildren<PlotView*>())
    plots |= QRect(view->parentWidget()->mapToGlobal(QPoint(0, 0)), view->parentWidget()->size());
  const QRect place = ExplanationsWindow::PlaceBeside(
      mainFrame, ExplanationsWindow::DefaultSize.boundedTo(desktop.size() - margins) + margins,
      desktop, ExplanationsWindow::Gap, plots);
  QCOMPARE(window->frameGeometry(), place);
  QVERIFY(!window->Legend()->toPlainText().isEmpty());
  QCOMPARE(ShownFigures(*window), CurrentFigures(figures));
  // Top to bottom: the pacing controls, the legend, the chart of learning
  // right below it, the figures.
  const auto* column = qobject_cast<QBoxLayout*>(window->layout());
  QVERIFY(column);
  const QWidget* chart = window->findChild<CurveChart*>();
  const QWidget* pacing = window->findChild<QWidget*>(QStringLiteral("pacing"));
  QVERIFY(chart && pacing);
  QCOMPARE(column->indexOf(pacing), 0);
  QCOMPARE(column->indexOf(chart), column->indexOf(window->Legend()) + 1);
  QVERIFY(column->indexOf(chart) < column->indexOf(window->FigureTable()));

  // A run by its key, from the main window: the figures follow it.
  const QStringList before = ShownFigures(*window);
  QVERIFY(PressKey(form, field, QKeySequence(Qt::Key_F5)));
  QCOMPARE(ShownFigures(*window), CurrentFigures(figures));
  QVERIFY(ShownFigures(*window) != before);
  // Every minus in the figures is a true one (U+2212), never a hyphen.
  QVERIFY2(!ShownFigures(*window).join(QLatin1Char('\n')).contains(QLatin1Char('-')),
           qPrintable(ShownFigures(*window).join(QLatin1Char('\n'))));
  const QStringList afterRun = ShownFigures(*window);
  // EXPLANATIONS_SHOTS=<folder>: both windows as PNG, to look at.
  if (const QString shots = qEnvironmentVariable("EXPLANATIONS_SHOTS"); !shots.isEmpty()) {
    const QString program = QApplication::applicationName().toLower();
    form.grab().save(QDir(shots).filePath(program + QStringLiteral("-main.png")));
    window->grab().save(QDir(shots).filePath(program + QStringLiteral("-explanations.png")));
  }
  QVERIFY(PressKey(form, field, QKeySequence(QStringLiteral("Ctrl+N"))));
  QCOMPARE(ShownFigures(*window), CurrentFigures(figures));
  QVERIFY(ShownFigures(*window) != afterRun);
  QCOMPARE(TabChain(field), tabChain);
  QCOMPARE(form.frameGeometry(), mainFrame);

  // Shift+F1 raises the one window. The keyboard stays in the main window,
  // so Escape right after it, there, closes it, and only it.
  QVERIFY(PressKey(form, field, QKeySequence(QStringLiteral("Shift+F1"))));
  QCOMPARE(form.Explanations(), window);
  QCOMPARE(ExplanationsWindows(), 1);
  QVERIFY(window->isVisible());
  QVERIFY(PressKey(form, field, QKeySequence(Qt::Key_Escape)));
  QVERIFY(!window->isVisible());
  QVERIFY(form.isVisible());
  QCOMPARE(QApplication::focusWidget(), &field);
  QCOMPARE(TabChain(field), tabChain);
  QVERIFY(PressKey(form, field, QKeySequence(QStringLiteral("Shift+F1"))));
  QVERIFY(window->isVisible());

  // Escape in the window closes it alone. The user activates it (a
  // moment after it opened: what comes with the opening goes back).
  QTest::qWait(ExplanationsWindow::HandBackFor + 50);
  // The offscreen platform ignores activation requests for a second window.
  QApplication::setActiveWindow(window);
  QTRY_COMPARE(QApplication::activeWindow(), window);
  QTest::keyClick(window->Legend(), Qt::Key_Escape);
  QVERIFY(!window->isVisible());
  QVERIFY(form.isVisible());
  QCOMPARE(form.frameGeometry(), mainFrame);

  QApplication::setActiveWindow(&form);

  // Shift+F1 opens it again, up to date.
  QVERIFY(PressKey(form, field, QKeySequence(Qt::Key_F5)));
  QVERIFY(PressKey(form, field, QKeySequence(QStringLiteral("Shift+F1"))));
  QVERIFY(window->isVisible());
  QCOMPARE(ExplanationsWindows(), 1);
  QCOMPARE(ShownFigures(*window), CurrentFigures(figures));
  window->close();
}
