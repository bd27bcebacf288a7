// The core as the page sees it: the programs, their fields, plots, report,
// notices, CSV and figures, and a recording's frames, bound with embind.
#include <emscripten/bind.h>

#include <charconv>

#include "common/core/beside_place.h"
#include "common/core/pace_scale.h"

#include "web/bindings/replay.h"
#include "web/bindings/web_curves.h"
#include "web/bindings/web_frames.h"
#include "web/bindings/web_program.h"

using emscripten::val;

namespace {

// The seed counts only if the whole text is a number that fits 64 bits: "42" fixes it, while "",
// "42x" and "-1" leave it unset. A separator that cannot be read falls back to '.', and an unknown
// name yields a null pointer.
std::unique_ptr<WebProgram> Start(const std::string& name, const std::string& seed,
                                  const std::string& separator) {
  std::optional<std::uint64_t> fixed;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
  if (!seed.empty() && error == std::errc() && end == seed.data() + seed.size()) fixed = value;
  return StartProgram(name, {fixed, SeparatorChar::FromUtf8(separator).value_or('.')});
}

// The pixels themselves, 0x00BBGGRR row by row: a view valid until the
// next action (the page copies them into its canvas at once).
val PlotPixels(const WebProgram& program, int index) {
  // typed_memory_view counts elements, not bytes, so the length is the number of pixels.
  const PlotPanel& plot = program.Plot(index);
  return val(emscripten::typed_memory_view(PlotPanel::Size * PlotPanel::Size, plot.Pixels()));
}

// On text that is no separator the program keeps the one it had, and the page learns of it by
// false.
bool SetSeparator(WebProgram& program, const std::string& text) {
  const auto separator = SeparatorChar::FromUtf8(text);
  if (!separator) return false;
  program.SetSeparator(*separator);
  return true;
}

// The same hash as in Replay's text, so a plot on the page can be compared with a "plot" line of a
// replay.
std::string Hash(const WebProgram& program, int index) {
  return RasterHash(program.Plot(index).Pixels(), PlotPanel::Size * PlotPanel::Size);
}

std::string Legend(const WebProgram& program) { return program.Legend(); }

// A copy: the page keeps it until the next refresh.
val OverlayLines(const WebProgram& program) {
  // The vector dies when this function returns, so the Float64Array has to be built from the view
  // here; returning the view itself would leave the page reading freed memory.
  const std::vector<double> values = program.OverlayLines();
  return val::global("Float64Array")
      .new_(val(emscripten::typed_memory_view(values.size(), values.data())));
}
std::vector<CurveLine> Lines(const WebProgram& program) { return CurveLines(program.Curves()); }
std::string AxisX(const WebProgram& program) { return std::string(program.Curves().AxisX()); }
std::string AxisY(const WebProgram& program) { return std::string(program.Curves().AxisY()); }

// Views of the recording's memory, valid until its next picture (which may
// grow the module's memory): the page fills or reads them at once.
val FramePicture(WebFrames& frames) {
  // The pointer is fetched before the view is made: Picture may allocate and so grow the module's
  // memory, which detaches views made earlier.
  std::uint32_t* picture = frames.Picture();
  return val(emscripten::typed_memory_view(frames.PictureSize(), picture));
}
val FramePixels(const WebFrames& frames, int index) {
  return val(emscripten::typed_memory_view(frames.PictureSize(), frames.FramePixels(index)));
}
// The order of the page's array is the order of the plots from left to right.
void AddPlots(WebFrames& frames, const WebProgram& program, const val& plots, double nowMs) {
  frames.AddPlots(program, emscripten::vecFromJSArray<int>(plots), nowMs);
}

}  // namespace

// The strings are the names the page calls, so changing one breaks the page although the C++ still
// builds. A value_object crosses as a plain JavaScript object, copied field by field; a class_ or
// a registered vector crosses as a handle that holds module memory until the page calls delete()
// on it. A type used by a bound function but not registered here fails when the page calls that
// function, not at build time.
EMSCRIPTEN_BINDINGS(demos) {
  emscripten::register_vector<std::string>("StringList");
  emscripten::value_object<FigureLine>("FigureLine")
      .field("label", &FigureLine::label)
      .field("value", &FigureLine::value)
      .field("swatch", &FigureLine::swatch);
  emscripten::register_vector<FigureLine>("FigureList");
  emscripten::register_vector<double>("RealList");
  emscripten::value_object<CurveLine>("CurveLine")
      .field("name", &CurveLine::name)
      .field("at", &CurveLine::at)
      .field("mean", &CurveLine::mean);
  emscripten::register_vector<CurveLine>("CurveLineList");
  // No constructor is bound: the page gets its programs from startProgram. Where a result needs
  // converting, a free function is bound instead of the member and takes the program as its first
  // argument.
  emscripten::class_<WebProgram>("WebProgram")
      .function("field", &WebProgram::Field)
      .function("setField", &WebProgram::SetField)
      .function("act", &WebProgram::Act)
      .function("takeNotices", &WebProgram::TakeNotices)
      .function("takeFailure", &WebProgram::TakeFailure)
      .function("plotCount", &WebProgram::PlotCount)
      .function("plotPixels", &PlotPixels)
      .function("plotHash", &Hash)
      .function("report", &WebProgram::Report)
      .function("csv", &WebProgram::Csv)
      .function("figures", &WebProgram::Figures)
      .function("setSafeColours", &WebProgram::SetSafeColours)
      .function("safeColours", &WebProgram::SafeColours)
      .function("saveSession", &WebProgram::SaveSession)
      .function("loadSession", &WebProgram::LoadSession)
      .function("legend", &Legend)
      .function("overlayLines", &OverlayLines)
      .function("curveLines", &Lines)
      .function("curveAxisX", &AxisX)
      .function("curveAxisY", &AxisY)
      .function("spokenResult", &WebProgram::Result)
      .function("plotDescription", &WebProgram::PlotDescription)
      .function("setDecimalSeparator", &SetSeparator);
  // embind tells overloaded constructors apart by their number of arguments, so another one with
  // two or three arguments would clash with these.
  emscripten::class_<WebFrames>("FrameRecorder")
      .constructor<int, int>()
      .constructor<int, int, double>()
      .function("picture", &FramePicture)
      .function("add", &WebFrames::Add)
      .function("addPlots", &AddPlots)
      .function("full", &WebFrames::Full)
      .function("frameCount", &WebFrames::FrameCount)
      .function("framePixels", &FramePixels)
      .function("frameStartMs", &WebFrames::FrameStartMs)
      .function("finish", &WebFrames::Finish)
      .function("endMs", &WebFrames::EndMs);
  // When the page passes such an object in, each field listed must be present, or embind throws a
  // TypeError.
  emscripten::value_object<ScreenRect>("ScreenRect")
      .field("left", &ScreenRect::left)
      .field("top", &ScreenRect::top)
      .field("width", &ScreenRect::width)
      .field("height", &ScreenRect::height);
  emscripten::value_object<ScreenSize>("ScreenSize")
      .field("width", &ScreenSize::width)
      .field("height", &ScreenSize::height);
  emscripten::function("placeBeside", &PlaceBeside);
  // The unique_ptr hands ownership to the page, which must delete() the program before dropping
  // it.
  emscripten::function("startProgram", &Start);
  emscripten::function("replay", &Replay);
  emscripten::function("paceFromPosition", &pace::FromPosition);
  emscripten::function("paceToPosition", &pace::ToPosition);
  emscripten::function("paceText", &pace::Text);
}
