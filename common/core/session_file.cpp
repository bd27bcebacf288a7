/*
 * Turns a session into JSON text and back, and refuses bad input by throwing Refused with a Polish
 * message that names the field by its dotted path. To save, Begin makes the header, Panel, Random
 * and Curve build the parts, and Text lays the document out. To load, Open checks the header
 * before the typed readers fetch the fields. Panels and generators are read into plain values
 * first and applied by Restore, so a refusal while reading leaves the live object as it was.
 * ReadCurve hands its points to the curve itself, once they have passed its own checks.
 */
#include "common/core/session_file.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include "common/core/number_chars.h"

namespace session {

namespace {

// An empty `where` stands for the document's root, so the key stands alone; "net" with "rows"
// gives "net.rows".
std::string Path(std::string_view where, const char* key) {
  return where.empty() ? std::string(key) : std::string(where) + "." + key;
}

std::string Quoted(const std::string& name) { return "„" + name + "”"; }

// Does not return, so the code after a type check may read the value as that type.
[[noreturn]] void WrongType(std::string_view where, const char* key, const char* shouldBe) {
  throw Refused("Pole " + Quoted(Path(where, key)) + " ma zły typ: powinno być " + shouldBe + ".");
}

[[noreturn]] void OutOfRange(const std::string& path, std::int64_t lowest, std::int64_t highest) {
  throw Refused("Wartość pola " + Quoted(path) + " leży poza zakresem od " +
                std::to_string(lowest) + " do " + std::to_string(highest) + ".");
}

[[noreturn]] void BrokenPanel(const std::string& path, const std::string& why) {
  throw Refused("Obraz " + Quoted(path) + " jest uszkodzony: " + why + ".");
}

// "index:count index:count …", each count at least 1, into `row`.
void ReadRow(std::string_view text, const std::vector<Colour>& palette, const std::string& path,
             std::size_t rowNumber, Colour* row) {
  // Messages count rows from 1, while the index is from 0.
  const std::string where = "wiersz " + std::to_string(rowNumber + 1);
  std::size_t filled = 0;
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  while (at != end) {
    if (filled != 0) {
      // Exactly one space parts two runs. from_chars skips no blanks, so a second space, or one at
      // the end of the row, fails as a bad index.
      if (*at != ' ') BrokenPanel(path, where + " ma zły zapis");
      ++at;
    }
    std::size_t index = 0;
    std::size_t count = 0;
    // "0:3 1:2" means three pixels of palette[0], then two of palette[1]. Reading into an unsigned
    // type takes no sign, and a number too large for size_t comes back as an error.
    auto [afterIndex, indexError] = std::from_chars(at, end, index);
    if (indexError != std::errc() || afterIndex == end || *afterIndex != ':')
      BrokenPanel(path, where + " ma zły zapis");
    auto [afterCount, countError] = std::from_chars(afterIndex + 1, end, count);
    if (countError != std::errc() || count == 0) BrokenPanel(path, where + " ma zły zapis");
    if (index >= palette.size()) BrokenPanel(path, where + " sięga poza paletę");
    // Compared with the room left instead of adding `count` to `filled`, since that sum could wrap
    // for a huge count. `filled` stays at or below Size, so the difference cannot wrap. The test
    // has to come before the fill, which would otherwise run past the row.
    if (count > static_cast<std::size_t>(PlotPanel::Size) - filled)
      BrokenPanel(path, where + " jest za długi");
    std::fill_n(row + filled, count, palette[index]);
    filled += count;
    at = afterCount;
  }
  // An empty text skips the loop and is refused here as too short.
  if (filled != static_cast<std::size_t>(PlotPanel::Size))
    BrokenPanel(path, where + " jest za krótki");
}

[[noreturn]] void BrokenCurve(const std::string& path, const std::string& why) {
  throw Refused("Krzywa " + Quoted(path) + " jest uszkodzona: " + why + ".");
}

// Indent -1 gives the compact form on one line. Replaced bytes become U+FFFD, so a text with
// malformed UTF-8 does not come back byte for byte.
std::string Dump(const Json& value) {
  // The fields hold what the user typed; a broken byte there must not stop a save.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Rows of numbers (a curve's points, a run's samples, a network's weights)
// go on one line each; texts of more than a letter, as a raster's rows,
// keep a line of their own.
bool OnOneLine(const Json& array) {
  // The size is in bytes, so a single letter outside ASCII already counts as a longer text.
  return std::all_of(array.begin(), array.end(), [](const Json& entry) {
    return !entry.is_structured() &&
           (!entry.is_string() || entry.get_ref<const std::string&>().size() <= 1);
  });
}

// Recursive layout with one space of indent per level: {"a":[1,2]} comes out as a brace, a line
// with one space and "a": [1,2], and the closing brace. The caller has already placed the start of
// the line, so only the inner lines are indented here.
void Write(const Json& value, std::size_t depth, std::string& out) {
  // Empty containers leave here too, so the loop below has at least one entry to write.
  if (!value.is_structured() || value.empty() || (value.is_array() && OnOneLine(value))) {
    out += Dump(value);
    return;
  }
  const std::string indent(depth + 1, ' ');
  out += value.is_array() ? "[\n" : "{\n";
  bool first = true;
  for (auto entry = value.begin(); entry != value.end(); ++entry) {
    if (!first) out += ",\n";
    first = false;
    out += indent;
    // Only object iterators have a key; asking an array's iterator for one throws. The key goes
    // through Dump to be quoted and escaped.
    if (value.is_object()) out += Dump(Json(entry.key())) + ": ";
    Write(entry.value(), depth + 1, out);
  }
  out += "\n" + std::string(depth, ' ') + (value.is_array() ? "]" : "}");
}

}  // namespace

Json Begin(std::string_view program) {
  Json document = Json::object();
  document["program"] = program;
  document["version"] = Version;
  return document;
}

std::string Text(const Json& document) {
  std::string text;
  Write(document, 0, text);
  return text + "\n";
}

Json Open(std::string_view text, std::string_view program) {
  // With exceptions turned off, a syntax error gives a discarded value instead of the library's
  // own exception, so that the caller sees a Refused.
  Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded())
    throw Refused(
        "Plik nie jest zapisem sesji: to nie jest poprawny tekst JSON albo plik jest ucięty.");
  const std::string name(program);
  // The order matters: operator[] on a non-const object would insert a missing key, and get_ref
  // below throws the library's own error on anything but a string.
  if (!document.is_object() || !document.contains("program") || !document["program"].is_string())
    throw Refused("Plik nie jest zapisem sesji programu " + name + ".");
  const std::string& from = document["program"].get_ref<const std::string&>();
  if (from != name)
    throw Refused("To jest sesja programu " + from + ", a nie programu " + name + ".");
  // A version written as 1.0 is parsed as a floating-point number and is refused here as well.
  if (!document.contains("version") || !document["version"].is_number_integer())
    throw Refused("W pliku brak wersji formatu sesji.");
  const Json& version = document["version"];
  // The parser stores non-negative integers as unsigned and negative ones as signed. Each is
  // compared in its own type, so a version of 18446744073709551615 counts as newer and does not
  // turn into -1.
  if (version.is_number_unsigned() ? version.get<std::uint64_t>() > Version
                                   : version.get<std::int64_t>() > Version)
    throw Refused("Sesja pochodzi z nowszej wersji programu (format " + version.dump() +
                  "); ten program czyta format " + std::to_string(Version) + ".");
  // The value is at most Version by now, so the signed read is exact; this catches zero and
  // negative numbers.
  if (version.get<std::int64_t>() < 1)
    throw Refused("Nieznana wersja formatu sesji: " + version.dump() + ".");
  return document;
}

// The reference points into `object`, so it is valid only while that lives. On a value that is not
// an object, find gives end(), so the field is reported as missing.
const Json& Member(const Json& object, std::string_view where, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) throw Refused("W pliku brak pola " + Quoted(Path(where, key)) + ".");
  return *found;
}

const Json& ObjectAt(const Json& object, std::string_view where, const char* key) {
  const Json& value = Member(object, where, key);
  if (!value.is_object()) WrongType(where, key, "obiektem");
  return value;
}

std::int64_t Integer(const Json& object, std::string_view where, const char* key,
                     std::int64_t lowest, std::int64_t highest) {
  const Json& value = Member(object, where, key);
  if (!value.is_number_integer()) WrongType(where, key, "liczbą całkowitą");
  // A number above 2^63 - 1 would turn negative in the signed read below: 18446744073709551615
  // would become -1 and could pass for a value in range. The cast counts on `highest` not being
  // negative.
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() > static_cast<std::uint64_t>(highest))
    OutOfRange(Path(where, key), lowest, highest);
  const auto number = value.get<std::int64_t>();
  if (number < lowest || number > highest) OutOfRange(Path(where, key), lowest, highest);
  return number;
}

double Real(const Json& object, std::string_view where, const char* key) {
  const Json& value = Member(object, where, key);
  // Integers pass too, so a real number saved as 3 reads back as 3.0.
  if (!value.is_number()) WrongType(where, key, "liczbą");
  return value.get<double>();
}

void ExpectWithin(double value, const std::string& path, double lowest, double highest) {
  // Both bounds are allowed. A NaN fails both comparisons and is refused, which the reverse test,
  // below or above, would let through.
  if (value >= lowest && value <= highest) return;
  const auto shown = [](double bound) {
    std::string text = ShortestText(bound);
    // The message is Polish, so the bound gets a decimal comma, and the plus sign of an exponent
    // goes: 1.5e+300 is shown as 1,5e300.
    std::replace(text.begin(), text.end(), '.', ',');
    if (const std::size_t e = text.find("e+"); e != std::string::npos) text.erase(e + 1, 1);
    return text;
  };
  throw Refused("Wartość pola " + Quoted(path) + " leży poza zakresem od " + shown(lowest) +
                " do " + shown(highest) + ".");
}

void ExpectAllWithin(const double* values, std::size_t count, const std::string& path,
                     double lowest, double highest) {
  // Positions in the path count from 0, so the third value of "weights" is named "weights.2".
  for (std::size_t i = 0; i < count; ++i)
    ExpectWithin(values[i], path + "." + std::to_string(i), lowest, highest);
}

bool Flag(const Json& object, std::string_view where, const char* key) {
  const Json& value = Member(object, where, key);
  if (!value.is_boolean()) WrongType(where, key, "wartością true albo false");
  return value.get<bool>();
}

std::string String(const Json& object, std::string_view where, const char* key) {
  const Json& value = Member(object, where, key);
  if (!value.is_string()) WrongType(where, key, "tekstem");
  return value.get<std::string>();
}

std::vector<std::string> Strings(const Json& object, std::string_view where, const char* key) {
  const Json& value = Member(object, where, key);
  if (!value.is_array()) WrongType(where, key, "listą tekstów");
  std::vector<std::string> texts;
  for (const Json& item : value) {
    // One entry of another type refuses the whole list; an empty list is accepted and gives an
    // empty vector.
    if (!item.is_string()) WrongType(where, key, "listą tekstów");
    texts.push_back(item.get<std::string>());
  }
  return texts;
}

void ReadReals(const Json& object, std::string_view where, const char* key, double* out,
               std::size_t size) {
  const Json& value = Member(object, where, key);
  if (!value.is_array()) WrongType(where, key, "listą liczb");
  // Must come before the loop, since `out` has room for `size` numbers only.
  if (value.size() > size)
    throw Refused("Lista " + Quoted(Path(where, key)) + " ma więcej niż " + std::to_string(size) +
                  " liczb.");
  // A shorter list is accepted and the rest stays zero: three numbers into five places leave two
  // zeros. A refusal in the loop below leaves `out` partly filled.
  std::fill_n(out, size, 0.0);
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) WrongType(where, key, "listą liczb");
    out[i] = value[i].get<double>();
  }
}

// Asks for the exact length, unlike ReadReals, which accepts fewer.
void ExpectSize(const Json& object, std::string_view where, const char* key, std::size_t size) {
  const Json& value = Member(object, where, key);
  if (!value.is_array()) WrongType(where, key, "listą");
  if (value.size() != size)
    throw Refused("Lista " + Quoted(Path(where, key)) + " ma " + std::to_string(value.size()) +
                  " pozycji zamiast " + std::to_string(size) + ".");
}

void ReadColours(const Json& object, std::string_view where, const char* key, Colour* out,
                 std::size_t size) {
  ExpectSize(object, where, key, size);
  // On a const object operator[] needs the key to exist; ExpectSize has just made sure of it.
  const Json& value = object[key];
  for (std::size_t i = 0; i < size; ++i) {
    // The test for unsigned comes first because -1 read as uint64_t would wrap to a large number.
    // Fractions fail it too.
    if (!value[i].is_number_unsigned() ||
        value[i].get<std::uint64_t>() > std::numeric_limits<Colour>::max())
      WrongType(where, key, "listą kolorów (liczb od 0 do 4294967295)");
    out[i] = value[i].get<Colour>();
  }
}

void ReadCounts(const Json& object, std::string_view where, const char* key, std::int64_t* out,
                std::size_t size) {
  ExpectSize(object, where, key, size);
  const Json& value = object[key];
  for (std::size_t i = 0; i < size; ++i) {
    // The counts are kept signed, so the upper half of the unsigned range is refused. A literal
    // above 2^64 - 1 is parsed as a double and already fails the first test.
    if (!value[i].is_number_unsigned() ||
        value[i].get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      WrongType(where, key, "listą liczb całkowitych nieujemnych");
    out[i] = value[i].get<std::int64_t>();
  }
}

// Stores the raster as runs of equal pixels, row by row, with colours numbered in the order they
// first appear from the top left. A row of colours A A A B A becomes "0:3 1:1 0:1", the form
// ReadRow takes.
Json Panel(const PlotPanel& panel) {
  std::map<Colour, std::size_t> indexOf;
  Json palette = Json::array();
  Json rows = Json::array();
  const Colour* pixels = panel.Pixels();
  for (std::int32_t y = 0; y < PlotPanel::Size; ++y) {
    std::string row;
    const Colour* line = pixels + static_cast<std::size_t>(y) * PlotPanel::Size;
    for (std::int32_t x = 0; x < PlotPanel::Size;) {
      // The bound is tested before the pixel is read, so a run ends with its row. Starting at 1
      // makes `x` advance on each pass and keeps every count at the least ReadRow accepts.
      std::int32_t run = 1;
      while (x + run < PlotPanel::Size && line[x + run] == line[x]) ++run;
      // The size is taken before the insertion, so a new colour gets the next free number, which
      // is also the place push_back gives it in the palette. A known colour keeps its number.
      const auto [entry, added] = indexOf.try_emplace(line[x], indexOf.size());
      if (added) palette.push_back(line[x]);
      if (!row.empty()) row += ' ';
      row += std::to_string(entry->second) + ":" + std::to_string(run);
      x += run;
    }
    rows.push_back(row);
  }
  Json object = Json::object();
  object["pen"] = panel.PenColor();
  object["penWidth"] = panel.PenWidth();
  object["position"] = Json::array({panel.Position().x, panel.Position().y});
  object["palette"] = palette;
  object["rows"] = rows;
  return object;
}

PanelValues ReadPanel(const Json& object, std::string_view where, const char* key) {
  const Json& panel = ObjectAt(object, where, key);
  const std::string path = Path(where, key);
  constexpr std::int64_t kColours = std::numeric_limits<Colour>::max();
  constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
  // Everything is gathered here, and the caller applies it with Restore once the whole panel has
  // been accepted.
  PanelValues values;
  values.pen = static_cast<Colour>(Integer(panel, path, "pen", 0, kColours));
  values.penWidth = static_cast<std::int32_t>(Integer(panel, path, "penWidth", 1, 1000));

  const Json& position = Member(panel, path, "position");
  if (!position.is_array() || position.size() != 2 || !position[0].is_number_integer() ||
      !position[1].is_number_integer())
    WrongType(path, "position", "parą liczb całkowitych");
  // The pair is wrapped as an object with "x" and "y" so that Integer can check each range and
  // name the coordinate in its message. Without that check the casts to 32 bits could change the
  // value.
  const Json point = Json::object({{"x", position[0]}, {"y", position[1]}});
  values.position = {
      static_cast<std::int32_t>(Integer(point, path + ".position", "x", kLowest, kHighest)),
      static_cast<std::int32_t>(Integer(point, path + ".position", "y", kLowest, kHighest))};

  const Json& palette = Member(panel, path, "palette");
  if (!palette.is_array() || palette.empty()) WrongType(path, "palette", "niepustą listą kolorów");
  std::vector<Colour> colours;
  for (const Json& colour : palette) {
    if (!colour.is_number_unsigned() ||
        colour.get<std::uint64_t>() > static_cast<std::uint64_t>(kColours))
      WrongType(path, "palette", "listą kolorów (liczb od 0 do 4294967295)");
    colours.push_back(colour.get<Colour>());
  }

  const Json& rows = Member(panel, path, "rows");
  if (!rows.is_array()) WrongType(path, "rows", "listą wierszy");
  // With exactly Size rows, the row offsets below stay inside the pixel buffer.
  if (rows.size() != static_cast<std::size_t>(PlotPanel::Size))
    BrokenPanel(path, "ma " + std::to_string(rows.size()) + " wierszy zamiast " +
                          std::to_string(PlotPanel::Size));
  values.pixels.assign(static_cast<std::size_t>(PlotPanel::Size) * PlotPanel::Size, 0);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    if (!rows[y].is_string()) WrongType(path, "rows", "listą wierszy (tekstów)");
    // ReadRow either fills the whole row or throws, so no pixel keeps the zero it was assigned
    // above.
    ReadRow(rows[y].get_ref<const std::string&>(), colours, path, y,
            values.pixels.data() + y * PlotPanel::Size);
  }
  return values;
}

void Restore(PlotPanel& panel, const PanelValues& values) {
  // Only a pointer is passed, so `pixels` must hold Size * Size colours, as ReadPanel leaves it.
  panel.Restore(values.pixels.data(), values.pen, values.penWidth, values.position);
}

Json Random(const ClockRandom& random) {
  std::string engine;
  // Each word is followed by a space and the position comes last without one, because ReadRandom
  // refuses a space at the end.
  for (const std::uint64_t word : random.Engine().words) engine += std::to_string(word) + ' ';
  engine += std::to_string(random.Engine().next);
  Json object = Json::object();
  object["engine"] = engine;
  // Written only where a seed was fixed; a missing field means there was none.
  if (random.FixedSeed()) object["fixedSeed"] = *random.FixedSeed();
  return object;
}

RandomValues ReadRandom(const Json& object, std::string_view where, const char* key) {
  const Json& random = ObjectAt(object, where, key);
  const std::string path = Path(where, key);
  const std::string text = String(random, path, "engine");
  // Returns the exception instead of throwing it, so that each place of use reads as a throw and
  // the compiler knows that the path ends there.
  const auto broken = [&path] {
    return Refused("Stan generatora liczb losowych (" + Quoted(path + ".engine") +
                   ") jest uszkodzony.");
  };
  constexpr std::size_t kWords = Mersenne64::Words;
  RandomValues values;
  std::size_t count = 0;
  bool anyNonZero = false;
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  while (at != end) {
    if (count != 0) {
      if (*at != ' ') throw broken();
      ++at;
    }
    std::uint64_t word = 0;
    auto [after, error] = std::from_chars(at, end, word);
    if (error != std::errc()) throw broken();
    // The first kWords numbers are the state and the one after them is the position.
    if (count < kWords) {
      values.engine.words[count] = word;
      anyNonZero = anyNonZero || word != 0;
    } else if (count == kWords) {
      // A position equal to kWords, one past the last word, is still accepted.
      if (word > kWords) throw broken();
      values.engine.next = static_cast<std::size_t>(word);
    }
    // Surplus numbers are counted but not stored, so they cannot write past the array, and the
    // count test after the loop refuses them.
    ++count;
    at = after;
  }
  // A state of zeros only would draw zeros for ever.
  if (count != kWords + 1 || !anyNonZero) throw broken();
  if (random.contains("fixedSeed")) {
    const Json& seed = random["fixedSeed"];
    // Not read by Integer, whose result is signed: a seed may use all 64 bits.
    if (!seed.is_number_unsigned())
      WrongType(path, "fixedSeed", "liczbą od 0 do 18446744073709551615");
    values.fixedSeed = seed.get<std::uint64_t>();
  }
  return values;
}

void Restore(ClockRandom& random, const RandomValues& values) {
  // The fixed seed is replaced along with the engine, so one set before the load does not outlive
  // it.
  random.Restore(values.engine, values.fixedSeed);
}

Json Curve(const LearningCurve& curve) {
  Json points = Json::array();
  for (const CurvePoint& point : curve.Points())
    points.push_back(Json::array({point.at, point.units, point.sum, point.count}));
  Json object = Json::object();
  object["unitsPerPoint"] = curve.UnitsPerPoint();
  object["points"] = points;
  return object;
}

// `highestItem` is the most that one item can add to a sum, and `reached` the counter no point may
// end beyond; `reachedPath` serves only the message. `out` is not touched until every point has
// passed the tests here.
void ReadCurve(const Json& object, std::string_view where, const char* key, double highestItem,
               std::int64_t reached, std::string_view reachedPath, LearningCurve& out) {
  constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
  const Json& curve = ObjectAt(object, where, key);
  const std::string path = Path(where, key);
  const std::int64_t unitsPerPoint = Integer(curve, path, "unitsPerPoint", 1, kHighest);
  // A power of two shares no bit with the number below it: 8 & 7 is 0, while 6 & 5 is 4. Zero
  // would pass as well, but the range above starts at 1.
  if ((unitsPerPoint & (unitsPerPoint - 1)) != 0)
    BrokenCurve(path, "liczba jednostek na punkt nie jest potęgą dwójki");
  const Json& list = Member(curve, path, "points");
  if (!list.is_array()) WrongType(path, "points", "listą punktów");
  // Checked before the reserve, so the file's list cannot ask for more than Capacity points.
  if (list.size() > LearningCurve::Capacity)
    BrokenCurve(path, "ma więcej niż " + std::to_string(LearningCurve::Capacity) + " punktów");
  std::vector<CurvePoint> points;
  points.reserve(list.size());
  std::int64_t items = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& point = list[i];
    const std::string number = std::to_string(i + 1);
    if (!point.is_array() || point.size() != 4)
      BrokenCurve(path, "punkt " + number + " powinien być listą 4 liczb");
    const std::string at = path + ".points." + std::to_string(i);
    const CurvePoint read{RowInteger(point, at, 0, 0, kHighest),
                          RowInteger(point, at, 1, 1, kHighest), RowReal(point, at, 2),
                          RowInteger(point, at, 3, 1, kHighest)};
    // The next point would end at the counter's next value, before this one.
    if (read.at > reached)
      BrokenCurve(path, "punkt " + number + " kończy się dalej niż licznik " +
                            Quoted(std::string(reachedPath)));
    // Every unit brings an item at least: bounding the items bounds the units
    // that merging adds up.
    if (read.units > read.count)
      BrokenCurve(path, "punkt " + number + " zbiera więcej jednostek niż pozycji");
    // `items` stays at or below HighestCount, so the subtraction is exact, while adding first
    // could overflow with counts up to 2^63 - 1.
    if (read.count > HighestCount - items)
      BrokenCurve(path, "punkty zbierają więcej niż " + std::to_string(HighestCount) + " pozycji");
    items += read.count;
    // Written as a negated condition so that a NaN is refused too. With a `highestItem` of 2 and 3
    // items, a sum from 0 to 6 passes. The product is taken in long double, which where it has a
    // 64-bit significand holds any such count exactly; a double has only 53 bits.
    if (!(read.sum >= 0.0 &&
          static_cast<long double>(read.sum) <= static_cast<long double>(highestItem) * read.count))
      BrokenCurve(path,
                  "suma punktu " + number + " jest ujemna albo większa, niż dają jego pozycje");
    points.push_back(read);
  }
  // The order of the points and their fit with `unitsPerPoint` are left to the curve, which
  // answers false.
  if (!out.Restore(points, unitsPerPoint))
    BrokenCurve(path, "punkty nie idą po kolei albo nie zgadzają się z liczbą jednostek na punkt");
}

void BrokenSample(const std::string& path, const std::string& why) {
  throw Refused("Próbki " + Quoted(path) + " są uszkodzone: " + why + ".");
}

// Checks the shape of a sample log and returns its rows, with `path` and `total` handed back for
// the caller's further checks. The cells are still unchecked: RowReal and RowInteger do that one
// at a time. Whether `total` agrees with the number of rows is not tested here; SampleLog::Restore
// compares the two.
const Json& SampleRows(const Json& object, std::string_view where, const char* key,
                       std::size_t width, std::size_t capacity, std::string& path,
                       std::int64_t& total) {
  const Json& log = ObjectAt(object, where, key);
  path = Path(where, key);
  total = Integer(log, path, "total", 0, std::numeric_limits<std::int64_t>::max());
  const Json& rows = Member(log, path, "kept");
  if (!rows.is_array()) WrongType(path, "kept", "listą próbek");
  if (rows.size() > capacity) BrokenSample(path, "jest ich więcej niż " + std::to_string(capacity));
  // The row readers index without a bounds check, so each row must have its full width before a
  // cell is read.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].is_array() || rows[i].size() != width)
      BrokenSample(path, "próbka " + std::to_string(i + 1) + " powinna być listą " +
                             std::to_string(width) + " pozycji");
  return rows;
}

// `index` must lie inside the row, which callers establish by checking its length first.
double RowReal(const Json& row, const std::string& path, std::size_t index) {
  const Json& value = row[index];
  if (!value.is_number()) WrongType(path, std::to_string(index).c_str(), "liczbą");
  return value.get<double>();
}

std::int64_t RowInteger(const Json& row, const std::string& path, std::size_t index,
                        std::int64_t lowest, std::int64_t highest) {
  const std::string key = std::to_string(index);
  // Wraps the cell in a one-member object keyed by its index, so that Integer does the checking
  // and its message ends in that index, as in "points.4.3". The temporary object lasts until the
  // call is over, and the result is a plain number.
  return Integer(Json::object({{key, row[index]}}), path, key.c_str(), lowest, highest);
}

}  // namespace session
