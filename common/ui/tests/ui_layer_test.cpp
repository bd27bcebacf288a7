// Tests of the window layer's pieces on their own: title rule, error report,
// notices, plot view, fields, pictures, the about box.

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QScreen>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

#include "common/core/fp_error.h"
#include "common/ui/about/about_picture.h"
#include "common/ui/about/info_form.h"
#include "common/ui/adapters/demo_io.h"
#include "common/ui/adapters/locale_watcher.h"
#include "common/ui/adapters/run_progress.h"
#include "common/ui/look/button_pictures.h"
#include "common/ui/look/palette.h"
#include "common/ui/messages/message_boxes.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/window_test_main.h"
#include "common/ui/widgets/bevelled_frame.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/widgets/report_memo.h"
#include "common/ui/widgets/stretched_picture.h"

namespace {
// Qt's 0xAARRGGBB of a raster colour 0x00BBGGRR.
QRgb Expected(Colour c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Grey means equal red, green and blue, as in (192,192,192); one pixel such as (0,0,128) makes the
// answer false. Fully transparent pixels are passed over, because their stored colour is never
// seen. An image without pixels counts as grey.
bool IsGrey(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) != 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))) return false;
    }
  return true;
}
}  // namespace

// Tests small pieces of the window layer one at a time, mostly with widgets built on the stack. A
// slot whose name ends in _data fills a table, and QTest runs the slot of the same name once for
// each row. Tests that bring up a modal box make a ModalAnswerer first, let the call under test
// block and return, then look at what the answerer recorded. Tests of painting compare grabbed
// pixels with the raster or with a second widget.
class UiLayerTest : public QObject {
  Q_OBJECT

 private slots:
  // The rows follow one rule: drop everything up to the last '/', cut at the first '.', keep the
  // first letter and lower the rest. So "/opt/DEMO/MURETH.EXE" becomes "MURETH.EXE", then
  // "MURETH", then "Mureth".
  void titleFromExecutablePath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "Tarsil"
                           << "Tarsil";
    QTest::newRow("folder") << "/work/main/build/bin/Wendor"
                            << "Wendor";
    QTest::newRow("upper case with extension") << "/opt/DEMO/MURETH.EXE"
                                               << "Mureth";
    QTest::newRow("renamed copy") << "/tmp/TARSIL.v2"
                                  << "Tarsil";
    // Only '/' ends the folder part here.
    QTest::newRow("backslash is part of the name") << "/tmp/ab\\TARSIL"
                                                   << "ab\\tarsil";
    QTest::newRow("capital before a backslash") << "Ab\\TARSIL"
                                                << "Ab\\tarsil";
    // Fixes the order of the two cuts: with the stop looked for first, this path would end inside
    // the folder name "a.b".
    QTest::newRow("stop in a folder name") << "/home/a.b/Wendor"
                                           << "Wendor";
    QTest::newRow("first stop ends it") << "./tarsil.tar.gz"
                                        << "tarsil";
    QTest::newRow("first letter unchanged") << "tARSIL"
                                            << "tarsil";
    QTest::newRow("diacritics lowered") << "ŁÓDŹ"
                                        << "Łódź";
    QTest::newRow("nothing before the stop") << "/bin/.hidden"
                                             << "";
  }
  void titleFromExecutablePath() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitleFromPath(path), title);
  }

  void titleIsSetAtStart() { QCOMPARE(ApplicationTitle(), QStringLiteral("Tarsil")); }

  // The running file decides, not argv[0] (which names "Tarsil" here).
  void executableTitleComesFromTheRunningFile() {
    QCOMPARE(ExecutableTitle(), QStringLiteral("ui_layer_tests"));
  }

  // A stop is added unless the text already ends in one. Existing stops are not counted or
  // trimmed, so "Ends .." keeps both, and an empty text becomes a lone ".".
  void failureTextGetsOneFullStop_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("shown");
    QTest::newRow("missing") << "Floating point overflow"
                             << "Floating point overflow.";
    QTest::newRow("present") << "Invalid floating point operation."
                             << "Invalid floating point operation.";
    QTest::newRow("two stops kept") << "Ends .."
                                    << "Ends ..";
    QTest::newRow("empty") << ""
                           << ".";
  }
  void failureTextGetsOneFullStop() {
    QFETCH(QString, what);
    QFETCH(QString, shown);
    QCOMPARE(FailureText(what), shown);
  }

  // A failure inside an action is shown in one error box and goes no
  // further than the guard.
  void guardedActionShowsTheFailure_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("floating point") << 0 << "Floating point overflow.";
    QTest::newRow("library error ending in a stop") << 1 << "Bad thing.";
    QTest::newRow("not a std::exception") << 2 << "Unknown failure.";
  }
  void guardedActionShowsTheFailure() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QWidget owner;
    // Must exist before RunGuarded is called: the error box is modal, and the call returns once
    // the box has been answered.
    ModalAnswerer answerer;
    RunGuarded(&owner, [&] {
      // The three kinds cover an error of the program's own type, a standard exception whose text
      // comes from what(), and a thrown int, which has no text to show and so gets the fixed one.
      if (kind == 0) throw FloatingPointError(fp_text::Overflow);
      if (kind == 1) throw std::runtime_error("Bad thing.");
      throw 42;
    });
    // Compared first because a failing QCOMPARE ends the test here, before boxes[0] could be read
    // from an empty list.
    QCOMPARE(answerer.boxes.size(), size_t{1});
    QCOMPARE(answerer.boxes[0].text, text);
    QCOMPARE(answerer.boxes[0].title, QStringLiteral("Tarsil"));
    QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(answerer.boxes[0].buttonCount, 1);
  }

  // The refresh before the report runs once, ahead of the box, and only
  // after a failure.
  void guardedActionRefreshesBeforeTheReport() {
    ModalAnswerer answerer;
    // The box and the refresh write into the same list, so the comparison checks their order as
    // well as that each happened once.
    QStringList order;
    answerer.onBox = [&](QMessageBox*) { order << QStringLiteral("box"); };
    const auto refresh = [&] { order << QStringLiteral("refresh"); };
    RunGuarded(
        nullptr, [] { throw FloatingPointError(fp_text::Overflow); }, refresh);
    QCOMPARE(order, QStringList({QStringLiteral("refresh"), QStringLiteral("box")}));
    // Emptied so that the second half sees only what an action without a failure adds.
    order.clear();
    RunGuarded(
        nullptr, [] {}, refresh);
    QVERIFY(order.isEmpty());
  }

  void guardedActionWithoutFailureShowsNothing() {
    ModalAnswerer answerer;
    int runs = 0;
    RunGuarded(nullptr, [&] { ++runs; });
    // Gives a box that was merely queued the chance to appear before the list is found empty.
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
    QVERIFY(answerer.boxes.empty());
  }

  void noticeHasNoIconOneButtonAndIsCentred() {
    ModalAnswerer answerer;
    NoticeBox notices;
    notices.ShowNotice("Wprowadzony ciąg znaków nie jest liczbą typu integer ..");
    QCOMPARE(answerer.boxes.size(), size_t{1});
    const ModalAnswerer::Box& box = answerer.boxes[0];
    QCOMPARE(box.text, QStringLiteral("Wprowadzony ciąg znaków nie jest liczbą typu integer .."));
    QCOMPARE(box.title, QStringLiteral("Tarsil"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttonCount, 1);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Two pixels of slack for integer rounding: a centre that is one pixel off both across and
    // down has a Manhattan length of 1 + 1 = 2 and still passes.
    QVERIFY2((box.geometry.center() - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centre %1,%2")
                            .arg(box.geometry.center().x())
                            .arg(box.geometry.center().y())));
  }

  void separatorOfLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("C") << "C"
                       << ".";
    QTest::newRow("Polish") << "pl_PL"
                            << ",";
    QTest::newRow("English") << "en_US"
                             << ".";
    QTest::newRow("German") << "de_DE"
                            << ",";
    // Not ASCII: U+066B ARABIC DECIMAL SEPARATOR, two bytes in UTF-8.
    QTest::newRow("Persian") << "fa_IR" << QStringLiteral("\u066B");
    QTest::newRow("Arabic") << "ar_EG" << QStringLiteral("\u066B");
  }
  void separatorOfLocale() {
    // The first comparison tests the row against Qt's own locale data. If that data changes, the
    // failure shows there and is not mistaken for one in SeparatorOf.
    QFETCH(QString, locale);
    QFETCH(QString, separator);
    QCOMPARE(QLocale(locale).decimalPoint(), separator);  // what Qt gives, as a check on the row
    QCOMPARE(QString::fromUtf8(SeparatorOf(QLocale(locale)).Text()), separator);
  }

  // The full stop stands in only for a text that is not one character.
  void separatorFromText_data() {
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("separator");
    QTest::newRow("comma") << ","
                           << ",";
    QTest::newRow("U+066B") << QStringLiteral("\u066B") << QStringLiteral("\u066B");
    QTest::newRow("U+2396") << QStringLiteral("\u2396") << QStringLiteral("\u2396");
    // One character, but two units in a QString: 0xD835 followed by 0xDFCE. The length of the text
    // alone therefore cannot decide, since ",," has two units as well and must give the full stop.
    QTest::newRow("surrogate pair") << QStringLiteral("\U0001D7CE") << QStringLiteral("\U0001D7CE");
    QTest::newRow("empty") << ""
                           << ".";
    QTest::newRow("two characters") << ",,"
                                    << ".";
    // The first half of such a pair on its own: one unit, yet not a character, so the full stop
    // stands in.
    QTest::newRow("lone surrogate") << QString(QChar(0xD835)) << ".";
  }
  void separatorFromText() {
    QFETCH(QString, point);
    QFETCH(QString, separator);
    QCOMPARE(QString::fromUtf8(SeparatorFromText(point).Text()), separator);
  }

  // A change of the regional settings reaches the number texts.
  void localeChangeRereadsTheSeparator() {
    const SeparatorChar system = SeparatorOf(QLocale::system());
    QObject owner;
    LocaleWatcher watcher(qApp, &owner);
    QCOMPARE(watcher.Separator().Text(), system.Text());
    // Puts in a separator that is sure to differ from the system's: a comma where the system has a
    // full stop, otherwise a full stop. Without this step the last comparison would hold even if
    // the event were ignored.
    watcher.SetSeparator(system == SeparatorChar('.') ? ',' : '.');
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers the event before it returns, so the new separator can be read at once,
    // without a turn of the event loop.
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(watcher.Separator().Text(), system.Text());
  }

  void hintWakesAfterHalfASecond() {
    QCOMPARE(qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
  }

  void plotViewShowsTheRasterOneToOne() {
    PlotView view(nullptr);
    PlotPanel& panel = view.Raster();
    panel.ClearPanel();
    panel.SetPixel(10, 20, colours::Red);
    // An uneven colour tells the channels apart: as 0x00BBGGRR it has blue 0x12, green 0x34 and
    // red 0x56, and must show as qRgb(0x56, 0x34, 0x12). Swapped red and blue would pass unnoticed
    // with a grey.
    panel.SetPixel(299, 299, 0x123456);
    panel.SetPixel(0, 0, colours::Navy);
    QCOMPARE(view.size(), QSize(300, 300));
    const QImage shown = view.grab().toImage();
    QCOMPARE(shown.size(), QSize(300, 300));
    // A sample of 43 rows by 100 columns keeps the test quick. The points (10, 20) and (299, 299)
    // do not fall on this grid, so they are looked at by themselves below.
    for (int y = 0; y < 300; y += 7)
      for (int x = 0; x < 300; x += 3) QCOMPARE(shown.pixel(x, y), Expected(panel.Pixel(x, y)));
    QCOMPARE(shown.pixel(10, 20), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(299, 299), qRgb(0x56, 0x34, 0x12));
    QCOMPARE(shown.pixel(0, 0), qRgb(0, 0, 128));
  }

  // On a screen of two device pixels per pixel every raster pixel is a
  // clean 2 x 2 block: no smoothing into its neighbours.
  void plotViewIsCrispAtDoubleDensity() {
    PlotView view(nullptr);
    PlotPanel& panel = view.Raster();
    panel.ClearPanel();
    // Black columns at 100, 102, 104, 106 and 108 with untouched ones between them: any smoothing
    // would mix a column with its neighbours and show at once.
    for (int x = 100; x < 110; x += 2) panel.SetPixel(x, 50, colours::Black);
    QImage target(600, 600, QImage::Format_ARGB32);
    // With a ratio of 2 the 600 x 600 image measures 300 x 300 in the view's own units, so the
    // view fills it exactly.
    target.setDevicePixelRatio(2.0);
    // A pixel that the view fails to paint keeps this green and is caught by the comparison.
    target.fill(Qt::green);
    view.render(&target);
    // Starts four columns before the pattern and ends past it, so bleeding outwards is seen too.
    // Raster pixel (100, 50) has to fill target columns 200 and 201 in rows 100 and 101.
    for (int x = 96; x < 114; ++x)
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
          QCOMPARE(target.pixel(2 * x + dx, 100 + dy), Expected(panel.Pixel(x, 50)));
  }

  void plotViewShowsItsRaster() {
    PlotView view(nullptr);
    PlotPanel& panel = view.Raster();
    panel.ClearPanel();
    panel.SetPixel(150, 150, colours::Green);
    QCOMPARE(view.grab().toImage().pixel(150, 150), qRgb(0, 128, 0));
  }

  void plotViewReportsLeftClicksOnly() {
    PlotView view(nullptr);
    QSignalSpy clicks(&view, &PlotView::clicked);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, QPoint(150, 150));
    QCOMPARE(clicks.count(), 1);
    // The lowest pixel of the first column, to show that a click at the very edge of the 300 x 300
    // view counts as well.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(0, 299));
    QCOMPARE(clicks.count(), 2);
  }

  void bevelPanelHoldsTheViewAtTwoTwo() {
    QWidget window;
    BevelledFrame panel(&window, QPoint(6, 7));
    // 304 is the view's 300 plus two pixels on either side, which is why the view sits at (2, 2).
    // A change to the margin has to change both numbers.
    QCOMPARE(panel.geometry(), QRect(6, 7, 304, 304));
    QCOMPARE(panel.frameShape(), QFrame::Panel);
    QCOMPARE(panel.frameShadow(), QFrame::Sunken);
    QCOMPARE(panel.lineWidth(), 1);
    QCOMPARE(panel.View()->parentWidget(), &panel);
    QCOMPARE(panel.View()->geometry(), QRect(2, 2, 300, 300));
  }

  // Enter runs the action first, then reaches the field as usual (the field
  // emits returnPressed from its own key handling); it inserts nothing.
  // Plain Enter, Shift held or not, is the typed character 13 and runs;
  // with Ctrl, Alt or Meta it types nothing and runs nothing. The key goes
  // on to the field either way.
  void enterRunsTheActionThenGoesToTheField_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("runs");
    // Enter on the keypad arrives with this modifier set. It has to be disregarded when deciding
    // whether the action runs, or the plain keypad key would look like a chord.
    const int keypad = Qt::KeypadModifier;
    const struct {
      const char* name;
      int modifiers;
      bool runs;
    } chords[] = {
        {"", Qt::NoModifier, true},
        {" with Shift", Qt::ShiftModifier, true},
        {" with Ctrl", Qt::ControlModifier, false},
        {" with Alt", Qt::AltModifier, false},
        {" with Meta", Qt::MetaModifier, false},
        {" with Ctrl+Shift", Qt::ControlModifier | Qt::ShiftModifier, false},
        {" with Alt+Shift", Qt::AltModifier | Qt::ShiftModifier, false},
    };
    // Seven chords by two keys give fourteen rows, with names such as "Return with Shift" and
    // "keypad Enter with Ctrl".
    for (const auto& chord : chords) {
      QTest::addRow("Return%s", chord.name) << int(Qt::Key_Return) << chord.modifiers << chord.runs;
      QTest::addRow("keypad Enter%s", chord.name)
          << int(Qt::Key_Enter) << (chord.modifiers | keypad) << chord.runs;
    }
  }
  void enterRunsTheActionThenGoesToTheField() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, runs);
    EditField field;
    field.setText(QStringLiteral("11"));
    QStringList events;
    QObject::connect(&field, &EditField::enterPressed, [&] {
      events << QStringLiteral("action");
      // The new text also serves as evidence: it must still read "10" after the field has handled
      // the key, so neither the key nor the field's own handling may change it.
      field.setText(QStringLiteral("10"));  // as a fallback written by the action
    });
    QObject::connect(&field, &QLineEdit::returnPressed, [&] { events << QStringLiteral("field"); });
    QTest::keyClick(&field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const QStringList expected =
        runs ? QStringList{QStringLiteral("action"), QStringLiteral("field")}
             : QStringList{QStringLiteral("field")};
    // Both handlers write to one list, so this checks the order too. Where nothing runs, the
    // field's own signal must still arrive and the text must stay "11".
    QCOMPARE(events, expected);
    QCOMPARE(field.text(), runs ? QStringLiteral("10") : QStringLiteral("11"));
  }

  // Far beyond the edit control's usual 32767 characters, typed or pasted.
  // The memo's frame turns to the highlight colour while it has the focus,
  // and only its frame; without the focus it is a plain memo, pixel for pixel.
  void memoShowsTheFocusByItsFrameOnly() {
    QWidget window;
    window.resize(340, 220);
    QLineEdit field(&window);
    field.setGeometry(5, 5, 80, 24);
    ReportMemo memo(&window);
    // The yardstick: an ordinary QPlainTextEdit with the same text, size and settings, against
    // which the unfocused memo is compared.
    QPlainTextEdit plain(&window);
    for (QPlainTextEdit* each : {static_cast<QPlainTextEdit*>(&memo), &plain}) {
      each->setPlainText(QStringLiteral("Wejście: 0.1, 0.2  Wyjście: 1"));
      // Otherwise Tab would type a tab character into the memo and the focus could not leave it by
      // the key used below.
      each->setTabChangesFocus(true);
    }
    memo.setGeometry(5, 35, 305, 87);
    plain.setGeometry(5, 127, 305, 87);
    window.show();
    window.activateWindow();
    // Keyboard focus takes effect only in an active window, so the test waits for that before it
    // moves the focus around.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Takes the focus away from both memos, so that the two pictures that follow show them in the
    // same state.
    field.setFocus();
    const QImage unfocused = memo.grab().toImage();
    QCOMPARE(unfocused, plain.grab().toImage());

    // Tab follows the order in which the children were made: the field, then the memo, then the
    // plain one.
    QTest::keyClick(&field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &memo);
    const QImage focused = memo.grab().toImage();
    const QRect inside = memo.contentsRect();
    // The text cursor may blink inside, as in any focused memo.
    const QRect cursor = memo.cursorRect().translated(inside.topLeft()).adjusted(-1, -1, 1, 1);
    const QRgb ring = memo.palette().color(QPalette::Highlight).rgb();
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
      for (int x = 0; x < focused.width(); ++x) {
        const bool frame = !inside.contains(x, y);
        changed += focused.pixel(x, y) != unfocused.pixel(x, y) ? 1 : 0;
        if (frame)
          QCOMPARE(focused.pixel(x, y), ring);
        else if (!cursor.contains(x, y))
          QCOMPARE(focused.pixel(x, y), unfocused.pixel(x, y));
      }
    }
    // If the highlight colour happened to equal the ordinary frame's, the loop would pass although
    // nothing could be seen to change. At least one differing pixel rules that out.
    QVERIFY(changed > 0);
    QTest::keyClick(&memo, Qt::Key_Tab);
    QVERIFY(!memo.hasFocus());
    // Leaving the memo must restore the whole picture, cursor area included, not just the frame.
    QCOMPARE(memo.grab().toImage(), unfocused);
  }

  void fieldHoldsAnyLength() {
    EditField field;
    // The closing 7 marks the end: a field that cut the text at a limit would lose it and fail the
    // comparison of the whole text.
    const QString longText = QString(100000, QLatin1Char('0')) + QLatin1Char('7');
    field.setText(longText);
    QCOMPARE(field.text(), longText);
    field.clear();
    // Goes another way than setText: insert edits at the cursor, where a length limit would drop
    // the surplus.
    field.insert(longText);  // what a paste does
    QCOMPARE(field.text().size(), longText.size());
  }

  void otherKeysOnlyEdit() {
    EditField field;
    int actions = 0;
    QObject::connect(&field, &EditField::enterPressed, [&] { ++actions; });
    QTest::keyClicks(&field, QStringLiteral("1e3"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(actions, 0);
    // "1e" is not a finished number, and it stays as typed: the field does not judge or correct
    // the text while it is being edited.
    QCOMPARE(field.text(), QStringLiteral("1e"));
  }

  // LineEditText works on the edit it is given, so a text set through one is read through the
  // other. Letters outside ASCII show the encoding: "żółw" has four characters but seven bytes in
  // the std::string.
  void lineEditTextIsUtf8() {
    QLineEdit edit;
    LineEditText text(edit);
    text.SetText("ąę 0,1");
    QCOMPARE(edit.text(), QStringLiteral("ąę 0,1"));
    edit.setText(QStringLiteral("żółw"));
    QCOMPARE(text.Text(), std::string("żółw"));
  }

  void buttonPicturesHaveTheirSizes() {
    QCOMPARE(CalculatorPicture().size(), QSize(16, 16));
    QCOMPARE(CalculatorPictureDisabled().size(), QSize(16, 16));
    QCOMPARE(ResetArrowPicture().size(), QSize(32, 32));
    QCOMPARE(InfoBallPicture().size(), QSize(28, 28));
    QCOMPARE(CloseCrossPicture().size(), QSize(26, 26));
    QCOMPARE(VoronoiPicture().size(), QSize(16, 16));
    QCOMPARE(VoronoiPictureDisabled().size(), QSize(16, 16));
    QCOMPARE(CheckMarkPicture().size(), QSize(9, 9));
    QVERIFY(!IsGrey(CalculatorPicture()));
    QVERIFY(IsGrey(CalculatorPictureDisabled()));
    QVERIFY(!IsGrey(VoronoiPicture()));
    QVERIFY(IsGrey(VoronoiPictureDisabled()));
    // The upper right corner of the 9 x 9 mark. qRgb gives full opacity, so this checks that the
    // pixel is opaque as well as navy.
    QCOMPARE(CheckMarkPicture().pixel(8, 0), qRgb(0, 0, 128));
  }

  void aboutPictureIsSeeThroughByItsLowerLeftColour() {
    const QImage picture = AboutPicture();
    QCOMPARE(picture.size(), QSize(123, 50));
    QCOMPARE(picture.depth(), 24);
    // The pixel in the first column of the last row (49 of 0 to 49) sets the colour that is to
    // vanish, wherever in the picture it occurs.
    const QRgb seeThrough = picture.pixel(0, 49);
    const QImage masked = TransparentByLowerLeft(picture).toImage();
    int opaque = 0;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 123; ++x) {
        const bool shouldShow = picture.pixel(x, y) != seeThrough;
        QCOMPARE(qAlpha(masked.pixel(x, y)) != 0, shouldShow);
        // A bool adds as 0 or 1, so this counts the pixels left visible out of 123 x 50 = 6150.
        opaque += shouldShow;
      }
    QVERIFY(opaque > 300);  // there is a picture, not just background
  }

  void aboutBoxLayout() {
    QWidget owner;
    TInfoForm box(&owner, QStringLiteral("Program Wendor, wersja 1.0"));
    QCOMPARE(box.size(), QSize(306, 72));
    // Equal minimum and maximum sizes are what keeps the user from resizing the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Tells Qt not to put in its default title bar buttons, whose absence is checked just above.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QCOMPARE(box.windowTitle(), QStringLiteral("InfoForm"));
    // The widget's 89 x 34 is smaller than the 123 x 50 picture it holds; the two sizes are
    // separate and both are fixed here.
    QCOMPARE(box.Image2->geometry(), QRect(50, 17, 89, 34));
    QCOMPARE(box.Image2->Picture().size(), QSize(123, 50));
    QCOMPARE(box.Label1->text(), QStringLiteral("Program Wendor, wersja 1.0"));
    QCOMPARE(box.Label1->pos(), QPoint(74, 38));
    QCOMPARE(box.Label1->height(), 20);
    // The expected width is measured from the text in the label's own font, so the check holds
    // whichever font the machine supplies.
    QCOMPARE(box.Label1->width(), box.Label1->fontMetrics().horizontalAdvance(box.Label1->text()));
    QCOMPARE(box.Label1->font().pixelSize(), 15);
    QVERIFY(!box.Label1->font().bold());
    QVERIFY(box.Label1->autoFillBackground());
    // The label lies above the picture.
    const QObjectList& children = box.children();
    // Qt stacks siblings in the order of the parent's child list, the last one on top. Making the
    // picture after the label would hide part of the text.
    QVERIFY(children.indexOf(box.Label1) > children.indexOf(box.Image2));
    QCOMPARE(box.btnClose->geometry(), QRect(244, 1, 60, 19));
    QCOMPARE(box.btnClose->font().pixelSize(), 13);
    QVERIFY(box.btnClose->autoRaise());
    QCOMPARE(box.btnClose->layoutDirection(), Qt::RightToLeft);  // mark right of the caption
    QCOMPARE(box.btnClose->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(box.Timer1->interval(), 3000);
    // The timer already runs once the box has been constructed, without waiting for it to be
    // shown.
    QVERIFY(box.Timer1->isActive());
  }

  // Neither Escape nor a close request from outside (the title bar, Alt+F4)
  // ends the box; its button and its timer still do.
  void aboutBoxIgnoresEscapeAndCloseRequests_data() {
    QTest::addColumn<int>("attempt");
    QTest::addColumn<QString>("closedBy");  // after the attempt: "button" or "timer"
    QTest::newRow("Escape, then button") << 0 << "button";
    QTest::newRow("close(), then button") << 1 << "button";
    QTest::newRow("close event, then timer") << 2 << "timer";
    QTest::newRow("Escape, then timer") << 0 << "timer";
  }
  void aboutBoxIgnoresEscapeAndCloseRequests() {
    QFETCH(int, attempt);
    QFETCH(QString, closedBy);
    QWidget owner;
    owner.setGeometry(150, 100, 400, 300);
    owner.show();
    TInfoForm box(&owner, QStringLiteral("x"));
    // Shortens the wait from 3000 ms, yet stays well above the 50 ms after which the attempt is
    // made, so the attempt still meets an open box.
    if (closedBy == QLatin1String("timer")) box.Timer1->setInterval(300);
    // Both flags start at the value that fails, so an attempt that never ran cannot pass for one
    // that was refused.
    bool stillShownAfterAttempt = false;
    bool closeAccepted = true;
    // Set up before exec, because exec blocks; the lambda then runs inside the box's own event
    // loop.
    QTimer::singleShot(50, &box, [&] {
      QVERIFY(box.isVisible());
      if (attempt == 0) {
        QTest::keyClick(&box, Qt::Key_Escape);
      } else if (attempt == 1) {
        closeAccepted = box.close();
      } else {
        // A close event starts out accepted, so the box has to refuse it explicitly for isAccepted
        // to come back false.
        QCloseEvent request;
        QCoreApplication::sendEvent(&box, &request);
        closeAccepted = request.isAccepted();
      }
      // Lets a close that was merely put off take effect before the box is found still open.
      QCoreApplication::processEvents();
      stillShownAfterAttempt = box.isVisible();
      if (closedBy == QLatin1String("button")) box.btnClose->click();
    });
    QElapsedTimer clock;
    clock.start();
    const int result = box.exec();
    QVERIFY(stillShownAfterAttempt);
    // The Escape attempt goes through a key press and yields no accepted flag, so for that one the
    // visibility is the only evidence.
    if (attempt != 0) QVERIFY(!closeAccepted);
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!box.isVisible());
    // The lower limit leaves 50 ms for a timer that fires a little early and shows that the box
    // did wait for it. In the button rows the time must stay under 3000 ms, or the timer could
    // have closed the box instead.
    if (closedBy == QLatin1String("timer"))
      QVERIFY(clock.elapsed() >= 250);
    else
      QVERIFY(clock.elapsed() < 3000);
  }

  // The close button shows a year; a screen reader says what it does, also
  // once the caller has put the year on it.
  void aboutBoxCloseButtonIsNamedForWhatItDoes() {
    QWidget owner;
    TInfoForm box(&owner, QStringLiteral("Program Tarsil, wersja 1.0"));
    // A button's accessible name normally follows its text, so the text is changed after
    // construction to show that the set name outlasts it.
    box.btnClose->setText(QStringLiteral("1987"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box.btnClose);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Zamknij"));
    QCOMPARE(box.btnClose->text(), QStringLiteral("1987"));
  }

  // The info-button protocol: caption and year set, shown centred over its
  // owner, closed by its button, freed afterwards.
  void aboutBoxProtocolFreesTheBox() {
    QWidget owner;
    owner.setGeometry(150, 100, 400, 300);
    owner.show();
    ModalAnswerer answerer;
    QString caption, year;
    QPoint centre;
    // -1 cannot be a count, so it shows up if the handler never ran.
    int boxesWhileShown = -1;
    // The texts, the place and the count are copied out while the box is open, because it no
    // longer exists once ShowAboutBox has returned.
    answerer.onDialog = [&](QWidget* dialog) {
      auto* box = qobject_cast<TInfoForm*>(dialog);
      QVERIFY(box);
      caption = box->windowTitle();
      year = box->btnClose->text();
      centre = box->geometry().center();
      boxesWhileShown = int(owner.findChildren<TInfoForm*>().size());
      box->btnClose->click();
    };
    ShowAboutBox(&owner, QStringLiteral("Learning Vector Quantizer"), QStringLiteral("x"));
    QCOMPARE(caption, QStringLiteral("Learning Vector Quantizer"));
    QCOMPARE(year, QStringLiteral("2026"));
    // Finding the box among the owner's children while it is shown gives the final count its
    // meaning: zero there then shows that it was freed, not that it was never a child.
    QCOMPARE(boxesWhileShown, 1);
    QVERIFY2((centre - owner.geometry().center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centre %1,%2, owner centre %3,%4")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(owner.geometry().center().x())
                            .arg(owner.geometry().center().y())));
    QCOMPARE(owner.findChildren<TInfoForm*>().size(), qsizetype{0});
  }

  // In a run's first second the sink only reads the clock: no box, and
  // events (a timer here, a click in a program) wait until the run is over.
  void runProgressInTheFirstSecondShowsNothingAndLetsNoEventThrough() {
    QWidget window;
    int refreshes = 0;
    // The two functions are the refresh of the views and the screen row where the plots end. The
    // second may be a plain 0 here, as no box is to be placed.
    RunProgress progress(window, {[&refreshes] { ++refreshes; }, [] { return 0; }});
    bool timerFired = false;
    // Due at the first turn of any event loop, so it tells whether GoOn let events through.
    QTimer::singleShot(0, &window, [&] { timerFired = true; });
    {
      // The scope marks the run: Running is true while it lives and false again after the closing
      // brace.
      const RunProgress::Scope watched(progress);
      QVERIFY(progress.Running());
      // A hundred quick calls, far from the total, so neither the end of the work nor the first
      // second is reached.
      for (std::int64_t done = 1024; done <= 100 * 1024; done += 1024) {
        QVERIFY(progress.GoOn(done, 1 << 30));
      }
      QVERIFY(!timerFired);
      QCOMPARE(refreshes, 0);  // a quick run repaints nothing while it goes
      QVERIFY(!window.findChild<QProgressDialog*>());
      QVERIFY(window.isEnabled());
      progress.RequestStop();
      // The stop is noticed at the next call of GoOn: false is its answer to the caller that the
      // work should end.
      QVERIFY(!progress.GoOn(100 * 1024 + 1024, 1 << 30));
    }
    QVERIFY(!progress.Running());
    // QTRY_VERIFY turns the event loop while it waits, so the timer held back during the run fires
    // now.
    QTRY_VERIFY(timerFired);
    // The total is five times 2^32, so a count kept in 32 bits would come out wrong in the text.
    QCOMPARE(progress.ProgressText(1048576, 21474836480),
             QStringLiteral("Próbki: 1048576 z 21474836480"));
  }

  // The box's place: clear of the main window where the desktop has room,
  // over its controls row (below the plots) where it has none.
  void progressBoxStandsClearOfThePlots_data() {
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QRect>("place");
    const QSize box(300, 100);
    const QRect desktop(0, 0, 1280, 1024);
    // A 625 x 390 frame whose plots end at row 500 (see the test).
    QTest::newRow("below, centred")
        << QRect(327, 300, 625, 390) << desktop << QRect(QPoint(489, 698), box);
    // The centre column is 12, so the box would start at 12 - 150 = -138; it is moved to 0 to stay
    // on the desktop.
    QTest::newRow("below, inside the desktop")
        << QRect(-300, 300, 625, 390) << desktop << QRect(QPoint(0, 698), box);
    // Below, the box would end at 990 + 8 + 100 = 1098, past 1024. To the right, 327 + 625 + 8 =
    // 960 leaves room for its 300, and 990 - 100 = 890 lines up the bottoms.
    QTest::newRow("right, level with the bottom")
        << QRect(327, 600, 625, 390) << desktop << QRect(QPoint(960, 890), box);
    // The right side would need 1225 + 8 + 300 = 1533 columns of the 1280, so the box goes to 600
    // - 8 - 300 = 292.
    QTest::newRow("left") << QRect(600, 600, 625, 390) << desktop << QRect(QPoint(292, 890), box);
    // The frame takes the full width, which rules out both sides; above it, 600 - 8 - 100 = 492.
    QTest::newRow("above") << QRect(0, 600, 1280, 390) << desktop << QRect(QPoint(489, 492), box);
    // No side has room, so the box covers the window from row 501, the one after the last row of
    // the plots.
    QTest::newRow("over the controls row")
        << QRect(0, 50, 1280, 900) << desktop << QRect(QPoint(489, 501), box);
    // Row 501 plus 100 would pass the desktop's 560 rows, so the box is moved up to 460. Staying
    // on the desktop comes before staying clear of the plots.
    QTest::newRow("over the controls row, inside the desktop")
        << QRect(0, 50, 1280, 500) << QRect(0, 0, 1280, 560) << QRect(QPoint(489, 460), box);
  }

  void progressBoxStandsClearOfThePlots() {
    QFETCH(QRect, mainFrame);
    QFETCH(QRect, desktop);
    QFETCH(QRect, place);
    QCOMPARE(RunProgress::BoxPlace(mainFrame, QSize(300, 100), desktop, 500), place);
  }

  // After a second the box comes up because the sink shows it, in its
  // place, with the window disabled and the kept window (Objaśnienia in the
  // programs) still taking input.
  void runProgressShowsItsBoxBesideThePlots() {
    QWidget window;
    window.setFixedSize(625, 353);
    auto* plots = new BevelledFrame(&window, QPoint(6, 7));
    // Qt::Window makes this child a window of its own, which can be open beside its parent, but
    // disabling the parent would still reach it without KeepEnabled.
    QWidget kept(&window, Qt::Window);
    kept.resize(200, 100);
    window.move(50, 40);
    window.show();
    kept.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int refreshes = 0;
    RunProgress progress(
        window, {[&refreshes] { ++refreshes; },
                 [plots] { return plots->mapToGlobal(QPoint(0, plots->height() - 1)).y(); }});
    progress.KeepEnabled(kept);
    QProgressDialog* box = nullptr;
    bool keptEnabled = false;
    bool windowEnabled = true;
    QElapsedTimer clock;
    clock.start();
    {
      const RunProgress::Scope watched(progress);
      // No more than a few seconds: a box that never shows fails here.
      for (std::int64_t done = 1; clock.elapsed() < 4000; ++done) {
        QVERIFY(progress.GoOn(done, 1 << 30));
        box = window.findChild<QProgressDialog*>(QStringLiteral("RunProgress"));
        if (box && box->isVisible()) {
          // Noted while the box is up and checked after the scope, because the end of the run
          // enables the window again.
          keptEnabled = kept.isEnabled();
          windowEnabled = window.isEnabled();
          break;
        }
      }
      QVERIFY2(box && box->isVisible(), "the box did not show");
      // The clock was started before the scope, so it cannot show less time than the run has
      // taken.
      QVERIFY(clock.elapsed() >= 1000);
      const QRect plotsOnScreen(plots->mapToGlobal(QPoint(0, 0)), plots->size());
      // Expects the place worked out from the real frames, so the check does not depend on the
      // screen's size or the window manager's borders.
      QCOMPARE(box->frameGeometry(),
               RunProgress::BoxPlace(window.frameGeometry(), box->frameGeometry().size(),
                                     window.screen()->availableGeometry(), plotsOnScreen.bottom()));
      QVERIFY(!box->frameGeometry().intersects(plotsOnScreen));
      // The views show the run as it grows, through the form's refresh.
      QVERIFY(refreshes > 0);
    }
    QVERIFY(keptEnabled);
    QVERIFY(!windowEnabled);
    // The end of the scope must undo the disabling, or the program would take no more input after
    // a long run.
    QVERIFY(window.isEnabled());
  }
};

// The name given here is the title that titleIsSetAtStart and the message box tests expect; change
// them together.
int main(int argc, char** argv) { return RunWindowTests<UiLayerTest>(argc, argv, "Tarsil"); }

#include "ui_layer_test.moc"
