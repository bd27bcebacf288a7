// Wendor's window as the program builds it: start-up, layout, runs by every
// trigger, bad field texts, reset, about box, closing.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "common/core/colour.h"
#include "common/core/plot_panel.h"
#include "common/ui/widgets/bevelled_frame.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/about/info_form.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/testing/key_checks.h"
#include "common/ui/testing/layout_checks.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/progress_box_stopper.h"
#include "common/ui/messages/application_title.h"
#include "common/ui/testing/window_test_main.h"
#include "multilayer/ui/wendor_program.h"

using wendor::TpForm;
using wendor::WendorProgram;

namespace {
const QString NotInteger = QStringLiteral("Wprowadzony ciąg znaków nie jest liczbą typu integer ..");

PlotPanel ClearedPanel() {
  PlotPanel panel;
  panel.ClearPanel();
  return panel;
}

bool SameRaster(const PlotPanel& a, const PlotPanel& b) {
  return std::memcmp(a.Pixels(), b.Pixels(), sizeof(Colour) * PlotPanel::Size * PlotPanel::Size) == 0;
}

int CountPixels(const PlotPanel& panel, Colour colour) {
  int count = 0;
  for (int i = 0; i < PlotPanel::Size * PlotPanel::Size; ++i) count += panel.Pixels()[i] == colour;
  return count;
}

// The map's 19 x 19 circles are all there: each white inside, outlined in
// a class colour on its left edge.
bool ShowsWholeMap(const PlotPanel& map) {
  for (int a = -9; a <= 9; ++a) {
    for (int b = -9; b <= 9; ++b) {
      const int x = 150 + 15 * b, y = 150 + 15 * a;
      const Colour outline = map.Pixel(x - 5, y);
      if (map.Pixel(x, y) != colours::White) return false;
      if (outline != colours::Green && outline != colours::Red) return false;
    }
  }
  return true;
}

// Notes what the two read fields show at the moment each message box
// appears, before it is answered.
class FieldsAtEachBox final : public QObject {
 public:
  FieldsAtEachBox(const QLineEdit& first, const QLineEdit& second) : first_(first), second_(second) {
    qApp->installEventFilter(this);
  }
  ~FieldsAtEachBox() override { qApp->removeEventFilter(this); }

  std::vector<std::pair<QString, QString>> seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
      seen.emplace_back(first_.text(), second_.text());
    return false;
  }

 private:
  const QLineEdit& first_;
  const QLineEdit& second_;
};

// Everything a run or a reset shows: both plots' pixels and the fields.
QByteArray StateOf(TpForm& form) {
  QByteArray state;
  for (const PlotView* plot : {form.imgL, form.imgR})
    state += QByteArray(reinterpret_cast<const char*>(plot->Raster().Pixels()),
                        sizeof(Colour) * PlotPanel::Size * PlotPanel::Size);
  for (const QString& text : {form.edtN->text(), form.edtEpoch->text(), form.edtIterCount->text()})
    state += '\0' + text.toUtf8();
  return state;
}

QByteArray AfterThreeRuns(WendorProgram& program) {
  for (int run = 0; run < 3; ++run) program.pForm->btnRun->click();
  return StateOf(*program.pForm);
}

enum Trigger {
  RunButton,
  ClickOnSamples,
  ClickOnMap,
  ReturnInN,
  KeypadInN,
  ReturnInEpoch,
  KeypadInEpoch,
  ReturnInIterCount,
  KeypadInIterCount,
};
}  // namespace

class WendorWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WendorProgram> program;
  TpForm& Form() { return *program->pForm; }
  const PlotPanel& Samples() { return Form().imgL->Raster(); }
  const PlotPanel& Map() { return Form().imgR->Raster(); }

  void Fire(Trigger trigger) {
    TpForm& form = Form();
    switch (trigger) {
      case RunButton: QTest::mouseClick(form.btnRun, Qt::LeftButton); break;
      case ClickOnSamples: QTest::mouseClick(form.imgL, Qt::LeftButton, {}, QPoint(40, 250)); break;
      case ClickOnMap: QTest::mouseClick(form.imgR, Qt::LeftButton, {}, QPoint(280, 12)); break;
      case ReturnInN: QTest::keyClick(form.edtN, Qt::Key_Return); break;
      case KeypadInN: QTest::keyClick(form.edtN, Qt::Key_Enter, Qt::KeypadModifier); break;
      case ReturnInEpoch: QTest::keyClick(form.edtEpoch, Qt::Key_Return); break;
      case KeypadInEpoch: QTest::keyClick(form.edtEpoch, Qt::Key_Enter, Qt::KeypadModifier); break;
      case ReturnInIterCount: QTest::keyClick(form.edtIterCount, Qt::Key_Return); break;
      case KeypadInIterCount:
        QTest::keyClick(form.edtIterCount, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    }
  }

 private slots:
  void init() { program = wendor::CreateWendor(); }
  void cleanup() { program.reset(); }

  void startUpState() {
    TpForm& form = Form();
    QCOMPARE(form.edtN->text(), QStringLiteral("6"));
    QCOMPARE(form.edtEpoch->text(), QStringLiteral("1000"));
    QCOMPARE(form.edtIterCount->text(), QStringLiteral("0"));
    QVERIFY(SameRaster(Samples(), ClearedPanel()));
    QVERIFY(SameRaster(Map(), ClearedPanel()));
    QVERIFY(!form.isVisible());  // main shows it
    QVERIFY(!program->InfoForm->isVisible());
    QCOMPARE(program->InfoForm->Label1->text(), QStringLiteral("Program Wendor, wersja 1.0"));
  }

  void windowIsFixedWithCaptionOnly() {
    TpForm& form = Form();
    CheckFixedMainWindow(form, QStringLiteral("Metoda wstecznej propagacji błędu"), QSize(625, 356));
    QCOMPARE(form.pos(), QPoint(223, 146));
  }

  void controlsStandWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");  // 0: no font of its own
    QTest::addColumn<QString>("hint");
    const QString none;
    QTest::newRow("Panel1") << "Panel1" << QRect(6, 7, 304, 304) << none << 0 << none;
    QTest::newRow("Panel2") << "Panel2" << QRect(315, 7, 304, 304) << none << 0 << none;
    QTest::newRow("Label1") << "Label1" << QRect(7, 313, 97, 13) << "Liczba neuronów" << 12 << none;
    QTest::newRow("Label3") << "Label3" << QRect(112, 313, 81, 13) << "Rozmiar epoki" << 12 << none;
    QTest::newRow("Label2") << "Label2" << QRect(201, 313, 83, 13) << "Licznik iteracji" << 12 << none;
    QTest::newRow("edtN") << "edtN" << QRect(6, 326, 99, 24) << "6" << 13 << none;
    QTest::newRow("edtEpoch") << "edtEpoch" << QRect(111, 326, 83, 24) << "1000" << 13 << none;
    QTest::newRow("edtIterCount") << "edtIterCount" << QRect(200, 326, 83, 24) << "0" << 13 << none;
    QTest::newRow("btnRun") << "btnRun" << QRect(487, 319, 33, 33) << none << 0 << "Trening";
    QTest::newRow("btnReset") << "btnReset" << QRect(520, 319, 33, 33) << none << 0 << "Inicjalizacja";
    QTest::newRow("btnInfo") << "btnInfo" << QRect(553, 319, 33, 33) << none << 0
                             << "Informacja o programie";
    QTest::newRow("btnClose") << "btnClose" << QRect(586, 319, 33, 33) << none << 0 << "Zamknij okno";
  }
  void controlsStandWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(QString, hint);
    CheckLayoutControl(Form(), name, geometry, text, pixelSize, hint);
  }

  void plotsSitInTheirPanels() {
    const struct {
      BevelledFrame* panel;
      PlotView* view;
      const char* name;
      QString accessibleName;
    } plots[] = {
        {Form().Panel1, Form().imgL, "imgL", QStringLiteral("Próbki")},
        {Form().Panel2, Form().imgR, "imgR", QStringLiteral("Mapa decyzyjna")},
    };
    for (const auto& plot : plots) {
      QCOMPARE(plot.view->parentWidget(), plot.panel);
      QCOMPARE(plot.view->geometry(), QRect(2, 2, 300, 300));
      QCOMPARE(plot.view->objectName(), QString::fromLatin1(plot.name));
      QCOMPARE(plot.view->accessibleName(), plot.accessibleName);
    }
    // The two plots are two rasters, not one shown twice.
    QVERIFY(&Samples() != &Map());
  }

  // Tab walks edtN, edtIterCount, edtEpoch and round again; nothing else
  // takes the focus.
  void focusOrder() {
    TpForm& form = Form();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.edtN);
    const QList<QWidget*> expected{form.edtIterCount, form.edtEpoch, form.edtN, form.edtIterCount};
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void everyTriggerRunsOnce_data() {
    QTest::addColumn<int>("trigger");
    QTest::newRow("run button") << int(RunButton);
    QTest::newRow("click on imgL") << int(ClickOnSamples);
    QTest::newRow("click on imgR") << int(ClickOnMap);
    QTest::newRow("Return in edtN") << int(ReturnInN);
    QTest::newRow("keypad Enter in edtN") << int(KeypadInN);
    QTest::newRow("Return in edtEpoch") << int(ReturnInEpoch);
    QTest::newRow("keypad Enter in edtEpoch") << int(KeypadInEpoch);
    QTest::newRow("Return in edtIterCount") << int(ReturnInIterCount);
    QTest::newRow("keypad Enter in edtIterCount") << int(KeypadInIterCount);
  }
  void everyTriggerRunsOnce() {
    QFETCH(int, trigger);
    TpForm& form = Form();
    ModalAnswerer answerer;
    Fire(Trigger(trigger));
    // One run of the default epoch, and the key left no trace in its field.
    QCOMPARE(form.edtIterCount->text(), QStringLiteral("1000"));
    QCOMPARE(form.edtN->text(), QStringLiteral("6"));
    QCOMPARE(form.edtEpoch->text(), QStringLiteral("1000"));
    QVERIFY(answerer.boxes.empty());
    QCOMPARE(program->run.LastRun().steps, 1002);
    // Crosses of both classes on the samples; the last step's point was of
    // class A and its cross is green at its centre.
    QVERIFY(CountPixels(Samples(), colours::Green) > 0);
    QVERIFY(CountPixels(Samples(), colours::Red) > 0);
    const TwoLayerNetwork& net = program->run.Network();
    const int column = 150 + int(std::nearbyint(35 * net.x[1]));
    const int row = 150 + int(std::nearbyint(35 * net.x[2]));
    QCOMPARE(Samples().Pixel(column, row), colours::Green);
    QVERIFY(ShowsWholeMap(Map()));
    // The second run adds to the total, whatever the field showed.
    form.edtIterCount->setText(QStringLiteral("7"));
    Fire(Trigger(trigger));
    QCOMPARE(form.edtIterCount->text(), QStringLiteral("2000"));
  }

  void otherKeysOnlyEditTheField() {
    TpForm& form = Form();
    QTest::keyClicks(form.edtN, QStringLiteral("4"));
    QTest::keyClick(form.edtEpoch, Qt::Key_Backspace);
    QTest::keyClicks(form.edtIterCount, QStringLiteral("9"));
    QCOMPARE(form.edtN->text(), QStringLiteral("64"));
    QCOMPARE(form.edtEpoch->text(), QStringLiteral("100"));
    QCOMPARE(form.edtIterCount->text(), QStringLiteral("09"));
    QVERIFY(SameRaster(Samples(), ClearedPanel()));
    QVERIFY(SameRaster(Map(), ClearedPanel()));
  }

  // A count typed and followed by Enter is trained at once, without a reset.
  void enterRightAfterTypingRunsWithTheNewCount() {
    TpForm& form = Form();
    form.edtN->selectAll();
    QTest::keyClicks(form.edtN, QStringLiteral("3"));
    QTest::keyClick(form.edtN, Qt::Key_Return);
    QCOMPARE(program->run.Network().N, 3);
    QCOMPARE(form.edtN->text(), QStringLiteral("3"));
    QCOMPARE(form.edtIterCount->text(), QStringLiteral("1000"));
  }

  void badTextsAreToldAndReplaced_data() {
    QTest::addColumn<QString>("neurons");
    QTest::addColumn<QString>("epoch");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("neuronsAfter");
    QTest::addColumn<QString>("epochAfter");
    QTest::addColumn<QString>("iterationsAfter");
    QTest::newRow("count not a number") << "abc" << "1000" << 1 << "6" << "1000" << "1000";
    QTest::newRow("count empty") << "" << "1000" << 1 << "6" << "1000" << "1000";
    QTest::newRow("epoch not a number") << "6" << "abc" << 1 << "6" << "100" << "100";
    QTest::newRow("epoch with a trailing blank") << "6" << "50 " << 1 << "6" << "100" << "100";
    QTest::newRow("both bad") << "x" << "1.5" << 2 << "6" << "100" << "100";
    QTest::newRow("hexadecimal count") << "$A" << "1000" << 0 << "$A" << "1000" << "1000";
    QTest::newRow("zero epoch") << "6" << "0" << 0 << "6" << "0" << "0";
    QTest::newRow("negative epoch") << "6" << "-5" << 0 << "6" << "-5" << "-5";
  }
  void badTextsAreToldAndReplaced() {
    QFETCH(QString, neurons);
    QFETCH(QString, epoch);
    QFETCH(int, messages);
    QFETCH(QString, neuronsAfter);
    QFETCH(QString, epochAfter);
    QFETCH(QString, iterationsAfter);
    TpForm& form = Form();
    form.edtN->setText(neurons);
    form.edtEpoch->setText(epoch);
    ModalAnswerer answerer;
    form.btnRun->click();
    QCOMPARE(answerer.boxes.size(), size_t(messages));
    for (const ModalAnswerer::Box& box : answerer.boxes) {
      QCOMPARE(box.text, NotInteger);
      QCOMPARE(box.title, QStringLiteral("Wendor"));
      QCOMPARE(box.icon, QMessageBox::NoIcon);
      QCOMPARE(box.buttonCount, 1);
    }
    QCOMPARE(form.edtN->text(), neuronsAfter);
    QCOMPARE(form.edtEpoch->text(), epochAfter);
    QCOMPARE(form.edtIterCount->text(), iterationsAfter);
    // The run went on with the fallbacks.
    QVERIFY(!SameRaster(Samples(), ClearedPanel()));
    QVERIFY(ShowsWholeMap(Map()));
  }

  // Both fields bad: the count is told first and has its fallback before
  // the epoch size is read.
  void bothBadAreToldInReadingOrder() {
    TpForm& form = Form();
    form.edtN->setText(QStringLiteral("abc"));
    form.edtEpoch->setText(QStringLiteral("xyz"));
    FieldsAtEachBox fields(*form.edtN, *form.edtEpoch);
    ModalAnswerer answerer;
    form.btnRun->click();
    QCOMPARE(answerer.boxes.size(), size_t{2});
    const std::vector<std::pair<QString, QString>> expected{
        {QStringLiteral("abc"), QStringLiteral("xyz")},
        {QStringLiteral("6"), QStringLiteral("xyz")},
    };
    QVERIFY(fields.seen == expected);
    QCOMPARE(form.edtN->text(), QStringLiteral("6"));
    QCOMPARE(form.edtEpoch->text(), QStringLiteral("100"));
  }

  // The reset writes back the values of the last run, not the start-up
  // ones and not what was typed since.
  void resetPutsTheValuesInForceBack() {
    TpForm& form = Form();
    form.edtN->setText(QStringLiteral("3"));
    form.edtEpoch->setText(QStringLiteral("50"));
    form.btnRun->click();
    QCOMPARE(form.edtIterCount->text(), QStringLiteral("50"));
    form.edtN->setText(QStringLiteral("9"));
    form.edtEpoch->setText(QStringLiteral("77"));
    QTest::mouseClick(form.btnReset, Qt::LeftButton);
    QCOMPARE(form.edtN->text(), QStringLiteral("3"));
    QCOMPARE(form.edtEpoch->text(), QStringLiteral("50"));
    QCOMPARE(form.edtIterCount->text(), QStringLiteral("0"));
    QVERIFY(SameRaster(Samples(), ClearedPanel()));
    QVERIFY(SameRaster(Map(), ClearedPanel()));
  }

  // Each click makes one fresh box over the window, which its button
  // closes at once; none is left behind, and the start-up instance is
  // never the one shown.
  void aboutBoxOneInstancePerClick() {
    TpForm& form = Form();
    form.show();
    QCOMPARE(TopLevelAboutBoxes(), 1);  // the start-up InfoForm
    ModalAnswerer answerer;
    QList<TInfoForm*> shown;
    QString caption, label, year;
    bool centred = false;
    int boxesWhileShown = 0;
    int timerTicks = 0;
    answerer.onDialog = [&](QWidget* dialog) {
      auto* box = qobject_cast<TInfoForm*>(dialog);
      QVERIFY(box);
      // Closed by its button: its timer must not have ticked meanwhile.
      QObject::connect(box->Timer1, &QTimer::timeout, box, [&timerTicks] { ++timerTicks; });
      shown << box;
      caption = box->windowTitle();
      label = box->Label1->text();
      year = box->btnClose->text();
      centred = (box->geometry().center() - form.geometry().center()).manhattanLength() <= 2;
      boxesWhileShown = int(form.findChildren<TInfoForm*>().size());
      QTest::mouseClick(box->btnClose, Qt::LeftButton);
    };
    for (int click = 1; click <= 3; ++click) {
      QTest::mouseClick(form.btnInfo, Qt::LeftButton);
      QCOMPARE(timerTicks, 0);
      QCOMPARE(shown.size(), click);
      QCOMPARE(caption, QStringLiteral("Według Borkena '87"));
      QCOMPARE(label, QStringLiteral("Program Wendor, wersja 1.0"));
      QVERIFY(!year.isEmpty() && year.size() <= 4);
      QVERIFY(centred);
      QCOMPARE(boxesWhileShown, 1);
      QVERIFY(shown.last() != program->InfoForm.get());
      QCOMPARE(form.findChildren<TInfoForm*>().size(), qsizetype{0});
      QCOMPARE(TopLevelAboutBoxes(), 1);
    }
    QVERIFY(answerer.boxes.empty());
    QVERIFY(!program->InfoForm->isVisible());
    // Nothing of the demo changed.
    QCOMPARE(form.edtIterCount->text(), QStringLiteral("0"));
    QVERIFY(SameRaster(Samples(), ClearedPanel()));
  }

  // The same seed gives the same three runs: samples, map and iteration
  // total; another seed gives others.
  void sameSeedRepeatsTheRuns() {
    const auto first = wendor::CreateWendor({7});
    const auto second = wendor::CreateWendor({7});
    const auto other = wendor::CreateWendor({8});
    const QByteArray runs = AfterThreeRuns(*first);
    QCOMPARE(first->pForm->edtIterCount->text(), QStringLiteral("3000"));
    QVERIFY(runs == AfterThreeRuns(*second));
    QVERIFY(runs != AfterThreeRuns(*other));
    QVERIFY(AfterThreeRuns(*program) != runs);  // the clock decides
  }

  // Every reset seeds again from the seed: the network starts from the
  // same weights, so the first run after a reset repeats the first run.
  void everyResetStartsTheSeedAgain() {
    const auto seeded = wendor::CreateWendor({7});
    seeded->pForm->btnRun->click();
    const QByteArray firstRun = StateOf(*seeded->pForm);
    seeded->pForm->btnRun->click();
    seeded->pForm->btnReset->click();
    seeded->pForm->btnRun->click();
    QVERIFY(StateOf(*seeded->pForm) == firstRun);
  }

  // A key does what its button does, wherever the focus is; it types
  // nothing into the field.
  void keysDoWhatTheirButtonsDo_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("focus");
    QTest::newRow("F5 in edtN") << "F5" << "btnRun" << "edtN";
    QTest::newRow("F5 in edtIterCount") << "F5" << "btnRun" << "edtIterCount";
    QTest::newRow("Ctrl+N in edtEpoch") << "Ctrl+N" << "btnReset" << "edtEpoch";
    QTest::newRow("Ctrl+N in edtN") << "Ctrl+N" << "btnReset" << "edtN";
  }
  void keysDoWhatTheirButtonsDo() {
    QFETCH(QString, key);
    QFETCH(QString, button);
    QFETCH(QString, focus);
    const auto clicked = wendor::CreateWendor({7});
    const auto keyed = wendor::CreateWendor({7});
    for (WendorProgram* each : {clicked.get(), keyed.get()}) {
      each->pForm->btnRun->click();
      each->pForm->edtN->setText(QStringLiteral("5"));
    }
    CheckKeyMatchesClick(*clicked->pForm, *keyed->pForm, button, focus, QKeySequence(key),
                         [](QWidget& form) { return StateOf(static_cast<TpForm&>(form)); });
  }

  void infoKeyOpensTheAboutBox() {
    CheckInfoKeyOpensTheAboutBox(Form(), *Form().edtIterCount, QStringLiteral("Według Borkena '87"));
  }

  void closeKeyEndsTheProgram() { CheckCloseKeyEndsTheProgram(Form(), *Form().edtEpoch); }

  // A screen reader names the fields by their captions and tells each
  // button's key beside its hint.
  void screenReaderNamesAndKeys_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString none;
    QTest::newRow("edtN") << "edtN" << "Liczba neuronów" << none;
    QTest::newRow("edtEpoch") << "edtEpoch" << "Rozmiar epoki" << none;
    QTest::newRow("edtIterCount") << "edtIterCount" << "Licznik iteracji" << none;
    QTest::newRow("btnRun") << "btnRun" << "Trening" << "Skrót klawiszowy: F5";
    QTest::newRow("btnReset") << "btnReset" << "Inicjalizacja" << "Skrót klawiszowy: Ctrl+N";
    QTest::newRow("btnInfo") << "btnInfo" << "Informacja o programie" << "Skrót klawiszowy: F1";
    QTest::newRow("btnClose") << "btnClose" << "Zamknij okno" << "Skrót klawiszowy: Ctrl+Q";
  }
  void screenReaderNamesAndKeys() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    CheckAccessibleControl(Form(), control, name, description);
  }

  // btnClose closes the main window, and with it the last window: the
  // application's event loop ends.
  void closeButtonEndsTheProgram() {
    TpForm& form = Form();
    CheckCloseButtonEndsTheProgram(form, *form.btnClose);
  }

  // The longest run shows its box after a second; Przerwij ends it after
  // some thousands of steps, which the map and the iteration total show.
  void longRunShowsItsBoxAndPrzerwijEndsIt() {
    TpForm& form = Form();
    form.edtEpoch->setText(QStringLiteral("2147483647"));
    ProgressBoxStopper stopper(form);
    QTest::mouseClick(form.btnRun, Qt::LeftButton);
    QVERIFY(stopper.seen);
    QCOMPARE(stopper.title, ApplicationTitle());
    QVERIFY2(stopper.label.startsWith(QStringLiteral("Kroki: ")), qPrintable(stopper.label));
    QVERIFY2(stopper.label.endsWith(QStringLiteral(" z 2147483649")), qPrintable(stopper.label));
    QCOMPARE(stopper.button, QStringLiteral("Przerwij"));
    QVERIFY(!stopper.windowEnabled);

    QVERIFY(form.isEnabled());
    QVERIFY(!form.findChild<QProgressDialog*>());
    const RunCounts counts = program->run.LastRun();
    QVERIFY(counts.steps >= 1024 && counts.steps < 2147483647);
    // A map every hundred steps, and one of the last step.
    QCOMPARE(counts.maps, static_cast<std::int32_t>((counts.steps - 1) / 100 + 2));
    QCOMPARE(form.edtIterCount->text(), QString::number(counts.steps));

    // The window answers again, and the next run adds its epoch size.
    form.edtEpoch->setText(QStringLiteral("10"));
    QTest::mouseClick(form.btnRun, Qt::LeftButton);
    QCOMPARE(program->run.LastRun().steps, 12);
    QCOMPARE(form.edtIterCount->text(), QString::number(counts.steps + 10));
  }
};

int main(int argc, char** argv) { return RunWindowTests<WendorWindowTest>(argc, argv, "Wendor"); }

#include "wendor_window_test.moc"
