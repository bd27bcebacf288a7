#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// One cell of a demo's state table: empty, a whole number, a real or a text.
// A text cell only borrows its characters for the one row it is handed in.
struct StateCell {
  enum class Kind { Empty, Integer, Real, Text };

  static constexpr StateCell Integer(std::int64_t value) {
    StateCell cell;
    cell.kind = Kind::Integer;
    cell.integer = value;
    return cell;
  }
  static constexpr StateCell Real(double value) {
    StateCell cell;
    cell.kind = Kind::Real;
    cell.real = value;
    return cell;
  }
  static constexpr StateCell Text(std::string_view value) {
    StateCell cell;
    cell.kind = Kind::Text;
    cell.text = value;
    return cell;
  }

  Kind kind = Kind::Empty;
  std::int64_t integer = 0;
  double real = 0.0;
  std::string_view text;
};

// Takes a table's rows one at a time, each with one cell per column.
class StateRowSink {
 public:
  virtual void Row(std::span<const StateCell> cells) = 0;

 protected:
  ~StateRowSink() = default;
};

// What a demo has learned, as rows of a table under named columns. The rows
// are computed on request from the demo's state as it stands; asking for
// them changes neither the state nor any picture.
class StateTable {
 public:
  virtual std::span<const std::string_view> Columns() const = 0;
  virtual void Rows(StateRowSink& sink) const = 0;
  // Further tables that follow this one, each under its own header: index
  // 0, 1, ... until null. Readers of the first table alone are not affected.
  virtual const StateTable* Appendix(std::size_t index) const {
    (void)index;
    return nullptr;
  }

 protected:
  ~StateTable() = default;
};
