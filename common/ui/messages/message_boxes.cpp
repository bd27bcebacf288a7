#include "common/ui/messages/message_boxes.h"

#include <QCoreApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <exception>

#include "common/ui/look/frames.h"
#include "common/ui/look/palette.h"

CentredMessageBox::CentredMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent)
    : QMessageBox(icon, ApplicationTitle(), text, QMessageBox::Ok, parent),
      centring_(new FrameCentring(*this, [this] {
        const QScreen* shown = screen();
        return shown ? shown->availableGeometry().center() : QPoint();
      })) {
  setWindowModality(Qt::ApplicationModal);
  UseLightPalette(*this);
}

void CentredMessageBox::showEvent(QShowEvent* event) {
  // The box has its final size only now.
  QMessageBox::showEvent(event);
  centring_->Centre();
}

namespace {
// For failures that carry no text of their own.
constexpr const char* UnknownFailure = "Unknown failure";

void ShowErrorReport(QWidget* parent, const QString& what) noexcept {
  try {
    CentredMessageBox box(QMessageBox::Critical, FailureText(what), parent);
    box.exec();
  } catch (...) {
    // Showing the report itself failed; there is nothing left to tell.
  }
}
}  // namespace

QString FailureText(const QString& what) {
  if (what.endsWith(QLatin1Char('.'))) return what;
  return what + QLatin1Char('.');
}

void RunGuarded(QWidget* parent, const std::function<void()>& action,
                const std::function<void()>& beforeReport) noexcept {
  QString what;
  try {
    action();
    return;
  } catch (const std::exception& failure) {
    what = QString::fromUtf8(failure.what());
  } catch (...) {
    what = QString::fromLatin1(UnknownFailure);
  }
  try {
    if (beforeReport) beforeReport();
  } catch (...) {
    // The report matters more than the refresh.
  }
  ShowErrorReport(parent, what);
}

namespace {
// The application object carries the title, so that it lives and goes with it.
constexpr const char* TitleProperty = "demo.title";
}  // namespace

QString ApplicationTitleFromPath(const QString& executablePath) {
  QString name = executablePath;
  const qsizetype folderEnd = name.lastIndexOf(QLatin1Char('/'));
  if (folderEnd >= 0) name = name.mid(folderEnd + 1);
  const qsizetype stop = name.indexOf(QLatin1Char('.'));
  if (stop >= 0) name.truncate(stop);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

QString ExecutableTitle() {
  // On Linux Qt reads /proc/self/exe, so a link named otherwise still gives
  // the program's own name.
  return ApplicationTitleFromPath(QCoreApplication::applicationFilePath());
}

void SetApplicationTitle(const QString& title) {
  QCoreApplication::instance()->setProperty(TitleProperty, title);
}

QString ApplicationTitle() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application ? application->property(TitleProperty).toString() : QString();
}
