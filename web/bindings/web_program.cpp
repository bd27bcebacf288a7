/*
 * Holds what the programs share: fields by name, guarded actions and results built from the
 * virtual parts each program supplies. Unknown field names are harmless, reading as empty and
 * ignoring writes.
 */
#include "web/bindings/web_program.h"

#include <exception>
#include <stdexcept>

#include "common/core/csv_writer.h"
#include "common/core/session_file.h"

WebProgram::WebProgram(const Start& start, std::string_view progressUnit)
    : separator_(start.separator), progress_(progressUnit) {
  const std::optional<std::uint64_t>& seed = start.seed;
  if (seed) random_.FixSeed(*seed);
}

std::string WebProgram::Field(const std::string& name) const {
  const auto found = fields_.find(name);
  return found == fields_.end() ? std::string() : found->second.Text();
}

void WebProgram::SetField(const std::string& name, const std::string& text) {
  const auto found = fields_.find(name);
  if (found != fields_.end()) found->second.SetText(text);
}

std::vector<std::string> WebProgram::FieldNames() const {
  std::vector<std::string> names;
  for (const auto& [name, field] : fields_) names.push_back(name);
  return names;
}

bool WebProgram::Act(const std::string& action) {
  bool known = true;
  progress_.Begin();
  // If Run throws, the assignment never happens and known stays true: the action failed but was
  // not unknown.
  Guarded([&] { known = Run(action); });
  return known;
}

void WebProgram::Guarded(const std::function<void()>& work) {
  try {
    work();
    return;
  } catch (const std::exception& failure) {
    failure_ = failure.what();
  } catch (...) {
    failure_ = "Unknown failure";
  }
  // Ends the message with one full stop: "no data" becomes "no data.".
  if (failure_.empty() || failure_.back() != '.') failure_ += '.';
}

// An empty result means the session was taken. Exceptions other than a refusal pass on to the
// caller.
std::string WebProgram::LoadSession(const std::string& text) {
  try {
    ReadSession(text);
  } catch (const session::Refused& refused) {
    return refused.what();
  }
  return {};
}

std::string WebProgram::Csv() const { return StateTableCsv(State()); }

std::vector<FigureLine> WebProgram::Figures() const {
  FigureList list;
  Learning().Figures(list);
  // A member of a local is not moved implicitly, so without the move the list would be copied.
  return std::move(list.lines);
}
