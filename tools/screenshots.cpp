// Saves each program's windows as PNG files, as a user would see them:
//   screenshots <output folder>
// Runs on the offscreen platform unless another one is asked for.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "common/core/decimal_separator.h"
#include "common/ui/application_title.h"
#include "common/ui/demo_application.h"
#include "common/ui/icon_button.h"
#include "common/ui/info_form.h"
#include "perceptron/ui/tarsil_program.h"

namespace {
bool Save(QWidget& window, const QDir& folder, const char* fileName) {
  const QString path = folder.filePath(QString::fromLatin1(fileName));
  const bool saved = window.grab().save(path);
  std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
  return saved;
}

// Grabs the about box the info button opens, then lets it close.
bool SaveAboutBox(QAbstractButton& infoButton, const QDir& folder, const char* fileName) {
  bool saved = false;
  QTimer::singleShot(200, [&] {
    if (auto* box = qobject_cast<TInfoForm*>(QApplication::activeModalWidget())) {
      saved = Save(*box, folder, fileName);
      box->reject();
    }
  });
  infoButton.click();
  return saved;
}

bool Tarsil(const QDir& folder) {
  SetApplicationTitle(QStringLiteral("Tarsil"));
  const auto program = CreateTarsil();
  TpForm& form = *program->pForm;
  form.show();
  bool ok = Save(form, folder, "tarsil-start.png");
  for (int run = 0; run < 4; ++run) form.btnRun->click();
  ok = Save(form, folder, "tarsil-run.png") && ok;
  return SaveAboutBox(*form.btnInfo, folder, "tarsil-about.png") && ok;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists() && !QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  QApplication application(argc, argv);
  PrepareApplication(application, argv[0]);
  SetDecimalSeparator('.');
  // Each program sets its own title, as it would have when run.
  bool ok = Tarsil(folder);
  return ok ? 0 : 1;
}
