#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/learning_curves.h"
#include "common/core/learning_figures.h"
#include "common/core/plot_panel.h"
#include "common/core/random_source.h"
#include "common/core/separator_char.h"
#include "common/core/spoken_figures.h"
#include "common/core/state_table.h"
#include "web/bindings/web_io.h"
#include "web/bindings/web_progress.h"

// One program as the page drives it: its fields by control name, its plots,
// its report, and its actions by name ("run", "reset", "voronoi"). Each
// action runs to completion and is guarded as the desktop's handlers are: a
// failure ends it and its text (with the full stop the error report adds)
// waits in Failure() for the page to show.
class WebProgram {
 public:
  // What a program starts with: the seed (none: the clock) and the decimal
  // separator its first reset writes with.
  struct Start {
    std::optional<std::uint64_t> seed;
    SeparatorChar separator = '.';
  };

  virtual ~WebProgram() = default;

  std::string Field(const std::string& name) const;
  void SetField(const std::string& name, const std::string& text);
  std::vector<std::string> FieldNames() const;

  // False when the program has no such action. A long run may yield to the
  // browser on its way (the page then gets a promise of the result).
  bool Act(const std::string& action);
  std::vector<std::string> TakeNotices() { return notices_.Take(); }
  std::string TakeFailure() { return std::exchange(failure_, {}); }

  int PlotCount() const { return static_cast<int>(plots_.size()); }
  const PlotPanel& Plot(int index) const { return *plots_.at(static_cast<std::size_t>(index)); }
  const std::vector<std::string>& Report() const { return report_.Lines(); }
  std::string Csv() const;
  std::vector<FigureLine> Figures() const;
  virtual void SetSafeColours(bool on) = 0;
  // The lines the page draws over the plots, five values each: the ends
  // (x0, y0, x1, y1) in the pixels of the last plot and the 0x00BBGGRR
  // colour. Wendor's hidden neurons; none for the others.
  virtual std::vector<double> OverlayLines() const { return {}; }
  virtual bool SafeColours() const = 0;
  // The whole state as a session file's text, and reading one back: empty
  // when it was taken, else the Polish reason it was refused (then nothing
  // changed).
  virtual std::string SaveSession() = 0;
  std::string LoadSession(const std::string& text);
  // What the window "Objaśnienia" says, as HTML.
  virtual const char* Legend() const = 0;
  // Its chart of learning since the reset.
  virtual const LearningCurves& Curves() const = 0;
  // The figures in words, for a screen reader.
  std::string Result() const { return Words().Result(); }
  std::string PlotDescription(int plot) const { return Words().PlotDescription(plot); }
  // The decimal separator of the fields, the report and the figures (the
  // browser's language gives it; a full stop until told).
  void SetSeparator(SeparatorChar separator) { separator_ = separator; }

 protected:
  WebProgram(const Start& start, std::string_view progressUnit);

  FieldText& AddField(const std::string& name) { return fields_[name]; }
  PlotPanel& AddPlot() {
    PlotPanel& plot = *plots_.emplace_back(std::make_unique<PlotPanel>());
    progress_.ShowPlot(plot.Pixels());
    return plot;
  }
  // Reads a session in whole, or throws session::Refused and changes nothing.
  virtual void ReadSession(std::string_view text) = 0;
  FieldText& FieldNamed(const std::string& name) { return fields_.at(name); }
  PlotPanel& PlotAt(std::size_t index) { return *plots_.at(index); }
  // Runs one named action of the program.
  virtual bool Run(const std::string& action) = 0;
  // Runs `work` as a handler runs: a failure ends it and is kept.
  void Guarded(const std::function<void()>& work);
  virtual const StateTable& State() const = 0;
  virtual const LearningFigures& Learning() const = 0;
  virtual const SpokenFigures& Words() const = 0;

  SeparatorChar separator_;
  ClockRandom random_;
  NoticeList notices_;
  ReportText report_;
  WebProgress progress_;

 private:
  std::map<std::string, FieldText> fields_;
  std::vector<std::unique_ptr<PlotPanel>> plots_;
  std::string failure_;
};

// "Tarsil", "Wendor" or "Mureth", started as its window starts: the first
// reset (Mureth's start-up) done. Null for any other name.
std::unique_ptr<WebProgram> StartProgram(const std::string& name, const WebProgram::Start& start);
