#include "common/ui/program/platform_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QList>
#include <QPluginLoader>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The value after the last `option` (with one dash or two), or nothing.
std::optional<QString> LastValue(const QStringList& arguments, const QString& option) {
  std::optional<QString> value;
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1Char('-') + option || argument == QLatin1String("--") + option)
      value = arguments[++i];
  }
  return value;
}

// The connection that showed the X display answers. It stays open until
// Qt has its own: an X server whose last client leaves resets itself, and
// Qt's connection made during that reset would fail.
xcb_connection_t* XProbe = nullptr;

bool XDisplayOpens(const QString& display) {
  const QByteArray name = display.toLocal8Bit();
  xcb_connection_t* connection = xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    return false;
  }
  ReleasePlatformProbes();
  XProbe = connection;
  return true;
}

std::optional<QString> XcbProblem(const PlatformRequest& request) {
  if (request.display.isEmpty())
    return QStringLiteral("nie można otworzyć ekranu: zmienna DISPLAY nie jest ustawiona.");
  if (XDisplayOpens(request.display)) return std::nullopt;
  const QString display = EchoedText(request.display);
  if (request.displayWhere == QLatin1String("-display"))
    return QStringLiteral("nie można otworzyć ekranu „%1” podanego w opcji -display.").arg(display);
  return QStringLiteral("nie można otworzyć ekranu „%1”: sprawdź zmienną DISPLAY.").arg(display);
}

// Whether a Wayland server listens where libwayland would look for it.
bool WaylandSocketOpens(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  const bool opens =
      ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(socket);
  return opens;
}

std::optional<QString> WaylandProblem() {
  // A socket handed over by whoever started the program is not ours to try.
  if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) return std::nullopt;
  QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
  const bool named = !display.isEmpty();
  if (!named) display = QStringLiteral("wayland-0");
  QString path = display;
  if (!QDir::isAbsolutePath(display)) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
      return QStringLiteral(
          "nie można połączyć się z serwerem Wayland: zmienna XDG_RUNTIME_DIR nie jest ustawiona.");
    path = runtime + QLatin1Char('/') + display;
  }
  if (WaylandSocketOpens(path)) return std::nullopt;
  if (!named)
    return QStringLiteral(
        "nie można połączyć się z serwerem Wayland: zmienna WAYLAND_DISPLAY nie jest ustawiona, "
        "a „wayland-0” nie odpowiada.");
  return QStringLiteral(
             "nie można połączyć się z serwerem Wayland „%1”: sprawdź zmienną WAYLAND_DISPLAY.")
      .arg(EchoedText(display));
}

// Where the platform came from, as the line tells it.
QString Origin(const PlatformRequest& request) {
  if (request.where.isEmpty()) return {};
  if (request.where == QLatin1String("-platform")) return QStringLiteral(" (opcja -platform)");
  return QStringLiteral(" (zmienna %1)").arg(request.where);
}

std::optional<QString> EntryProblem(const PlatformRequest& request, const QString& entry,
                                    const QStringList& available) {
  const QString name = entry.section(QLatin1Char(':'), 0, 0).toLower();
  if (!available.contains(name)) {
    return QStringLiteral(
               "nie można uruchomić platformy „%1”%2: Qt nie ma takiej wtyczki (są: %3).")
        .arg(EchoedText(name), Origin(request), available.join(QStringLiteral(", ")));
  }
  if (name == QLatin1String("xcb")) {
    // Qt's X platform takes no display among its parameters: it would open
    // another display than the one asked for, or none.
    const qsizetype given = entry.indexOf(QLatin1String(":display="), 0, Qt::CaseInsensitive);
    if (given >= 0) {
      return QStringLiteral(
                 "nie można otworzyć ekranu „%1” podanego w -platform xcb:display=…: "
                 "Qt bierze ekran tylko z opcji -display albo ze zmiennej DISPLAY.")
          .arg(EchoedText(entry.mid(given + 9).section(QLatin1Char(':'), 0, 1)));
    }
    return XcbProblem(request);
  }
  if (name.startsWith(QLatin1String("wayland"))) return WaylandProblem();
  // The others (offscreen, minimal, vnc …) are left to start or to fail in Qt.
  return std::nullopt;
}

}  // namespace

void ReleasePlatformProbes() {
  if (XProbe) xcb_disconnect(XProbe);
  XProbe = nullptr;
}

PlatformRequest RequestedPlatform(const QStringList& arguments) {
  PlatformRequest request;
  if (const auto given = LastValue(arguments, QStringLiteral("platform"))) {
    request.spec = *given;
    request.where = QStringLiteral("-platform");
  } else if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    request.spec = qEnvironmentVariable("QT_QPA_PLATFORM");
    request.where = QStringLiteral("QT_QPA_PLATFORM");
  } else {
    // Qt's own order: Wayland first in a Wayland session, X11 always.
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                         qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    request.spec = wayland ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
  }
  if (const auto display = LastValue(arguments, QStringLiteral("display"))) {
    request.display = *display;
    request.displayWhere = QStringLiteral("-display");
  } else if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    request.display = qEnvironmentVariable("DISPLAY");
    request.displayWhere = QStringLiteral("DISPLAY");
  }
  return request;
}

QStringList AvailablePlatforms(const QStringList& arguments) {
  QStringList folders;
  if (const auto given = LastValue(arguments, QStringLiteral("platformpluginpath")))
    folders << *given;
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  for (const QString& folder :
       qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
    folders << folder + QStringLiteral("/platforms");
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");

  QStringList names;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      // Reads the plugin's description without loading the library.
      const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
      if (!meta.value(QStringLiteral("IID"))
               .toString()
               .contains(QLatin1String("QPlatformIntegrationFactoryInterface")))
        continue;
      for (const QJsonValue key : meta.value(QStringLiteral("MetaData"))
                                      .toObject()
                                      .value(QStringLiteral("Keys"))
                                      .toArray())
        if (!names.contains(key.toString().toLower())) names << key.toString().toLower();
    }
  }
  names.sort();
  return names;
}

std::optional<QString> PlatformProblem(const PlatformRequest& request,
                                       const QStringList& available) {
  const QStringList entries = request.spec.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  if (entries.isEmpty()) {
    return QStringLiteral("nie można uruchomić platformy%1: nie podano jej nazwy (są: %2).")
        .arg(Origin(request), available.join(QStringLiteral(", ")));
  }
  std::optional<QString> first;
  for (const QString& entry : entries) {
    const auto problem = EntryProblem(request, entry, available);
    if (!problem) return std::nullopt;
    if (!first) first = problem;
  }
  return first;
}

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
    PrintLine(QStringLiteral("%1: nie można uruchomić platformy „%2”.")
                  .arg(Command, EchoedText(Platform)));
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
    PrintLine(
        QStringLiteral("%1: nie można uruchomić platformy „%2”: nie ma na niej żadnego ekranu.")
            .arg(Command, EchoedText(QGuiApplication::platformName())));
    std::_Exit(1);
  }
  for (const Held& held : HeldBack) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
    PassOn(held.type, context, held.text);
  }
  HeldBack.clear();
}

namespace {

// How one character is shown: itself, or an escape for what would break or
// colour the line (C0 and C1 controls, DEL, the Unicode line breaks).
QString Shown(char32_t c) {
  switch (c) {
    case U'\n': return QStringLiteral("\\n");
    case U'\r': return QStringLiteral("\\r");
    case U'\t': return QStringLiteral("\\t");
    default: break;
  }
  if (c < 0x20 || c == 0x7F)
    return QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
  if ((c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029)
    return QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
  return QString::fromUcs4(&c, 1);
}

}  // namespace

QString EchoedText(const QString& text) {
  QString shown;
  for (const char32_t c : text.toUcs4()) {
    const QString piece = Shown(c);
    if (shown.size() + piece.size() > EchoedTextLimit) return shown + QChar(0x2026);
    shown += piece;
  }
  return shown;
}
