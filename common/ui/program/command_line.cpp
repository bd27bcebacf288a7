/*
 * Turns the arguments into either the options to start a window with or a text and exit code to
 * end with. ReadCommandLine decodes argv, lets ParseCommandLine decide and prints the outcome.
 * ParseCommandLine checks in a fixed order: Qt options joined with "=", the parser's own errors,
 * stray arguments, --help and --version, and last the values of --seed and --zoom. The first check
 * that settles the matter returns through Refuse or Finish, so the order decides which message a
 * command line with several problems gets.
 */
#include "common/ui/program/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "common/ui/export/plot_menu.h"
#include "common/ui/export/session_actions.h"
#include "common/ui/look/button_texts.h"
#include "common/ui/look/zoom.h"
#include "common/ui/program/platform_check.h"

namespace {

// Options that QGuiApplication, QApplication or a platform plugin take out
// of argv when the application object is made. They are read here only to
// be let through: the application object still sees them in argv.
const char* const QtValueOptions[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "style",
    "stylesheet",
    "display",
    "name",
    "visual",
    "qmljsdebugger",
};
// These take no value, so the word after one of them is read as an argument in its own right.
const char* const QtFlagOptions[] = {"reverse", "testability", "widgetcount",
                                     "nograb",  "dograb",      "sync"};
// The only ones Qt also reads as "-name=value"; every other one it reads
// only as two words and would silently ignore written with "=".
const char* const QtJoinedValueOptions[] = {"style", "stylesheet", "qmljsdebugger"};

// Compares whole names and is case-sensitive, so the dashes and any "=value" have to be cut off
// first.
bool Listed(const QString& name, const auto& list) {
  for (const char* entry : list)
    if (name == QLatin1String(entry)) return true;
  return false;
}

// Differs from the 0 that --help and --version end with, so a calling script can tell a refused
// command line from an answered one.
constexpr int UsageError = 2;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// One line of --help's keys: the key the window binds and what it does.
struct KeyLine {
  const char* key;  // portable key text, from keys::
  QString does;
};

// The lines with the keys in a column `keyWidth` wide. Qt's portable text
// names Escape "Esc"; the help spells it out.
QString KeyLines(const std::vector<KeyLine>& lines, int keyWidth) {
  QString text;
  for (const KeyLine& line : lines) {
    // Compares the text and not the pointers, since equal strings may lie at different addresses.
    const QString key = std::strcmp(line.key, keys::CloseExplanations) == 0
                            ? QStringLiteral("Escape")
                            : QString::fromLatin1(line.key);
    // leftJustified pads but does not cut: "Escape" at width 10 gets four spaces, while a key text
    // of 10 characters or more would run straight into its description.
    text += QStringLiteral("  ") + key.leftJustified(keyWidth) + line.does + QLatin1Char('\n');
  }
  return text;
}

QString HelpText(const ProgramDescription& program) {
  const QString name = Utf8(program.name);
  std::vector<KeyLine> windowKeys{{keys::Run, Utf8(hints::Run)}};
  if (program.hasVoronoi) windowKeys.push_back({keys::Voronoi, Utf8(hints::Voronoi)});
  // Appended after the optional Voronoi line, which thereby stays second, right below Run.
  windowKeys.insert(
      windowKeys.end(),
      {{keys::Reset, Utf8(hints::Reset)},
       {keys::Info, Utf8(program.infoHint)},
       {keys::Explanations, QStringLiteral("Objaśnienia")},
       {keys::CloseExplanations, QStringLiteral("Zamknij Objaśnienia")},
       {keys::Step, QStringLiteral("Krok: jedna próbka (zaczyna trening, gdy żaden nie trwa)")},
       {keys::Play, QStringLiteral("Odtwarzaj / Pauza: trening w tempie z Objaśnień")},
       {keys::Close, Utf8(hints::Close)},
       {keys::ZoomIn, QStringLiteral("Powiększenie okien o 1 (także %1 i plus na klawiaturze "
                                     "numerycznej)")
                          .arg(QString::fromLatin1(keys::ZoomInToo))},
       {keys::ZoomOut, QStringLiteral("Pomniejszenie okien o 1")},
       {keys::ZoomReset, QStringLiteral("Zwykła wielkość okien")}});
  // The bracket is left open on purpose: the copy entry goes on with the picture's size before
  // closing it, the save entry closes it at once.
  const QString both = program.twoPlots ? QStringLiteral(" (obu wykresów") : QString();
  const std::vector<KeyLine> menuKeys{
      {keys::CopyPicture,
       Utf8(PlotMenu::CopyImageText) +
           (program.twoPlots ? both + QStringLiteral(" obok siebie, 600 × 300)") : QString())},
      {keys::SavePicture,
       Utf8(PlotMenu::SaveImageText) + (program.twoPlots ? both + QLatin1Char(')') : QString())},
      {keys::SaveData, Utf8(PlotMenu::SaveDataText)},
      {keys::Record, QStringLiteral("Nagraj… (animacja WebP albo GIF%1), znowu: Zatrzymaj "
                                    "nagrywanie")
                         .arg(program.twoPlots ? QStringLiteral(" obu wykresów") : QString())},
      {keys::SaveSession, Utf8(session_items::SaveText)},
      {keys::LoadSession, Utf8(session_items::LoadText)},
      {keys::PlotMenu, program.twoPlots
                           ? QStringLiteral("menu lewego wykresu; w otwartym menu: menu drugiego")
                           : QStringLiteral("menu wykresu")},
      {keys::Explanations,
       QStringLiteral("przy otwartych Objaśnieniach: przejście do nich i z powrotem;\n"
                      "                Escape w nich je zamyka")}};
  const QString keyLines = KeyLines(windowKeys, 10);
  // The two leading spaces and the width of 14 start the descriptions at column 16. The second
  // line of the Explanations entry above is indented by 16 spaces typed by hand, so the two have
  // to change together.
  const QString exportLines = KeyLines(menuKeys, 14);
  // The texts are matched to the placeholders by number, not by place: %4, the colours, stands
  // above %3, the window's keys. One arg() call fills in the whole set in a single pass, so a
  // percent sign inside an inserted text is not taken for a placeholder.
  return QStringLiteral(
             "Użycie: %1 [--seed N] [--zoom N] [--safe-colours] [-h | --help] [--version]\n"
             "\n"
             "%2\n"
             "\n"
             "Opcje:\n"
             "  --seed N      ziarno liczb losowych zamiast zegara (N od 0 do "
             "18446744073709551615):\n"
             "                te same kliknięcia dają wtedy te same wykresy i liczby\n"
             "  --zoom N      okna programu N razy większe (N od 1 do 8), na przykład dla "
             "rzutnika;\n"
             "                powiększenie, które nie zmieści się na ekranie, jest zmniejszane\n"
             "  --safe-colours\n"
             "                kolory czytelne dla daltonistów (jak pozycja menu wykresu „Kolory "
             "dla\n"
             "                daltonistów”): %4\n"
             "  -h, --help    pokazuje ten opis i kończy program\n"
             "  --version     pokazuje nazwę i wersję programu i kończy program\n"
             "  Opcje Qt, na przykład -platform offscreen, działają jak zwykle.\n"
             "\n"
             "Klawisze (w całym oknie, także w polu edycji):\n"
             "%3"
             "\n"
             "Menu wykresu i Objaśnienia (w całym oknie, także w polu edycji):\n"
             "%5")
      .arg(name, Utf8(program.lesson), keyLines,
           program.hasVoronoi
               ? QStringLiteral("pola wykresu Voronoia w kolorach różnych od sąsiadów,\n"
                                "                z numerami prototypów")
               : QStringLiteral("klasy niebieska i cynobrowa, klasa B innym znakiem"),
           exportLines);
}

// The argument as the user typed it that named the option `name`.
QString TypedOption(const QStringList& arguments, const QString& name) {
  // Starts at 1 to pass over the program's path. The parser reports names without dashes, while a
  // message should show what was typed: for "seed", the argument "--seed=5" gives "--seed". If
  // nothing matches, the bare name is returned.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    QString bare = arguments[i];
    while (bare.startsWith(QLatin1Char('-'))) bare.remove(0, 1);
    bare = bare.section(QLatin1Char('='), 0, 0);
    if (bare == name) return arguments[i].section(QLatin1Char('='), 0, 0);
  }
  return name;
}

// The first of Qt's two-word options written as "-name=value", which Qt
// would pass over as if it were not there; empty when there is none.
QString JoinedQtOption(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // What follows "--" is positional, so an equals sign there names no option.
    if (argument == QLatin1String("--")) break;
    if (!argument.startsWith(QLatin1Char('-'))) continue;
    // Takes off one dash or two, because Qt accepts its options written either way.
    QString bare = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = bare.indexOf(QLatin1Char('='));
    // In "-title -platform=x" the second word is the title. Without the skip it would be refused
    // as a joined option.
    if (equals < 0) {
      // The next argument is this option's value, whatever it looks like.
      if (Listed(bare, QtValueOptions) || bare == QLatin1String("seed")) ++i;
      continue;
    }
    // "-platform=offscreen" is cut to "platform", which is listed as taking a value but not as
    // joinable, so "-platform" is returned. "-style=fusion" passes, and so does "--seed=5", which
    // is not one of Qt's options.
    bare.truncate(equals);
    if (Listed(bare, QtValueOptions) && !Listed(bare, QtJoinedValueOptions))
      return argument.left(argument.indexOf(QLatin1Char('=')));
  }
  return {};
}

// The text between the first pair of quotes in one of the parser's messages.
QString QuotedPart(const QString& message) { return message.section(QLatin1Char('\''), 1, 1); }

// Leaves `options` at their defaults, as they are not used when `start` is false. Name and reason
// go in with one arg() call, so a "%1" within the reason stays as it is.
CommandLine Refuse(const ProgramDescription& program, const QString& what) {
  CommandLine line;
  line.start = false;
  line.exitCode = UsageError;
  line.error = QStringLiteral("%1: %2 (pomoc: %1 --help)\n").arg(Utf8(program.name), what);
  return line;
}

// exitCode keeps its default of 0: a request for information is a success.
CommandLine Finish(const QString& output) {
  CommandLine line;
  line.start = false;
  line.output = output;
  return line;
}

}  // namespace

std::optional<std::uint64_t> ParseSeed(const QString& text) {
  // Without this check the loop would not run and an empty text would count as seed 0.
  if (text.isEmpty()) return std::nullopt;
  constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (const QChar c : text) {
    // Refuses signs, spaces and digits of other scripts. Leading zeros are fine: "007" is 7.
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c.unicode() - u'0');
    // Tests before multiplying, because unsigned arithmetic would wrap round silently. With
    // 1844674407370955161 read so far, a final 5 gives exactly the largest value and passes. For a
    // final 6 the limit drops to 1844674407370955160, so the text is refused.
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
  const QCommandLineOption safeColours(QStringLiteral("safe-colours"));
  parser.addOption(safeColours);
  const QCommandLineOption zoomOption(QStringLiteral("zoom"), QString(), QStringLiteral("N"));
  parser.addOption(zoomOption);
  // Naming a value makes the parser take the next word with the option. Otherwise "offscreen" in
  // "-platform offscreen" would be refused as a stray argument.
  for (const char* name : QtValueOptions)
    parser.addOption(
        QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
  for (const char* name : QtFlagOptions)
    parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

  if (const QString joined = EchoedText(JoinedQtOption(arguments)); !joined.isEmpty())
    return Refuse(
        program,
        QStringLiteral("opcja %1 bierze wartość jako osobny argument (%1 WARTOŚĆ), nie po „=”")
            .arg(joined));
  // parse() just reports failure, where process() would print Qt's own message and end the
  // program. Unknown options are dealt with first, and what remains is a value that is missing or
  // not wanted.
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
      return Refuse(program, QStringLiteral("nieznana opcja %1")
                                 .arg(EchoedText(TypedOption(arguments, unknown.first()))));
    // Only the leading dashes go: a name may hold one (safe-colours).
    QString name = QuotedPart(parser.errorText());
    while (name.startsWith(QLatin1Char('-'))) name.remove(0, 1);
    // The two cases are told apart by the English wording of Qt's message, so parsing has to come
    // before any translation of these texts is installed.
    const QString option = EchoedText(TypedOption(arguments, name));
    if (parser.errorText().startsWith(QLatin1String("Missing")))
      return Refuse(program, QStringLiteral("opcja %1 wymaga wartości").arg(option));
    return Refuse(program, QStringLiteral("opcja %1 nie przyjmuje wartości").arg(option));
  }
  if (!parser.positionalArguments().isEmpty())
    return Refuse(program, QStringLiteral("nieoczekiwany argument „%1”")
                               .arg(EchoedText(parser.positionalArguments().first())));
  // Comes after the checks of form but before those of values: "--help --seed x" shows the help,
  // while "--help extra" is refused. With both --help and --version given, help wins.
  if (parser.isSet(help)) return Finish(HelpText(program));
  if (parser.isSet(version))
    return Finish(QStringLiteral("%1 %2\n").arg(Utf8(program.name), Utf8(program.version)));

  // Two seeds are a typing slip, not a choice: which one was meant is unknown.
  const QStringList seeds = parser.values(seed);
  // The parser keeps every value given, so even the same seed written twice is refused.
  if (seeds.size() > 1)
    return Refuse(program, QStringLiteral("opcja %1 podana %2 razy, a może być tylko raz")
                               .arg(EchoedText(TypedOption(arguments, QStringLiteral("seed"))))
                               .arg(seeds.size()));
  CommandLine line;
  if (!seeds.isEmpty()) {
    // An empty optional also means that no seed was asked for. Without the refusal below, a
    // mistyped seed would quietly start the program as if --seed were absent.
    line.options.seed = ParseSeed(seeds.front());
    if (!line.options.seed)
      return Refuse(
          program,
          QStringLiteral("ziarno „%1” nie jest liczbą całkowitą od 0 do 18446744073709551615")
              .arg(EchoedText(seeds.front())));
  }
  const QStringList zooms = parser.values(zoomOption);
  if (zooms.size() > 1)
    return Refuse(program, QStringLiteral("opcja %1 podana %2 razy, a może być tylko raz")
                               .arg(EchoedText(TypedOption(arguments, QStringLiteral("zoom"))))
                               .arg(zooms.size()));
  // Without --zoom the factor keeps its default of 1 from ProgramOptions.
  if (!zooms.isEmpty()) {
    const std::optional<int> factor = ParseZoom(zooms.front());
    if (!factor)
      return Refuse(program,
                    QStringLiteral("powiększenie „%1” nie jest liczbą całkowitą od 1 do %2")
                        .arg(EchoedText(zooms.front()))
                        .arg(zoom::Largest));
    line.options.zoom = *factor;
  }
  // Giving this flag twice does no harm, as there is no value to be in doubt about.
  line.options.safeColours = parser.isSet(safeColours);
  return line;
}

std::optional<int> ParseZoom(const QString& text) {
  // The length is tested first, so text[0] is not read from an empty text, and "08" or "10" is
  // refused. The upper bound is a single character, which means zoom::Largest must not exceed 9: 8
  // gives '8', but 10 would give ':'.
  if (text.size() != 1 || text[0] < QLatin1Char('1') || text[0] > QLatin1Char('0' + zoom::Largest))
    return std::nullopt;
  return text[0].unicode() - u'0';
}

std::optional<ProgramOptions> ReadCommandLine(int argc, char** argv,
                                              const ProgramDescription& program, int& exitCode) {
  QStringList arguments;
  // argv is in the system's local encoding, and the texts below are turned back into it for the
  // terminal.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLine line = ParseCommandLine(arguments, program);
  // Both texts are written without asking which is set, since an empty one prints nothing.
  std::fputs(line.output.toLocal8Bit().constData(), stdout);
  std::fputs(line.error.toLocal8Bit().constData(), stderr);
  // Set in both cases; it is 0 when the program is to start.
  exitCode = line.exitCode;
  if (!line.start) return std::nullopt;
  return line.options;
}
