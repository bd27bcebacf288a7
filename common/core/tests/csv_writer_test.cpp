/*
 * Checks the CSV text made from a StateTable, by exact comparison and by reading it back. A test
 * fills a ListedTable, StateTableCsv turns it into one string, and ReadCsv or ReadCsvTable splits
 * that string into records of fields whose first record is the header. Quoting is also checked one
 * field at a time through AppendCsvField. The number tests compare the doubles read back, so they
 * don't depend on how many digits are written.
 */
#include "common/core/csv_writer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "common/core/testing/csv_reader.h"

namespace {

// A table given as plain rows of cells.
class ListedTable final : public StateTable {
 public:
  std::vector<std::string_view> columns;
  std::vector<std::vector<StateCell>> rows;

  // Not owned: the listed tables must outlive the call that writes this one. The same table may be
  // listed twice.
  std::vector<const StateTable*> appendix;

  std::span<const std::string_view> Columns() const override { return columns; }
  void Rows(StateRowSink& sink) const override {
    for (const auto& row : rows) sink.Row(row);
  }
  const StateTable* Appendix(std::size_t index) const override {
    // The first index past the end gives nullptr, so a caller can count up from 0 until it meets
    // one.
    return index < appendix.size() ? appendix[index] : nullptr;
  }
};

// A numeric facet that writes reals with a comma, as a Polish desktop would.
struct CommaPoint final : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(CsvWriter, HeaderThenOneCrLfLinePerRow) {
  ListedTable table;
  table.columns = {"rodzaj", "n", "wartość"};
  // An empty cell still takes its place between the commas. 2147483648 is 2^31, one more than a
  // signed 32-bit integer holds, so a narrowed cell would show here.
  table.rows = {{StateCell::Text("a"), StateCell::Integer(-7), StateCell::Real(0.5)},
                {StateCell(), StateCell::Integer(2147483648LL), StateCell()}};
  EXPECT_EQ(StateTableCsv(table), "rodzaj,n,wartość\r\na,-7,0.5\r\n,2147483648,\r\n");
}

TEST(CsvWriter, AppendedTablesFollowEachAfterAnEmptyLineUnderTheirOwnHeaders) {
  ListedTable second;
  second.columns = {"parametr", "wartość"};
  second.rows = {{StateCell::Text("eta"), StateCell::Real(0.25)}};
  ListedTable empty;
  empty.columns = {"x"};
  ListedTable table;
  table.columns = {"a", "b", "c"};
  table.rows = {{StateCell::Integer(1), StateCell(), StateCell::Text("z")}};
  // A table without rows stands in the middle, and the one before it comes back after it, so
  // neither may end the list or be used up by its first writing.
  table.appendix = {&second, &empty, &second};
  const std::string csv = StateTableCsv(table);
  EXPECT_EQ(csv,
            "a,b,c\r\n1,,z\r\n"
            "\r\nparametr,wartość\r\neta,0.25\r\n"
            "\r\nx\r\n"
            "\r\nparametr,wartość\r\neta,0.25\r\n");
  // The first table reads as it would alone, and so does each after it.
  EXPECT_EQ(ReadCsvTable(csv, 0), ReadCsv("a,b,c\r\n1,,z\r\n"));
  // Table 0 is the main one, so appendix k is read as table k + 1: tables 1 and 3 are both
  // `second`, and 4 is past the end.
  EXPECT_EQ(ReadCsvTable(csv, 1), ReadCsvTable(csv, 3));
  EXPECT_EQ(ReadCsvTable(csv, 2), ReadCsv("x\r\n"));
  EXPECT_FALSE(ReadCsvTable(csv, 4));
}

TEST(CsvWriter, QuotesOnlyFieldsThatNeedIt) {
  struct Case {
    const char* text;
    const char* field;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"lf\nonly", "\"lf\nonly\""},
      {"cr\ronly", "\"cr\ronly\""},
      {"#80FF00", "#80FF00"},
      {"żółć; ąę", "żółć; ąę"},  // UTF-8 passes as it is; a semicolon is no separator
  };
  for (const Case& c : cases) {
    std::string line;
    AppendCsvField(line, c.text);
    EXPECT_EQ(line, c.field) << c.text;

    ListedTable table;
    // The second column keeps the row with the empty text from being a blank line: it is written
    // as ",1".
    table.columns = {"x", "y"};
    table.rows = {{StateCell::Text(c.text), StateCell::Integer(1)}};
    const auto records = ReadCsv(StateTableCsv(table));
    ASSERT_TRUE(records) << c.text;
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[1], (CsvRecord{c.text, "1"}));
  }
}

TEST(CsvWriter, RealsReadBackBitForBitWithAFullStopWhateverTheLocale) {
  const double reals[] = {0.1,
                          -0.25,
                          1.0 / 3.0,
                          -0.0,
                          0.0,
                          1e-8,
                          DBL_MAX,
                          -DBL_MAX,
                          DBL_MIN,
                          std::numeric_limits<double>::denorm_min(),
                          std::nextafter(1.0, 2.0),
                          123456789012345678.0,
                          6.283185307};
  // The C and C++ locales both say comma: neither may reach the file.
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  // Where the locale is missing this call changes nothing, and the C++ facet above still does its
  // part.
  std::setlocale(LC_NUMERIC, "pl_PL.UTF-8");  // where installed

  ListedTable table;
  table.columns = {"r"};
  for (const double r : reals) table.rows.push_back({StateCell::Real(r)});
  const std::string csv = StateTableCsv(table);

  // Both locales go back before the first ASSERT, which may leave the test early, and before the
  // fields are parsed.
  std::setlocale(LC_NUMERIC, "C");
  std::locale::global(previous);

  EXPECT_EQ(csv.find(';'), std::string::npos);
  const auto records = ReadCsv(csv);
  ASSERT_TRUE(records);
  // One record more than the reals, for the header; so reals[i] is in record i + 1.
  ASSERT_EQ(records->size(), std::size(reals) + 1);
  for (std::size_t i = 0; i < std::size(reals); ++i) {
    const std::string& field = (*records)[i + 1][0];
    // A decimal comma inside a quoted field would survive the reader, so it is looked for here.
    EXPECT_EQ(field.find(','), std::string::npos) << field;
    // Bits are compared because -0.0 == 0.0 would hide a lost sign.
    EXPECT_TRUE(SameBits(CsvReal(field), reals[i])) << field;
  }
  // Shortest round trip, not a fixed count of digits.
  EXPECT_EQ((*records)[1][0], "0.1");
  EXPECT_EQ((*records)[4][0], "-0");
}

TEST(CsvWriter, NonFiniteRealsStayReadable) {
  ListedTable table;
  table.columns = {"r"};
  table.rows = {{StateCell::Real(std::numeric_limits<double>::infinity())},
                {StateCell::Real(-std::numeric_limits<double>::infinity())}};
  const auto records = ReadCsv(StateTableCsv(table));
  ASSERT_TRUE(records);
  EXPECT_EQ(CsvReal((*records)[1][0]), std::numeric_limits<double>::infinity());
  EXPECT_EQ(CsvReal((*records)[2][0]), -std::numeric_limits<double>::infinity());
}

TEST(CsvWriter, ATableWithoutRowsIsItsHeader) {
  ListedTable table;
  // Column names are quoted by the same rule as cells.
  table.columns = {"a", "b,c"};
  EXPECT_EQ(StateTableCsv(table), "a,\"b,c\"\r\n");
}

}  // namespace
