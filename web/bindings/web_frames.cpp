/*
 * Collects pictures of one fixed size for a recording, from program plots or from a buffer the
 * page fills. Both ways end in Take, which passes them to the recorder until the recording is
 * finished or memory has run out.
 */
#include "web/bindings/web_frames.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

#include "web/bindings/web_program.h"

namespace {

// The page's number as a size, within what the module can address.
std::size_t ByteCap(double bytes) {
  constexpr std::size_t most = std::numeric_limits<std::size_t>::max();
  // Written negated so that NaN gives 0 too. The next line compares before casting, as converting
  // a double too large for size_t is undefined.
  if (!(bytes > 0)) return 0;
  return bytes >= static_cast<double>(most) ? most : static_cast<std::size_t>(bytes);
}

}  // namespace

WebFrames::WebFrames(int width, int height)
    : WebFrames(width, height, static_cast<double>(FrameRecorder::DefaultByteCap)) {}

WebFrames::WebFrames(int width, int height, double byteCap)
    : width_(width),
      height_(height),
      pixelCount_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
      recorder_(width, height, ByteCap(byteCap)) {}

std::uint32_t* WebFrames::Picture() {
  picture_.resize(pixelCount_);
  return picture_.data();
}

void WebFrames::Add(double nowMs) { Take(Picture(), nowMs); }

void WebFrames::AddPlots(const WebProgram& program, const std::vector<int>& plots, double nowMs) {
  constexpr int side = PlotPanel::Size;
  // Checked before copying, since the loops below trust the size: two plots need a width of
  // exactly 2 * side.
  if (plots.empty() || height_ != side || width_ != side * static_cast<int>(plots.size()))
    throw std::invalid_argument("the plots do not make up the recording's picture");
  // One plot is a whole picture already.
  if (plots.size() == 1) {
    Take(program.Plot(plots.front()).Pixels(), nowMs);
    return;
  }
  std::uint32_t* picture = Picture();
  for (std::size_t k = 0; k < plots.size(); ++k) {
    const std::uint32_t* raster = program.Plot(plots[k]).Pixels();
    for (int row = 0; row < side; ++row) {
      // Plot k fills columns k * side up to (k + 1) * side - 1 of each row.
      std::copy_n(raster + static_cast<std::ptrdiff_t>(row) * side, side,
                  picture + static_cast<std::ptrdiff_t>(row) * width_ +
                      static_cast<std::ptrdiff_t>(k) * side);
    }
  }
  Take(picture, nowMs);
}

void WebFrames::Take(const std::uint32_t* pixels, double nowMs) {
  if (done_ || starved_) return;
  try {
    recorder_.Add(pixels, static_cast<std::int64_t>(nowMs));
  } catch (const std::bad_alloc&) {
    // Remembered for good: later pictures are ignored and Full reports true, while the frames
    // already taken stay.
    starved_ = true;
  }
}

void WebFrames::Finish() {
  // A second call keeps the first result.
  if (!done_) done_ = recorder_.Finish();
  picture_.clear();
  picture_.shrink_to_fit();
}
