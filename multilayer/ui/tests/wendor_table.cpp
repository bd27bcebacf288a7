/*
 * Describes Wendor for the shared window and soak suites as one table: how to start it, what its
 * window must look like, which actions start a run, how bad texts are answered and what a saved
 * CSV must hold. MakeTable fills in the plain expectations and adds functions where a live program
 * is needed; the suite passes them the running program, which they turn back into a WendorProgram.
 * The entries lean on each other: CheckCsv expects the four neurons that `beforeMenu` sets.
 */
#include "multilayer/ui/tests/wendor_table.h"
#include "common/ui/adapters/locale_watcher.h"

#include <QTest>

#include "common/core/testing/csv_reader.h"
#include "common/ui/testing/table_rows.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "multilayer/core/backprop_figures.h"
#include "multilayer/core/backprop_state.h"
#include "multilayer/ui/wendor_program.h"

using wendor::WendorProgram;

namespace {
using table_rows::KeyedButton;
using table_rows::None;
using table_rows::NotInteger;
using table_rows::PlotFrame;

// The neuron count, each hidden neuron's weights, the output's bias and
// the map, with the network's output at its first and last points.
void CheckCsv(RunningProgram& running, const QByteArray& csv) {
  const auto records = ReadCsvTable(csv.toStdString(), 0);
  QVERIFY(records);
  // 368 records: header, neuron count, four hidden neurons at 2 to 5, the output's bias at 6, then
  // the 19 * 19 map points from 7.
  QCOMPARE(records->size(), std::size_t{1 + 1 + 4 + 1 + 361});
  QCOMPARE((*records)[1][0], std::string("neurony"));
  QCOMPARE((*records)[1][1], std::string("4"));
  const TwoLayerNetwork& net = running.As<WendorProgram>().run.Network();
  for (int j = 1; j <= 4; ++j) {
    const CsvRecord& row = (*records)[1 + j];
    QCOMPARE(row[0], std::string("ukryty"));
    // W[0][j] is the neuron's bias and W[1][j] and W[2][j] its two input weights. Equal bits are
    // asked for, so a value rounded in the file fails.
    QVERIFY(SameBits(CsvReal(row[2]), net.W()[0][j]));
    QVERIFY(SameBits(CsvReal(row[3]), net.W()[1][j]));
    QVERIFY(SameBits(CsvReal(row[4]), net.W()[2][j]));
    QVERIFY(SameBits(CsvReal(row[5]), net.V()[j]));
  }
  QCOMPARE((*records)[6][0], std::string("wyjście"));
  QVERIFY(SameBits(CsvReal((*records)[6][2]), net.V()[0]));
  // A copy, because setting inputs on the run's own network would change the state under test.
  TwoLayerNetwork probe = net;
  // The map's corners are grid steps -9 and 9, which are inputs of -3.6 and 3.6.
  probe.SetInputs(-9 / 2.5, -9 / 2.5);
  QVERIFY(SameBits(CsvReal((*records)[7][8]), probe.Forward()));
  probe.SetInputs(9 / 2.5, 9 / 2.5);
  QVERIFY(SameBits(CsvReal(records->back()[8]), probe.Forward()));
}

// Przerwij ends the run after some thousands of steps: a map every hundred
// steps and one of the last, the steps in the iteration total; the next
// run adds its epoch size.
void CheckStoppedRun(RunningProgram& running) {
  WendorProgram& program = running.As<WendorProgram>();
  // Copied, since the second run below starts `runSteps` anew and the last check still needs the
  // first run's number.
  const BackpropCounts counts = program.run.Counts();
  // The upper bound shows that the run was cut short: it is the epoch size asked for.
  QVERIFY(counts.runSteps >= 1024 && counts.runSteps < 2147483647);
  // The division drops the remainder: a run of 1002 steps would give 1001 / 100 + 2 = 12 maps.
  QCOMPARE(counts.runMaps, static_cast<std::int32_t>((counts.runSteps - 1) / 100 + 2));
  QCOMPARE(program.pForm->edtIterCount->text(), QString::number(counts.runSteps));
  program.pForm->edtEpoch->setText(QStringLiteral("10"));
  program.pForm->btnRun->click();
  // A run that ends by itself takes two steps more than its epoch, 12 for 10, but adds only the 10
  // to the total. The stopped run added the steps it made.
  QCOMPARE(program.run.Counts().runSteps, 12);
  QCOMPARE(program.pForm->edtIterCount->text(), QString::number(counts.runSteps + 10));
}

ProgramTable MakeTable() {
  using Kind = ProgramTable::Trigger::Kind;
  const std::vector<const char*> run{"btnRun"};
  ProgramTable t;
  t.title = QStringLiteral("Wendor");
  // A function and not a program: the table is built before the suite has started, when no window
  // can exist yet.
  t.start = [](const ProgramOptions& options) {
    return Running(wendor::CreateWendor(options), &WendorProgram::pForm);
  };
  t.caption = QStringLiteral("Metoda wstecznej propagacji błędu");
  t.clientSize = QSize(625, 356);
  t.position = QPoint(223, 146);
  t.fields = {
      {"edtN", "6", "6", "Liczba neuronów", true},
      {"edtEpoch", "1000", "1000", "Rozmiar epoki", true},
      {"edtIterCount", "0", "0", "Licznik iteracji", false},
  };
  t.layout = {
      PlotFrame("Panel1", 6),
      PlotFrame("Panel2", 315),
      {"Label1", QRect(7, 313, 97, 13), "Liczba neuronów", 12, None},
      {"Label3", QRect(112, 313, 81, 13), "Rozmiar epoki", 12, None},
      {"Label2", QRect(201, 313, 83, 13), "Licznik iteracji", 12, None},
      {"edtN", QRect(6, 326, 99, 24), "6", 13, None},
      {"edtEpoch", QRect(111, 326, 83, 24), "1000", 13, None},
      {"edtIterCount", QRect(200, 326, 83, 24), "0", 13, None},
      {"btnRun", QRect(487, 319, 33, 33), None, 0, "Trening"},
      {"btnReset", QRect(520, 319, 33, 33), None, 0, "Inicjalizacja"},
      {"btnInfo", QRect(553, 319, 33, 33), None, 0, "Informacja o programie"},
      {"btnClose", QRect(586, 319, 33, 33), None, 0, "Zamknij okno"},
  };
  t.plots = {
      {"imgL", "Panel1", "Próbki", QPoint(40, 250)},
      {"imgR", "Panel2", "Mapa decyzyjna", QPoint(280, 12)},
  };
  t.pictures = {{"btnRun", QSize(16, 16), true}};
  // The first two names come again at the end, which shows the order going round.
  t.focusOrder = {"edtN", "edtIterCount", "edtEpoch", "edtN", "edtIterCount"};
  // Every trigger is expected to end in the run button, the clicks on the plots and Return in the
  // iteration total included.
  t.triggers = {
      {"run button", Kind::Click, "btnRun", run},
      {"click on imgL", Kind::Click, "imgL", run},
      {"click on imgR", Kind::Click, "imgR", run},
      {"Return in edtN", Kind::Return, "edtN", run},
      {"keypad Enter in edtN", Kind::KeypadEnter, "edtN", run},
      {"Return in edtEpoch", Kind::Return, "edtEpoch", run},
      {"keypad Enter in edtEpoch", Kind::KeypadEnter, "edtEpoch", run},
      {"Return in edtIterCount", Kind::Return, "edtIterCount", run},
      {"keypad Enter in edtIterCount", Kind::KeypadEnter, "edtIterCount", run},
  };
  const QString keep;
  // Each row gives the texts typed, the messages expected and the three texts afterwards. A bad
  // count falls back to 6 and a bad epoch to 100, and the total then shows the epoch really used:
  // "x" with "1.5" gives two messages and 6, 100, 100. "$A" is a valid count and stays as typed;
  // zero and negative epochs go into the total as they are.
  t.badTexts = {
      {"count not a number", '.', {"abc", "1000", keep}, {NotInteger}, {"6", "1000", "1000"}},
      {"count empty", '.', {"", "1000", keep}, {NotInteger}, {"6", "1000", "1000"}},
      {"epoch not a number", '.', {"6", "abc", keep}, {NotInteger}, {"6", "100", "100"}},
      {"epoch with a trailing blank", '.', {"6", "50 ", keep}, {NotInteger}, {"6", "100", "100"}},
      {"both bad", '.', {"x", "1.5", keep}, {NotInteger, NotInteger}, {"6", "100", "100"}},
      {"hexadecimal count", '.', {"$A", "1000", keep}, {}, {"$A", "1000", "1000"}},
      {"zero epoch", '.', {"6", "0", keep}, {}, {"6", "0", "0"}},
      {"negative epoch", '.', {"6", "-5", keep}, {}, {"6", "-5", "-5"}},
  };
  t.aboutCaption = QStringLiteral("Według Borkena '87");
  t.aboutLabel = QStringLiteral("Program Wendor, wersja 1.0");
  t.keys = {
      {"F5", "btnRun", "edtN"},
      {"F5", "btnRun", "edtIterCount"},
      {"Ctrl+N", "btnReset", "edtEpoch"},
      {"Ctrl+N", "btnReset", "edtN"},
  };
  t.infoKeyFocus = "edtIterCount";
  t.closeKeyFocus = "edtEpoch";
  t.accessible = {
      {"edtN", "Liczba neuronów", None},
      {"edtEpoch", "Rozmiar epoki", None},
      {"edtIterCount", "Licznik iteracji", None},
      KeyedButton("btnRun", "Trening", "F5"),
      KeyedButton("btnReset", "Inicjalizacja", "Ctrl+N"),
      KeyedButton("btnInfo", "Informacja o programie", "F1"),
      KeyedButton("btnClose", "Zamknij okno", "Ctrl+Q"),
  };
  t.seedClicks = {"btnRun", "btnRun", "btnRun"};
  t.seedsAtEveryReset = true;
  // The box counts up to 2147483649, the largest epoch of 2147483647 and the two steps more; that
  // is past a signed 32-bit integer.
  t.longRun = {"edtEpoch", "Kroki: ", " z 2147483649", ModalAnswerer::Stop::Przerwij};
  t.checkStoppedRun = CheckStoppedRun;
  // Built on the program's own run, so the table must be dropped before the program is.
  t.stateTable = [](RunningProgram& running) -> std::shared_ptr<StateTable> {
    return std::make_shared<BackpropState>(running.As<WendorProgram>().run);
  };
  t.fileStem = QStringLiteral("wendor");
  // Four neurons, because CheckCsv reads exactly four hidden rows; with another count its record
  // numbers would be off.
  t.beforeMenu = [](RunningProgram& running) {
    wendor::TpForm& form = *running.As<WendorProgram>().pForm;
    form.edtN->setText(QStringLiteral("4"));
    form.edtEpoch->setText(QStringLiteral("300"));
    form.btnRun->click();
    form.btnRun->click();
  };
  t.checkCsv = CheckCsv;
  t.plotARunDrawsOn = 1;
  t.explanations = {"imgR", "edtN",
                    [](RunningProgram& running) -> std::shared_ptr<const LearningFigures> {
                      // Takes the separator from the form's own locale, so that the expected
                      // figures are written the way the window writes them.
                      return std::make_shared<BackpropFigures>(
                          running.As<WendorProgram>().run,
                          running.As<WendorProgram>().pForm->Locale().Separator());
                    }};
  // A bad neuron count is told and the run goes on with the fallback count.
  t.soak = {"edtN", "abc", NotInteger, "6", nullptr, {}, {}, {}};
  return t;
}
}  // namespace

const ProgramTable& WendorTable() {
  // Built at the first call and kept to the end of the process, so the reference stays valid for
  // every caller.
  static const ProgramTable table = MakeTable();
  return table;
}
