#pragma once

// A strict RFC 4180 reader for the tests of the CSV export: it reads back
// what the writer wrote, so a test can compare the numbers bit for bit.

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

using CsvRecord = std::vector<std::string>;

// The records of `text`, or nothing when it is not strict RFC 4180 with
// CR LF line ends (a bare CR or LF outside quotes, a stray quote, a last
// line without its CR LF, rows of different lengths).
inline std::optional<std::vector<CsvRecord>> ReadCsv(std::string_view text) {
  std::vector<CsvRecord> records;
  CsvRecord record;
  std::string field;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {
      if (!field.empty()) return std::nullopt;
      ++i;
      for (;;) {
        if (i >= text.size()) return std::nullopt;
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
      }
      if (i < text.size() && text[i] != ',' && text[i] != '\r') return std::nullopt;
      continue;
    }
    if (text[i] == ',') {
      record.push_back(field);
      field.clear();
      ++i;
      continue;
    }
    if (text[i] == '\r') {
      if (i + 1 >= text.size() || text[i + 1] != '\n') return std::nullopt;
      record.push_back(field);
      field.clear();
      if (!records.empty() && records.front().size() != record.size()) return std::nullopt;
      records.push_back(record);
      record.clear();
      i += 2;
      continue;
    }
    if (text[i] == '\n') return std::nullopt;
    field += text[i++];
  }
  if (!field.empty() || !record.empty()) return std::nullopt;
  return records;
}

// Table `index` of a CSV whose tables are parted by empty lines, read as
// ReadCsv reads; nothing when there is no such table or it is not strict.
// (The split is textual: a quoted field holding an empty line would cut a
// table, and none of the programs' tables holds one.)
inline std::optional<std::vector<CsvRecord>> ReadCsvTable(std::string_view text,
                                                          std::size_t index) {
  constexpr std::string_view Parting = "\r\n\r\n";
  std::size_t begin = 0;
  for (std::size_t i = 0; i < index; ++i) {
    const std::size_t parting = text.find(Parting, begin);
    if (parting == std::string_view::npos) return std::nullopt;
    begin = parting + 2;
    // The empty line itself belongs to no table.
    begin += 2;
  }
  const std::size_t parting = text.find(Parting, begin);
  const std::size_t end = parting == std::string_view::npos ? text.size() : parting + 2;
  return ReadCsv(text.substr(begin, end - begin));
}

// A real read back with from_chars, which knows no locale: the whole field
// must be the number.
inline std::optional<double> CsvReal(const std::string& field) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

inline std::optional<std::int64_t> CsvInteger(const std::string& field) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

// The same double, bit for bit (so -0.0 differs from 0.0).
inline bool SameBits(std::optional<double> read, double expected) {
  return read && std::bit_cast<std::uint64_t>(*read) == std::bit_cast<std::uint64_t>(expected);
}
