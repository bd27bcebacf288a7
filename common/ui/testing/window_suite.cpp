#include "common/ui/testing/window_suite.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include "common/core/learning_figures.h"
#include "common/core/state_table.h"
#include "common/ui/about/info_form.h"
#include "common/ui/adapters/locale_watcher.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/form/demo_form.h"
#include "common/ui/testing/explanations_checks.h"
#include "common/ui/testing/key_checks.h"
#include "common/ui/testing/keyboard_checks.h"
#include "common/ui/testing/layout_checks.h"
#include "common/ui/testing/plot_menu_checks.h"
#include "common/ui/testing/raster_checks.h"
#include "common/ui/testing/table_rows.h"
#include "common/ui/widgets/plot_view.h"

namespace {
QAbstractButton* Button(QWidget& form, const char* name) {
  return form.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

QLineEdit* Field(QWidget& form, const char* name) {
  return form.findChild<QLineEdit*>(QString::fromLatin1(name));
}

void Click(QWidget& form, const char* name) {
  QAbstractButton* button = Button(form, name);
  QVERIFY2(button, name);
  QTest::mouseClick(button, Qt::LeftButton);
}

void ClickAll(QWidget& form, const std::vector<const char*>& names) {
  for (const char* name : names) Click(form, name);
}

bool AllPlotsCleared(QWidget& form) {
  const PlotPanel cleared = ClearedRaster();
  for (const PlotView* view : PlotViewsOf(form))
    if (!SameRaster(view->Raster(), cleared)) return false;
  return true;
}

bool AnyPlotDrawn(QWidget& form) { return !AllPlotsCleared(form); }

QStringList MemoLines(QWidget& form) {
  QStringList lines;
  for (const QPlainTextEdit* memo : form.findChildren<QPlainTextEdit*>()) {
    const QString text = memo->toPlainText();
    if (!text.isEmpty()) lines += text.split(QLatin1Char('\n'));
  }
  return lines;
}

void Fire(QWidget& form, const ProgramTable& table, const ProgramTable::Trigger& trigger) {
  using Kind = ProgramTable::Trigger::Kind;
  QWidget* control = form.findChild<QWidget*>(QString::fromLatin1(trigger.control));
  QVERIFY2(control, trigger.control);
  switch (trigger.kind) {
    case Kind::Click: {
      QPoint at = control->rect().center();
      for (const ProgramTable::Plot& plot : table.plots)
        if (qstrcmp(plot.view, trigger.control) == 0) at = plot.click;
      QTest::mouseClick(control, Qt::LeftButton, {}, at);
      break;
    }
    case Kind::Return: QTest::keyClick(control, Qt::Key_Return); break;
    case Kind::KeypadEnter: QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier); break;
  }
}

bool IsInteger(const QString& text) {
  for (QChar c : text)
    if (!c.isDigit()) return false;
  return !text.isEmpty();
}
}  // namespace

RunningProgram WindowSuite::Start(std::optional<std::uint64_t> seed) const {
  ProgramOptions options;
  options.seed = seed;
  return table_.start(options);
}

namespace {
// The separator the regional settings would give `form`.
void UseSeparator(QWidget& form, SeparatorChar separator) {
  static_cast<DemoForm&>(form).Locale().SetSeparator(separator);
}
}  // namespace

// A fresh program whose window has a comma, its fields written anew by a
// reset (the path its start-up takes).
bool WindowSuite::RestartShownWithComma() {
  program_ = {};
  program_ = Start();
  UseSeparator(Form(), ',');
  Click(Form(), "btnReset");
  Form().show();
  return QTest::qWaitForWindowExposed(&Form());
}

void WindowSuite::init() { program_ = Start(); }

void WindowSuite::cleanup() { program_ = {}; }

void WindowSuite::startUpState() {
  for (const ProgramTable::Field& row : table_.fields) {
    QLineEdit* field = Field(Form(), row.name);
    QVERIFY2(field, row.name);
    QCOMPARE(field->text(), row.startText);
  }
  QVERIFY(AllPlotsCleared(Form()));
  QVERIFY(MemoLines(Form()).isEmpty());
  QVERIFY(!Form().isVisible());  // main shows it
  QVERIFY(!program_.startUpAbout->isVisible());
  QCOMPARE(program_.startUpAbout->Label1->text(), table_.aboutLabel);
}

void WindowSuite::startUpWithCommaWritesTheFieldsWithACommaWhereTheyHaveOne() {
  program_ = {};
  program_ = Start();
  UseSeparator(Form(), ',');
  Click(Form(), "btnReset");
  for (const ProgramTable::Field& row : table_.fields)
    QCOMPARE(Field(Form(), row.name)->text(), row.startTextWithComma);
}

void WindowSuite::windowIsFixedWithCaptionOnlyAndPlaced() {
  CheckFixedMainWindow(Form(), table_.caption, table_.clientSize);
  if (table_.position) {
    QCOMPARE(Form().pos(), *table_.position);
  } else {
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint offset = Form().frameGeometry().center() - desktop.center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
  }
}

void WindowSuite::controlsStandWhereTheLayoutPutsThem_data() {
  QTest::addColumn<int>("row");
  for (std::size_t i = 0; i < table_.layout.size(); ++i)
    QTest::newRow(table_.layout[i].name) << int(i);
}

void WindowSuite::controlsStandWhereTheLayoutPutsThem() {
  QFETCH(int, row);
  const ProgramTable::Layout& control = table_.layout[std::size_t(row)];
  CheckLayoutControl(Form(), QString::fromLatin1(control.name), control.geometry, control.text,
                     control.pixelSize, control.hint);
}

void WindowSuite::buttonPicturesHaveTheirSizes() {
  std::vector<QImage> ownPictures;
  for (const ProgramTable::Picture& row : table_.pictures) {
    auto* button = qobject_cast<QToolButton*>(Button(Form(), row.button));
    QVERIFY2(button, row.button);
    QCOMPARE(button->iconSize(), row.size);
    if (!row.ownDisabledPicture) continue;
    // A picture of its own for the disabled state, and one that differs
    // from every other button's.
    const QImage normal = button->icon().pixmap(row.size, QIcon::Normal).toImage();
    QVERIFY2(normal != button->icon().pixmap(row.size, QIcon::Disabled).toImage(), row.button);
    for (const QImage& other : ownPictures) QVERIFY2(normal != other, row.button);
    ownPictures.push_back(normal);
  }
}

void WindowSuite::plotsSitInTheirFrames() {
  std::vector<const PlotPanel*> rasters;
  for (const ProgramTable::Plot& plot : table_.plots) {
    auto* view = Form().findChild<PlotView*>(QString::fromLatin1(plot.view));
    auto* frame = Form().findChild<QFrame*>(QString::fromLatin1(plot.frame));
    QVERIFY2(view && frame, plot.view);
    QCOMPARE(view->parentWidget(), frame);
    QCOMPARE(view->geometry(), QRect(2, 2, 300, 300));
    // Its description is what it shows now, told after every action.
    CheckAccessibleControl(Form(), QString::fromLatin1(plot.view), plot.accessibleName, QString());
    QCOMPARE(frame->frameShape(), QFrame::Panel);
    QCOMPARE(frame->frameShadow(), QFrame::Sunken);
    QCOMPARE(frame->lineWidth(), 1);
    QCOMPARE(frame->focusPolicy(), Qt::NoFocus);
    // Each plot is a raster of its own, not one shown twice.
    for (const PlotPanel* other : rasters) QVERIFY(other != &view->Raster());
    rasters.push_back(&view->Raster());
  }
  QCOMPARE(PlotViewsOf(Form()).size(), qsizetype(table_.plots.size()));
  // The keys of the window the plots' menus open are named with the window.
  const QString keysTold = AccessibleText(Form(), QAccessible::Description);
  QVERIFY2(keysTold.contains(QStringLiteral("Shift+F1 otwiera objaśnienia, Esc je zamyka")),
           qPrintable(keysTold));
}

// Tab walks the table's order round again; nothing else takes the focus.
void WindowSuite::focusOrder() {
  Form().show();
  QVERIFY(QTest::qWaitForWindowActive(&Form()));
  QCOMPARE(QApplication::focusWidget()->objectName(),
           QString::fromLatin1(table_.focusOrder.front()));
  for (std::size_t i = 1; i < table_.focusOrder.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(table_.focusOrder[i]));
  }
}

void WindowSuite::everyTriggerRunsOnce_data() {
  QTest::addColumn<int>("row");
  for (std::size_t i = 0; i < table_.triggers.size(); ++i)
    QTest::newRow(table_.triggers[i].label) << int(i);
}

// Two programs from the same seed: the trigger in one and its clicks in
// the other leave the same pictures and texts, twice in a row.
void WindowSuite::everyTriggerRunsOnce() {
  QFETCH(int, row);
  const ProgramTable::Trigger& trigger = table_.triggers[std::size_t(row)];
  const RunningProgram fired = Start(7);
  const RunningProgram clicked = Start(7);
  const QByteArray start = WindowState(*fired.form);
  ModalAnswerer answerer;
  for (int round = 0; round < 2; ++round) {
    const QByteArray before = WindowState(*fired.form);
    Fire(*fired.form, table_, trigger);
    ClickAll(*clicked.form, trigger.sameAs);
    QVERIFY(WindowState(*fired.form) != before);
    QVERIFY(WindowState(*fired.form) == WindowState(*clicked.form));
  }
  QVERIFY(WindowState(*fired.form) != start);
  QCOMPARE(answerer.Texts(), std::vector<QString>{});
}

// Other keys edit the field and start nothing.
void WindowSuite::otherKeysOnlyEditTheField() {
  for (const ProgramTable::Field& row : table_.fields) {
    QLineEdit* field = Field(Form(), row.name);
    QTest::keyClicks(field, QStringLiteral("7"));
    QCOMPARE(field->text(), row.startText + QLatin1Char('7'));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), row.startText.chopped(1));
  }
  QVERIFY(AllPlotsCleared(Form()));
  QVERIFY(MemoLines(Form()).isEmpty());
}

// Enter held with Ctrl, Alt or Meta types no character: no run.
void WindowSuite::enterChordsDoNotRun() {
  const QByteArray start = WindowState(Form());
  ModalAnswerer answerer;
  const std::pair<Qt::Key, Qt::KeyboardModifiers> chords[] = {
      {Qt::Key_Return, Qt::ControlModifier},
      {Qt::Key_Return, Qt::AltModifier},
      {Qt::Key_Enter, Qt::MetaModifier | Qt::KeypadModifier},
  };
  for (const ProgramTable::Field& row : table_.fields)
    for (const auto& [key, modifiers] : chords)
      QTest::keyClick(Field(Form(), row.name), key, modifiers);
  QVERIFY(WindowState(Form()) == start);
  QVERIFY(answerer.boxes.empty());
}

// Select all and type replaces the text and starts nothing.
void WindowSuite::fieldsKeepTheirEditingKeys() {
  for (const ProgramTable::Field& row : table_.fields) {
    QLineEdit* field = Field(Form(), row.name);
    QVERIFY(PressKey(Form(), *field, QKeySequence(QKeySequence::SelectAll)));
    QTest::keyClicks(field, QStringLiteral("7"));
    QCOMPARE(field->text(), QStringLiteral("7"));
  }
  QVERIFY(AllPlotsCleared(Form()));
  QVERIFY(MemoLines(Form()).isEmpty());
}

void WindowSuite::longTextsReadWhole_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("pasted");
  for (std::size_t i = 0; i < table_.fields.size(); ++i) {
    const ProgramTable::Field& field = table_.fields[i];
    if (!field.readByRun) continue;
    const QString zeros = QString(100000, QLatin1Char('0')) + field.startText;
    const QString blanks = QString(100000, QLatin1Char(' ')) + field.startText;
    for (bool pasted : {false, true}) {
      const char* how = pasted ? ", pasted" : "";
      QTest::addRow("%s: zeros first%s", field.name, how) << int(i) << zeros << pasted;
      if (IsInteger(field.startText))
        QTest::addRow("%s: blanks first%s", field.name, how) << int(i) << blanks << pasted;
    }
  }
}

// Leading zeros and blanks far past the edit control's usual 32767
// characters, whether set or pasted: the run reads the number whole, as
// it reads the short text, and the field keeps what was typed.
void WindowSuite::longTextsReadWhole() {
  QFETCH(int, row);
  QFETCH(QString, text);
  QFETCH(bool, pasted);
  const char* name = table_.fields[std::size_t(row)].name;
  const RunningProgram typed = Start(7);
  const RunningProgram plain = Start(7);
  QLineEdit* field = Field(*typed.form, name);
  field->clear();
  if (pasted)
    field->insert(text);
  else
    field->setText(text);
  ModalAnswerer answerer;
  Click(*typed.form, "btnRun");
  Click(*plain.form, "btnRun");
  QCOMPARE(answerer.Texts(), std::vector<QString>{});
  QCOMPARE(field->text(), text);
  field->setText(table_.fields[std::size_t(row)].startText);
  QVERIFY(WindowState(*typed.form) == WindowState(*plain.form));
}

void WindowSuite::badTextsAreToldAndReplaced_data() {
  QTest::addColumn<int>("row");
  for (std::size_t i = 0; i < table_.badTexts.size(); ++i)
    QTest::newRow(table_.badTexts[i].label) << int(i);
}

// The run tells each bad text, replaces it and goes on as a run with the
// replaced texts does.
void WindowSuite::badTextsAreToldAndReplaced() {
  QFETCH(int, row);
  const ProgramTable::BadTexts& bad = table_.badTexts[std::size_t(row)];
  const RunningProgram typed = Start(7);
  const RunningProgram replaced = Start(7);
  UseSeparator(*typed.form, bad.separator);
  UseSeparator(*replaced.form, bad.separator);
  for (std::size_t i = 0; i < table_.fields.size(); ++i) {
    if (!bad.texts[i].isNull()) Field(*typed.form, table_.fields[i].name)->setText(bad.texts[i]);
    Field(*replaced.form, table_.fields[i].name)->setText(bad.after[i]);
  }
  ModalAnswerer answerer;
  Click(*typed.form, "btnRun");
  const std::vector<QString> texts = answerer.Texts();
  QCOMPARE(QStringList(texts.begin(), texts.end()), bad.messages);
  for (const ModalAnswerer::Box& box : answerer.boxes) {
    QCOMPARE(box.title, table_.title);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttonCount, 1);
  }
  for (std::size_t i = 0; i < table_.fields.size(); ++i)
    QCOMPARE(Field(*typed.form, table_.fields[i].name)->text(), bad.after[i]);
  QVERIFY(AnyPlotDrawn(*typed.form));
  Click(*replaced.form, "btnRun");
  QVERIFY(WindowState(*typed.form) == WindowState(*replaced.form));
}

void WindowSuite::resetClearsEveryPlot() {
  ModalAnswerer answerer;
  Click(Form(), "btnRun");
  ClickAll(Form(), table_.soak.moreButtons);
  QVERIFY(AnyPlotDrawn(Form()));
  Click(Form(), "btnReset");
  QVERIFY(AllPlotsCleared(Form()));
  QVERIFY(answerer.boxes.empty());
}

// Left alone, the box closes by its own timer after about three seconds;
// meanwhile it is the modal window, and the start-up instance stays hidden.
void WindowSuite::aboutBoxClosesByItsTimer() {
  QWidget& form = Form();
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
  program_.startUpAbout->installEventFilter(&counter);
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
  Click(form, "btnInfo");
  const qint64 shownFor = clock.elapsed();
  QCOMPARE(caption, table_.aboutCaption);
  QCOMPARE(label, table_.aboutLabel);
  QVERIFY(!year.isEmpty() && year.size() <= 4);
  QVERIFY(centred);
  // Its timer fires after three seconds; a busy machine may add to that,
  // so only the lower bound is tight.
  QVERIFY2(shownFor >= 2500 && shownFor <= 15000, qPrintable(QString::number(shownFor)));
  QCOMPARE(answerer.timerTicks, 1);
  QVERIFY(answerer.boxes.empty());
  QCOMPARE(form.findChildren<TInfoForm*>().size(), qsizetype{0});
  QCOMPARE(startUpShows, 0);
  QVERIFY(!program_.startUpAbout->isVisible());
  QVERIFY(program_.startUpAbout->Timer1->isActive());
}

// Each click makes one fresh box, captioned for this program and centred
// over the window, which its button closes at once; none is left behind,
// the start-up instance is never the one shown, and the demo is as it was.
void WindowSuite::aboutBoxOneInstancePerClickClosedByItsButton() {
  QWidget& form = Form();
  form.show();
  const QByteArray before = WindowState(form);
  QCOMPARE(TopLevelAboutBoxes(), 1);  // the start-up InfoForm
  ModalAnswerer answerer;
  answerer.closeAboutBoxes = true;
  QString caption, label, year;
  bool centred = false, timing = false;
  int boxesWhileShown = 0;
  answerer.onDialog = [&](QWidget* dialog) {
    auto* box = qobject_cast<TInfoForm*>(dialog);
    QVERIFY(box);
    boxesWhileShown = int(form.findChildren<TInfoForm*>().size());
    caption = box->windowTitle();
    label = box->Label1->text();
    year = box->btnClose->text();
    centred = (box->geometry().center() - form.geometry().center()).manhattanLength() <= 2;
    timing = box->Timer1->isActive() && box->Timer1->interval() == 3000;
  };
  for (int click = 1; click <= 3; ++click) {
    QVERIFY(
        answerer.OpenAndClose(*Button(form, "btnInfo"), form, *program_.startUpAbout).isEmpty());
    QCOMPARE(answerer.aboutBoxesShown, click);
    QCOMPARE(caption, table_.aboutCaption);
    QCOMPARE(label, table_.aboutLabel);
    QVERIFY(!year.isEmpty() && year.size() <= 4);
    QVERIFY(centred);
    QVERIFY(timing);
    QCOMPARE(boxesWhileShown, 1);
    QCOMPARE(form.findChildren<TInfoForm*>().size(), qsizetype{0});
    QCOMPARE(TopLevelAboutBoxes(), 1);
  }
  QVERIFY(!program_.startUpAbout->isVisible());
  QVERIFY(WindowState(form) == before);
}

// The same seed gives the same clicks the same pictures and texts; another
// seed gives others, and an unseeded program follows the clock.
void WindowSuite::sameSeedRepeatsTheRuns() {
  const RunningProgram first = Start(7);
  const RunningProgram second = Start(7);
  const RunningProgram other = Start(8);
  const auto after = [this](const RunningProgram& program) {
    ClickAll(*program.form, table_.seedClicks);
    return WindowState(*program.form);
  };
  const QByteArray runs = after(first);
  QVERIFY(AnyPlotDrawn(*first.form));
  QVERIFY(runs == after(second));
  QVERIFY(runs != after(other));
  QVERIFY(after(program_) != runs);
}

// Programs that seed at every reset repeat their first run after a reset;
// a program that seeds once goes on with the sequence, the same for the
// same clicks.
void WindowSuite::resetAndTheSeed() {
  const RunningProgram seeded = Start(7);
  Click(*seeded.form, "btnRun");
  const QByteArray firstRun = WindowState(*seeded.form);
  if (table_.seedsAtEveryReset) {
    Click(*seeded.form, "btnRun");
    Click(*seeded.form, "btnReset");
    Click(*seeded.form, "btnRun");
    QVERIFY(WindowState(*seeded.form) == firstRun);
  } else {
    const RunningProgram a = Start(7);
    const RunningProgram b = Start(7);
    for (const RunningProgram* each : {&a, &b}) {
      Click(*each->form, "btnReset");
      Click(*each->form, "btnRun");
    }
    QVERIFY(WindowState(*a.form) != firstRun);
    QVERIFY(WindowState(*a.form) == WindowState(*b.form));
  }
}

void WindowSuite::keysDoWhatTheirButtonsDo_data() {
  QTest::addColumn<int>("row");
  for (std::size_t i = 0; i < table_.keys.size(); ++i)
    QTest::addRow("%s in %s", table_.keys[i].key, table_.keys[i].focus) << int(i);
}

// A key does what its button does, wherever the focus is; it types
// nothing into the field.
void WindowSuite::keysDoWhatTheirButtonsDo() {
  QFETCH(int, row);
  const ProgramTable::Key& key = table_.keys[std::size_t(row)];
  const RunningProgram clicked = Start(7);
  const RunningProgram keyed = Start(7);
  for (const RunningProgram* each : {&clicked, &keyed}) {
    Click(*each->form, "btnRun");
    Field(*each->form, table_.fields.front().name)->setText(QStringLiteral("5"));
  }
  CheckKeyMatchesClick(*clicked.form, *keyed.form, QString::fromLatin1(key.button),
                       QString::fromLatin1(key.focus), QKeySequence(QString::fromLatin1(key.key)),
                       [](QWidget& form) { return WindowState(form); });
}

void WindowSuite::infoKeyOpensTheAboutBox() {
  CheckInfoKeyOpensTheAboutBox(Form(), *Field(Form(), table_.infoKeyFocus), table_.aboutCaption);
}

void WindowSuite::closeKeyEndsTheProgram() {
  CheckCloseKeyEndsTheProgram(Form(), *Field(Form(), table_.closeKeyFocus));
}

void WindowSuite::screenReaderNamesAndKeys_data() {
  QTest::addColumn<int>("row");
  for (std::size_t i = 0; i < table_.accessible.size(); ++i)
    QTest::newRow(table_.accessible[i].control) << int(i);
}

void WindowSuite::screenReaderNamesAndKeys() {
  QFETCH(int, row);
  const ProgramTable::Accessible& control = table_.accessible[std::size_t(row)];
  CheckAccessibleControl(Form(), QString::fromLatin1(control.control), control.name,
                         control.description);
}

// The longest run shows its box after a second, with the window disabled
// under it; stopped, it ends as a run ends, and the window answers again.
void WindowSuite::longRunShowsItsBoxAndStops() {
  QWidget& form = Form();
  const ProgramTable::LongRun& run = table_.longRun;
  Field(form, run.field)->setText(QStringLiteral("2147483647"));
  ModalAnswerer answerer;
  answerer.stopRuns = run.how;
  Click(form, "btnRun");
  const ModalAnswerer::ProgressBox& box = answerer.progress;
  QVERIFY(box.seen);
  QCOMPARE(box.title, table_.title);
  QVERIFY2(box.label.startsWith(run.labelStart), qPrintable(box.label));
  QVERIFY2(box.label.endsWith(run.labelEnd), qPrintable(box.label));
  QCOMPARE(box.button, QStringLiteral("Przerwij"));
  QVERIFY(!box.windowEnabled);
  QVERIFY(box.boxEnabled);
  // What the student watches stays in sight.
  QCOMPARE(box.plots.size(), table_.plots.size());
  for (const QRect& plot : box.plots) QVERIFY(!box.frame.intersects(plot));

  QVERIFY(form.isEnabled());
  QVERIFY(!form.findChild<QProgressDialog*>());
  QVERIFY(AnyPlotDrawn(form));
  QCOMPARE(MemoLines(form).size(), qsizetype(table_.reportLines));
  if (table_.checkStoppedRun) table_.checkStoppedRun(program_);
  if (QTest::currentTestFailed()) return;

  for (const ProgramTable::Field& field : table_.fields)
    if (qstrcmp(field.name, run.field) == 0) Field(form, run.field)->setText(field.startText);
  const QByteArray stopped = WindowState(form);
  Click(form, "btnRun");
  QVERIFY(WindowState(form) != stopped);
  QVERIFY(answerer.boxes.empty());
}

// A close request during a long run ends the run, then the window.
void WindowSuite::closeRequestDuringALongRunEndsTheRunThenTheProgram() {
  QWidget& form = Form();
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  Field(form, table_.longRun.field)->setText(QStringLiteral("2147483647"));
  ModalAnswerer answerer;
  answerer.stopRuns = ModalAnswerer::Stop::CloseWindow;
  Click(form, "btnRun");
  QVERIFY(answerer.progress.seen);
  QVERIFY(!form.isVisible());
  // The run ended as a run ends.
  QVERIFY(AnyPlotDrawn(form));
  QCOMPARE(MemoLines(form).size(), qsizetype(table_.reportLines));
}

// On every plot a right click starts no run, the picture goes to the
// clipboard and to PNG, and the CSV holds what the program's check reads.
void WindowSuite::plotMenusSaveThePicturesAndTheState() {
  // A comma in the fields; the file keeps its full stops.
  QVERIFY(RestartShownWithComma());
  const std::shared_ptr<StateTable> state = table_.stateTable(program_);
  QTemporaryDir folder;
  table_.beforeMenu(program_);
  // The first dialog starts in the pictures folder; the window's later ones
  // where the last file went.
  QString pictureStart = StartFolder(QStandardPaths::PicturesLocation);
  for (PlotView* view : PlotViewsOf(Form())) {
    QByteArray csv;
    CheckPlotMenu(Form(), *view, *state, table_.fileStem, pictureStart, folder.path(), &csv);
    pictureStart = folder.path();
    if (QTest::currentTestFailed()) return;
    table_.checkCsv(program_, csv);
    if (QTest::currentTestFailed()) return;
  }
}

void WindowSuite::failedSavesLeaveTheProgramWorking() {
  const std::shared_ptr<StateTable> state = table_.stateTable(program_);
  QTemporaryDir folder;
  Form().show();
  QVERIFY(QTest::qWaitForWindowExposed(&Form()));
  Click(Form(), "btnRun");
  PlotView* view = PlotViewsOf(Form()).at(table_.plotARunDrawsOn);
  CheckFailedSaves(Form(), *view, *state, folder.path(), [this] { Click(Form(), "btnRun"); });
}

// "Objaśnienia" from the plot's menu: beside the main window, which keeps
// its place, focus and Tab order; its figures follow runs and resets by
// key; Shift+F1 raises the one window; Escape in it closes it alone.
void WindowSuite::explanationsOpenBesideAndFollowTheRuns() {
  QVERIFY(RestartShownWithComma());
  auto* form = dynamic_cast<DemoForm*>(&Form());
  QVERIFY(form);
  const ProgramTable::Explanations& row = table_.explanations;
  PlotView* plot = Form().findChild<PlotView*>(QString::fromLatin1(row.plot));
  QVERIFY(plot);
  const std::shared_ptr<const LearningFigures> figures = row.figures(program_);
  CheckExplanationsWindow(*form, *plot, *Field(Form(), row.field), *figures);
}

// The progress box refreshes the figures with the plots: while it is up the
// window already counts the run in progress.
void WindowSuite::explanationsFollowALongRunWhileTheBoxIsUp() {
  QVERIFY(RestartShownWithComma());
  auto* form = dynamic_cast<DemoForm*>(&Form());
  QVERIFY(form);
  ExplanationsWindow& window = *form->Explanations();
  window.Open();
  const QStringList afterReset = ShownFigures(window);
  QStringList duringRun;
  bool enabledDuringRun = false;
  QTimer poll;
  connect(&poll, &QTimer::timeout, this, [&] {
    auto* box = form->findChild<QProgressDialog*>(QStringLiteral("RunProgress"));
    if (!box || !box->isVisible()) return;
    duringRun = ShownFigures(window);
    // Readable and scrollable while the main window takes no input.
    enabledDuringRun = !form->isEnabled() && window.isEnabled() && window.Legend()->isEnabled() &&
                       window.FigureTable()->isEnabled();
    if (auto* przerwij = box->findChild<QPushButton*>())
      QTest::mouseClick(przerwij, Qt::LeftButton);
    poll.stop();
  });
  poll.start(10);
  Field(Form(), table_.longRun.field)->setText(QStringLiteral("2147483647"));
  Click(Form(), "btnRun");
  QVERIFY(!duringRun.isEmpty());
  QVERIFY(enabledDuringRun);
  // Without the box's refresh the window would still show the reset's.
  QVERIFY(duringRun != afterReset);
  QCOMPARE(ShownFigures(window), CurrentFigures(*table_.explanations.figures(program_)));
}

// No action of the program needs the mouse.
void WindowSuite::keyboardAloneDoesEveryAction() {
  auto* form = dynamic_cast<DemoForm*>(&Form());
  QVERIFY(form);
  const std::shared_ptr<StateTable> state = table_.stateTable(program_);
  QTemporaryDir folder;
  CheckKeyboardAlone(*form, *state, folder.path());
}

// btnClose closes the main window, and with it the last window: the
// application's event loop ends.
void WindowSuite::closeButtonEndsTheProgram() {
  CheckCloseButtonEndsTheProgram(Form(), *Button(Form(), "btnClose"));
}
