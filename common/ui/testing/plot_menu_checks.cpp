/*
 * Drives a plot view's context menu with synthesized mouse and key events and checks the results
 * on the clipboard, on disk and in message boxes. Both check functions take a Snapshot of the
 * form, open the menu with RightClickMenu, pick an item with ChooseItem and compare the form with
 * the snapshot again. A ScriptedSaveAnswers object answers the save dialogs meanwhile, so it must
 * exist before an item that saves is chosen. A failed check returns only from the function it
 * stands in.
 */
#include "common/ui/testing/plot_menu_checks.h"

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include "common/core/csv_writer.h"
#include "common/core/plot_panel.h"
#include "common/ui/export/plot_menu.h"
#include "common/ui/form/demo_form.h"
#include "common/ui/messages/message_boxes.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/widgets/plot_view.h"

namespace {
const QStringList kItems{QString::fromUtf8(PlotMenu::CopyImageText),
                         QString::fromUtf8(PlotMenu::SaveImageText),
                         QString::fromUtf8(PlotMenu::SaveDataText)};

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Checks a proposed file: `<program>-YYYYMMDD-HHMM.<suffix>` in `folder`.
void CheckProposal(const SaveFileRequest& request, const QString& program, const QString& suffix,
                   const QString& folder) {
  const QFileInfo proposed(request.proposedPath);
  // The pattern asks for 20 and six more digits, then four, without checking that they form a real
  // date or time; `program` and `suffix` go in unescaped, so they must hold no characters special
  // to regular expressions.
  const QRegularExpression name(QStringLiteral("^%1-20\\d{6}-\\d{4}\\.%2$").arg(program, suffix));
  QVERIFY2(name.match(proposed.fileName()).hasMatch(), qPrintable(proposed.fileName()));
  QCOMPARE(proposed.absolutePath(), QDir(folder).absolutePath());
  QCOMPARE(request.suffix, suffix);
  QVERIFY2(request.filter.contains(QStringLiteral("*.") + suffix), qPrintable(request.filter));
}
}  // namespace

QMenu* RightClickMenu(PlotView& view, QPoint at) {
  QWindow* window = view.window()->windowHandle();
  if (!window) return nullptr;
  // The click goes to the native window rather than the widget, so Qt finds the widget under the
  // pointer itself; the point must therefore be in the top-level window's coordinates.
  QTest::mouseClick(window, Qt::RightButton, {}, view.mapTo(view.window(), at));
  QApplication::processEvents();
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList MenuItems(const QMenu& menu) {
  QStringList items;
  for (const QAction* action : menu.actions()) items << action->text();
  return items;
}

bool ChooseItem(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() != text) continue;
    menu.setActiveAction(action);
    QTest::keyClick(&menu, Qt::Key_Return);
    QApplication::processEvents();
    return true;
  }
  return false;
}

bool ImageShowsRaster(const QImage& image, const PlotPanel& panel, QString* why) {
  // Must come first: the loops read 300 x 300 pixels, and a null image, such as an empty clipboard
  // gives, has size 0 x 0.
  if (image.size() != QSize(PlotPanel::Size, PlotPanel::Size)) {
    *why = QStringLiteral("size %1 x %2").arg(image.width()).arg(image.height());
    return false;
  }
  for (int y = 0; y < PlotPanel::Size; ++y) {
    for (int x = 0; x < PlotPanel::Size; ++x) {
      const Colour c = panel.Pixel(x, y);
      // Red is the low byte of a Colour: 0x00102030 becomes 0xFF302010. qRgb sets alpha to 0xFF,
      // so a transparent pixel in the image counts as a difference.
      const QRgb expected = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
      const QRgb shown = image.pixel(x, y);
      if (shown != expected) {
        *why = QStringLiteral("pixel %1, %2 is %3, not %4")
                   .arg(x)
                   .arg(y)
                   .arg(shown, 8, 16, QLatin1Char('0'))
                   .arg(expected, 8, 16, QLatin1Char('0'));
        return false;
      }
    }
  }
  return true;
}

FormSnapshot Snapshot(QWidget& form, const StateTable& table) {
  FormSnapshot snapshot;
  for (const PlotView* view : form.findChildren<PlotView*>()) {
    const PlotPanel& panel = view->Raster();
    std::vector<Colour> raster(panel.Pixels(), panel.Pixels() + PlotPanel::Size * PlotPanel::Size);
    // The pen's colour, width and position follow the 90000 pixels as four more elements, so
    // comparing the vectors compares them too.
    raster.push_back(panel.PenColor());
    raster.push_back(static_cast<Colour>(panel.PenWidth()));
    raster.push_back(static_cast<Colour>(panel.Position().x));
    raster.push_back(static_cast<Colour>(panel.Position().y));
    snapshot.rasters.push_back(std::move(raster));
  }
  for (const QLineEdit* field : form.findChildren<QLineEdit*>()) snapshot.texts << field->text();
  for (const QPlainTextEdit* memo : form.findChildren<QPlainTextEdit*>())
    snapshot.texts << memo->toPlainText();
  snapshot.table = StateTableCsv(table);
  return snapshot;
}

// Throws std::bad_cast when `form` is not a DemoForm. The object that SaveDialogs returns must
// outlive this one, whose destructor calls it again.
ScriptedSaveAnswers::ScriptedSaveAnswers(QWidget& form, QString answerWith)
    : answer(std::move(answerWith)), dialogs_(dynamic_cast<DemoForm&>(form).SaveDialogs()) {
  // The callback reads `answer` and `takeProposal` each time it is asked, so a test can change
  // them between two saves.
  dialogs_.AskThrough([this](QWidget*, const SaveFileRequest& request) {
    requests.push_back(request);
    return takeProposal ? request.proposedPath : answer;
  });
}

// Takes out the callback that points to this object, so that it is not called after the object's
// end.
ScriptedSaveAnswers::~ScriptedSaveAnswers() { dialogs_.AskThrough({}); }

void CheckPlotMenu(QWidget& form, PlotView& view, const StateTable& table, const QString& program,
                   const QString& pictureStart, const QString& folder, QByteArray* csv) {
  const FormSnapshot before = Snapshot(form, table);
  int clicks = 0;
  const auto counter = QObject::connect(&view, &PlotView::clicked, [&] { ++clicks; });

  QMenu* menu = RightClickMenu(view, QPoint(37, 201));
  QVERIFY(menu);
  // The program's own items follow (the explanations window's, checked by
  // its own tests).
  QCOMPARE(MenuItems(*menu).mid(0, kItems.size()), kItems);
  QCOMPARE(clicks, 0);
  QVERIFY(Snapshot(form, table) == before);

  // Emptied first so that a picture left from earlier cannot pass for the one just copied.
  QApplication::clipboard()->clear();
  QVERIFY(ChooseItem(*menu, kItems[0]));
  QVERIFY(!menu->isVisible());
  QString why;
  QVERIFY2(ImageShowsRaster(QApplication::clipboard()->image(), view.Raster(), &why),
           qPrintable(why));

  const QString png = QDir(folder).filePath(QStringLiteral("obraz.png"));
  const QString data = QDir(folder).filePath(QStringLiteral("dane.csv"));
  {
    ScriptedSaveAnswers answers(form, png);
    QVERIFY((menu = RightClickMenu(view)));
    QVERIFY(ChooseItem(*menu, kItems[1]));
    QCOMPARE(answers.requests.size(), std::size_t{1});
    CheckProposal(answers.requests[0], program, QStringLiteral("png"), pictureStart);
    QImage written;
    QVERIFY(written.load(png, "PNG"));
    QVERIFY2(ImageShowsRaster(written, view.Raster(), &why), qPrintable(why));
    QVERIFY(!written.hasAlphaChannel());

    answers.answer = data;
    QVERIFY((menu = RightClickMenu(view)));
    QVERIFY(ChooseItem(*menu, kItems[2]));
    QCOMPARE(answers.requests.size(), std::size_t{2});
    CheckProposal(answers.requests[1], program, QStringLiteral("csv"), folder);
    *csv = FileBytes(data);
    QCOMPARE(csv->toStdString(), StateTableCsv(table));

    // Cancelling the dialog writes nothing.
    answers.answer.clear();
    // The first save left this file, so it has to go before its absence can show that the
    // cancelled one wrote nothing.
    QVERIFY(QFile::remove(png));
    QVERIFY((menu = RightClickMenu(view)));
    QVERIFY(ChooseItem(*menu, kItems[1]));
    QVERIFY(!QFileInfo::exists(png));
  }
  QObject::disconnect(counter);
  QCOMPARE(clicks, 0);
  QVERIFY(Snapshot(form, table) == before);
}

void CheckFailedSaves(QWidget& form, PlotView& view, const StateTable& table, const QString& folder,
                      const std::function<void()>& run) {
  // Stems without a suffix: each is tried as .png and as .csv, so root makes four attempts and
  // other users six.
  QStringList places{QDir(folder).filePath(QStringLiteral("gone/wynik")),
                     QStringLiteral("/proc/wynik")};
  const QString readOnly = QDir(folder).filePath(QStringLiteral("tylko-do-odczytu"));
  // Permissions do not stop root; the other two places stop everyone.
  if (geteuid() != 0) {
    QVERIFY(QDir().mkpath(readOnly));
    // Read and execute without write: the folder can be listed and entered, but no file can be
    // created in it.
    QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    places << QDir(readOnly).filePath(QStringLiteral("wynik"));
  }
  const FormSnapshot before = Snapshot(form, table);
  for (const QString& place : places) {
    for (const auto& [item, suffix] : {std::pair{1, ".png"}, std::pair{2, ".csv"}}) {
      const QString path = place + QLatin1String(suffix);
      ScriptedSaveAnswers answers(form, path);
      // A fresh answerer for each attempt starts the count of boxes at zero; it also presses OK,
      // without which the modal message would hold up the test.
      ModalAnswerer answerer;
      QMenu* menu = RightClickMenu(view);
      QVERIFY(menu);
      QVERIFY(ChooseItem(*menu, kItems[item]));
      QCOMPARE(answerer.boxes.size(), std::size_t{1});
      const ModalAnswerer::Box& box = answerer.boxes.front();
      QCOMPARE(box.title, ApplicationTitle());
      QCOMPARE(box.buttonCount, 1);
      QVERIFY2(box.text.startsWith(QStringLiteral("Nie udało się zapisać pliku „wynik") +
                                   QLatin1String(suffix) + QStringLiteral("”.\n")),
               qPrintable(box.text));
      QVERIFY2(box.text.contains(QStringLiteral("nie istnieje")) ||
                   box.text.contains(QStringLiteral("Brak prawa zapisu")),
               qPrintable(box.text));
      QVERIFY(!QFileInfo::exists(path));
      QVERIFY(Snapshot(form, table) == before);
    }
  }
  if (geteuid() != 0) {
    QVERIFY(
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QDir(readOnly).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  }
  // The program goes on: a run still draws.
  run();
  // The run may change the form, so this comparison comes after every check against the whole of
  // `before`.
  QVERIFY(Snapshot(form, table).rasters != before.rasters);
}
