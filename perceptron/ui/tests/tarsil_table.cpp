/*
 * Describes Tarsil to the shared window and soak suites as one table of expected values and
 * callbacks. TarsilTable() hands out a single table, which MakeTable() fills on first use. The
 * callbacks receive the running program and reach the trainer and the form through
 * As<TarsilProgram>(), so what the window shows or saves can be compared with the state behind it.
 * Some entries depend on each other: the runs in beforeMenu provide the decision line that
 * CheckCsv requires.
 */
#include "perceptron/ui/tests/tarsil_table.h"
#include "common/ui/adapters/locale_watcher.h"

#include <QPlainTextEdit>
#include <QTest>

#include "common/core/testing/csv_reader.h"
#include "common/ui/testing/raster_checks.h"
#include "common/ui/testing/table_rows.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "perceptron/core/perceptron_figures.h"
#include "perceptron/core/perceptron_state.h"
#include "perceptron/ui/tarsil_program.h"

using tarsil::TarsilProgram;

namespace {
using table_rows::KeyedButton;
using table_rows::None;
using table_rows::NotInteger;
using table_rows::PlotFrame;
const QString NotReal = QStringLiteral("Wprowadzony ciąg znaków nie jest liczbą typu float ..");

// The file's one row: the weights and the ends of the last decision line.
void CheckCsv(RunningProgram& running, const QByteArray& csv) {
  const auto records = ReadCsvTable(csv.toStdString(), 0);
  QVERIFY(records);
  // The header and the single data row, which is record 1.
  QCOMPARE(records->size(), std::size_t{2});
  const CsvRecord& row = (*records)[1];
  const TarsilProgram& program = running.As<TarsilProgram>();
  const auto& w = program.trainer.w();
  // The text must read back to the identical double, not merely to a close one.
  for (std::size_t i = 0; i < 3; ++i) QVERIFY2(SameBits(CsvReal(row[i]), w[i]), row[i].c_str());
  const auto& line = program.trainer.LastLine();
  QVERIFY(line);
  // Cells 3 to 6 hold left x, left y, right x and right y. The x values are fixed at -0.5 and 0.5;
  // only the heights come from the trainer.
  QVERIFY(SameBits(CsvReal(row[3]), -0.5));
  QVERIFY(SameBits(CsvReal(row[4]), line->yl));
  QVERIFY(SameBits(CsvReal(row[5]), 0.5));
  QVERIFY(SameBits(CsvReal(row[6]), line->yr));
}

// Przerwij ends the run after some thousands of samples; the report shows
// the last one (an even one, class B) and the next run goes on from there.
void CheckStoppedRun(RunningProgram& running) {
  TarsilProgram& program = running.As<TarsilProgram>();
  // The counter starts at 1 after a reset, so one is taken off to get the samples already trained.
  const std::int32_t samples = program.trainer.SampleCounter() - 1;
  QVERIFY(samples >= 1024 && samples < 2147483647);
  QVERIFY2(program.pForm->Memo1->toPlainText().startsWith(QStringLiteral("Wejście: B")),
           qPrintable(program.pForm->Memo1->toPlainText()));
  const PlotPanel& plot = program.pForm->img->Raster();
  QVERIFY(CountPixels(plot, colours::Red) > 0);
  QVERIFY(CountPixels(plot, plot.PenColor()) > 0);  // the decision line
  program.pForm->edtNLoop->setText(QStringLiteral("11"));
  program.pForm->btnRun->click();
  // Eleven is odd, so it turns the even count odd and the last sample changes from class B to A.
  // For example, 2048 samples become 2059. A run that started afresh would miss this sum.
  QCOMPARE(program.trainer.SampleCounter() - 1, samples + 11);
  QVERIFY(program.pForm->Memo1->toPlainText().startsWith(QStringLiteral("Wejście: A")));
}

ProgramTable MakeTable() {
  using Kind = ProgramTable::Trigger::Kind;
  const std::vector<const char*> run{"btnRun"};
  ProgramTable t;
  t.title = QStringLiteral("Tarsil");
  // The member pointer tells the suite which member of the program is its window.
  t.start = [](const ProgramOptions& options) {
    return Running(tarsil::CreateTarsil(options), &TarsilProgram::pForm);
  };
  t.caption = QStringLiteral("Perceptron demo");
  t.clientSize = QSize(315, 443);
  t.position = QPoint(296, 136);
  t.fields = {
      {"edtNLoop", "11", "11", "Rozmiar epoki", true},
      {"edtEta", "0.1", "0,1", "Eta", true},
  };
  // Rectangles are x, y, width and height within the client area. Memo1, for instance, ends at 5 +
  // 305 = 310 and 352 + 87 = 439, inside 315 by 443.
  t.layout = {
      PlotFrame("Panel1", 6),
      {"Label1", QRect(7, 313, 81, 13), "Rozmiar epoki", 12, None},
      {"Label2", QRect(93, 313, 80, 13), "Eta ________", 11, None},
      {"edtNLoop", QRect(6, 326, 82, 24), "11", 13, None},
      {"edtEta", QRect(92, 326, 82, 24), "0.1", 13, None},
      {"btnRun", QRect(178, 317, 29, 33), None, 0, "Trening"},
      {"btnReset", QRect(207, 317, 38, 33), None, 0, "Inicjalizacja"},
      {"btnInfo", QRect(245, 317, 33, 33), None, 0, "Informacje o programie"},
      {"btnClose", QRect(277, 317, 33, 33), None, 0, "Zamknij okno"},
      {"Memo1", QRect(5, 352, 305, 87), None, 16, None},
  };
  t.plots = {{"img", "Panel1", "Wykres", QPoint(37, 201)}};
  t.pictures = {
      {"btnRun", QSize(16, 16), true},
      {"btnReset", QSize(32, 32), false},
      {"btnInfo", QSize(28, 28), false},
      {"btnClose", QSize(26, 26), false},
  };
  // The list wraps round to show the cycle: after edtEta the focus returns to Memo1. The buttons
  // take no part in it.
  t.focusOrder = {"Memo1", "edtNLoop", "edtEta", "Memo1", "edtNLoop"};
  t.triggers = {
      {"run button", Kind::Click, "btnRun", run},
      {"click on the plot", Kind::Click, "img", run},
      {"Return in edtNLoop", Kind::Return, "edtNLoop", run},
      {"keypad Enter in edtNLoop", Kind::KeypadEnter, "edtNLoop", run},
      {"Return in edtEta", Kind::Return, "edtEta", run},
      {"keypad Enter in edtEta", Kind::KeypadEnter, "edtEta", run},
  };
  // Each row gives a label, the decimal separator, the typed texts, the expected messages in order
  // and the texts left in the fields. A rejected epoch becomes 10 and a rejected rate 0.1, while
  // accepted texts stay as typed, such as $B for 11. Under a comma the fallback 0.1 is itself
  // rejected, so that row ends with the text it began with. 1e-400 is too small for a double and
  // gives zero without a message.
  t.badTexts = {
      {"epoch not a number", '.', {"abc", "0.1"}, {NotInteger}, {"10", "0.1"}},
      {"epoch empty", '.', {"", "0.1"}, {NotInteger}, {"10", "0.1"}},
      {"rate with a comma", '.', {"11", "1,5"}, {NotReal}, {"11", "0.1"}},
      {"both bad, integer first", '.', {"1.5", "x"}, {NotInteger, NotReal}, {"10", "0.1"}},
      {"comma setting rejects the fallback text", ',', {"11", "0.1"}, {NotReal}, {"11", "0.1"}},
      {"comma setting takes a comma", ',', {"11", "0,5"}, {}, {"11", "0,5"}},
      {"hexadecimal epoch", '.', {"$B", "0.1"}, {}, {"$B", "0.1"}},
      {"tiny rate reads as zero", '.', {"11", "1e-400"}, {}, {"11", "1e-400"}},
  };
  t.aboutCaption = QStringLiteral("Według Borkena '87");
  t.aboutLabel = QStringLiteral("Program Tarsil, wersja 1.0");
  // Each shortcut is tried with the focus in different fields, Memo1 included, because the report
  // is editable and handles keys itself.
  t.keys = {
      {"F5", "btnRun", "edtNLoop"},     {"F5", "btnRun", "edtEta"},      {"F5", "btnRun", "Memo1"},
      {"Ctrl+N", "btnReset", "edtEta"}, {"Ctrl+N", "btnReset", "Memo1"},
  };
  t.infoKeyFocus = "edtEta";
  t.closeKeyFocus = "edtNLoop";
  t.accessible = {
      {"edtNLoop", "Rozmiar epoki", None},
      {"edtEta", "Eta", None},
      {"Memo1", "Raport", None},
      KeyedButton("btnRun", "Trening", "F5"),
      KeyedButton("btnReset", "Inicjalizacja", "Ctrl+N"),
      KeyedButton("btnInfo", "Informacje o programie", "F1"),
      KeyedButton("btnClose", "Zamknij okno", "Ctrl+Q"),
  };
  t.reportLines = 4;
  t.seedClicks = {"btnRun", "btnRun", "btnRun"};
  t.seedsAtEveryReset = true;
  // The total is odd as well as the largest 32-bit value, so the step that makes even epochs odd
  // leaves it alone and the progress text ends with the typed number.
  t.longRun = {"edtNLoop", "Próbki: ", " z 2147483647", ModalAnswerer::Stop::Przerwij};
  t.checkStoppedRun = CheckStoppedRun;
  t.stateTable = [](RunningProgram& running) -> std::shared_ptr<StateTable> {
    return std::make_shared<PerceptronState>(running.As<TarsilProgram>().trainer);
  };
  t.fileStem = QStringLiteral("tarsil");
  // CheckCsv fails without a decision line, and there is none until a run has drawn one.
  t.beforeMenu = [](RunningProgram& running) {
    for (int i = 0; i < 3; ++i) running.As<TarsilProgram>().pForm->btnRun->click();
  };
  t.checkCsv = CheckCsv;
  t.plotARunDrawsOn = 0;
  // The figures are built with the window's own separator, so that their numbers are written as
  // the user sees them.
  t.explanations = {"img", "edtNLoop",
                    [](RunningProgram& running) -> std::shared_ptr<const LearningFigures> {
                      return std::make_shared<PerceptronFigures>(
                          running.As<TarsilProgram>().trainer,
                          running.As<TarsilProgram>().pForm->Locale().Separator());
                    }};
  // A bad epoch size is told, then the rate beyond the double range stops
  // the run in the error report; a good rate trains again.
  t.soak = {"edtNLoop", "abc", NotInteger, "10", "edtEta", "1e400", "0.1", {}};
  return t;
}
}  // namespace

// Built on the first call and kept until the program exits, so the reference stays valid. Waiting
// for that call also ensures that this file's NotReal text exists before the table copies it.
const ProgramTable& TarsilTable() {
  static const ProgramTable table = MakeTable();
  return table;
}
