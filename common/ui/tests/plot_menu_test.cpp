// The plot views' context menu on a form of its own: what opens it, that it
// never clicks the plot, where its dialogs start, and the real file dialog.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <array>
#include <memory>
#include <unistd.h>

#include "common/core/csv_writer.h"
#include "common/ui/widgets/bevelled_frame.h"
#include "common/ui/form/demo_form.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/export/save_file_name.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/plot_menu_checks.h"
#include "common/ui/testing/window_test_main.h"

namespace {

// A fixed table of one row, with a comma and a quote to be quoted.
class OneRow final : public StateTable {
 public:
  std::span<const std::string_view> Columns() const override { return columns_; }
  void Rows(StateRowSink& sink) const override {
    const std::array<StateCell, 2> row{StateCell::Real(0.1), StateCell::Text("a,\"b\"")};
    sink.Row(row);
  }

 private:
  std::array<std::string_view, 2> columns_{"r", "t"};
};

class MenuForm final : public DemoForm {
 public:
  explicit MenuForm(const StateTable& table) : DemoForm(QStringLiteral("Menu"), QSize(316, 316)) {
    view = AddPlot("Panel1", "img", QPoint(6, 6), QStringLiteral("Wykres"))->View();
    OfferPlotMenus(table);
    PlotPanel& panel = view->Raster();
    panel.ClearPanel();
    panel.SetPenWidth(2);
    panel.SetPenColor(0x123456);
    panel.Ellipse(100, 100, 140, 160);
    panel.SetPixel(0, 0, 0xFF0001);
  }
  PlotView* view = nullptr;
};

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
    if (oldConfig_.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", oldConfig_);
  }
  QTemporaryDir home;

 private:
  QByteArray old_;
  QByteArray oldConfig_;
};

}  // namespace

class PlotMenuTest : public QObject {
  Q_OBJECT

 private:
  OneRow table;
  std::unique_ptr<MenuForm> form;
  QTemporaryDir folder;

 private slots:
  void init() {
    form = std::make_unique<MenuForm>(table);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }
  void cleanup() { form.reset(); }

  void everyItemWorksAndChangesNothing() {
    QByteArray csv;
    CheckPlotMenu(*form, *form->view, table, QStringLiteral("tarsil"), folder.path(), &csv);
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
    ScriptedSaveAnswers answers(folder.filePath(QStringLiteral("x.png")));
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

    ScriptedSaveAnswers answers;  // cancels
    QMenu* menu = RightClickMenu(*form->view);
    QVERIFY(menu);
    QVERIFY(ChooseItem(*menu, QString::fromUtf8("Zapisz obraz…")));
    QCOMPARE(answers.requests.size(), std::size_t{1});
    QVERIFY2(answers.requests[0].proposedPath.startsWith(home + QStringLiteral("/Pictures/tarsil-")),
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
    QVERIFY2(proposedName.startsWith(QStringLiteral("tarsil-")) && proposedName.endsWith(QStringLiteral(".png")),
             qPrintable(proposedName));
    QImage written;
    QVERIFY(written.load(QDir(pictures).filePath(QStringLiteral("wykres.png")), "PNG"));
    QString why;
    QVERIFY2(ImageShowsRaster(written, form->view->Raster(), &why), qPrintable(why));
    QVERIFY(answerer.boxes.empty());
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
    ScriptedSaveAnswers answers(path);
    ModalAnswerer answerer;
    QMenu* menu = RightClickMenu(*form->view);
    QVERIFY(menu);
    QVERIFY(ChooseItem(*menu, QString::fromUtf8("Zapisz dane…")));
    QCOMPARE(answerer.boxes.size(), std::size_t{1});
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("stare dane"));
  }

  void failedSavesShowTheMessageAndTheFormGoesOn() {
    CheckFailedSaves(*form, *form->view, table, folder.path(), [&] {
      form->view->Raster().SetPixel(5, 5, 0x0000FF);
    });
  }
};

int main(int argc, char** argv) { return RunWindowTests<PlotMenuTest>(argc, argv, "Tarsil"); }

#include "plot_menu_test.moc"
