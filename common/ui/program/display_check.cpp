#include "common/ui/program/display_check.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/ui/program/echoed_text.h"
#include "common/ui/program/platform_check.h"

namespace {
QString Command;
QString Platform;
bool Watching = false;
QtMessageHandler QtHandler = nullptr;

// What Qt said while its application object was made, held back until it
// is known whether the platform started.
struct Held {
  QtMsgType type;
  QByteArray category;
  QString text;
};
std::vector<Held> HeldBack;

void PrintLine(const QString& line) {
  std::fputs(line.toLocal8Bit().constData(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (QtHandler) QtHandler(type, context, text);
}

// A platform that passed the checks and still fails in Qt (a frame buffer
// that cannot be opened, a server that went away) ends with a fatal
// message after a few warnings: they become one line of ours.
void WatchPlatformStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    PrintLine(QStringLiteral("%1: nie można uruchomić platformy „%2”.").arg(Command, EchoedText(Platform)));
    std::_Exit(1);
  }
  HeldBack.push_back({type, QByteArray(context.category), text});
}
}  // namespace

bool ReportUnusablePlatform(int argc, char** argv) {
  Command = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString();
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const PlatformRequest request = RequestedPlatform(arguments);
  if (const auto problem = PlatformProblem(request, AvailablePlatforms(arguments))) {
    PrintLine(Command + QStringLiteral(": ") + *problem);
    return true;
  }
  Platform = request.spec;
  Watching = true;
  QtHandler = qInstallMessageHandler(WatchPlatformStart);
  return false;
}

void PlatformStarted() {
  if (!Watching) return;
  Watching = false;
  qInstallMessageHandler(QtHandler);
  ReleasePlatformProbes();
  // A frame buffer or similar platform may start with no screen at all,
  // and the first window would then end the program with an abort.
  if (QGuiApplication::screens().isEmpty()) {
    PrintLine(QStringLiteral("%1: nie można uruchomić platformy „%2”: nie ma na niej żadnego ekranu.")
                  .arg(Command, EchoedText(QGuiApplication::platformName())));
    std::_Exit(1);
  }
  for (const Held& held : HeldBack) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
    PassOn(held.type, context, held.text);
  }
  HeldBack.clear();
}
