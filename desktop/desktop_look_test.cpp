// The programs' windows on any desktop theme: the same light look and legible
// text under a dark application palette, and the program's icon on every
// window.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "common/ui/about/info_form.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/form/demo_form.h"
#include "common/ui/look/palette.h"
#include "common/ui/messages/message_boxes.h"
#include "common/ui/testing/window_test_main.h"
#include "competitive/ui/mureth_program.h"
#include "multilayer/ui/wendor_program.h"
#include "perceptron/ui/tarsil_program.h"

namespace {
// WCAG's least contrast for normal text.
constexpr double LegibleContrast = 4.5;

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QColor c) {
  return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop's dark theme, as a platform theme would hand it to Qt.
QPalette DarkPalette() {
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2d, 0x2d, 0x2d));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  return dark;
}

// What a user sees of one control: the most common colour of its pixels in
// the window's picture is its background; the pixel that stands out most
// from it is its text.
struct SeenColours {
  QColor background;
  QColor text;
};

SeenColours Seen(QWidget& window, const QWidget& control) {
  const QRect area(control.mapTo(&window, QPoint(0, 0)), control.size());
  const QImage picture = window.grab(area).toImage();
  std::map<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y) | 0xff000000];
  QRgb background = 0;
  int most = 0;
  for (const auto& [colour, count] : counts)
    if (count > most) most = count, background = colour;
  QColor text = QColor(background);
  for (const auto& entry : counts)
    if (Contrast(QColor(entry.first), QColor(background)) > Contrast(text, QColor(background)))
      text = QColor(entry.first);
  return {QColor(background), text};
}

// Every caption, field, report and button caption of a window is legible by
// its palette and by its pixels, and stands on a light background.
void CheckLegible(QWidget& window) {
  const auto check = [&window](const QWidget& control, QPalette::ColorRole text,
                               QPalette::ColorRole ground) {
    const QPalette& p = control.palette();
    const QString name = control.objectName();
    QVERIFY2(Contrast(p.color(text), p.color(ground)) >= LegibleContrast, qPrintable(name));
    QVERIFY2(Luminance(p.color(ground)) > 0.7, qPrintable(name));
    const SeenColours seen = Seen(window, control);
    QVERIFY2(Contrast(seen.text, seen.background) >= LegibleContrast,
             qPrintable(name + QLatin1Char(' ') + seen.text.name() + QLatin1Char('/') +
                        seen.background.name()));
    QVERIFY2(Luminance(seen.background) > 0.7,
             qPrintable(name + QLatin1Char(' ') + seen.background.name()));
  };
  int checked = 0;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    check(*label, QPalette::WindowText, label->backgroundRole());
    ++checked;
  }
  for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
    check(*field, QPalette::Text, QPalette::Base);
    ++checked;
  }
  for (const QPlainTextEdit* memo : window.findChildren<QPlainTextEdit*>()) {
    QVERIFY2(!memo->toPlainText().isEmpty(), "a report with no text shows no colour");
    check(*memo->viewport(), QPalette::Text, QPalette::Base);
    ++checked;
  }
  for (const QToolButton* button : window.findChildren<QToolButton*>()) {
    if (button->text().isEmpty()) continue;
    check(*button, QPalette::ButtonText, QPalette::Button);
    ++checked;
  }
  QVERIFY(checked > 0);
}

struct Program {
  std::shared_ptr<void> parts;
  QWidget* window;
  QString aboutLabel;
  QString longRunField;  // the field whose largest value runs longest
};

using ProgramMaker = std::function<Program()>;

// One seed for every start, so that two starts show the same figures.
const ProgramOptions Seeded{7};

Program Tarsil() {
  std::shared_ptr<tarsil::TarsilProgram> p = tarsil::CreateTarsil(Seeded);
  return {p, p->pForm.get(), QStringLiteral("Program Tarsil, wersja 1.0"),
          QStringLiteral("edtNLoop")};
}
Program Wendor() {
  std::shared_ptr<wendor::WendorProgram> p = wendor::CreateWendor(Seeded);
  return {p, p->pForm.get(), QStringLiteral("Program Wendor, wersja 1.0"),
          QStringLiteral("edtEpoch")};
}
Program Mureth() {
  std::shared_ptr<mureth::MurethProgram> p = mureth::CreateMureth(Seeded);
  return {p, p->kForm.get(), QStringLiteral("Program Mureth, wersja 1.0"),
          QStringLiteral("edtNLoop")};
}

// The window's picture once shown; with DESKTOP_LOOK_SHOTS naming a folder,
// also saved there as <name>.png, to look at what a user sees.
QImage Shown(QWidget& window, const QString& name = QString()) {
  window.show();
  QCoreApplication::processEvents();
  const QImage picture = window.grab().toImage();
  const QString folder = qEnvironmentVariable("DESKTOP_LOOK_SHOTS");
  if (!folder.isEmpty() && !name.isEmpty())
    picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
  return picture;
}

// The first plot's menu, opened as the keyboard opens it, and its picture.
QImage MenuPicture(QWidget& window, const QString& name = QString()) {
  window.show();
  window.activateWindow();  // the key works in the active window
  if (!QTest::qWaitForWindowActive(&window)) return {};
  QTest::keySequence(&window, QKeySequence(QStringLiteral("Shift+F10")));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return {};
  const QImage picture = Shown(*menu, name);
  menu->close();
  return picture;
}

// The progress box of a long run, with a fixed line and bar so that two
// runs show the same; the run is stopped once it is seen.
QImage ProgressPicture(Program& program, const QString& name = QString()) {
  program.window->show();
  QCoreApplication::processEvents();
  QImage picture;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = program.window->findChild<QProgressDialog*>(QStringLiteral("RunProgress"));
    if (!box || !box->isVisible()) return;
    poll.stop();
    box->setLabelText(QStringLiteral("Próbki: 1024 z 2147483647"));
    box->setValue(box->maximum() / 2);
    // Stopped however the checks end.
    const std::unique_ptr<QProgressDialog, void (*)(QProgressDialog*)> stop(
        box, [](QProgressDialog* b) { b->reject(); });
    picture = Shown(*box, name);
    CheckLegible(*box);
  });
  poll.start(10);
  program.window->findChild<QLineEdit*>(program.longRunField)
      ->setText(QStringLiteral("2147483647"));
  QTest::mouseClick(program.window->findChild<QToolButton*>(QStringLiteral("btnRun")),
                    Qt::LeftButton);
  return picture;
}

QString Dark(const char* what) {
  return QStringLiteral("dark-") + QString::fromLatin1(what) + QLatin1Char('-') +
         QString::fromLatin1(QTest::currentDataTag());
}
}  // namespace

class DesktopLookTest : public QObject {
  Q_OBJECT

  QPalette untouched_;

 private slots:
  void initTestCase() { untouched_ = QApplication::palette(); }
  void cleanup() { QApplication::setPalette(untouched_); }

  // With no theme, the light palette is exactly what Qt shows anyway.
  void lightPaletteIsQtsUnthemedPalette() {
    const QPalette light = LightPalette();
    for (int group = QPalette::Active; group <= QPalette::Inactive; ++group) {
      for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (role == QPalette::NoRole) continue;
        const auto g = QPalette::ColorGroup(group);
        const auto r = QPalette::ColorRole(role);
        QVERIFY2(light.color(g, r).rgba() == untouched_.color(g, r).rgba(),
                 qPrintable(QStringLiteral("group %1 role %2").arg(group).arg(role)));
      }
    }
  }

  void mainWindows_data() {
    QTest::addColumn<ProgramMaker>("make");
    QTest::newRow("Tarsil") << ProgramMaker(Tarsil);
    QTest::newRow("Wendor") << ProgramMaker(Wendor);
    QTest::newRow("Mureth") << ProgramMaker(Mureth);
  }

  // The main window looks the same, pixel for pixel, under a dark theme as
  // under none, whether the theme was there first or came while it was open;
  // its texts are legible and it carries the program's icon.
  void mainWindows() {
    QFETCH(ProgramMaker, make);
    Program light = make();
    const QImage lightPicture = Shown(*light.window);
    QVERIFY(!light.window->windowIcon().isNull());

    QApplication::setPalette(DarkPalette());
    QCoreApplication::processEvents();
    QCOMPARE(Shown(*light.window), lightPicture);

    Program dark = make();
    QCOMPARE(Shown(*dark.window), lightPicture);
    // After a run, so that every text the window can show is there.
    auto* run = dark.window->findChild<QToolButton*>(QStringLiteral("btnRun"));
    QVERIFY(run);
    QTest::mouseClick(run, Qt::LeftButton);
    Shown(*dark.window, Dark("main"));
    CheckLegible(*dark.window);
  }

  void aboutBox_data() { mainWindows_data(); }

  void aboutBox() {
    QFETCH(ProgramMaker, make);
    Program program = make();
    TInfoForm lightBox(program.window, program.aboutLabel);
    lightBox.btnClose->setText(QStringLiteral("1987"));
    const QImage lightPicture = Shown(lightBox);

    QApplication::setPalette(DarkPalette());
    TInfoForm box(program.window, program.aboutLabel);
    box.btnClose->setText(QStringLiteral("1987"));
    QCOMPARE(Shown(box, Dark("about")), lightPicture);
    CheckLegible(box);
    QVERIFY(!box.windowIcon().isNull());
    QCOMPARE(box.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
  }

  // The windows the program draws over or beside the main one: the plot
  // menu, the progress box of a long run and "Objaśnienia".
  void ownWindows_data() { mainWindows_data(); }

  void ownWindows() {
    QFETCH(ProgramMaker, make);
    Program light = make();
    auto* lightForm = dynamic_cast<DemoForm*>(light.window);
    QVERIFY(lightForm);
    ExplanationsWindow& lightExplanations = *lightForm->Explanations();
    const QImage lightMenu = MenuPicture(*light.window);
    QVERIFY(!lightMenu.isNull());
    lightExplanations.Open();
    const QImage lightExplanationsPicture = Shown(lightExplanations);

    // A dark theme that comes while the windows are there...
    QApplication::setPalette(DarkPalette());
    QCoreApplication::processEvents();
    QCOMPARE(Shown(lightExplanations), lightExplanationsPicture);
    lightExplanations.close();
    QCOMPARE(MenuPicture(*light.window), lightMenu);
    QApplication::setPalette(untouched_);
    const QImage lightProgress = ProgressPicture(light);
    QVERIFY(!lightProgress.isNull());

    // ... and one that was there first, in a program started alike.
    QApplication::setPalette(DarkPalette());
    Program dark = make();
    auto* darkForm = dynamic_cast<DemoForm*>(dark.window);
    QVERIFY(darkForm);
    QCOMPARE(MenuPicture(*dark.window, Dark("menu")), lightMenu);
    darkForm->Explanations()->Open();
    QCOMPARE(Shown(*darkForm->Explanations(), Dark("explanations")), lightExplanationsPicture);
    CheckLegible(*darkForm->Explanations());
    darkForm->Explanations()->close();
    QCOMPARE(ProgressPicture(dark, Dark("progress")), lightProgress);
  }

  // Notices and the error report.
  void messageBoxes_data() {
    QTest::addColumn<int>("icon");
    QTest::newRow("notice") << int(QMessageBox::NoIcon);
    QTest::newRow("error report") << int(QMessageBox::Critical);
  }

  void messageBoxes() {
    QFETCH(int, icon);
    const QString text = QStringLiteral("Wprowadzony ciąg znaków nie jest liczbą typu integer ..");
    CentredMessageBox lightBox(QMessageBox::Icon(icon), text);
    const QImage lightPicture = Shown(lightBox);

    QApplication::setPalette(DarkPalette());
    CentredMessageBox box(QMessageBox::Icon(icon), text);
    QCOMPARE(Shown(box, Dark("box")), lightPicture);
    CheckLegible(box);
    QVERIFY(!box.windowIcon().isNull());
  }

  // Where no icon theme has the program's picture, it paints its own.
  void programIconIsPaintedWhereNoThemeHasIt() {
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    const QImage small = icon.pixmap(48, 48).toImage();
    QCOMPARE(small.size(), QSize(48, 48));
    // Not blank: the drawing's colours are there.
    std::map<QRgb, int> colours;
    for (int y = 0; y < small.height(); ++y)
      for (int x = 0; x < small.width(); ++x) ++colours[small.pixel(x, y)];
    QVERIFY(colours.size() > 10);
  }
};

int main(int argc, char** argv) { return RunWindowTests<DesktopLookTest>(argc, argv, "Tarsil"); }

#include "desktop_look_test.moc"
