// A run taken one sample at a time from the keys: each F7 one sample, F8
// plays and pauses, the sample ringed over the plot but not in its raster,
// and the run ending as the instant one with the same seed does.

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "common/core/pace_scale.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/form/demo_form.h"
#include "common/ui/pacing/pacing_panel.h"
#include "common/ui/pacing/run_pacer.h"
#include "common/ui/testing/key_checks.h"
#include "common/ui/testing/raster_checks.h"
#include "common/ui/testing/window_suite.h"
#include "common/ui/widgets/plot_view.h"

namespace {

// Presses `key` in the main window once the event loop runs again: from
// inside a paced run's wait, which a key pressed directly would not leave.
void PressSoon(QWidget& form, Qt::Key key) {
  QTimer::singleShot(0, &form, [&form, key] {
    QWidget* focus = form.findChild<QLineEdit*>();
    QTest::keyClick(focus ? focus : &form, key);
  });
}

}  // namespace

void WindowSuite::pacedRunEqualsTheInstantOne() {
  const RunningProgram instant = Start(11);
  const RunningProgram paced = Start(11);
  // Long enough to be played for a while, short enough to finish at once.
  const QString epoch = QStringLiteral("301");
  instant.form->findChild<QLineEdit*>(QString::fromLatin1(table_.longRun.field))->setText(epoch);
  QTest::mouseClick(instant.form->findChild<QAbstractButton*>(QStringLiteral("btnRun")),
                    Qt::LeftButton);
  const QByteArray instantRun = WindowState(*instant.form);

  auto& form = dynamic_cast<DemoForm&>(*paced.form);
  RunPacer& pacer = *form.Pacer();
  PacingPanel& panel = *form.Pacing();
  QLineEdit& field = *form.findChild<QLineEdit*>(QString::fromLatin1(table_.longRun.field));
  field.setText(epoch);
  const QByteArray beforeRun = WindowState(form);
  panel.PaceSlider()->setValue(pace::ToPosition(200));
  QCOMPARE(pacer.Pace(), 200);
  QCOMPARE(panel.PaceLabel()->text(), QStringLiteral("200 próbek/s"));

  int waits = 0;
  bool ringOutsideRaster = true;
  bool ringSeen = false;
  std::vector<std::int64_t> stepped;
  QString playingText;
  std::int64_t playedTo = 0;
  std::int64_t pausedAt = -1;
  bool stillAfterPause = false;
  QStringList details;
  const auto onWait = [&](bool) {
    ++waits;
    if (waits <= 3) {
      // Looked at once the window has settled: a step that took more than
      // one sample has taken them by then.
      QTimer::singleShot(30, &form, [&, waits] {
        stepped.push_back(pacer.Done());
        details.append(panel.findChild<QLabel*>(QStringLiteral("sampleDetails"))->text());
        // Ringed over the picture, never into it.
        for (PlotView* view : PlotViewsOf(form)) {
          const QImage shown = view->grab().toImage();
          for (const QPoint& at : view->SampleMarksShown()) {
            ringSeen = true;
            const QPoint ring = at + QPoint(6, 0);
            if (!QRect(0, 0, PlotPanel::Size, PlotPanel::Size).contains(ring)) continue;
            const bool shownMagenta = shown.pixel(ring) == qRgb(255, 0, 255);
            const bool rasterMagenta = view->Raster().Pixel(ring.x(), ring.y()) == Colour{0xFF00FF};
            ringOutsideRaster = ringOutsideRaster && shownMagenta && !rasterMagenta;
          }
        }
        PressSoon(form, waits < 3 ? Qt::Key_F7 : Qt::Key_F8);
      });
    } else if (waits == 4) {
      playingText = panel.PlayButton()->text();
    } else if (waits == 5) {
      // Played: the samples came by themselves since the last step.
      playedTo = pacer.Done();
      PressSoon(form, Qt::Key_F8);
      // Paused: no sample comes by itself; then Trening finishes the run.
      QTimer::singleShot(40, &form, [&] {
        pausedAt = pacer.Done();
        QTimer::singleShot(80, &form, [&] {
          stillAfterPause = !pacer.Playing() && pacer.Done() == pausedAt &&
                            panel.PlayButton()->text() == QStringLiteral("Odtwarzaj");
          PressSoon(form, Qt::Key_F5);
        });
      });
    }
  };
  const QMetaObject::Connection watching = connect(&pacer, &RunPacer::sampleShown, this, onWait);
  QVERIFY(PressKey(form, field, QKeySequence(Qt::Key_F7)));
  disconnect(watching);

  QVERIFY(!pacer.Active());
  QVERIFY(beforeRun != instantRun);
  QVERIFY(WindowState(form) == instantRun);
  // The first F7 starts the run with one sample, each later one a sample more.
  QCOMPARE(stepped, (std::vector<std::int64_t>{1, 2, 3}));
  // Each step shows its sample as "label: value" lines, a new sample each.
  const QRegularExpression line(QStringLiteral("^[^:\\n]+: \\S.*$"));
  for (const QString& shown : details) {
    QVERIFY2(shown.count(QLatin1Char('\n')) >= 1, qPrintable(shown));
    for (const QString& each : shown.split(QLatin1Char('\n')))
      QVERIFY2(line.match(each).hasMatch(), qPrintable(each));
  }
  QVERIFY(details.size() == 3 && details[0] != details[2]);
  QVERIFY(ringSeen);
  QVERIFY(ringOutsideRaster);
  QCOMPARE(playingText, QStringLiteral("Pauza"));
  QVERIFY2(playedTo > 4, qPrintable(QString::number(playedTo)));
  QVERIFY(pausedAt >= playedTo);
  QVERIFY(stillAfterPause);
  // The ring goes with the run.
  for (PlotView* view : PlotViewsOf(form)) {
    view->grab();
    QVERIFY(view->SampleMarksShown().isEmpty());
  }
}

// Inicjalizacja during a paced run stops it after the sample and resets;
// closing the window stops it and closes.
void WindowSuite::pacedRunEndsForResetAndClose() {
  auto& form = dynamic_cast<DemoForm&>(Form());
  RunPacer& pacer = *form.Pacer();
  QWidget& field = *form.findChild<QLineEdit*>();
  const auto once = [&](std::function<void()> then) {
    return connect(&pacer, &RunPacer::sampleShown, this, [then] { QTimer::singleShot(0, then); });
  };
  QMetaObject::Connection watching = once([&] {
    QTest::mouseClick(form.findChild<QAbstractButton*>(QStringLiteral("btnReset")), Qt::LeftButton);
  });
  QVERIFY(PressKey(form, field, QKeySequence(Qt::Key_F7)));
  disconnect(watching);
  QVERIFY(!pacer.Active());
  // Reset afresh: the plots as a fresh program's after start-up.
  for (const PlotView* view : PlotViewsOf(form))
    QVERIFY(SameRaster(view->Raster(), ClearedRaster()));

  watching = once([&] { form.close(); });
  QVERIFY(PressKey(form, field, QKeySequence(Qt::Key_F8)));
  disconnect(watching);
  QVERIFY(!pacer.Active());
  QVERIFY(!form.isVisible());
}
