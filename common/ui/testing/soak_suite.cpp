#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "common/core/fp_error.h"
#include "common/ui/about/info_form.h"
#include "common/ui/messages/message_boxes.h"
#include "common/ui/testing/raster_checks.h"
#include "common/ui/testing/soak_loop.h"
#include "common/ui/testing/window_suite.h"
#include "common/ui/widgets/plot_view.h"

void SoakSuite::runsMessagesFailuresResetsAndAboutBoxesLeaveNothingBehind() {
  const ProgramTable::Soak& row = table_.soak;
  const RunningProgram program = table_.start({});
  QWidget& form = *program.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const auto field = [&form](const char* name) {
    return form.findChild<QLineEdit*>(QString::fromLatin1(name));
  };
  const auto click = [&form](const char* name) {
    QTest::mouseClick(form.findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
  };
  ModalAnswerer answerer;
  answerer.closeAboutBoxes = true;
  const QString overflow = QString::fromLatin1(fp_text::Overflow) + QLatin1Char('.');
  const int cycles = SoakCycles();
  const SoakResult soak = RunSoak(cycles, 100, [&] {
    // A bad text is told and replaced; the run goes on with the fallback.
    field(row.field)->setText(row.badText);
    QStringList told{row.message};
    if (row.failingField) {
      // ... and then fails in the general error report.
      field(row.failingField)->setText(row.failingText);
      told << overflow;
    }
    if (QString failure = answerer.ExpectMessages([&] { click("btnRun"); }, told);
        !failure.isEmpty())
      return failure;
    if (field(row.field)->text() != row.fallback) return QStringLiteral("no fallback text");
    if (row.failingField) {
      field(row.failingField)->setText(row.goodText);
      if (QString failure = answerer.ExpectMessages([&] { click("btnRun"); }, {});
          !failure.isEmpty())
        return failure;
    } else {
      // No field text makes this demo fail, so the failure is handed to the
      // general error report the way every handler hands its action.
      const auto fail = [&] {
        RunGuarded(&form, [] { throw FloatingPointError(fp_text::Overflow); });
      };
      if (QString failure = answerer.ExpectMessages(fail, {overflow}); !failure.isEmpty())
        return failure;
    }
    for (const char* button : row.moreButtons) click(button);
    click("btnReset");
    return answerer.OpenAndClose(*form.findChild<QAbstractButton*>(QStringLiteral("btnInfo")), form,
                                 *program.startUpAbout);
  });
  qInfo("%lld ms, heap %lld bytes, grown by at most %lld; %s",
        static_cast<long long>(soak.elapsedMs), static_cast<long long>(soak.baselineHeap),
        static_cast<long long>(soak.heapGrowth), qPrintable(Describe(soak.baseline)));
  QVERIFY2(soak.failure.isEmpty(), qPrintable(soak.failure));
  QCOMPARE(soak.baseline.aboutBoxes, 1);  // the start-up instance alone
  QCOMPARE(answerer.aboutBoxesShown, cycles + 1);
  QCOMPARE(answerer.messagesAnswered, 2 * (cycles + 1));
  QVERIFY(answerer.boxes.empty());
  QVERIFY(!program.startUpAbout->isVisible());

  // Still a working program: a run and the other buttons draw on every
  // plot the last reset cleared.
  std::vector<PlotPanel> before;
  for (const PlotView* view : PlotViewsOf(form)) before.push_back(view->Raster());
  click("btnRun");
  for (const char* button : row.moreButtons) click(button);
  const QList<PlotView*> views = PlotViewsOf(form);
  for (qsizetype i = 0; i < views.size(); ++i)
    QVERIFY(!SameRaster(views[i]->Raster(), before[std::size_t(i)]));
}
