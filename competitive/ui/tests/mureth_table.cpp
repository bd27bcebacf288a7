/*
 * Describes the program to the shared window and soak suites as data: the controls, texts,
 * triggers, messages and keys they should find, plus callbacks that work on a live instance.
 * MakeTable fills the table once and MurethTable hands out that same table on each call. A program
 * starts through t.start, and the other callbacks receive the running program and reach its demo
 * and form through it. Some entries lean on each other: CheckCsv expects the five prototypes that
 * t.beforeMenu asks for.
 */
#include "competitive/ui/tests/mureth_table.h"
#include "common/ui/adapters/locale_watcher.h"

#include <QTest>

#include "common/core/testing/csv_reader.h"
#include "common/ui/testing/raster_checks.h"
#include "common/ui/testing/table_rows.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "competitive/core/competitive_figures.h"
#include "competitive/core/competitive_state.h"
#include "competitive/ui/mureth_program.h"

using mureth::MurethProgram;

namespace {
using table_rows::KeyedButton;
using table_rows::None;
using table_rows::NotInteger;
using table_rows::PlotFrame;

// One row a prototype in use: its number, position and colour.
void CheckCsv(RunningProgram& running, const QByteArray& csv) {
  const auto records = ReadCsvTable(csv.toStdString(), 0);
  QVERIFY(records);
  // One header row, then the five classes typed by t.beforeMenu, so prototype i stands in record 1
  // + i.
  QCOMPARE(records->size(), std::size_t{1 + 5});
  const PrototypeLayer& layer = running.As<MurethProgram>().demo.Layer();
  for (int i = 0; i < 5; ++i) {
    const CsvRecord& row = (*records)[1 + i];
    QCOMPARE(CsvInteger(row[0]), std::optional<std::int64_t>(i + 1));
    // Compared bit for bit, so the file has to carry enough digits for each double to read back
    // unchanged.
    QVERIFY(SameBits(CsvReal(row[1]), layer.Wx()[i]));
    QVERIFY(SameBits(CsvReal(row[2]), layer.Wy()[i]));
    const Colour c = layer.Palette()[i];
    // A Colour keeps red in its lowest byte, so the bytes are written from the low end up:
    // 0x0000FF becomes #FF0000. Each byte is padded to two digits, and toUpper is needed because
    // arg writes lowercase hexadecimal.
    const QString hex = QStringLiteral("#%1%2%3")
                            .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
                            .toUpper();
    QCOMPARE(QString::fromStdString(row[3]), hex);
  }
}

// Escape ends the run inside its first epoch, whose ring of circles the run
// still draws in black; the next default run draws in the next colour.
void CheckStoppedRun(RunningProgram& running) {
  mureth::TkForm& form = *running.As<MurethProgram>().kForm;
  const PlotPanel& trails = form.imgL->Raster();
  QVERIFY(CountPixels(trails, colours::Black) > 100);
  // Read before the click, since a finished run leaves the pen on the colour of the run after it.
  const Colour next = trails.PenColor();
  // An ordinary epoch replaces the huge one, so this run reaches its end by itself.
  form.edtNLoop->setText(QStringLiteral("200"));
  form.btnRun->click();
  QVERIFY(CountPixels(trails, next) > 100);
}

ProgramTable MakeTable() {
  using Kind = ProgramTable::Trigger::Kind;
  const std::vector<const char*> run{"btnRun"};
  ProgramTable t;
  t.title = QStringLiteral("Mureth");
  t.start = [](const ProgramOptions& options) {
    return Running(mureth::CreateMureth(options), &MurethProgram::kForm);
  };
  t.caption = QStringLiteral("Sieć Kohonena");
  t.clientSize = QSize(625, 353);
  // The order, epoch and then class count, is also the order of the texts in t.badTexts.
  t.fields = {
      {"edtNLoop", "200", "200", "Rozmiar epoki", true},
      {"edtNClass", "9", "9", "Liczba klas", true},
  };
  // These rectangles and texts repeat by hand what TkForm's constructor sets, such as 317 for
  // ButtonTop, so a control moved there has to be moved here too.
  t.layout = {
      PlotFrame("Panel1", 6),
      PlotFrame("Panel2", 316),
      {"Label1", QRect(7, 313, 81, 13), "Rozmiar epoki", 12, None},
      {"Label2", QRect(103, 313, 65, 13), "Liczba klas", 11, None},
      {"edtNLoop", QRect(6, 326, 82, 24), "200", 13, None},
      {"edtNClass", QRect(104, 326, 63, 24), "9", 13, None},
      {"btnRun", QRect(281, 317, 29, 33), None, 0, "Trening"},
      {"SpeedButton1", QRect(316, 317, 29, 33), None, 0, "Wykres Voronoia"},
      {"btnReset", QRect(516, 317, 38, 33), None, 0, "Inicjalizacja"},
      {"btnInfo", QRect(554, 317, 33, 33), None, 0, "Informacje o programie"},
      {"btnClose", QRect(587, 317, 33, 33), None, 0, "Zamknij okno"},
  };
  t.plots = {
      {"imgL", "Panel1", "Ślady prototypów", QPoint(37, 201)},
      {"imgR", "Panel2", "Wykres Voronoia", QPoint(250, 20)},
  };
  t.pictures = {
      {"btnRun", QSize(16, 16), true},    {"SpeedButton1", QSize(16, 16), true},
      {"btnReset", QSize(32, 32), false}, {"btnInfo", QSize(28, 28), false},
      {"btnClose", QSize(26, 26), false},
  };
  // The pair is listed twice to show that focus wraps from the class count back to the epoch, with
  // no button or plot as a stop between them.
  t.focusOrder = {"edtNLoop", "edtNClass", "edtNLoop", "edtNClass"};
  // Only Enter in the class-count field resets first.
  t.triggers = {
      {"run button", Kind::Click, "btnRun", run},
      {"click on the left plot", Kind::Click, "imgL", run},
      {"click on the right plot", Kind::Click, "imgR", run},
      {"Return in edtNLoop", Kind::Return, "edtNLoop", run},
      {"keypad Enter in edtNLoop", Kind::KeypadEnter, "edtNLoop", run},
      {"Return in edtNClass", Kind::Return, "edtNClass", {"btnReset", "btnRun"}},
      {"keypad Enter in edtNClass", Kind::KeypadEnter, "edtNClass", {"btnReset", "btnRun"}},
  };
  // Each row gives both texts as typed, the messages they bring and both texts afterwards. A
  // rejected text gives way to its default while the other stays, so abc beside 9 ends as 200 and
  // 9. $C8 is 12 * 16 + 8 = 200 and stays as typed. 2 and 32 are the ends of the range; the window
  // test tries 1 and 33.
  t.badTexts = {
      {"epoch not a number", '.', {"abc", "9"}, {NotInteger}, {"200", "9"}},
      {"epoch empty", '.', {"", "9"}, {NotInteger}, {"200", "9"}},
      {"epoch -1 accepted", '.', {"-1", "9"}, {}, {"-1", "9"}},
      {"epoch in hexadecimal", '.', {"$C8", "9"}, {}, {"$C8", "9"}},
      {"2 classes", '.', {"200", "2"}, {}, {"200", "2"}},
      {"32 classes", '.', {"200", "32"}, {}, {"200", "32"}},
      {"12 classes, no reset", '.', {"200", "12"}, {}, {"200", "12"}},
      {"both not numbers: epoch first", '.', {"x", "abc"}, {NotInteger, NotInteger}, {"200", "9"}},
  };
  t.aboutCaption = QStringLiteral("Learning Vector Quantizer");
  t.aboutLabel = QStringLiteral("Program Mureth, wersja 1.0");
  // F5 and F6 are tried from both fields, because a focused field must not swallow them.
  t.keys = {
      {"F5", "btnRun", "edtNLoop"},        {"F5", "btnRun", "edtNClass"},
      {"F6", "SpeedButton1", "edtNLoop"},  {"F6", "SpeedButton1", "edtNClass"},
      {"Ctrl+N", "btnReset", "edtNClass"},
  };
  t.infoKeyFocus = "edtNClass";
  t.closeKeyFocus = "edtNLoop";
  t.accessible = {
      {"edtNLoop", "Rozmiar epoki", None},
      {"edtNClass", "Liczba klas", None},
      KeyedButton("btnRun", "Trening", "F5"),
      KeyedButton("SpeedButton1", "Wykres Voronoia", "F6"),
      KeyedButton("btnReset", "Inicjalizacja", "Ctrl+N"),
      KeyedButton("btnInfo", "Informacje o programie", "F1"),
      KeyedButton("btnClose", "Zamknij okno", "Ctrl+Q"),
  };
  t.seedClicks = {"btnRun", "btnRun", "btnRun", "SpeedButton1"};
  // A reset draws on from the generator as it stands; the window test relies on this when it seeds
  // first and then clicks btnReset.
  t.seedsAtEveryReset = false;
  // The total is ten epochs of one sample more than the field says: 10 * (2147483647 + 1) =
  // 21474836480, just as 200 gives the 2010 samples the window test expects. It needs more than 32
  // bits.
  t.longRun = {"edtNLoop", "Próbki: ", " z 21474836480", ModalAnswerer::Stop::Escape};
  t.checkStoppedRun = CheckStoppedRun;
  t.stateTable = [](RunningProgram& running) -> std::shared_ptr<StateTable> {
    return std::make_shared<CompetitiveState>(running.As<MurethProgram>().demo);
  };
  t.fileStem = QStringLiteral("mureth");
  // A run reads the class count itself, so five prototypes are in use without a reset.
  // SpeedButton1 comes last because runs do not repaint the map.
  t.beforeMenu = [](RunningProgram& running) {
    mureth::TkForm& form = *running.As<MurethProgram>().kForm;
    form.edtNClass->setText(QStringLiteral("5"));
    form.btnRun->click();
    form.btnRun->click();
    form.SpeedButton1->click();
  };
  t.checkCsv = CheckCsv;
  // An index into t.plots: 0 is imgL, where runs leave their trails.
  t.plotARunDrawsOn = 0;
  t.explanations = {"imgL", "edtNClass",
                    [](RunningProgram& running) -> std::shared_ptr<const LearningFigures> {
                      return std::make_shared<CompetitiveFigures>(
                          running.As<MurethProgram>().demo,
                          running.As<MurethProgram>().kForm->Locale().Separator());
                    }};
  // A bad class count is told and the run goes on with the fallback count;
  // the Voronoi button paints the map.
  t.soak = {"edtNClass", "abc", NotInteger, "9", nullptr, {}, {}, {"SpeedButton1"}};
  return t;
}
}  // namespace

const ProgramTable& MurethTable() {
  // Built on the first call, which both test mains make while passing arguments to their runner.
  // MakeTable must therefore create no widget itself; windows wait until t.start is called.
  static const ProgramTable table = MakeTable();
  return table;
}
