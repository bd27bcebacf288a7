// The command-line parser on its own: what starts a window with which
// seed, what ends at once with which text, and how seeds are read.

#include <QTest>
#include <cstdint>
#include <limits>
#include <optional>

#include "common/ui/program/command_line.h"
#include "common/ui/program/platform_check.h"

namespace {
// The two flags at the end change the help: with both false there is no F6 line, with both true F6
// and the wording for two plots appear.
const ProgramDescription Demo{
    "Tarsil", "1.1", "Jedno zdanie o tym, czego uczy program.", "Informacje o programie",
    false,    false};
const ProgramDescription WithVoronoi{"Mureth", "1.1", "Inne zdanie.", "Informacje o programie",
                                     true,     true};

// The first element stands where argv[0] would. It names Tarsil even when another program is
// passed, so a text naming Mureth can only come from the description.
CommandLine Parse(const QStringList& arguments, const ProgramDescription& program = Demo) {
  return ParseCommandLine(QStringList{QStringLiteral("/usr/bin/Tarsil")} + arguments, program);
}
}  // namespace

// Qt Test keeps column values as QVariant-like data by type, so a type Qt does not know must be
// declared before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(std::optional<std::uint64_t>)

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this function first and then runs startsWithTheSeedGiven once for each row.
  // Column names and types must match the QFETCH lines there.
  void startsWithTheSeedGiven_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<std::uint64_t>>("seed");
    // An empty optional means that no seed was given, which must stay distinct from the seed 0 of
    // the row "zero".
    const std::optional<std::uint64_t> clock;
    QTest::newRow("nothing") << QStringList{} << clock;
    QTest::newRow("seed, two words")
        << QStringList{"--seed", "7"} << std::optional<std::uint64_t>(7);
    QTest::newRow("seed with =") << QStringList{"--seed=7"} << std::optional<std::uint64_t>(7);
    QTest::newRow("zero") << QStringList{"--seed", "0"} << std::optional<std::uint64_t>(0);
    QTest::newRow("leading zeros")
        << QStringList{"--seed", "007"} << std::optional<std::uint64_t>(7);
    // 2^64 - 1 is the last seed accepted; the refusal table holds the next number, ending in 616.
    QTest::newRow("largest") << QStringList{"--seed", "18446744073709551615"}
                             << std::optional<std::uint64_t>(
                                    std::numeric_limits<std::uint64_t>::max());
    // Qt's own options pass, with their values, wherever they stand.
    QTest::newRow("-platform before")
        << QStringList{"-platform", "offscreen", "--seed", "5"} << std::optional<std::uint64_t>(5);
    QTest::newRow("--platform after")
        << QStringList{"--seed", "5", "--platform", "offscreen"} << std::optional<std::uint64_t>(5);
    QTest::newRow("style= and flags")
        << QStringList{"-style=fusion", "-reverse", "-widgetcount"} << clock;
    // A value that looks like "-platform=…" belongs to the option before it.
    QTest::newRow("title like an option") << QStringList{"-qwindowtitle", "-platform=x"} << clock;
    // The parser has to know that these options take a value: otherwise "300x200+0+0" and "Lekcja"
    // would be refused as stray arguments.
    QTest::newRow("window geometry and title")
        << QStringList{"-qwindowgeometry", "300x200+0+0", "-qwindowtitle", "Lekcja"} << clock;
  }
  void startsWithTheSeedGiven() {
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<std::uint64_t>, seed);
    const CommandLine line = Parse(arguments);
    // The parser's own error is printed on failure, so a wrongly refused row shows why it was
    // refused.
    QVERIFY2(line.start, qPrintable(line.error));
    QCOMPARE(line.exitCode, 0);
    QVERIFY(line.output.isEmpty());
    QVERIFY(line.error.isEmpty());
    QCOMPARE(line.options.seed, seed);
  }

  void refusesWithOneLine_data() {
    QTest::addColumn<QStringList>("arguments");
    // `mentions` is a piece the error must contain, not the whole message, so the wording around
    // it may change.
    QTest::addColumn<QString>("mentions");
    QTest::newRow("unknown long option") << QStringList{"--colour"} << "--colour";
    QTest::newRow("unknown single dash") << QStringList{"-x"} << "-x";
    QTest::newRow("unknown with value") << QStringList{"--speed=3"} << "--speed";
    QTest::newRow("stray argument") << QStringList{"dane.csv"} << "dane.csv";
    // After "--" nothing counts as an option any more, so "--seed" is here a stray argument and
    // not a seed lacking its value.
    QTest::newRow("stray after --") << QStringList{"--", "--seed"} << "--seed";
    QTest::newRow("seed without value") << QStringList{"--seed"} << "--seed";
    QTest::newRow("version with a value") << QStringList{"--version=2"} << "--version";
    // There is no typed text to look for in this case, so the row expects the Polish word for seed
    // instead.
    QTest::newRow("empty seed") << QStringList{"--seed="} << "ziarno";
    // The word after --seed is taken as its value even though it starts with a dash, so the error
    // quotes "-1" as a seed.
    QTest::newRow("negative seed") << QStringList{"--seed", "-1"} << "-1";
    QTest::newRow("plus sign") << QStringList{"--seed", "+1"} << "+1";
    // Blanks are not trimmed on either side: the value must consist of digits alone.
    QTest::newRow("leading blank") << QStringList{"--seed", " 1"} << " 1";
    QTest::newRow("trailing blank") << QStringList{"--seed", "1 "} << "1 ";
    QTest::newRow("hexadecimal") << QStringList{"--seed", "0x1F"} << "0x1F";
    QTest::newRow("dollar hexadecimal") << QStringList{"--seed", "$1F"} << "$1F";
    QTest::newRow("exponent") << QStringList{"--seed", "1e3"} << "1e3";
    QTest::newRow("one past 64 bits")
        << QStringList{"--seed", "18446744073709551616"} << "18446744073709551616";
    QTest::newRow("far past 64 bits")
        << QStringList{"--seed", "99999999999999999999"} << "99999999999999999999";
    QTest::newRow("two seeds") << QStringList{"--seed", "1", "--seed", "2"}
                               << "--seed podana 2 razy";
    // Repeating is refused even when both values agree, and the two spellings count as the same
    // option.
    QTest::newRow("the same seed twice")
        << QStringList{"--seed=1", "--seed", "1"} << "--seed podana 2 razy";
    // The repetition is reported rather than the bad "x", so the count is checked ahead of the
    // values.
    QTest::newRow("good then bad")
        << QStringList{"--seed", "1", "--seed", "x"} << "--seed podana 2 razy";
    QTest::newRow("two zooms") << QStringList{"--zoom", "2", "--zoom", "3"}
                               << "--zoom podana 2 razy";
    // Qt reads these only as two words and would pass over them unseen.
    QTest::newRow("-platform=") << QStringList{"-platform=offscreen"} << "-platform bierze wartość";
    QTest::newRow("--platform=") << QStringList{"--platform=offscreen"}
                                 << "--platform bierze wartość";
    QTest::newRow("--display=") << QStringList{"--seed", "1", "--display=:0"}
                                << "--display bierze wartość";
    // Help does not hide a mistake beside it: the stray "oops" is refused, and no help text is put
    // out.
    QTest::newRow("bad seed beside help") << QStringList{"--help", "oops"} << "oops";
  }
  void refusesWithOneLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, mentions);
    const CommandLine line = Parse(arguments);
    QVERIFY(!line.start);
    QVERIFY(line.exitCode != 0);
    // A refusal writes to the error text alone; a start writes nothing, and help or version write
    // to the output alone.
    QVERIFY(line.output.isEmpty());
    QVERIFY2(line.error.startsWith(QStringLiteral("Tarsil: ")), qPrintable(line.error));
    QVERIFY2(line.error.contains(mentions), qPrintable(line.error));
    // One newline in all, and it is the last character: the message is a single complete line.
    QVERIFY2(line.error.endsWith(QLatin1Char('\n')) && line.error.count(QLatin1Char('\n')) == 1,
             qPrintable(line.error));
    // Polish, and no English from the parser underneath.
    QVERIFY2(!line.error.contains(QStringLiteral("Unknown")) &&
                 !line.error.contains(QStringLiteral("value")),
             qPrintable(line.error));
  }

  // What the user typed comes back in the one line, readable and short.
  void echoesValuesOnOneShortLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mentions");
    // The expected text holds a backslash and the letter n, two characters, where the argument
    // held one real newline.
    QTest::newRow("newline in a stray argument") << QStringList{"a\nb"} << "„a\\nb”";
    // The escape character is shown as "\x1b", so a terminal prints it as text and does not change
    // colour. The rest of the value stays as typed.
    QTest::newRow("escape sequence in a seed")
        << QStringList{"--seed", "\x1b[31m7"} << "„\\x1b[31m7”";
    QTest::newRow("tab and return in an option") << QStringList{"--a\tb\r"} << "--a\\tb\\r";
    QTest::newRow("C1 control and line separator")
        << QStringList{QString::fromUtf8("x\u0085y\u2028z")} << "„x\\u0085y\\u2028z”";
    // 131072 letters are cut to EchoedTextLimit of them, followed by an ellipsis inside the
    // closing quote.
    QTest::newRow("128 KiB argument")
        << QStringList{QString(128 * 1024, QLatin1Char('q'))}
        << QStringLiteral("„%1…”").arg(QString(EchoedTextLimit, QLatin1Char('q')));
    // The limit counts characters as written out, not as typed: each newline takes two, so only
    // half as many fit before the ellipsis.
    QTest::newRow("long value of newlines")
        << QStringList{QString(1000, QLatin1Char('\n'))}
        << QStringLiteral("„%1…”").arg(QStringLiteral("\\n").repeated(EchoedTextLimit / 2));
  }
  void echoesValuesOnOneShortLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, mentions);
    const CommandLine line = Parse(arguments);
    QCOMPARE(line.exitCode, 2);
    QVERIFY2(line.error.contains(mentions), qPrintable(line.error));
    QCOMPARE(line.error.count(QLatin1Char('\n')), 1);
    // The bound covers the whole line, with program name and wording, however long the argument
    // was.
    QVERIFY2(line.error.size() < 200, qPrintable(line.error));
    // chopped(1) leaves out the final newline, itself a control character. U+2028 belongs to the
    // line separators, not the controls, so it needs its own comparison.
    for (const QChar c : line.error.chopped(1))
      QVERIFY2(c.category() != QChar::Other_Control && c != QChar(0x2028), qPrintable(line.error));
  }

  void echoedTextKeepsWhatIsPrintable() {
    // Quotes and a lone backslash pass unchanged. The letter 𝑥 lies beyond U+FFFF and takes two
    // QChars, neither of which may be taken for something unprintable.
    QCOMPARE(EchoedText(QString::fromUtf8("żółw-ĄĘ 𝑥 \\ „”")),
             QString::fromUtf8("żółw-ĄĘ 𝑥 \\ „”"));
    // Text of exactly the limit is kept whole, without an ellipsis; the next check shows that one
    // letter more is cut.
    QCOMPARE(EchoedText(QString(EchoedTextLimit, QLatin1Char('a'))),
             QString(EchoedTextLimit, QLatin1Char('a')));
    // The ellipsis comes on top of the limit, so a cut text is EchoedTextLimit + 1 characters
    // long.
    QCOMPARE(EchoedText(QString(EchoedTextLimit + 1, QLatin1Char('a'))),
             QString(EchoedTextLimit, QLatin1Char('a')) + QChar(0x2026));
  }

  void helpListsOptionsKeysAndTheLesson_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << "--help";
    QTest::newRow("-h") << "-h";
    // The long name is understood after a single dash too, as Qt's own options are.
    QTest::newRow("-help") << "-help";
  }
  void helpListsOptionsKeysAndTheLesson() {
    QFETCH(QString, option);
    const CommandLine line = Parse({option});
    QVERIFY(!line.start);
    // Help was asked for, so it ends the program with success, although no window starts.
    QCOMPARE(line.exitCode, 0);
    QVERIFY(line.error.isEmpty());
    const QString& text = line.output;
    QVERIFY(text.startsWith(QStringLiteral("Użycie: Tarsil")));
    for (const char* expected :
         {"--seed N", "-h, --help", "--version", "Jedno zdanie o tym, czego uczy program.",
          "F5        Trening", "Ctrl+N    Inicjalizacja", "F1        Informacje o programie",
          "Shift+F1  Objaśnienia", "Escape    Zamknij Objaśnienia", "Ctrl+Q    Zamknij okno",
          "-platform"})
      QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // The key is left out for a program without that plot, not listed as unavailable; the next
    // check finds it in the other program.
    QVERIFY(!text.contains(QStringLiteral("F6")));
    QVERIFY(
        Parse({option}, WithVoronoi).output.contains(QStringLiteral("F6        Wykres Voronoia")));
    // The picture keys: one plot's picture, or both side by side.
    for (const char* expected :
         {"Ctrl+Shift+C  Kopiuj obraz\n", "Ctrl+S        Zapisz obraz…\n",
          "Ctrl+Shift+S  Zapisz dane…", "Shift+F10     menu wykresu\n", "Shift+F1 ",
          "Ctrl+R        Nagraj… (animacja WebP albo GIF), znowu: Zatrzymaj nagrywanie\n"})
      QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // With two plots the same keys read differently: the picture is 600 × 300, two plots of 300 ×
    // 300 side by side, and the menu key names the left one first.
    const QString two = Parse({option}, WithVoronoi).output;
    QVERIFY(two.contains(
        QStringLiteral("Ctrl+Shift+C  Kopiuj obraz (obu wykresów obok siebie, 600 × 300)\n")));
    QVERIFY(two.contains(
        QStringLiteral("Shift+F10     menu lewego wykresu; w otwartym menu: menu drugiego\n")));
    QVERIFY(two.contains(
        QStringLiteral("Ctrl+R        Nagraj… (animacja WebP albo GIF obu wykresów)")));
  }

  void safeColoursOnlyWhenAsked() {
    QVERIFY(!Parse({}).options.safeColours);
    // The flag stands after an option with a value, and both must be read: the seed stays 3 and
    // the colours are switched on.
    const CommandLine line = Parse({"--seed", "3", "--safe-colours"});
    QVERIFY2(line.start, qPrintable(line.error));
    QVERIFY(line.options.safeColours);
    QCOMPARE(line.options.seed, std::optional<std::uint64_t>(3));
    // The flag is on by being present, so even "=1" is refused rather than read as yes.
    const CommandLine valued = Parse({"--safe-colours=1"});
    QVERIFY(!valued.start);
    QCOMPARE(valued.exitCode, 2);
    QVERIFY2(valued.error.contains(QStringLiteral("--safe-colours nie przyjmuje wartości")),
             qPrintable(valued.error));
    QVERIFY(Parse({"--help"}).output.contains(QStringLiteral("[--safe-colours]")));
  }

  void versionNamesTheProgram() {
    // The version is given for the single-dash spelling as well, and when one of Qt's options with
    // a value stands before it.
    for (const QStringList& arguments :
         {QStringList{"--version"}, QStringList{"-platform", "offscreen", "--version"},
          QStringList{"-version"}}) {
      const CommandLine line = Parse(arguments);
      QVERIFY(!line.start);
      QCOMPARE(line.exitCode, 0);
      QCOMPARE(line.output, QStringLiteral("Tarsil 1.1\n"));
      QVERIFY(line.error.isEmpty());
    }
    // The first argument still says Tarsil here, so the name printed must be the description's.
    QCOMPARE(Parse({"--version"}, WithVoronoi).output, QStringLiteral("Mureth 1.1\n"));
  }

  void seedTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<std::uint64_t>>("seed");
    const std::optional<std::uint64_t> none;
    QTest::newRow("0") << "0" << std::optional<std::uint64_t>(0);
    // This is the largest seed divided by 10, rounded down: the last prefix to which a further
    // digit may still be added. Adding 0 to 5 fits, adding 6 gives 2^64.
    QTest::newRow("1844674407370955161 (no overflow check trips)")
        << "1844674407370955161" << std::optional<std::uint64_t>(1844674407370955161ULL);
    QTest::newRow("18446744073709551610")
        << "18446744073709551610" << std::optional<std::uint64_t>(18446744073709551610ULL);
    QTest::newRow("18446744073709551615")
        << "18446744073709551615" << std::optional<std::uint64_t>(18446744073709551615ULL);
    // Multiplying the prefix by 10 still fits, giving ...610; adding the last digit 6 is what
    // passes 64 bits.
    QTest::newRow("18446744073709551616") << "18446744073709551616" << none;
    // Here the prefix is 1844674407370955162, one too many, so multiplying it by 10 already
    // overflows. A check of the addition alone would miss this.
    QTest::newRow("18446744073709551620") << "18446744073709551620" << none;
    QTest::newRow("a 21-digit text") << "100000000000000000000" << none;
    // The text is longer than the 20 digits of the largest seed, yet its value is small, so length
    // alone must not decide.
    QTest::newRow("many leading zeros")
        << "000000000000000000000042" << std::optional<std::uint64_t>(42);
    QTest::newRow("empty") << "" << none;
    // Unicode counts this character and the full-width one below as digits, as QChar::isDigit
    // does, but a seed takes only 0 to 9 of ASCII.
    QTest::newRow("Arabic-Indic digit") << QString(QChar(0x0663)) << none;
    QTest::newRow("full-width digit") << QString(QChar(0xFF17)) << none;
  }
  void seedTexts() {
    QFETCH(QString, text);
    QFETCH(std::optional<std::uint64_t>, seed);
    QCOMPARE(ParseSeed(text), seed);
  }

  void zoomFactors_data() {
    QTest::addColumn<QStringList>("arguments");
    // Real factors start at 1, so 0 is free to mark a refusal in this column.
    QTest::addColumn<int>("zoom");  // 0: refused
    QTest::newRow("none") << QStringList{} << 1;
    QTest::newRow("1") << QStringList{"--zoom", "1"} << 1;
    QTest::newRow("3, with =") << QStringList{"--zoom=3"} << 3;
    QTest::newRow("8") << QStringList{"--zoom", "8"} << 8;
    QTest::newRow("0") << QStringList{"--zoom", "0"} << 0;
    QTest::newRow("9") << QStringList{"--zoom", "9"} << 0;
    // "02" is refused although its value would be in range: a factor is written as one digit,
    // unlike a seed, which may have leading zeros.
    QTest::newRow("two digits") << QStringList{"--zoom", "02"} << 0;
    QTest::newRow("a fraction") << QStringList{"--zoom", "1.5"} << 0;
    QTest::newRow("empty") << QStringList{"--zoom="} << 0;
  }
  void zoomFactors() {
    QFETCH(QStringList, arguments);
    QFETCH(int, zoom);
    const CommandLine line = Parse(arguments);
    // One comparison serves both kinds of row: the window starts exactly when the row names a
    // factor other than 0.
    QCOMPARE(line.start, zoom != 0);
    if (zoom) {
      QCOMPARE(line.options.zoom, zoom);
    } else {
      QCOMPARE(line.exitCode, 2);
      // Zero, nine, a fraction and an empty value all get the same message, which names the whole
      // range from 1 to 8.
      QVERIFY2(line.error.contains(QStringLiteral("nie jest liczbą całkowitą od 1 do 8")),
               qPrintable(line.error));
    }
  }
};

// No application object is created, so the parser must work without one, and Qt gets no chance to
// take its own options out of the lists tested here.
QTEST_APPLESS_MAIN(CommandLineTest)

#include "command_line_test.moc"
