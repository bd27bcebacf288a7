// Qt's own texts under a locale that is not Polish (CTest runs this under
// C.UTF-8 and en_US.UTF-8): the save dialog, its overwrite question and a
// field's context menu speak Polish, as the programs do.

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "common/ui/export/save_file_name.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/window_test_main.h"

namespace {
// Sorting makes the comparisons independent of the order in which a button box lays out its
// buttons, which differs between platforms. '&' sorts before the letters, so "&Zachowaj" comes
// ahead of "Anuluj" in the lists expected below.
QStringList ButtonTexts(const QList<QAbstractButton*>& buttons) {
  QStringList texts;
  for (const QAbstractButton* button : buttons) texts << button->text();
  texts.sort();
  return texts;
}
}  // namespace

// QTest runs the private slots in the order they are declared, so the check of the locale comes
// before the tests whose meaning rests on it.
class QtPolishTest : public QObject {
  Q_OBJECT

 private slots:
  void theLocaleIsNotPolish() {
    // Otherwise the checks below would pass for the locale's sake.
    QVERIFY2(QLocale::system().language() != QLocale::Polish, qPrintable(QLocale::system().name()));
  }

  void theSaveDialogAndItsOverwriteQuestion() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("stary.csv"));
    {
      // The inner block closes the file, so it is written and on disk before the dialog looks at
      // the folder.
      QFile file(existing);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("x\n");
    }
    QStringList dialogButtons;
    QStringList labels;
    QString question;
    QStringList questionButtons;
    ModalAnswerer answerer;
    // Runs while AskSaveFileName is still waiting. It only collects texts, and they are compared
    // after the call, since a failing QCOMPARE in here would leave the lambda and not the test.
    answerer.onDialog = [&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog) return;
      if (auto* box = dialog->findChild<QDialogButtonBox*>())
        dialogButtons = ButtonTexts(box->buttons());
      // These are the object names inside Qt's own dialog. A label that is not found adds nothing,
      // so the list comes out short and the comparison below fails.
      for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
        if (auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name)))
          labels << label->text();
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!name) return;
      // The bare name is taken relative to the dialog's folder, which is that of the suggested
      // nowy.csv, so it means the file written above and brings up the question.
      name->setText(QStringLiteral("stary.csv"));
      // Pressed once the answerer's own call has returned, so that it can
      // answer the question the key brings up.
      QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
    };
    answerer.onBox = [&](QMessageBox* box) {
      question = box->text();
      questionButtons = ButtonTexts(box->buttons());
      // Without a Yes the dialog would not accept the existing name, and no path would come back
      // to compare.
      if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
    };
    const QString chosen = AskSaveFileName(
        nullptr, {QStringLiteral("Zapisz dane"), folder.filePath(QStringLiteral("nowy.csv")),
                  QStringLiteral("CSV (*.csv)"), QStringLiteral("csv")});
    QCOMPARE(chosen, existing);
    QCOMPARE(dialogButtons, (QStringList{QStringLiteral("&Zachowaj"), QStringLiteral("Anuluj")}));
    QCOMPARE(labels, (QStringList{QStringLiteral("Szukaj w:"), QStringLiteral("Nazwa &pliku:"),
                                  QStringLiteral("Pliki rodzaju:")}));
    QVERIFY2(question.contains(QStringLiteral("stary.csv")) &&
                 question.contains(QStringLiteral("już istnieje")),
             qPrintable(question));
    QCOMPARE(questionButtons, (QStringList{QStringLiteral("&Nie"), QStringLiteral("&Tak")}));
  }

  void aFieldsContextMenu() {
    QLineEdit field(QStringLiteral("0,1"));
    // The caller owns the menu that createStandardContextMenu makes, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    // An action's text may carry its shortcut after a tab: "Zaznacz wszystko\tCtrl+A" is cut to
    // "Zaznacz wszystko".
    for (const QAction* action : menu->actions())
      if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(texts.contains(QStringLiteral("Zaznacz wszystko")),
             qPrintable(texts.join(QStringLiteral(" | "))));
    QVERIFY2(!texts.contains(QStringLiteral("Select All")),
             qPrintable(texts.join(QStringLiteral(" | "))));
  }
};

int main(int argc, char** argv) { return RunWindowTests<QtPolishTest>(argc, argv, "Tarsil"); }

#include "qt_polish_test.moc"
