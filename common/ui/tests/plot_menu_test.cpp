// The plot views' context menu on a form of its own: what opens it, that it
// never clicks the plot, where its dialogs start and what they propose, the
// real file dialog, and what a failed save says.

#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

#include "common/core/csv_writer.h"
#include "common/ui/export/save_file_name.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/plot_menu_checks.h"
#include "common/ui/testing/window_test_main.h"
#include "common/ui/tests/menu_form.h"

namespace {

// Points HOME at a folder of its own for as long as it lives, so the
// start folders can be checked without touching the real home.
class OwnHome {
 public:
  OwnHome() : old_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
  }
  ~OwnHome() {
    qputenv("HOME", old_);
    if (oldConfig_.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", oldConfig_);
  }
  QTemporaryDir home;

 private:
  QByteArray old_;
  QByteArray oldConfig_;
};

// Chooses "Zapisz dane…" on the form's plot, answers the dialog with `path`
// and returns the texts of the message boxes the save brought up.
QStringList SaveDataTo(MenuForm& form, const QString& path) {
  ScriptedSaveAnswers answers(form, path);
  ModalAnswerer answerer;
  QMenu* menu = RightClickMenu(*form.view);
  if (!menu || !ChooseItem(*menu, QString::fromUtf8("Zapisz dane…")))
    return {QStringLiteral("no menu")};
  QStringList texts;
  for (const ModalAnswerer::Box& box : answerer.boxes) texts << box.text;
  return texts;
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System |
                                QDir::Hidden);
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}  // namespace

class PlotMenuTest : public QObject, private MenuFormFixture {
  Q_OBJECT

 private:
  QTemporaryDir folder;

 private slots:
  void init() { ShowForm(); }
  void cleanup() { form.reset(); }

  void everyItemWorksAndChangesNothing() {
    QByteArray csv;
    CheckPlotMenu(*form, *form->view, table, QStringLiteral("tarsil"),
                  StartFolder(QStandardPaths::PicturesLocation), folder.path(), &csv);
    QCOMPARE(csv, QByteArray("r,t\r\n0.1,\"a,\"\"b\"\"\"\r\n"));
  }

  void aRightClickNeverClicksThePlotAndALeftClickBesideTheMenuOnlyClosesIt() {
    QSignalSpy clicks(form->view, &PlotView::clicked);
    QWindow* window = form->windowHandle();
    const QPoint onPlot = form->view->mapTo(form.get(), QPoint(150, 150));

    // Straight to the widget, without the window system's menu event.
    QTest::mouseClick(form->view, Qt::RightButton);
    QTest::mouseClick(form->view, Qt::MiddleButton);
    QCOMPARE(clicks.count(), 0);

    QMenu* menu = RightClickMenu(*form->view);
    QVERIFY(menu);
    QTest::mouseClick(window, Qt::LeftButton, {}, onPlot);
    QApplication::processEvents();
    QVERIFY(!menu->isVisible());
    QCOMPARE(clicks.count(), 0);

    // With the menu closed the plot takes its clicks again.
    QTest::mouseClick(window, Qt::LeftButton, {}, onPlot);
    QCOMPARE(clicks.count(), 1);
  }

  void escapeClosesTheMenuAndDoesNothing() {
    const FormSnapshot before = Snapshot(*form, table);
    ScriptedSaveAnswers answers(*form, folder.filePath(QStringLiteral("x.png")));
    QMenu* menu = RightClickMenu(*form->view);
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
    QVERIFY(answers.requests.empty());
    QVERIFY(Snapshot(*form, table) == before);
  }

  void dialogsStartInThePicturesAndDocumentsFoldersOrAtHome() {
    OwnHome own;
    const QString home = own.home.path();
    QCOMPARE(StartFolder(QStandardPaths::PicturesLocation), home);
    QCOMPARE(StartFolder(QStandardPaths::DocumentsLocation), home);
    QVERIFY(QDir(home).mkdir(QStringLiteral("Pictures")));
    QVERIFY(QDir(home).mkdir(QStringLiteral("Documents")));
    QCOMPARE(StartFolder(QStandardPaths::PicturesLocation), home + QStringLiteral("/Pictures"));
    QCOMPARE(StartFolder(QStandardPaths::DocumentsLocation), home + QStringLiteral("/Documents"));

    ScriptedSaveAnswers answers(*form);  // cancels
    QMenu* menu = RightClickMenu(*form->view);
    QVERIFY(menu);
    QVERIFY(ChooseItem(*menu, QString::fromUtf8("Zapisz obraz…")));
    QCOMPARE(answers.requests.size(), std::size_t{1});
    QVERIFY2(
        answers.requests[0].proposedPath.startsWith(home + QStringLiteral("/Pictures/tarsil-")),
        qPrintable(answers.requests[0].proposedPath));
    QCOMPARE(answers.requests[0].caption, QStringLiteral("Zapisz obraz"));
  }

  void theFileDialogWorksOffscreenAndAddsTheSuffix() {
    OwnHome own;
    QVERIFY(QDir(own.home.path()).mkdir(QStringLiteral("Pictures")));
    const QString pictures = own.home.filePath(QStringLiteral("Pictures"));
    ModalAnswerer answerer;
    QString shownFolder;
    QString proposedName;
    answerer.onDialog = [&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog) return;
      shownFolder = dialog->directory().absolutePath();
      const QStringList selected = dialog->selectedFiles();
      proposedName = selected.isEmpty() ? QString() : QFileInfo(selected.front()).fileName();
      // Typed into the name field as a user would; the dialog's own
      // selection may still be settling while its folder loads.
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!name) return;
      name->setText(QStringLiteral("wykres"));
      QTest::keyClick(name, Qt::Key_Return);
    };
    QMenu* menu = RightClickMenu(*form->view);
    QVERIFY(menu);
    QVERIFY(ChooseItem(*menu, QString::fromUtf8("Zapisz obraz…")));
    QCOMPARE(shownFolder, pictures);
    QVERIFY2(proposedName.startsWith(QStringLiteral("tarsil-")) &&
                 proposedName.endsWith(QStringLiteral(".png")),
             qPrintable(proposedName));
    QImage written;
    QVERIFY(written.load(QDir(pictures).filePath(QStringLiteral("wykres.png")), "PNG"));
    QString why;
    QVERIFY2(ImageShowsRaster(written, form->view->Raster(), &why), qPrintable(why));
    QVERIFY(answerer.boxes.empty());
  }

  void aNameWithoutSuffixTakesTheTypeChosenInTheDialog() {
    // The dialog of two file types, as a recording asks: the second type
    // chosen in the type box, a bare name typed.
    ModalAnswerer answerer;
    answerer.onDialog = [&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      auto* types =
          dialog ? dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")) : nullptr;
      auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
      if (!types || !name) return;
      types->setFocus();
      QTest::keyClick(types, Qt::Key_Down);
      name->setText(QStringLiteral("lekcja"));
      QTest::keyClick(name, Qt::Key_Return);
    };
    const QString path = AskSaveFileName(
        form.get(),
        {QStringLiteral("Nagraj"), folder.filePath(QStringLiteral("x.webp")),
         QStringLiteral("Animacje WebP (*.webp);;Animacje GIF (*.gif)"), QStringLiteral("webp")});
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("lekcja.gif"));
  }

  void aFailedSaveLeavesAnEarlierFileAsItWas() {
    // The message comes before anything on disk changes; a file already
    // there under the name keeps its bytes.
    if (geteuid() == 0) QSKIP("root writes through any permission");
    const QString path = folder.filePath(QStringLiteral("stary.csv"));
    {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("stare dane");
    }
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    ScriptedSaveAnswers answers(*form, path);
    ModalAnswerer answerer;
    QMenu* menu = RightClickMenu(*form->view);
    QVERIFY(menu);
    QVERIFY(ChooseItem(*menu, QString::fromUtf8("Zapisz dane…")));
    QCOMPARE(answerer.boxes.size(), std::size_t{1});
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("stare dane"));
  }

  // Names too long for the folder and links that lead nowhere are named as
  // such, not taken for a full disk or a missing permission; nothing on
  // disk changes.
  void failuresNameWhatReallyFailed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");   // a file of that name holds earlier bytes
    QTest::addColumn<QString>("linkTo");  // in the case's folder; empty: no link
    QTest::addColumn<QString>("reason");  // %1: the case's folder
    const QString tempNameTooLong = QStringLiteral(
        "Nazwa pliku jest za długa: zapis idzie najpierw do pliku tymczasowego o nazwie dłuższej "
        "o kilka znaków. Wybierz krótszą nazwę.");
    QTest::newRow("an existing 255-byte name")
        << QString(251, QLatin1Char('a')) + QStringLiteral(".csv") << true << QString()
        << tempNameTooLong;
    // 129 characters, 254 bytes: the limit counts bytes.
    QTest::newRow("an existing name in Polish letters")
        << QString(125, QChar(0x017C)) + QStringLiteral(".csv") << true << QString()
        << tempNameTooLong;
    QTest::newRow("a new 256-byte name")
        << QString(252, QLatin1Char('b')) + QStringLiteral(".csv") << false << QString()
        << QStringLiteral("Nazwa pliku jest za długa; wybierz krótszą.");
    QTest::newRow("a link into a missing folder")
        << QStringLiteral("wynik.csv") << false << QStringLiteral("gone/wynik.csv")
        << QStringLiteral(
               "Ten plik jest dowiązaniem, które prowadzi donikąd: folder „%1/gone” nie istnieje.");
  }
  void failuresNameWhatReallyFailed() {
    QFETCH(QString, name);
    QFETCH(bool, existing);
    QFETCH(QString, linkTo);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (existing) WriteBytes(path, "stare dane");
    if (!linkTo.isEmpty()) QVERIFY(QFile::link(dir.filePath(linkTo), path));
    const QStringList before = Entries(dir.path());

    const QStringList texts = SaveDataTo(*form, path);
    QCOMPARE(texts.size(), 1);
    const QString head = QStringLiteral("Nie udało się zapisać pliku „%1”.\n").arg(name);
    QVERIFY2(texts[0].startsWith(head), qPrintable(texts[0]));
    // The reason alone, so that a failure shows it without the long name.
    const QString expected =
        reason.contains(QStringLiteral("%1")) ? reason.arg(dir.path()) : reason;
    QCOMPARE(texts[0].mid(head.size()), expected);
    QCOMPARE(Entries(dir.path()), before);
    if (existing) QCOMPARE(ReadBytes(path), QByteArray("stare dane"));
    if (!linkTo.isEmpty()) QVERIFY(QFileInfo(path).isSymLink());
  }

  void proposedNamesAreNotTakenYet() {
    const QDateTime at(QDate(2026, 12, 20), QTime(15, 30, 59));
    const QString stem = QStringLiteral("tarsil-20261220-1530");
    struct Case {
      QStringList taken;
      QString proposed;
    };
    const std::vector<Case> cases{
        {{}, stem + QStringLiteral(".png")},
        {{stem + QStringLiteral(".png")}, stem + QStringLiteral("-2.png")},
        {{stem + QStringLiteral(".png"), stem + QStringLiteral("-2.png")},
         stem + QStringLiteral("-3.png")},
        // Another kind or another minute takes nothing; a gap is used.
        {{stem + QStringLiteral(".csv"), QStringLiteral("tarsil-20261220-1529.png")},
         stem + QStringLiteral(".png")},
        {{stem + QStringLiteral("-2.png")}, stem + QStringLiteral(".png")},
    };
    for (const Case& c : cases) {
      QTemporaryDir dir;
      for (const QString& name : c.taken) WriteBytes(dir.filePath(name), "x");
      QCOMPARE(ProposedFileName(dir.path(), QStringLiteral("png"), at), c.proposed);
    }
  }

  // Pictures and data share one memory: a teacher keeps a lesson's files
  // together. A failed save moves nothing; a folder since removed is
  // forgotten.
  void dialogsStartWhereTheLastFileWentAndProposeAFreeName() {
    OwnHome own;
    const QString home = own.home.path();
    QVERIFY(QDir(home).mkdir(QStringLiteral("Pictures")));
    QVERIFY(QDir(home).mkdir(QStringLiteral("Documents")));
    QTemporaryDir dir;
    const QString lesson = dir.filePath(QStringLiteral("lekcja"));
    QVERIFY(QDir().mkpath(lesson));
    const auto folderOf = [](const SaveFileRequest& request) {
      return QFileInfo(request.proposedPath).absolutePath();
    };
    const auto choose = [&](const char* item) {
      QMenu* menu = RightClickMenu(*form->view);
      return menu && ChooseItem(*menu, QString::fromUtf8(item));
    };

    ScriptedSaveAnswers answers(*form, QDir(lesson).filePath(QStringLiteral("wykres.png")));
    ModalAnswerer answerer;
    QVERIFY(choose("Zapisz obraz…"));
    QCOMPARE(folderOf(answers.requests.at(0)), home + QStringLiteral("/Pictures"));

    answers.takeProposal = true;
    QVERIFY(choose("Zapisz dane…"));
    QCOMPARE(folderOf(answers.requests.at(1)), lesson);
    QVERIFY(choose("Zapisz dane…"));
    QCOMPARE(folderOf(answers.requests.at(2)), lesson);
    // The first is on disk when the second is proposed: a free name, no
    // overwrite question, both files kept.
    QVERIFY(answers.requests[2].proposedPath != answers.requests[1].proposedPath);
    QCOMPARE(Entries(lesson).size(), qsizetype(3));
    QVERIFY(choose("Zapisz obraz…"));
    QCOMPARE(folderOf(answers.requests.at(3)), lesson);
    QVERIFY(answerer.boxes.empty());

    answers.takeProposal = false;
    answers.answer = dir.filePath(QStringLiteral("gone/wynik.csv"));
    QVERIFY(choose("Zapisz dane…"));
    QCOMPARE(answerer.boxes.size(), std::size_t{1});
    answers.answer.clear();
    QVERIFY(choose("Zapisz dane…"));
    QCOMPARE(folderOf(answers.requests.at(5)), lesson);

    QVERIFY(QDir(lesson).removeRecursively());
    QVERIFY(choose("Zapisz dane…"));
    QCOMPARE(folderOf(answers.requests.at(6)), home + QStringLiteral("/Documents"));
  }

  void failedSavesShowTheMessageAndTheFormGoesOn() {
    CheckFailedSaves(*form, *form->view, table, folder.path(),
                     [&] { form->view->Raster().SetPixel(5, 5, 0x0000FF); });
  }
};

int main(int argc, char** argv) { return RunWindowTests<PlotMenuTest>(argc, argv, "Tarsil"); }

#include "plot_menu_test.moc"
