// Mureth's window as the program builds it: start-up, layout, runs by every
// trigger, the Voronoi button, parameter messages, reset, about box, closing.

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <memory>

#include "common/core/plot_panel.h"
#include "common/ui/widgets/bevelled_frame.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/about/info_form.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/testing/layout_checks.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/key_checks.h"
#include "common/ui/testing/progress_box_stopper.h"
#include "common/ui/messages/application_title.h"
#include "common/ui/testing/window_test_main.h"
#include "competitive/core/voronoi_map.h"
#include "competitive/ui/mureth_program.h"

using mureth::MurethProgram;
using mureth::TkForm;

namespace {
const QString NotInteger = QStringLiteral("Wprowadzony ciąg znaków nie jest liczbą typu integer ..");
const QString OutOfRange = QStringLiteral("Liczba klas powinna się zawierać w przedziale od 2 do 32 ..");

// Any fixed seed: it pins the draws after start-up, so that the tests do
// not depend on the clock.
constexpr std::uint64_t FixedSeed = 20240607;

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

// Pixels of `colour` away from the cleared panel's dotted frame, which is
// black too.
int CountInside(const PlotPanel& panel, Colour colour) {
  constexpr int Margin = 4;
  int count = 0;
  for (int y = Margin; y < PlotPanel::Size - Margin; ++y)
    for (int x = Margin; x < PlotPanel::Size - Margin; ++x) count += panel.Pixel(x, y) == colour;
  return count;
}

// Everything a run, a map or a reset shows: both plots' pixels and the
// fields.
QByteArray StateOf(TkForm& form) {
  QByteArray state;
  for (const PlotView* plot : {form.imgL, form.imgR})
    state += QByteArray(reinterpret_cast<const char*>(plot->Raster().Pixels()),
                        sizeof(Colour) * PlotPanel::Size * PlotPanel::Size);
  for (const QString& text : {form.edtNLoop->text(), form.edtNClass->text()}) state += '\0' + text.toUtf8();
  return state;
}

// Three runs and a Voronoi map.
QByteArray AfterThreeRunsAndAMap(MurethProgram& program) {
  for (int run = 0; run < 3; ++run) program.kForm->btnRun->click();
  program.kForm->SpeedButton1->click();
  return StateOf(*program.kForm);
}

enum Trigger {
  RunButton,
  LeftPlotClick,
  RightPlotClick,
  ReturnInEpoch,
  KeypadInEpoch,
  ReturnInClass,
  KeypadInClass
};
}  // namespace

class MurethWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MurethProgram> program;
  TkForm& Form() { return *program->kForm; }
  const PlotPanel& Left() { return Form().imgL->Raster(); }
  const PlotPanel& Right() { return Form().imgR->Raster(); }
  const PrototypeLayer& Layer() { return program->demo.Layer(); }

  void Fire(Trigger trigger) {
    TkForm& form = Form();
    switch (trigger) {
      case RunButton: QTest::mouseClick(form.btnRun, Qt::LeftButton); break;
      case LeftPlotClick: QTest::mouseClick(form.imgL, Qt::LeftButton, {}, QPoint(37, 201)); break;
      case RightPlotClick: QTest::mouseClick(form.imgR, Qt::LeftButton, {}, QPoint(250, 20)); break;
      case ReturnInEpoch: QTest::keyClick(form.edtNLoop, Qt::Key_Return); break;
      case KeypadInEpoch: QTest::keyClick(form.edtNLoop, Qt::Key_Enter, Qt::KeypadModifier); break;
      case ReturnInClass: QTest::keyClick(form.edtNClass, Qt::Key_Return); break;
      case KeypadInClass: QTest::keyClick(form.edtNClass, Qt::Key_Enter, Qt::KeypadModifier); break;
    }
  }

  // Pins the generator, resets, and runs once: the left panel then holds
  // black circles only, and the pen holds the next run's colour, which for
  // this seed is not black.
  void FirstRunFromFixedPrototypes() {
    program->random.Seed(FixedSeed);
    Form().btnReset->click();
    Form().btnRun->click();
    QVERIFY(CountInside(Left(), colours::Black) > 0);
    QVERIFY(Left().PenColor() != colours::Black);
  }

 private slots:
  void init() { program = mureth::CreateMureth(); }
  void cleanup() { program.reset(); }

  void startUpState() {
    TkForm& form = Form();
    QCOMPARE(form.edtNLoop->text(), QStringLiteral("200"));
    QCOMPARE(form.edtNClass->text(), QStringLiteral("9"));
    QVERIFY(SameRaster(Left(), ClearedPanel()));
    QVERIFY(SameRaster(Right(), ClearedPanel()));
    QCOMPARE(Left().PenColor(), colours::Black);
    QCOMPARE(Left().PenWidth(), 2);
    // The start-up reset placed the nine prototypes and filled the palette.
    QCOMPARE(Layer().ClassCount, 9);
    QCOMPARE(Layer().EpochSize, 200);
    bool placed = false, painted = false;
    for (int i = 0; i < 9; ++i) placed = placed || Layer().Wx[i] != 0.0 || Layer().Wy[i] != 0.0;
    for (Colour colour : Layer().Palette) painted = painted || colour != colours::Black;
    QVERIFY(placed);
    QVERIFY(painted);
    QVERIFY(!form.isVisible());  // main shows it
    QVERIFY(!program->InfoForm->isVisible());
    QCOMPARE(program->InfoForm->Label1->text(), QStringLiteral("Program Mureth, wersja 1.0"));
  }

  void windowIsFixedWithCaptionOnlyAndCentred() {
    TkForm& form = Form();
    CheckFixedMainWindow(form, QStringLiteral("Sieć Kohonena"), QSize(625, 353));
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint offset = form.frameGeometry().center() - desktop.center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
  }

  void controlsStandWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");  // 0: no font of its own
    QTest::addColumn<QString>("hint");
    const QString none;
    QTest::newRow("Panel1") << "Panel1" << QRect(6, 7, 304, 304) << none << 0 << none;
    QTest::newRow("Panel2") << "Panel2" << QRect(316, 7, 304, 304) << none << 0 << none;
    QTest::newRow("Label1") << "Label1" << QRect(7, 313, 81, 13) << "Rozmiar epoki" << 12 << none;
    QTest::newRow("Label2") << "Label2" << QRect(103, 313, 65, 13) << "Liczba klas" << 11 << none;
    QTest::newRow("edtNLoop") << "edtNLoop" << QRect(6, 326, 82, 24) << "200" << 13 << none;
    QTest::newRow("edtNClass") << "edtNClass" << QRect(104, 326, 63, 24) << "9" << 13 << none;
    QTest::newRow("btnRun") << "btnRun" << QRect(281, 317, 29, 33) << none << 0 << "Trening";
    QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(316, 317, 29, 33) << none << 0
                                  << "Wykres Voronoia";
    QTest::newRow("btnReset") << "btnReset" << QRect(516, 317, 38, 33) << none << 0 << "Inicjalizacja";
    QTest::newRow("btnInfo") << "btnInfo" << QRect(554, 317, 33, 33) << none << 0
                             << "Informacje o programie";
    QTest::newRow("btnClose") << "btnClose" << QRect(587, 317, 33, 33) << none << 0 << "Zamknij okno";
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
    TkForm& form = Form();
    struct Plot {
      PlotView* view;
      BevelledFrame* panel;
      const char* name;
      QString accessibleName;
    };
    const Plot plots[] = {{form.imgL, form.Panel1, "imgL", QStringLiteral("Ślady prototypów")},
                          {form.imgR, form.Panel2, "imgR", QStringLiteral("Wykres Voronoia")}};
    for (const Plot& plot : plots) {
      QCOMPARE(plot.view->parentWidget(), plot.panel);
      QCOMPARE(plot.view->geometry(), QRect(2, 2, 300, 300));
      QCOMPARE(plot.view->objectName(), QString::fromLatin1(plot.name));
      QCOMPARE(plot.view->accessibleName(), plot.accessibleName);
    }
    QVERIFY(&Left() != &Right());
  }

  void buttonPicturesHaveTheirSizes() {
    TkForm& form = Form();
    QCOMPARE(form.btnRun->iconSize(), QSize(16, 16));
    QCOMPARE(form.SpeedButton1->iconSize(), QSize(16, 16));
    QCOMPARE(form.btnReset->iconSize(), QSize(32, 32));
    QCOMPARE(form.btnInfo->iconSize(), QSize(28, 28));
    QCOMPARE(form.btnClose->iconSize(), QSize(26, 26));
    // The calculator and the patchwork have pictures of their own for the
    // disabled state, and the two differ from each other.
    const auto look = [](const IconButton* button, QIcon::Mode mode) {
      return button->icon().pixmap(QSize(16, 16), mode).toImage();
    };
    QVERIFY(look(form.btnRun, QIcon::Normal) != look(form.btnRun, QIcon::Disabled));
    QVERIFY(look(form.SpeedButton1, QIcon::Normal) != look(form.SpeedButton1, QIcon::Disabled));
    QVERIFY(look(form.SpeedButton1, QIcon::Normal) != look(form.btnRun, QIcon::Normal));
  }

  // Tab walks edtNLoop, edtNClass and round again; nothing else takes the focus.
  void focusOrder() {
    TkForm& form = Form();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.edtNLoop);
    const QList<QWidget*> expected{form.edtNClass, form.edtNLoop, form.edtNClass};
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  // After a first run in black, each trigger trains once more. Only Enter
  // in the class-count field resets first: then the left panel holds that
  // run's black circles alone and the map is cleared; every other trigger
  // adds circles in the next colour and leaves the map as it was painted.
  void everyTriggerTrains_data() {
    QTest::addColumn<int>("trigger");
    QTest::addColumn<bool>("resetsFirst");
    QTest::newRow("run button") << int(RunButton) << false;
    QTest::newRow("click on the left plot") << int(LeftPlotClick) << false;
    QTest::newRow("click on the right plot") << int(RightPlotClick) << false;
    QTest::newRow("Return in edtNLoop") << int(ReturnInEpoch) << false;
    QTest::newRow("keypad Enter in edtNLoop") << int(KeypadInEpoch) << false;
    QTest::newRow("Return in edtNClass") << int(ReturnInClass) << true;
    QTest::newRow("keypad Enter in edtNClass") << int(KeypadInClass) << true;
  }
  void everyTriggerTrains() {
    QFETCH(int, trigger);
    QFETCH(bool, resetsFirst);
    FirstRunFromFixedPrototypes();
    Form().SpeedButton1->click();
    const PlotPanel mapBefore = Right();
    QVERIFY(!SameRaster(mapBefore, ClearedPanel()));
    const Colour nextColour = Left().PenColor();
    ModalAnswerer answerer;
    Fire(Trigger(trigger));
    QVERIFY(answerer.boxes.empty());
    QCOMPARE(Form().edtNLoop->text(), QStringLiteral("200"));
    QCOMPARE(Form().edtNClass->text(), QStringLiteral("9"));
    if (resetsFirst) {
      QVERIFY(SameRaster(Right(), ClearedPanel()));
      QCOMPARE(CountPixels(Left(), nextColour), 0);
      QCOMPARE(CountPixels(Left(), colours::Black) + CountPixels(Left(), colours::White),
               PlotPanel::Size * PlotPanel::Size);
      QVERIFY(CountInside(Left(), colours::Black) > 0);
    } else {
      QVERIFY(SameRaster(Right(), mapBefore));
      QVERIFY(CountInside(Left(), nextColour) > 0);
      QVERIFY(CountInside(Left(), colours::Black) > 0);  // the first run's circles stay
    }
  }

  void otherKeysOnlyEditTheField() {
    QTest::keyClicks(Form().edtNLoop, QStringLiteral("5"));
    QTest::keyClick(Form().edtNClass, Qt::Key_Backspace);
    QCOMPARE(Form().edtNLoop->text(), QStringLiteral("2005"));
    QCOMPARE(Form().edtNClass->text(), QString());
    QVERIFY(SameRaster(Left(), ClearedPanel()));
    QVERIFY(SameRaster(Right(), ClearedPanel()));
  }

  // The Voronoi button paints the map of the prototypes as they stand and
  // leaves the trails alone; a run does not repaint it.
  void voronoiButtonPaintsTheRightPanel() {
    FirstRunFromFixedPrototypes();
    const PlotPanel trails = Left();
    QTest::mouseClick(Form().SpeedButton1, Qt::LeftButton);
    PlotPanel expected;
    DrawVoronoi(Layer(), expected);
    QVERIFY(SameRaster(Right(), expected));
    QVERIFY(!SameRaster(Right(), ClearedPanel()));
    QVERIFY(SameRaster(Left(), trails));
    Form().btnRun->click();
    QVERIFY(SameRaster(Right(), expected));
    // Painted again, it follows the trained prototypes.
    Form().SpeedButton1->click();
    DrawVoronoi(Layer(), expected);
    QVERIFY(SameRaster(Right(), expected));
  }

  // Texts typed before a run by the button (or Enter in the class-count
  // field, which reads once for its reset and once for its run).
  void parameterTextsAreToldAndReplaced_data() {
    QTest::addColumn<QString>("epoch");
    QTest::addColumn<QString>("classes");
    QTest::addColumn<bool>("enterInClass");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("epochAfter");
    QTest::addColumn<QString>("classesAfter");
    QTest::addColumn<int>("epochUsed");
    QTest::addColumn<int>("classesUsed");
    const QStringList none;
    QTest::newRow("epoch not a number") << "abc" << "9" << false << QStringList{NotInteger} << "200" << "9" << 200 << 9;
    QTest::newRow("epoch empty") << "" << "9" << false << QStringList{NotInteger} << "200" << "9" << 200 << 9;
    QTest::newRow("epoch -1 accepted") << "-1" << "9" << false << none << "-1" << "9" << -1 << 9;
    QTest::newRow("epoch in hexadecimal") << "$C8" << "9" << false << none << "$C8" << "9" << 200 << 9;
    QTest::newRow("1 class") << "200" << "1" << false << QStringList{OutOfRange} << "200" << "9" << 200 << 9;
    QTest::newRow("33 classes") << "200" << "33" << false << QStringList{OutOfRange} << "200" << "9" << 200 << 9;
    QTest::newRow("2 classes") << "200" << "2" << false << none << "200" << "2" << 200 << 2;
    QTest::newRow("32 classes") << "200" << "32" << false << none << "200" << "32" << 200 << 32;
    QTest::newRow("12 classes, no reset") << "200" << "12" << false << none << "200" << "12" << 200 << 12;
    QTest::newRow("classes not a number, Enter: told once")
        << "200" << "abc" << true << QStringList{NotInteger} << "200" << "9" << 200 << 9;
    QTest::newRow("both not numbers: epoch first")
        << "x" << "abc" << false << QStringList{NotInteger, NotInteger} << "200" << "9" << 200 << 9;
    QTest::newRow("bad epoch, classes out of range: epoch first")
        << "x" << "0" << false << QStringList{NotInteger, OutOfRange} << "200" << "9" << 200 << 9;
    QTest::newRow("both bad, Enter in edtNClass: told once each")
        << "x" << "abc" << true << QStringList{NotInteger, NotInteger} << "200" << "9" << 200 << 9;
  }
  void parameterTextsAreToldAndReplaced() {
    QFETCH(QString, epoch);
    QFETCH(QString, classes);
    QFETCH(bool, enterInClass);
    QFETCH(QStringList, messages);
    QFETCH(QString, epochAfter);
    QFETCH(QString, classesAfter);
    QFETCH(int, epochUsed);
    QFETCH(int, classesUsed);
    FirstRunFromFixedPrototypes();
    const Colour nextColour = Left().PenColor();
    Form().edtNLoop->setText(epoch);
    Form().edtNClass->setText(classes);
    ModalAnswerer answerer;
    Fire(enterInClass ? ReturnInClass : RunButton);
    const std::vector<QString> texts = answerer.Texts();
    QCOMPARE(QStringList(texts.begin(), texts.end()), messages);
    for (const ModalAnswerer::Box& box : answerer.boxes) {
      QCOMPARE(box.title, QStringLiteral("Mureth"));
      QCOMPARE(box.icon, QMessageBox::NoIcon);
      QCOMPARE(box.buttonCount, 1);
    }
    QCOMPARE(Form().edtNLoop->text(), epochAfter);
    QCOMPARE(Form().edtNClass->text(), classesAfter);
    QCOMPARE(Layer().EpochSize, epochUsed);
    QCOMPARE(Layer().ClassCount, classesUsed);
    // The run went on with the values read; only Enter in edtNClass reset first.
    if (enterInClass) {
      QCOMPARE(CountPixels(Left(), nextColour), 0);
      QVERIFY(CountInside(Left(), colours::Black) > 0);
    } else {
      QVERIFY(CountInside(Left(), nextColour) > 0);
      QVERIFY(CountInside(Left(), colours::Black) > 0);
    }
  }

  // The reset reads both fields, places fresh prototypes, clears both
  // panels and sets the trail pen back, but keeps the palette.
  void resetClearsBothPanelsAndKeepsThePalette() {
    FirstRunFromFixedPrototypes();
    Form().SpeedButton1->click();
    const auto palette = Layer().Palette;
    const auto wx = Layer().Wx;
    Form().edtNLoop->setText(QStringLiteral("150"));
    Form().edtNClass->setText(QStringLiteral("5"));
    ModalAnswerer answerer;
    QTest::mouseClick(Form().btnReset, Qt::LeftButton);
    QVERIFY(answerer.boxes.empty());
    QVERIFY(SameRaster(Left(), ClearedPanel()));
    QVERIFY(SameRaster(Right(), ClearedPanel()));
    QCOMPARE(Left().PenColor(), colours::Black);
    QCOMPARE(Left().PenWidth(), 2);
    QCOMPARE(Layer().EpochSize, 150);
    QCOMPARE(Layer().ClassCount, 5);
    QCOMPARE(Form().edtNLoop->text(), QStringLiteral("150"));
    QCOMPARE(Form().edtNClass->text(), QStringLiteral("5"));
    QVERIFY(Layer().Palette == palette);
    QVERIFY(Layer().Wx != wx);
  }

  // Each click makes one fresh box, captioned for this program and centred
  // over the window, which its button closes at once; none is left behind,
  // and the start-up instance is never the one shown.
  void aboutBoxOneInstancePerClickClosedByItsButton() {
    TkForm& form = Form();
    form.show();
    QCOMPARE(TopLevelAboutBoxes(), 1);  // the start-up InfoForm
    ModalAnswerer answerer;
    QList<TInfoForm*> shown;
    int boxesWhileShown = 0;
    QString caption, label, year;
    bool centred = false, timing = false;
    int timerTicks = 0;
    answerer.onDialog = [&](QWidget* dialog) {
      auto* box = qobject_cast<TInfoForm*>(dialog);
      QVERIFY(box);
      // Closed by its button: its timer must not have ticked meanwhile.
      QObject::connect(box->Timer1, &QTimer::timeout, box, [&timerTicks] { ++timerTicks; });
      shown << box;
      boxesWhileShown = int(form.findChildren<TInfoForm*>().size());
      caption = box->windowTitle();
      label = box->Label1->text();
      year = box->btnClose->text();
      centred = (box->geometry().center() - form.geometry().center()).manhattanLength() <= 2;
      timing = box->Timer1->isActive() && box->Timer1->interval() == 3000;
      QTest::mouseClick(box->btnClose, Qt::LeftButton);
    };
    for (int click = 1; click <= 3; ++click) {
      QTest::mouseClick(form.btnInfo, Qt::LeftButton);
      QCOMPARE(timerTicks, 0);
      QCOMPARE(shown.size(), click);
      QCOMPARE(boxesWhileShown, 1);
      QVERIFY(shown.last() != program->InfoForm.get());
      QCOMPARE(caption, QStringLiteral("Learning Vector Quantizer"));
      QCOMPARE(label, QStringLiteral("Program Mureth, wersja 1.0"));
      QVERIFY(!year.isEmpty() && year.size() <= 4);
      QVERIFY(centred);
      QVERIFY(timing);
      QCOMPARE(form.findChildren<TInfoForm*>().size(), qsizetype{0});
      QCOMPARE(TopLevelAboutBoxes(), 1);
    }
    QVERIFY(answerer.boxes.empty());
    QVERIFY(!program->InfoForm->isVisible());
  }

  // The same seed gives the same three runs and the same map; another
  // seed gives others.
  void sameSeedRepeatsTheRuns() {
    const auto first = mureth::CreateMureth({7});
    const auto second = mureth::CreateMureth({7});
    const auto other = mureth::CreateMureth({8});
    const QByteArray runs = AfterThreeRunsAndAMap(*first);
    QVERIFY(!SameRaster(first->kForm->imgR->Raster(), ClearedPanel()));
    QVERIFY(runs == AfterThreeRunsAndAMap(*second));
    QVERIFY(runs != AfterThreeRunsAndAMap(*other));
    QVERIFY(AfterThreeRunsAndAMap(*program) != runs);  // the clock decides
  }

  // Mureth seeds once, at start-up: a reset goes on with the sequence (its
  // prototypes are new ones), and the same clicks with a reset among them
  // still repeat.
  void resetGoesOnWithTheSeededSequence() {
    const auto plain = mureth::CreateMureth({7});
    plain->kForm->btnRun->click();
    const QByteArray firstRun = StateOf(*plain->kForm);
    const auto a = mureth::CreateMureth({7});
    const auto b = mureth::CreateMureth({7});
    for (MurethProgram* each : {a.get(), b.get()}) {
      each->kForm->btnReset->click();
      each->kForm->btnRun->click();
    }
    QVERIFY(StateOf(*a->kForm) != firstRun);
    QVERIFY(StateOf(*a->kForm) == StateOf(*b->kForm));
  }

  // A key does what its button does, wherever the focus is; it types
  // nothing into the field.
  void keysDoWhatTheirButtonsDo_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("focus");
    QTest::newRow("F5 in edtNLoop") << "F5" << "btnRun" << "edtNLoop";
    QTest::newRow("F5 in edtNClass") << "F5" << "btnRun" << "edtNClass";
    QTest::newRow("F6 in edtNLoop") << "F6" << "SpeedButton1" << "edtNLoop";
    QTest::newRow("F6 in edtNClass") << "F6" << "SpeedButton1" << "edtNClass";
    QTest::newRow("Ctrl+N in edtNClass") << "Ctrl+N" << "btnReset" << "edtNClass";
  }
  void keysDoWhatTheirButtonsDo() {
    QFETCH(QString, key);
    QFETCH(QString, button);
    QFETCH(QString, focus);
    const auto clicked = mureth::CreateMureth({7});
    const auto keyed = mureth::CreateMureth({7});
    for (MurethProgram* each : {clicked.get(), keyed.get()}) {
      each->kForm->btnRun->click();
      each->kForm->edtNLoop->setText(QStringLiteral("5"));
    }
    CheckKeyMatchesClick(*clicked->kForm, *keyed->kForm, button, focus, QKeySequence(key),
                         [](QWidget& form) { return StateOf(static_cast<TkForm&>(form)); });
  }

  void infoKeyOpensTheAboutBox() {
    CheckInfoKeyOpensTheAboutBox(Form(), *Form().edtNClass, QStringLiteral("Learning Vector Quantizer"));
  }

  void closeKeyEndsTheProgram() { CheckCloseKeyEndsTheProgram(Form(), *Form().edtNLoop); }

  // A screen reader names the fields by their captions and tells each
  // button's key beside its hint.
  void screenReaderNamesAndKeys_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString none;
    QTest::newRow("edtNLoop") << "edtNLoop" << "Rozmiar epoki" << none;
    QTest::newRow("edtNClass") << "edtNClass" << "Liczba klas" << none;
    QTest::newRow("btnRun") << "btnRun" << "Trening" << "Skrót klawiszowy: F5";
    QTest::newRow("SpeedButton1") << "SpeedButton1" << "Wykres Voronoia" << "Skrót klawiszowy: F6";
    QTest::newRow("btnReset") << "btnReset" << "Inicjalizacja" << "Skrót klawiszowy: Ctrl+N";
    QTest::newRow("btnInfo") << "btnInfo" << "Informacje o programie" << "Skrót klawiszowy: F1";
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
    TkForm& form = Form();
    CheckCloseButtonEndsTheProgram(form, *form.btnClose);
  }

  // The longest run shows its box after a second; Escape in the box ends
  // it inside its first epoch, whose circles the run still draws.
  void longRunShowsItsBoxAndEscapeEndsIt() {
    TkForm& form = Form();
    form.edtNLoop->setText(QStringLiteral("2147483647"));
    ProgressBoxStopper stopper(form, ProgressBoxStopper::How::Escape);
    QTest::mouseClick(form.btnRun, Qt::LeftButton);
    QVERIFY(stopper.seen);
    QCOMPARE(stopper.title, ApplicationTitle());
    QVERIFY2(stopper.label.startsWith(QStringLiteral("Próbki: ")), qPrintable(stopper.label));
    QVERIFY2(stopper.label.endsWith(QStringLiteral(" z 21474836480")), qPrintable(stopper.label));
    QCOMPARE(stopper.button, QStringLiteral("Przerwij"));
    QVERIFY(!stopper.windowEnabled);

    QVERIFY(form.isEnabled());
    QVERIFY(!form.findChild<QProgressDialog*>());
    // The first run after the reset draws its one ring of circles in black.
    int black = 0;
    for (int i = 0; i < PlotPanel::Size * PlotPanel::Size; ++i) black += Left().Pixels()[i] == 0;
    QVERIFY(black > 100);

    // The window answers again: a default run draws in the next colour.
    const Colour next = Left().PenColor();
    form.edtNLoop->setText(QStringLiteral("200"));
    QTest::mouseClick(form.btnRun, Qt::LeftButton);
    int drawn = 0;
    for (int i = 0; i < PlotPanel::Size * PlotPanel::Size; ++i) drawn += Left().Pixels()[i] == next;
    QVERIFY(drawn > 100);
  }
};

int main(int argc, char** argv) { return RunWindowTests<MurethWindowTest>(argc, argv, "Mureth"); }

#include "mureth_window_test.moc"
