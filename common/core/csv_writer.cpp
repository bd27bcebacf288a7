/*
 * Writes a state table, then its appendix tables, into one growing string. CsvLines is the sink
 * handed to a table: for each row the table pushes, it appends the cells to that string, so no
 * rows are collected in between. Headers and text cells share the same quoting.
 */
#include "common/core/csv_writer.h"

#include <array>
#include <charconv>

#include "common/core/number_chars.h"

namespace {

constexpr std::string_view LineEnd = "\r\n";

void AppendCell(std::string& out, const StateCell& cell) {
  // 64-bit integers need at most 20 characters.
  std::array<char, 32> digits{};
  switch (cell.kind) {
    // Adds nothing, but Row still writes the commas around it: 5, empty, 7 becomes 5,,7.
    case StateCell::Kind::Empty: return;
    case StateCell::Kind::Integer: {
      const auto end =
          std::to_chars(digits.data(), digits.data() + digits.size(), cell.integer).ptr;
      out.append(digits.data(), end);
      return;
    }
    case StateCell::Kind::Real: {
      // Locale-free: the point is always a full stop.
      out += ShortestText(cell.real);
      return;
    }
    case StateCell::Kind::Text: AppendCsvField(out, cell.text); return;
  }
}

class CsvLines final : public StateRowSink {
 public:
  explicit CsvLines(std::string& out) : out_(out) {}

  void Row(std::span<const StateCell> cells) override {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) out_ += ',';
      AppendCell(out_, cells[i]);
    }
    out_ += LineEnd;
  }

 private:
  // Borrowed, so the string must outlive the sink; AppendTable's caller owns it.
  std::string& out_;
};

}  // namespace

void AppendCsvField(std::string& line, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    line += text;
    return;
  }
  line += '"';
  for (const char c : text) {
    // A quote is written twice and the whole field wrapped: a"b becomes "a""b".
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

namespace {

void AppendTable(std::string& out, const StateTable& table) {
  const auto columns = table.Columns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) out += ',';
    AppendCsvField(out, columns[i]);
  }
  out += LineEnd;
  CsvLines lines(out);
  table.Rows(lines);
}

}  // namespace

std::string StateTableCsv(const StateTable& table) {
  std::string out;
  AppendTable(out, table);
  // An empty line ends each table, so that a reader of the first one can
  // stop there.
  for (std::size_t i = 0; const StateTable* next = table.Appendix(i); ++i) {
    out += LineEnd;
    AppendTable(out, *next);
  }
  return out;
}
