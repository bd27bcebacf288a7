// Tarsil's window: the shared suite driven by Tarsil's table, then what is
// Tarsil's alone: the report memo, the overflow report and its drawing,
// the reset that keeps the memo, the file without a line, the figures
// "Objaśnienia" shows.

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "common/core/testing/csv_reader.h"
#include "common/ui/adapters/locale_watcher.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/testing/explanations_checks.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/plot_menu_checks.h"
#include "common/ui/testing/raster_checks.h"
#include "common/ui/testing/window_test_main.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "perceptron/core/perceptron_figures.h"
#include "perceptron/core/perceptron_state.h"
#include "perceptron/ui/tarsil_program.h"
#include "perceptron/ui/tests/tarsil_table.h"

using tarsil::TarsilProgram;
using tarsil::TpForm;

namespace {
QStringList MemoLinesOf(const QPlainTextEdit& memo) {
  const QString text = memo.toPlainText();
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}
}  // namespace

class TarsilWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TarsilProgram> program;
  TpForm& Form() { return *program->pForm; }
  const PlotPanel& Plot() { return Form().img->Raster(); }

 private slots:
  void init() { program = tarsil::CreateTarsil(); }
  void cleanup() { program.reset(); }

  void memoLook() {
    const QPlainTextEdit& memo = *Form().Memo1;
    QVERIFY(memo.font().bold());
    QVERIFY(QFontInfo(memo.font()).fixedPitch());
    QCOMPARE(memo.palette().color(QPalette::Text), QColor(0, 0, 128));
    QCOMPARE(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!memo.isReadOnly());
  }

  // Tab into the report changes what the screen shows round the report (and
  // in the field it left); Tab out of it brings back the picture from before.
  void theReportShowsWhenItHasTheFocus() {
    TpForm& form = Form();
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.edtEta->setFocus();
    QCoreApplication::processEvents();
    const auto screen = [&form] {
      QCoreApplication::processEvents();
      return form.screen()->grabWindow(form.winId()).toImage();
    };
    const QImage before = screen();
    QTest::keyClick(form.edtEta, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Memo1);
    const QImage focused = screen();
    QCOMPARE(focused.size(), before.size());
    const QRect memo = form.Memo1->geometry();
    const QRect text = form.Memo1->contentsRect().translated(memo.topLeft());
    const QRect left = form.edtEta->geometry();
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x)
        if (focused.pixel(x, y) != before.pixel(x, y)) {
          changed += memo.contains(x, y) ? 1 : 0;
          QVERIFY2(memo.contains(x, y) || left.contains(x, y),
                   qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    // The ring round the report: more than a blinking cursor.
    QVERIFY2(changed >= 2 * (text.width() + text.height()), qPrintable(QString::number(changed)));
    QTest::keyClick(form.Memo1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.edtNLoop);
    form.edtEta->setFocus();
    QCOMPARE(screen(), before);
  }

  // Eleven samples from a fresh reset mark both classes and report four
  // lines, the last sample of class A; the next run's last is of class B.
  void aRunReportsItsLastSample() {
    ModalAnswerer answerer;
    Form().btnRun->click();
    const QStringList lines = MemoLinesOf(*Form().Memo1);
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Wejście: A")), qPrintable(lines[0]));
    QVERIFY(CountPixels(Plot(), colours::Red) > 0);    // class A markers
    QVERIFY(CountPixels(Plot(), colours::Green) > 0);  // class B markers
    QCOMPARE(program->trainer.SampleCounter(), 12);
    Form().btnRun->click();
    QVERIFY(MemoLinesOf(*Form().Memo1)[0].startsWith(QStringLiteral("Wejście: B")));
    QVERIFY(answerer.boxes.empty());
  }

  // An even epoch size read from a long text is made odd.
  void longEpochTextIsMadeOdd() {
    Form().edtNLoop->setText(QString(100000, QLatin1Char(' ')) + QStringLiteral("12"));
    Form().btnRun->click();
    QCOMPARE(program->trainer.EpochSize(), 13);
    QCOMPARE(program->trainer.SampleCounter(), 1 + 13);  // counted from 1 at reset
  }

  void rateBeyondTheDoubleRangeIsReportedAndNothingTrains() {
    Form().btnRun->click();
    const QString memoBefore = Form().Memo1->toPlainText();
    const PlotPanel plotBefore = Plot();
    Form().edtEta->setText(QStringLiteral("1e400"));
    ModalAnswerer answerer;
    Form().btnRun->click();
    QCOMPARE(answerer.boxes.size(), size_t{1});
    QCOMPARE(answerer.boxes[0].text, QStringLiteral("Floating point overflow."));
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Tarsil"));
    QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(answerer.boxes[0].buttonCount, 1);
    QCOMPARE(Form().Memo1->toPlainText(), memoBefore);
    QVERIFY(SameRaster(Plot(), plotBefore));
    QCOMPARE(Form().edtEta->text(), QStringLiteral("1e400"));
    // The program goes on: with a good rate the next run trains.
    Form().edtEta->setText(QStringLiteral("0.1"));
    Form().btnRun->click();
    QCOMPARE(answerer.boxes.size(), size_t{1});
    QVERIFY(Form().Memo1->toPlainText() != memoBefore);
  }

  // A run that fails after drawing: its markers are on the screen while
  // the error box is open, not only after OK.
  void failedRunShowsItsDrawingWhileTheErrorBoxIsOpen() {
    TpForm& form = Form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    // Zero weights call the first sample (class A) B; the update with this
    // rate then overflows, after the sample's marker was drawn.
    program->trainer.SetWeights({0.0, 0.0, 0.0});
    form.edtEta->setText(QStringLiteral("1e308"));
    ModalAnswerer answerer;
    bool drawn = false;
    int differing = -1;
    answerer.onBox = [&](QMessageBox*) {
      drawn = !SameRaster(Plot(), ClearedRaster());
      // What the screen holds, not a fresh rendering of the view.
      const QImage screen = form.screen()->grabWindow(form.winId()).toImage();
      const QPoint origin = form.img->mapTo(&form, QPoint(0, 0));
      const qreal ratio = screen.devicePixelRatio();
      differing = 0;
      for (int y = 0; y < PlotPanel::Size; ++y)
        for (int x = 0; x < PlotPanel::Size; ++x) {
          const Colour c = Plot().Pixel(x, y);
          const QRgb want = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
          const QPoint at((origin.x() + x) * ratio, (origin.y() + y) * ratio);
          differing += (screen.pixel(at) & 0xFFFFFF) != (want & 0xFFFFFF);
        }
    };
    form.btnRun->click();
    QCOMPARE(answerer.Texts(), std::vector<QString>{QStringLiteral("Floating point overflow.")});
    QVERIFY(drawn);
    QCOMPARE(differing, 0);
  }

  // The reset writes the start-up texts back and leaves the memo alone.
  void resetWritesTheStartTextsAndKeepsTheMemo() {
    Form().btnRun->click();
    Form().Memo1->appendPlainText(QStringLiteral("notatka"));
    const QString memo = Form().Memo1->toPlainText();
    Form().edtNLoop->setText(QStringLiteral("5"));
    Form().edtEta->setText(QStringLiteral("0.3"));
    QTest::mouseClick(Form().btnReset, Qt::LeftButton);
    QVERIFY(SameRaster(Plot(), ClearedRaster()));
    QCOMPARE(Form().edtNLoop->text(), QStringLiteral("11"));
    QCOMPARE(Form().edtEta->text(), QStringLiteral("0.1"));
    QCOMPARE(Form().Memo1->toPlainText(), memo);
  }

  // Right after start no line has been drawn: the file's line cells stay
  // empty.
  void rightAfterStartTheFileHasNoLine() {
    const PerceptronState table(program->trainer);
    QTemporaryDir folder;
    Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form()));
    QByteArray csv;
    CheckPlotMenu(Form(), *Form().img, table, QStringLiteral("tarsil"),
                  StartFolder(QStandardPaths::PicturesLocation), folder.path(), &csv);
    if (QTest::currentTestFailed()) return;
    const auto records = ReadCsvTable(csv.toStdString(), 0);
    QVERIFY(records);
    QCOMPARE((*records)[1][3], std::string());
    QCOMPARE((*records)[1][6], std::string());
  }

  // "Objaśnienia": the line's equation with the user's separator, the
  // samples since the reset, the wrong answers of the last run.
  void explanationsShowTheLineWithTheUsersSeparator() {
    Form().Locale().SetSeparator(',');
    QTest::mouseClick(Form().btnReset, Qt::LeftButton);
    Form().Explanations()->Open();
    QTest::mouseClick(Form().btnRun, Qt::LeftButton);
    const QStringList rows = ShownFigures(*Form().Explanations());
    QCOMPARE(rows.size(), 3);
    const auto& w = program->trainer.w();
    QCOMPARE(rows[0],
             QStringLiteral("Prosta decyzyjna: ") +
                 QString::fromStdString(PerceptronFigures::LineEquation(w[0], w[1], w[2], ',')));
    QVERIFY2(rows[0].contains(QLatin1Char(',')) && !rows[0].contains(QLatin1Char('.')),
             qPrintable(rows[0]));
    QCOMPARE(rows[1], QStringLiteral("Próbki od inicjalizacji: 11"));
    QVERIFY2(rows[2].endsWith(QStringLiteral(" z 11")), qPrintable(rows[2]));
  }
};

int main(int argc, char** argv) {
  return RunProgramWindowTests<TarsilWindowTest>(argc, argv, TarsilTable());
}

#include "tarsil_window_test.moc"
