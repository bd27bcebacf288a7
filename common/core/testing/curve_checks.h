#pragma once

// Checks that a CSV's table of curve points holds every point of a chart's
// lines, in order, with the numbers read back bit for bit.

#include <gtest/gtest.h>

#include <string>

#include "common/core/learning_curves.h"
#include "common/core/testing/csv_reader.h"

inline void ExpectCurveTableFollows(const std::string& csv, std::size_t table,
                                    const LearningCurves& curves) {
  const auto records = ReadCsvTable(csv, table);
  ASSERT_TRUE(records);
  ASSERT_FALSE(records->empty());
  EXPECT_EQ((*records)[0],
            (CsvRecord{"krzywa", "koniec", "jednostki", "suma", "liczba", "wartość"}));
  std::size_t row = 1;
  for (const CurveSeries& series : curves.Series()) {
    for (const CurvePoint& point : series.curve->Points()) {
      ASSERT_LT(row, records->size()) << "the table ends before " << series.name;
      const CsvRecord& cells = (*records)[row++];
      EXPECT_EQ(cells[0], series.name);
      EXPECT_EQ(CsvInteger(cells[1]), point.at);
      EXPECT_EQ(CsvInteger(cells[2]), point.units);
      EXPECT_TRUE(SameBits(CsvReal(cells[3]), point.sum)) << cells[3];
      EXPECT_EQ(CsvInteger(cells[4]), point.count);
      EXPECT_TRUE(SameBits(CsvReal(cells[5]), point.Mean())) << cells[5];
    }
  }
  EXPECT_EQ(row, records->size()) << "rows beyond the curves' points";
}

// The parameter table's value of `name`, or nothing where it has no row.
inline std::optional<std::string> ParameterValue(const std::string& csv, const std::string& name) {
  const auto records = ReadCsvTable(csv, 1);
  if (!records) return std::nullopt;
  for (const CsvRecord& record : *records)
    if (record.size() == 2 && record[0] == name) return record[1];
  return std::nullopt;
}
