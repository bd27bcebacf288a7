/*
 * Compares and counts the pixels of plot rasters, and packs a form's plots and texts into one byte
 * array, so that two moments can be compared with a plain equality test.
 */
#include "common/ui/testing/raster_checks.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstring>

#include "common/ui/widgets/plot_view.h"

namespace {
constexpr std::size_t RasterBytes = sizeof(Colour) * PlotPanel::Size * PlotPanel::Size;
}

PlotPanel ClearedRaster() {
  PlotPanel panel;
  panel.ClearPanel();
  return panel;
}

bool SameRaster(const PlotPanel& a, const PlotPanel& b) {
  return std::memcmp(a.Pixels(), b.Pixels(), RasterBytes) == 0;
}

int CountPixels(const PlotPanel& panel, Colour colour) {
  int count = 0;
  for (int i = 0; i < PlotPanel::Size * PlotPanel::Size; ++i) count += panel.Pixels()[i] == colour;
  return count;
}

// Skips a border 4 pixels wide: with a side of 300, x and y run from 4 to 295, which leaves 292 x
// 292 pixels.
int CountInside(const PlotPanel& panel, Colour colour) {
  constexpr int Margin = 4;
  int count = 0;
  for (int y = Margin; y < PlotPanel::Size - Margin; ++y)
    for (int x = Margin; x < PlotPanel::Size - Margin; ++x) count += panel.Pixel(x, y) == colour;
  return count;
}

QList<PlotView*> PlotViewsOf(QWidget& form) { return form.findChildren<PlotView*>(); }

QByteArray WindowState(QWidget& form) {
  QByteArray state;
  for (const PlotView* view : PlotViewsOf(form)) {
    const PlotPanel& raster = view->Raster();
    state += QByteArray(reinterpret_cast<const char*>(raster.Pixels()), RasterBytes);
    state += QByteArray::number(raster.PenColor()) + ' ' + QByteArray::number(raster.PenWidth());
  }
  // The zero byte before each text marks where it starts; without it the fields "ab" and "c" would
  // give the same bytes as "a" and "bc".
  for (const QLineEdit* field : form.findChildren<QLineEdit*>())
    state += '\0' + field->text().toUtf8();
  for (const QPlainTextEdit* memo : form.findChildren<QPlainTextEdit*>())
    state += '\0' + memo->toPlainText().toUtf8();
  return state;
}
