#include "common/ui/messages/error_report.h"

#include <QWidget>
#include <exception>

#include "common/ui/messages/centred_message_box.h"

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
