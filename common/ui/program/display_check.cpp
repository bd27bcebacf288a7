#include "common/ui/program/display_check.h"

#include <QFileInfo>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
QString Command;
bool DisplayRefused = false;
QtMessageHandler QtHandler = nullptr;

bool Named(const char* variable) { return !qEnvironmentVariableIsEmpty(variable); }

void PrintLine(const QString& line) {
  std::fputs(line.toLocal8Bit().constData(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

// Qt's X platform first warns that it cannot connect, then the plugin loader
// warns and gives up with a fatal message. Those become one line of ours.
void WatchPlatformStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const bool xcb = context.category && std::strcmp(context.category, "qt.qpa.xcb") == 0;
  const bool loader = context.category && std::strcmp(context.category, "qt.qpa.plugin") == 0;
  if (xcb && text.contains(QLatin1String("could not connect to display"))) {
    DisplayRefused = true;
    return;
  }
  if (DisplayRefused && (loader || type == QtFatalMsg)) {
    if (type != QtFatalMsg) return;
    const QString display = qEnvironmentVariable("DISPLAY");
    PrintLine(display.isEmpty() ? NoDisplayLine(Command) : UnreachableDisplayLine(Command, display));
    std::_Exit(1);
  }
  QtHandler(type, context, text);
}
}  // namespace

QString NoDisplayLine(const QString& command) {
  return QStringLiteral("%1: nie można otworzyć ekranu: zmienna DISPLAY nie jest ustawiona.")
      .arg(command);
}

QString UnreachableDisplayLine(const QString& command, const QString& display) {
  return QStringLiteral("%1: nie można otworzyć ekranu „%2”: sprawdź zmienną DISPLAY.")
      .arg(command, display);
}

bool DisplayNamed(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0 ||
        std::strncmp(argv[i], "-platform=", 10) == 0 || std::strncmp(argv[i], "--platform=", 11) == 0)
      return true;
  }
  return Named("QT_QPA_PLATFORM") || Named("DISPLAY") || Named("WAYLAND_DISPLAY");
}

bool ReportMissingDisplay(int argc, char** argv) {
  Command = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString();
  if (!DisplayNamed(argc, argv)) {
    PrintLine(NoDisplayLine(Command));
    return true;
  }
  QtHandler = qInstallMessageHandler(WatchPlatformStart);
  return false;
}
