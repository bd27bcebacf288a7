// Tarsil's window as the program builds it: start-up, layout, runs by every
// trigger, bad field texts, the overflow report, reset, about box, closing.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <memory>

#include "common/core/decimal_separator.h"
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
#include "perceptron/ui/tarsil_program.h"

using tarsil::CreateTarsil;
using tarsil::TarsilProgram;
using tarsil::TpForm;

namespace {
const QString NotInteger = QStringLiteral("Wprowadzony ciąg znaków nie jest liczbą typu integer ..");
const QString NotReal = QStringLiteral("Wprowadzony ciąg znaków nie jest liczbą typu float ..");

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

QStringList MemoLinesOf(const QPlainTextEdit& memo) {
  const QString text = memo.toPlainText();
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Everything a run or a reset shows: the plot's pixels, the fields, the report.
QByteArray StateOf(TpForm& form) {
  QByteArray state(reinterpret_cast<const char*>(form.img->Raster().Pixels()),
                   sizeof(Colour) * PlotPanel::Size * PlotPanel::Size);
  for (const QString& text : {form.edtNLoop->text(), form.edtEta->text(), form.Memo1->toPlainText()})
    state += '\0' + text.toUtf8();
  return state;
}

QByteArray AfterThreeRuns(TarsilProgram& program) {
  for (int run = 0; run < 3; ++run) program.pForm->btnRun->click();
  return StateOf(*program.pForm);
}

enum Trigger { RunButton, PlotClick, ReturnInEpoch, KeypadInEpoch, ReturnInRate, KeypadInRate };
}  // namespace

class TarsilWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TarsilProgram> program;
  TpForm& Form() { return *program->pForm; }
  const PlotPanel& Plot() { return Form().img->Raster(); }

  void Fire(Trigger trigger) {
    TpForm& form = Form();
    switch (trigger) {
      case RunButton: QTest::mouseClick(form.btnRun, Qt::LeftButton); break;
      case PlotClick: QTest::mouseClick(form.img, Qt::LeftButton, {}, QPoint(37, 201)); break;
      case ReturnInEpoch: QTest::keyClick(form.edtNLoop, Qt::Key_Return); break;
      case KeypadInEpoch: QTest::keyClick(form.edtNLoop, Qt::Key_Enter, Qt::KeypadModifier); break;
      case ReturnInRate: QTest::keyClick(form.edtEta, Qt::Key_Return); break;
      case KeypadInRate: QTest::keyClick(form.edtEta, Qt::Key_Enter, Qt::KeypadModifier); break;
    }
  }

 private slots:
  void init() {
    SetDecimalSeparator('.');
    program = CreateTarsil();
  }
  void cleanup() { program.reset(); }

  void startUpState() {
    TpForm& form = Form();
    QCOMPARE(form.edtNLoop->text(), QStringLiteral("11"));
    QCOMPARE(form.edtEta->text(), QStringLiteral("0.1"));
    QVERIFY(SameRaster(Plot(), ClearedPanel()));
    QVERIFY(form.Memo1->toPlainText().isEmpty());
    QVERIFY(!form.isVisible());  // main shows it
    QVERIFY(!program->InfoForm->isVisible());
  }

  void startUpWithCommaWritesTheRateWithAComma() {
    program.reset();
    SetDecimalSeparator(',');
    program = CreateTarsil();
    QCOMPARE(Form().edtNLoop->text(), QStringLiteral("11"));
    QCOMPARE(Form().edtEta->text(), QStringLiteral("0,1"));
  }

  void windowIsFixedWithCaptionOnly() {
    TpForm& form = Form();
    CheckFixedMainWindow(form, QStringLiteral("Perceptron demo"), QSize(315, 443));
    QCOMPARE(form.pos(), QPoint(296, 136));
  }

  void controlsStandWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");  // 0: no font of its own
    QTest::addColumn<QString>("hint");
    const QString none;
    QTest::newRow("Panel1") << "Panel1" << QRect(6, 7, 304, 304) << none << 0 << none;
    QTest::newRow("Label1") << "Label1" << QRect(7, 313, 81, 13) << "Rozmiar epoki" << 12 << none;
    QTest::newRow("Label2") << "Label2" << QRect(93, 313, 80, 13) << "Eta ________" << 11 << none;
    QTest::newRow("edtNLoop") << "edtNLoop" << QRect(6, 326, 82, 24) << "11" << 13 << none;
    QTest::newRow("edtEta") << "edtEta" << QRect(92, 326, 82, 24) << "0.1" << 13 << none;
    QTest::newRow("btnRun") << "btnRun" << QRect(178, 317, 29, 33) << none << 0 << "Trening";
    QTest::newRow("btnReset") << "btnReset" << QRect(207, 317, 38, 33) << none << 0 << "Inicjalizacja";
    QTest::newRow("btnInfo") << "btnInfo" << QRect(245, 317, 33, 33) << none << 0
                             << "Informacje o programie";
    QTest::newRow("btnClose") << "btnClose" << QRect(277, 317, 33, 33) << none << 0 << "Zamknij okno";
    QTest::newRow("Memo1") << "Memo1" << QRect(5, 352, 305, 87) << none << 16 << none;
  }
  void controlsStandWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(QString, hint);
    CheckLayoutControl(Form(), name, geometry, text, pixelSize, hint);
  }

  void buttonPicturesHaveTheirSizes() {
    QCOMPARE(Form().btnRun->iconSize(), QSize(16, 16));
    QCOMPARE(Form().btnReset->iconSize(), QSize(32, 32));
    QCOMPARE(Form().btnInfo->iconSize(), QSize(28, 28));
    QCOMPARE(Form().btnClose->iconSize(), QSize(26, 26));
    // The calculator has a picture of its own for the disabled state.
    const QIcon icon = Form().btnRun->icon();
    const QImage normal = icon.pixmap(QSize(16, 16), QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
    QVERIFY(normal != disabled);
  }

  void plotSitsInItsBevelledPanel() {
    TpForm& form = Form();
    QCOMPARE(form.img->parentWidget(), form.Panel1);
    QCOMPARE(form.img->geometry(), QRect(2, 2, 300, 300));
    QCOMPARE(form.img->objectName(), QStringLiteral("img"));
    QCOMPARE(form.img->accessibleName(), QStringLiteral("Wykres"));
    QCOMPARE(form.Panel1->frameShape(), QFrame::Panel);
    QCOMPARE(form.Panel1->frameShadow(), QFrame::Sunken);
    QCOMPARE(form.Panel1->lineWidth(), 1);
    QCOMPARE(form.Panel1->focusPolicy(), Qt::NoFocus);
  }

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

  // Tab walks Memo1, edtNLoop, edtEta and round again; nothing else takes
  // the focus.
  void focusOrder() {
    TpForm& form = Form();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Memo1);
    const QList<QWidget*> expected{form.edtNLoop, form.edtEta, form.Memo1, form.edtNLoop};
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void everyTriggerRunsOnce_data() {
    QTest::addColumn<int>("trigger");
    QTest::newRow("run button") << int(RunButton);
    QTest::newRow("click on the plot") << int(PlotClick);
    QTest::newRow("Return in edtNLoop") << int(ReturnInEpoch);
    QTest::newRow("keypad Enter in edtNLoop") << int(KeypadInEpoch);
    QTest::newRow("Return in edtEta") << int(ReturnInRate);
    QTest::newRow("keypad Enter in edtEta") << int(KeypadInRate);
  }
  void everyTriggerRunsOnce() {
    QFETCH(int, trigger);
    ModalAnswerer answerer;
    Fire(Trigger(trigger));
    const QStringList lines = MemoLinesOf(*Form().Memo1);
    QCOMPARE(lines.size(), 4);
    // Eleven samples from a fresh reset: the last is of class A.
    QVERIFY2(lines[0].startsWith(QStringLiteral("Wejście: A")), qPrintable(lines[0]));
    QVERIFY(CountPixels(Plot(), colours::Red) > 0);    // class A markers
    QVERIFY(CountPixels(Plot(), colours::Green) > 0);  // class B markers
    QCOMPARE(Form().edtNLoop->text(), QStringLiteral("11"));
    QCOMPARE(Form().edtEta->text(), QStringLiteral("0.1"));
    QVERIFY(answerer.boxes.empty());
    // A second run follows the first: its last sample is of class B.
    Fire(Trigger(trigger));
    QVERIFY(MemoLinesOf(*Form().Memo1)[0].startsWith(QStringLiteral("Wejście: B")));
  }

  void otherKeysOnlyEditTheField() {
    QTest::keyClicks(Form().edtNLoop, QStringLiteral("3"));
    QTest::keyClick(Form().edtEta, Qt::Key_Backspace);
    QCOMPARE(Form().edtNLoop->text(), QStringLiteral("113"));
    QCOMPARE(Form().edtEta->text(), QStringLiteral("0."));
    QVERIFY(Form().Memo1->toPlainText().isEmpty());
    QVERIFY(SameRaster(Plot(), ClearedPanel()));
  }

  // Enter held with Ctrl, Alt or Meta types no character: no run.
  void enterChordsDoNotRun_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier);
    QTest::newRow("Meta+keypad Enter") << int(Qt::Key_Enter) << int(Qt::MetaModifier | Qt::KeypadModifier);
  }
  void enterChordsDoNotRun() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ModalAnswerer answerer;
    QTest::keyClick(Form().edtNLoop, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::keyClick(Form().edtEta, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(program->trainer.SampleCounter(), 1);
    QVERIFY(Form().Memo1->toPlainText().isEmpty());
    QVERIFY(SameRaster(Plot(), ClearedPanel()));
    QVERIFY(answerer.boxes.empty());
  }

  // Leading zeros and blanks in any number, far past the edit control's
  // usual 32767 characters, whether set or pasted.
  void longEpochTextsReadWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<int>("samples");
    const QString zerosThen7 = QString(100000, QLatin1Char('0')) + QLatin1Char('7');
    const QString blanksThen12 = QString(100000, QLatin1Char(' ')) + QStringLiteral("12");
    QTest::newRow("zeros then 7") << zerosThen7 << false << 7;
    QTest::newRow("zeros then 7, pasted") << zerosThen7 << true << 7;
    QTest::newRow("blanks then 12 (made odd)") << blanksThen12 << false << 13;
    QTest::newRow("blanks then 12, pasted") << blanksThen12 << true << 13;
  }
  void longEpochTextsReadWhole() {
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(int, samples);
    EditField& field = *Form().edtNLoop;
    field.clear();
    if (pasted) field.insert(text);
    else field.setText(text);
    ModalAnswerer answerer;
    Form().btnRun->click();
    QCOMPARE(answerer.Texts(), std::vector<QString>{});
    QCOMPARE(program->trainer.EpochSize(), samples);
    QCOMPARE(program->trainer.SampleCounter(), 1 + samples);  // counted from 1 at reset
    QCOMPARE(field.text(), text);
  }

  void badTextsAreToldAndReplaced_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("epoch");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("epochAfter");
    QTest::addColumn<QString>("rateAfter");
    QTest::newRow("epoch not a number") << '.' << "abc" << "0.1" << QStringList{NotInteger} << "10" << "0.1";
    QTest::newRow("epoch empty") << '.' << "" << "0.1" << QStringList{NotInteger} << "10" << "0.1";
    QTest::newRow("rate with a comma") << '.' << "11" << "1,5" << QStringList{NotReal} << "11" << "0.1";
    QTest::newRow("both bad, integer first")
        << '.' << "1.5" << "x" << QStringList{NotInteger, NotReal} << "10" << "0.1";
    QTest::newRow("comma setting rejects the fallback text")
        << ',' << "11" << "0.1" << QStringList{NotReal} << "11" << "0.1";
    QTest::newRow("comma setting takes a comma") << ',' << "11" << "0,5" << QStringList{} << "11" << "0,5";
    QTest::newRow("hexadecimal epoch") << '.' << "$B" << "0.1" << QStringList{} << "$B" << "0.1";
    QTest::newRow("tiny rate reads as zero") << '.' << "11" << "1e-400" << QStringList{} << "11" << "1e-400";
  }
  void badTextsAreToldAndReplaced() {
    QFETCH(char, separator);
    QFETCH(QString, epoch);
    QFETCH(QString, rate);
    QFETCH(QStringList, messages);
    QFETCH(QString, epochAfter);
    QFETCH(QString, rateAfter);
    SetDecimalSeparator(separator);
    Form().edtNLoop->setText(epoch);
    Form().edtEta->setText(rate);
    ModalAnswerer answerer;
    Form().btnRun->click();
    const std::vector<QString> texts = answerer.Texts();
    QCOMPARE(QStringList(texts.begin(), texts.end()), messages);
    for (const ModalAnswerer::Box& box : answerer.boxes) {
      QCOMPARE(box.title, QStringLiteral("Tarsil"));
      QCOMPARE(box.icon, QMessageBox::NoIcon);
      QCOMPARE(box.buttonCount, 1);
    }
    QCOMPARE(Form().edtNLoop->text(), epochAfter);
    QCOMPARE(Form().edtEta->text(), rateAfter);
    // The run went on with the fallbacks.
    QCOMPARE(MemoLinesOf(*Form().Memo1).size(), 4);
    QVERIFY(!SameRaster(Plot(), ClearedPanel()));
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
      drawn = !SameRaster(Plot(), ClearedPanel());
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

  void resetClearsThePlotAndFieldsButKeepsTheMemo() {
    Form().btnRun->click();
    Form().Memo1->appendPlainText(QStringLiteral("notatka"));
    const QString memo = Form().Memo1->toPlainText();
    Form().edtNLoop->setText(QStringLiteral("5"));
    Form().edtEta->setText(QStringLiteral("0.3"));
    QVERIFY(!SameRaster(Plot(), ClearedPanel()));
    QTest::mouseClick(Form().btnReset, Qt::LeftButton);
    QVERIFY(SameRaster(Plot(), ClearedPanel()));
    QCOMPARE(Form().edtNLoop->text(), QStringLiteral("11"));
    QCOMPARE(Form().edtEta->text(), QStringLiteral("0.1"));
    QCOMPARE(Form().Memo1->toPlainText(), memo);
  }

  // Left alone, the box closes by its own timer after about three seconds;
  // meanwhile it is the modal window, and the start-up instance stays hidden.
  void aboutBoxClosesByItsTimer() {
    TpForm& form = Form();
    form.show();
    int startUpShows = 0;
    struct ShowCounter : QObject {
      int* shows;
      explicit ShowCounter(int* counter) : shows(counter) {}
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++*shows;
        return false;
      }
    } counter(&startUpShows);
    program->InfoForm->installEventFilter(&counter);
    ModalAnswerer answerer;
    QString caption, label, year;
    bool centred = false;
    answerer.onDialog = [&](QWidget* dialog) {
      auto* box = qobject_cast<TInfoForm*>(dialog);
      QVERIFY(box);
      caption = box->windowTitle();
      label = box->Label1->text();
      year = box->btnClose->text();
      centred = (box->geometry().center() - form.geometry().center()).manhattanLength() <= 2;
    };
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(form.btnInfo, Qt::LeftButton);
    const qint64 shownFor = clock.elapsed();
    QCOMPARE(caption, QStringLiteral("Według Borkena '87"));
    QCOMPARE(label, QStringLiteral("Program Tarsil, wersja 1.0"));
    QVERIFY(!year.isEmpty() && year.size() <= 4);
    QVERIFY(centred);
    // Its timer fires after three seconds; a busy machine may add to that,
    // so only the lower bound is tight.
    QVERIFY2(shownFor >= 2500 && shownFor <= 15000, qPrintable(QString::number(shownFor)));
    QVERIFY(answerer.boxes.empty());
    QCOMPARE(form.findChildren<TInfoForm*>().size(), qsizetype{0});
    QCOMPARE(startUpShows, 0);
    QVERIFY(!program->InfoForm->isVisible());
    QVERIFY(program->InfoForm->Timer1->isActive());
  }

  // Each click makes one fresh box, which its button closes at once; none
  // is left behind, and the start-up instance is never the one shown.
  void aboutBoxClosesByItsButtonOneInstancePerClick() {
    TpForm& form = Form();
    form.show();
    QCOMPARE(TopLevelAboutBoxes(), 1);  // the start-up InfoForm
    ModalAnswerer answerer;
    QList<TInfoForm*> shown;
    int boxesWhileShown = 0;
    int timerTicks = 0;
    answerer.onDialog = [&](QWidget* dialog) {
      auto* box = qobject_cast<TInfoForm*>(dialog);
      QVERIFY(box);
      // Closed by its button: its timer must not have ticked meanwhile.
      QObject::connect(box->Timer1, &QTimer::timeout, box, [&timerTicks] { ++timerTicks; });
      shown << box;
      boxesWhileShown = int(form.findChildren<TInfoForm*>().size());
      QTest::mouseClick(box->btnClose, Qt::LeftButton);
    };
    for (int click = 1; click <= 3; ++click) {
      QTest::mouseClick(form.btnInfo, Qt::LeftButton);
      QCOMPARE(timerTicks, 0);
      QCOMPARE(shown.size(), click);
      QCOMPARE(boxesWhileShown, 1);
      QVERIFY(shown.last() != program->InfoForm.get());
      QCOMPARE(form.findChildren<TInfoForm*>().size(), qsizetype{0});
      QCOMPARE(TopLevelAboutBoxes(), 1);
    }
    QVERIFY(!program->InfoForm->isVisible());
  }

  // The same seed gives the same three runs, pixel for pixel and line for
  // line; another seed gives others.
  void sameSeedRepeatsTheRuns() {
    const auto first = CreateTarsil({7});
    const auto second = CreateTarsil({7});
    const auto other = CreateTarsil({8});
    const QByteArray runs = AfterThreeRuns(*first);
    QCOMPARE(MemoLinesOf(*first->pForm->Memo1).size(), 4);
    QVERIFY(runs == AfterThreeRuns(*second));
    QVERIFY(runs != AfterThreeRuns(*other));
    // Unseeded programs follow the clock.
    QVERIFY(AfterThreeRuns(*program) != runs);
  }

  // Every reset seeds again from the seed, so after a reset the first run
  // is the one seen after start-up.
  void everyResetStartsTheSeedAgain() {
    const auto seeded = CreateTarsil({7});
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
    QTest::newRow("F5 in edtNLoop") << "F5" << "btnRun" << "edtNLoop";
    QTest::newRow("F5 in edtEta") << "F5" << "btnRun" << "edtEta";
    QTest::newRow("F5 in Memo1") << "F5" << "btnRun" << "Memo1";
    QTest::newRow("Ctrl+N in edtEta") << "Ctrl+N" << "btnReset" << "edtEta";
    QTest::newRow("Ctrl+N in Memo1") << "Ctrl+N" << "btnReset" << "Memo1";
  }
  void keysDoWhatTheirButtonsDo() {
    QFETCH(QString, key);
    QFETCH(QString, button);
    QFETCH(QString, focus);
    const auto clicked = CreateTarsil({7});
    const auto keyed = CreateTarsil({7});
    for (TarsilProgram* each : {clicked.get(), keyed.get()}) {
      each->pForm->btnRun->click();
      each->pForm->edtNLoop->setText(QStringLiteral("5"));
    }
    CheckKeyMatchesClick(*clicked->pForm, *keyed->pForm, button, focus, QKeySequence(key),
                         [](QWidget& form) { return StateOf(static_cast<TpForm&>(form)); });
  }

  void infoKeyOpensTheAboutBox() {
    CheckInfoKeyOpensTheAboutBox(Form(), *Form().edtEta, QStringLiteral("Według Borkena '87"));
  }

  void closeKeyEndsTheProgram() { CheckCloseKeyEndsTheProgram(Form(), *Form().edtNLoop); }

  // Editing keys stay the field's: select all and type replaces the text
  // and starts nothing.
  void fieldsKeepTheirEditingKeys() {
    QVERIFY(PressKey(Form(), *Form().edtNLoop, QKeySequence(QKeySequence::SelectAll)));
    QTest::keyClicks(Form().edtNLoop, QStringLiteral("7"));
    QCOMPARE(Form().edtNLoop->text(), QStringLiteral("7"));
    QVERIFY(Form().Memo1->toPlainText().isEmpty());
  }

  // A screen reader names the fields by their captions and the memo as the
  // report, and tells each button's key beside its hint.
  void screenReaderNamesAndKeys_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString none;
    QTest::newRow("edtNLoop") << "edtNLoop" << "Rozmiar epoki" << none;
    QTest::newRow("edtEta") << "edtEta" << "Eta" << none;
    QTest::newRow("Memo1") << "Memo1" << "Raport" << none;
    QTest::newRow("btnRun") << "btnRun" << "Trening" << "Skrót klawiszowy: F5";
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

  // The longest run shows its box after a second; Przerwij ends it after
  // some thousands of samples, which the report and the next run show.
  void longRunShowsItsBoxAndPrzerwijEndsIt() {
    TpForm& form = Form();
    form.edtNLoop->setText(QStringLiteral("2147483647"));
    ProgressBoxStopper stopper(form);
    QTest::mouseClick(form.btnRun, Qt::LeftButton);
    QVERIFY(stopper.seen);
    QCOMPARE(stopper.title, ApplicationTitle());
    QVERIFY2(stopper.label.startsWith(QStringLiteral("Próbki: ")), qPrintable(stopper.label));
    QVERIFY2(stopper.label.endsWith(QStringLiteral(" z 2147483647")), qPrintable(stopper.label));
    QCOMPARE(stopper.button, QStringLiteral("Przerwij"));
    QVERIFY(!stopper.windowEnabled);
    QVERIFY(stopper.boxEnabled);

    QVERIFY(form.isEnabled());
    QVERIFY(!form.findChild<QProgressDialog*>());
    const std::int32_t samples = program->trainer.SampleCounter() - 1;
    QVERIFY(samples >= 1024 && samples < 2147483647);
    // The report of the last sample (an even one, class B) and the line.
    const QStringList lines = MemoLinesOf(*form.Memo1);
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Wejście: B")), qPrintable(lines[0]));
    QVERIFY(CountPixels(Plot(), colours::Red) > 0);
    QVERIFY(CountPixels(Plot(), form.img->Raster().PenColor()) > 0);

    // The window answers again, and the next run goes on from there.
    form.edtNLoop->setText(QStringLiteral("11"));
    QTest::mouseClick(form.btnRun, Qt::LeftButton);
    QCOMPARE(program->trainer.SampleCounter() - 1, samples + 11);
    QVERIFY(MemoLinesOf(*form.Memo1)[0].startsWith(QStringLiteral("Wejście: A")));
  }

  // A close request during a long run ends the run, then the window.
  void closeRequestDuringALongRunEndsTheRunThenTheProgram() {
    TpForm& form = Form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.edtNLoop->setText(QStringLiteral("2147483647"));
    ProgressBoxStopper stopper(form, ProgressBoxStopper::How::CloseWindow);
    QTest::mouseClick(form.btnRun, Qt::LeftButton);
    QVERIFY(stopper.seen);
    QVERIFY(!form.isVisible());
    QCOMPARE(MemoLinesOf(*form.Memo1).size(), 4);  // the run ended as a run ends
    QVERIFY(program->trainer.SampleCounter() - 1 < 2147483647);
  }

  // btnClose closes the main window, and with it the last window: the
  // application's event loop ends.
  void closeButtonEndsTheProgram() {
    TpForm& form = Form();
    CheckCloseButtonEndsTheProgram(form, *form.btnClose);
  }
};

int main(int argc, char** argv) { return RunWindowTests<TarsilWindowTest>(argc, argv, "Tarsil"); }

#include "tarsil_window_test.moc"
