#include "common/ui/program/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>
#include <limits>

#include "common/ui/form/window_zoom.h"

namespace {

// Options that QGuiApplication, QApplication or a platform plugin take out
// of argv when the application object is made. They are read here only to
// be let through: the application object still sees them in argv.
const char* const QtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "geometry", "qwindowtitle",       "title",         "qwindowicon", "icon",
    "session",  "style",              "stylesheet",    "display", "name",
    "visual",   "qmljsdebugger",
};
const char* const QtFlagOptions[] = {"reverse", "testability", "widgetcount", "nograb", "dograb", "sync"};

constexpr int UsageError = 2;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

QString HelpText(const ProgramDescription& program) {
  const QString name = Utf8(program.name);
  QString keyLines = QStringLiteral("  F5        Trening\n");
  if (program.hasVoronoi) keyLines += QStringLiteral("  F6        Wykres Voronoia\n");
  keyLines += QStringLiteral("  Ctrl+N    Inicjalizacja\n");
  keyLines += QStringLiteral("  F1        %1\n").arg(Utf8(program.infoHint));
  keyLines += QStringLiteral("  Ctrl+Q    Zamknij okno\n");
  keyLines += QStringLiteral("  Ctrl++    Powiększenie okien o 1 (także Ctrl+= i plus na klawiaturze numerycznej)\n");
  keyLines += QStringLiteral("  Ctrl+-    Pomniejszenie okien o 1\n");
  keyLines += QStringLiteral("  Ctrl+0    Zwykła wielkość okien\n");
  return QStringLiteral(
             "Użycie: %1 [--seed N] [--zoom N] [-h | --help] [--version]\n"
             "\n"
             "%2\n"
             "\n"
             "Opcje:\n"
             "  --seed N      ziarno liczb losowych zamiast zegara (N od 0 do 18446744073709551615):\n"
             "                te same kliknięcia dają wtedy te same wykresy i liczby\n"
             "  --zoom N      okna programu N razy większe (N od 1 do 8), na przykład dla rzutnika;\n"
             "                powiększenie, które nie zmieści się na ekranie, jest zmniejszane\n"
             "  -h, --help    pokazuje ten opis i kończy program\n"
             "  --version     pokazuje nazwę i wersję programu i kończy program\n"
             "  Opcje Qt, na przykład -platform offscreen, działają jak zwykle.\n"
             "\n"
             "Klawisze (w całym oknie, także w polu edycji):\n"
             "%3")
      .arg(name, Utf8(program.lesson), keyLines);
}

// The argument as the user typed it that named the option `name`.
QString TypedOption(const QStringList& arguments, const QString& name) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    QString bare = arguments[i];
    while (bare.startsWith(QLatin1Char('-'))) bare.remove(0, 1);
    bare = bare.section(QLatin1Char('='), 0, 0);
    if (bare == name) return arguments[i].section(QLatin1Char('='), 0, 0);
  }
  return name;
}

// The text between the first pair of quotes in one of the parser's messages.
QString QuotedPart(const QString& message) { return message.section(QLatin1Char('\''), 1, 1); }

CommandLine Refuse(const ProgramDescription& program, const QString& what) {
  CommandLine line;
  line.start = false;
  line.exitCode = UsageError;
  line.error = QStringLiteral("%1: %2 (pomoc: %1 --help)\n").arg(Utf8(program.name), what);
  return line;
}

CommandLine Finish(const QString& output) {
  CommandLine line;
  line.start = false;
  line.output = output;
  return line;
}

}  // namespace

std::optional<std::uint64_t> ParseSeed(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (const QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c.unicode() - u'0');
    if (value > (largest - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

CommandLine ParseCommandLine(const QStringList& arguments, const ProgramDescription& program) {
  QCommandLineParser parser;
  // "-platform" is one word, as Qt's own options are, not seven letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("N"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(seed);
  const QCommandLineOption zoomOption(QStringLiteral("zoom"), QString(), QStringLiteral("N"));
  parser.addOption(zoomOption);
  for (const char* name : QtValueOptions)
    parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
  for (const char* name : QtFlagOptions) parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
      return Refuse(program, QStringLiteral("nieznana opcja %1").arg(TypedOption(arguments, unknown.first())));
    const QString option = TypedOption(arguments, QuotedPart(parser.errorText()).remove(QLatin1Char('-')));
    if (parser.errorText().startsWith(QLatin1String("Missing")))
      return Refuse(program, QStringLiteral("opcja %1 wymaga wartości").arg(option));
    return Refuse(program, QStringLiteral("opcja %1 nie przyjmuje wartości").arg(option));
  }
  if (!parser.positionalArguments().isEmpty())
    return Refuse(program, QStringLiteral("nieoczekiwany argument „%1”").arg(parser.positionalArguments().first()));
  if (parser.isSet(help)) return Finish(HelpText(program));
  if (parser.isSet(version))
    return Finish(QStringLiteral("%1 %2\n").arg(Utf8(program.name), Utf8(program.version)));

  CommandLine line;
  for (const QString& text : parser.values(seed)) {
    line.options.seed = ParseSeed(text);
    if (!line.options.seed)
      return Refuse(program,
                    QStringLiteral("ziarno „%1” nie jest liczbą całkowitą od 0 do 18446744073709551615").arg(text));
  }
  for (const QString& text : parser.values(zoomOption)) {
    const std::optional<int> factor = ParseZoom(text);
    if (!factor)
      return Refuse(program, QStringLiteral("powiększenie „%1” nie jest liczbą całkowitą od 1 do %2")
                                 .arg(text)
                                 .arg(zoom::Largest));
    line.options.zoom = *factor;
  }
  return line;
}

std::optional<int> ParseZoom(const QString& text) {
  if (text.size() != 1 || text[0] < QLatin1Char('1') || text[0] > QLatin1Char('0' + zoom::Largest))
    return std::nullopt;
  return text[0].unicode() - u'0';
}

std::optional<ProgramOptions> ReadCommandLine(int argc, char** argv, const ProgramDescription& program,
                                              int& exitCode) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLine line = ParseCommandLine(arguments, program);
  std::fputs(line.output.toLocal8Bit().constData(), stdout);
  std::fputs(line.error.toLocal8Bit().constData(), stderr);
  exitCode = line.exitCode;
  if (!line.start) return std::nullopt;
  return line.options;
}
