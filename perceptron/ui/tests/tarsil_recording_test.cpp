// Recording Tarsil's plot: what the file holds after a run, a stop by the
// key, a file that cannot be written and a cancelled dialog.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>

#include "common/animation/tests/decoded_frames.h"
#include "common/ui/export/export_actions.h"
#include "common/ui/record/recording.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/plot_menu_checks.h"
#include "common/ui/testing/window_test_main.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/widgets/raster_image.h"
#include "perceptron/ui/tarsil_program.h"

using tarsil::TpForm;

namespace {

// Flattens a picture into one 32-bit value per pixel, row by row from the top, the form in which
// decoded frames are compared. The conversion comes first because the cast below is valid only for
// a format with 32 bits per pixel. Rows are fetched one at a time, so nothing is assumed about how
// they follow each other in memory.
std::vector<std::uint32_t> Pixels(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  std::vector<std::uint32_t> pixels;
  for (int row = 0; row < image.height(); ++row) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(row));
    pixels.insert(pixels.end(), line, line + image.width());
  }
  return pixels;
}

// An unopenable file comes back as an animation with the failure text set, not as a test failure
// here. Callers therefore compare failure with the empty string before they look at frames. The
// decoder is picked by the name: a path that does not end in .gif is read as WebP.
DecodedAnimation Decode(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {0, 0, {}, {}, "no file " + path.toStdString()};
  const QByteArray bytes = file.readAll();
  const std::vector<unsigned char> data(bytes.begin(), bytes.end());
  return path.endsWith(QStringLiteral(".gif")) ? DecodeGif(data) : DecodeWebP(data);
}

// Opens the plot's menu only to read it and hides it again, so no item is chosen. If no menu
// appears the list is empty, and a caller's contains() check fails.
QStringList MenuTexts(PlotView& view) {
  QMenu* menu = RightClickMenu(view);
  if (!menu) return {};
  const QStringList items = MenuItems(*menu);
  menu->hide();
  return items;
}

}  // namespace

class TarsilRecordingTest : public QObject {
  Q_OBJECT

 private:
  ProgramOptions seeded;
  std::unique_ptr<tarsil::TarsilProgram> program;
  std::unique_ptr<QTemporaryDir> folder;
  // The recorder's time in milliseconds. It moves only when a test assigns it, which makes frame
  // durations exact numbers instead of measured ones.
  std::int64_t now = 0;

  TpForm& Form() { return *program->pForm; }
  PlotView& Plot() { return *Form().img; }
  QString InFolder(const char* name) { return folder->filePath(QString::fromLatin1(name)); }

 private slots:
  void init() {
    folder = std::make_unique<QTemporaryDir>();
    seeded.seed = 7;
    program = tarsil::CreateTarsil(seeded);
    Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form()));
    // The lambda reads the member at each call, so the start value may be set after the clock is
    // installed, and later assignments take effect at once.
    Form().Recorder()->SetClock([this] { return now; });
    now = 1000;
  }
  void cleanup() { program.reset(); }

  void aRunRecordsTheFramesItShowed_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("gif") << QStringLiteral("run.gif");
    QTest::newRow("webp") << QStringLiteral("run.webp");
  }
  void aRunRecordsTheFramesItShowed() {
    QFETCH(QString, name);
    const QString path = folder->filePath(name);
    Form().btnRun->click();  // a first run, so that the start is no blank plot
    const QImage start = RasterImage(Plot().Raster());

    // Must exist before the menu item is chosen, because the file is asked for during that choice,
    // when recording starts and not when it ends.
    ScriptedSaveAnswers answers(Form(), path);
    QMenu* menu = RightClickMenu(Plot());
    QVERIFY(menu);
    QVERIFY(MenuItems(*menu).contains(QString::fromUtf8(Recording::RecordText)));
    QVERIFY(ChooseItem(*menu, QString::fromUtf8(Recording::RecordText)));
    QCOMPARE(answers.requests.size(), 1u);
    const SaveFileRequest& asked = answers.requests.front();
    // WebP is proposed in both data rows, yet the gif row must still produce a GIF: the format
    // follows the name that was answered, not the proposal.
    QCOMPARE(asked.suffix, QStringLiteral("webp"));
    QVERIFY(asked.filter.contains(QStringLiteral("*.webp")));
    QVERIFY(asked.filter.contains(QStringLiteral("*.gif")));
    QVERIFY2(QFileInfo(asked.proposedPath).fileName().startsWith(QStringLiteral("tarsil-")),
             qPrintable(asked.proposedPath));
    QVERIFY(asked.proposedPath.endsWith(QStringLiteral(".webp")));
    QVERIFY(MenuTexts(Plot()).contains(QString::fromUtf8(Recording::StopText)));
    QVERIFY(!QFile::exists(path));  // nothing is written before the end

    now = 1350;
    Form().btnRun->click();
    const QImage end = RasterImage(Plot().Raster());
    // Guards the frame checks below: with two equal pictures, swapped or repeated frames would
    // pass them.
    QVERIFY(end != start);
    QVERIFY(MenuTexts(Plot()).contains(QString::fromUtf8(Recording::RecordText)));

    const DecodedAnimation decoded = Decode(path);
    QCOMPARE(decoded.failure, std::string());
    QCOMPARE(decoded.width, 300);
    QCOMPARE(decoded.height, 300);
    QCOMPARE(decoded.frames.size(), 2u);
    QVERIFY(decoded.frames[0] == Pixels(start));
    QVERIFY(decoded.frames[1] == Pixels(end));
    // The first frame lasts from the start at 1000 to the redraw at 1350, so 350 ms. The last
    // frame has no successor to measure against and gets the fixed 2000 ms.
    QCOMPARE(decoded.durationsMs, (std::vector<int>{350, 2000}));

    // The recording ended with the run: the next run writes nothing.
    const QByteArray written = [&] {
      QFile file(path);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    Form().btnRun->click();
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), written);
  }

  // Uses a real clock, since the refreshes happen inside one click() call, during which the test
  // has no chance to move its own time forward.
  void aLongRunAddsAFrameAtEveryRefresh() {
    QElapsedTimer clock;
    clock.start();
    Form().Recorder()->SetClock([&clock] { return clock.elapsed(); });
    const QString path = InFolder("long.webp");
    ScriptedSaveAnswers answers(Form(), path);
    const QImage start = RasterImage(Plot().Raster());
    QMenu* menu = RightClickMenu(Plot());
    QVERIFY(menu && ChooseItem(*menu, QString::fromUtf8(Recording::RecordText)));
    // The largest signed 32-bit number, so that the run is still going when the button is pressed.
    Form().edtNLoop->setText(QStringLiteral("2147483647"));
    // Przerwij, once the box has refreshed the plot several times.
    QTimer::singleShot(2000, [] {
      // Runs from the event loop while click() below has not returned, so it has to be scheduled
      // before that click. The button is found by its text among the visible ones of every
      // top-level window.
      for (QWidget* top : QApplication::topLevelWidgets())
        for (QPushButton* button : top->findChildren<QPushButton*>())
          if (button->isVisible() && button->text() == QStringLiteral("Przerwij")) button->click();
    });
    Form().btnRun->click();
    const QImage end = RasterImage(Plot().Raster());
    const DecodedAnimation decoded = Decode(path);
    QCOMPARE(decoded.failure, std::string());
    // The start, at least one refresh and the end make three.
    QVERIFY2(decoded.frames.size() >= 3, qPrintable(QString::number(decoded.frames.size())));
    QVERIFY(decoded.frames.front() == Pixels(start));
    QVERIFY(decoded.frames.back() == Pixels(end));
    for (std::size_t f = 1; f < decoded.frames.size(); ++f)
      QVERIFY2(decoded.frames[f] != decoded.frames[f - 1], qPrintable(QString::number(f)));
    // The last frame is left out because its duration is fixed; it is checked on its own below.
    for (std::size_t f = 0; f + 1 < decoded.frames.size(); ++f)
      QVERIFY(decoded.durationsMs[f] >= FrameRecorder::MinFrameMs);
    QCOMPARE(decoded.durationsMs.back(), int(FrameRecorder::LastFrameMs));
  }

  // Unlike the menu of the plot, the key records the picture of the whole window. Nothing is
  // redrawn between the two presses, so exactly one frame is expected although 500 ms pass.
  void theKeyRecordsTheWindowPictureAndStops() {
    QVERIFY2(Form().accessibleDescription().endsWith(QStringLiteral(", Ctrl+R nagrywa wykresy.")),
             qPrintable(Form().accessibleDescription()));
    const QString path = InFolder("key.gif");
    ScriptedSaveAnswers answers(Form(), path);
    QTest::keyClick(&Form(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(answers.requests.size(), 1u);
    const QImage shown = WindowPicture(Form());
    now = 1500;
    QTest::keyClick(&Form(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(answers.requests.size(), 1u);  // the second press only stops
    const DecodedAnimation decoded = Decode(path);
    QCOMPARE(decoded.failure, std::string());
    QCOMPARE(decoded.frames.size(), 1u);
    QVERIFY(decoded.frames[0] == Pixels(shown));
  }

  void aFailedWriteAsksAgainAndKeepsTheFrames() {
    // The first name lies in a folder that does not exist, so writing it fails. The second also
    // changes the format, which shows that the kept frames can still be written as GIF after a
    // failed WebP.
    std::deque<QString> names{InFolder("gone/run.webp"), InFolder("second.gif")};
    int asked = 0;
    Form().SaveDialogs().AskThrough([&](QWidget*, const SaveFileRequest&) {
      ++asked;
      // An unexpected third question gets an empty path instead of reading from an empty deque;
      // the count below then reports it.
      if (names.empty()) return QString();
      const QString next = names.front();
      names.pop_front();
      return next;
    });
    const QImage start = RasterImage(Plot().Raster());
    QMenu* menu = RightClickMenu(Plot());
    QVERIFY(menu && ChooseItem(*menu, QString::fromUtf8(Recording::RecordText)));
    now = 1200;
    // Has to be in place before the click, because the error box opens and is answered inside it.
    ModalAnswerer answerer;
    Form().btnRun->click();
    const QImage end = RasterImage(Plot().Raster());
    QCOMPARE(answerer.boxes.size(), 1u);
    QVERIFY2(answerer.boxes.front().text.contains(QStringLiteral("Nie udało się zapisać pliku")),
             qPrintable(answerer.boxes.front().text));
    QCOMPARE(asked, 2);  // where to record, and again after the failure
    QVERIFY(!QDir(InFolder("gone")).exists());
    const DecodedAnimation decoded = Decode(InFolder("second.gif"));
    QCOMPARE(decoded.failure, std::string());
    QCOMPARE(decoded.frames.size(), 2u);
    QVERIFY(decoded.frames[0] == Pixels(start));
    QVERIFY(decoded.frames[1] == Pixels(end));
    // The callback refers to local variables of this test, so it is removed before they go out of
    // scope.
    Form().SaveDialogs().AskThrough({});
  }

  // A reset in between is recorded, and the recording goes on to the end
  // of the run that follows it.
  void aResetInBetweenKeepsRecordingUntilTheRun() {
    const QString path = folder->filePath(QStringLiteral("reset.gif"));
    // Without a run first, the reset would have nothing to clear and its frame could not differ
    // from the start.
    Form().btnRun->click();
    ScriptedSaveAnswers answers(Form(), path);
    QMenu* menu = RightClickMenu(Plot());
    QVERIFY(menu && ChooseItem(*menu, QString::fromUtf8(Recording::RecordText)));
    now = 1500;
    Form().btnReset->click();
    QVERIFY(Form().Recorder()->Active());
    QVERIFY(!QFile::exists(path));
    const QImage cleared = RasterImage(Plot().Raster());
    now = 2000;
    Form().btnRun->click();
    QVERIFY(!Form().Recorder()->Active());
    const DecodedAnimation decoded = Decode(path);
    QCOMPARE(decoded.failure, std::string());
    // The start at 1000, the cleared plot at 1500 and the end of the run at 2000.
    QCOMPARE(decoded.frames.size(), 3u);
    QVERIFY(decoded.frames[1] == Pixels(cleared));
    QVERIFY(decoded.frames[2] == Pixels(RasterImage(Plot().Raster())));
  }

  void aCancelledDialogRecordsNothing() {
    ScriptedSaveAnswers answers(Form());  // cancels
    QMenu* menu = RightClickMenu(Plot());
    QVERIFY(menu && ChooseItem(*menu, QString::fromUtf8(Recording::RecordText)));
    QVERIFY(!Form().Recorder()->Active());
    QVERIFY(MenuTexts(Plot()).contains(QString::fromUtf8(Recording::RecordText)));
    // A run after the cancelled dialog must neither ask again nor write: the request count stays
    // at 1 and the folder stays empty.
    Form().btnRun->click();
    QCOMPARE(answers.requests.size(), 1u);
    QVERIFY(QDir(folder->path()).isEmpty());
  }
};

int main(int argc, char** argv) {
  return RunWindowTests<TarsilRecordingTest>(argc, argv, "Tarsil");
}

#include "tarsil_recording_test.moc"
