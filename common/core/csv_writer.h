#pragma once

#include <string>
#include <string_view>

#include "common/core/state_table.h"

// A state table as CSV text (RFC 4180): a header row of the column names,
// then one line per row, every line ended by CR LF. Fields holding a comma,
// a quote, CR or LF are quoted, their quotes doubled. Texts stay UTF-8 as
// given. Reals always use a full stop, whatever the user's decimal
// separator, and are written in the shortest form that reads back as the
// same double; an empty cell is an empty field. The table's appendix
// follows, each further table after an empty line, under its own header.
std::string StateTableCsv(const StateTable& table);

// One field as CSV writes it, appended to `line`.
void AppendCsvField(std::string& line, std::string_view text);
