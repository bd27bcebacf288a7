#pragma once

#include <QObject>

class PlotView;
class QAction;
class QMenu;
class StateTable;

// The context menu of one plot view, opened by a right click: copy the
// picture, save the picture as PNG, save what the demo has learned as CSV.
// Its items only read the panel and the demo's state table; they never
// start a run and change neither the state nor any picture.
class PlotMenu final : public QObject {
 public:
  static constexpr const char* CopyImageText = "Kopiuj obraz";
  static constexpr const char* SaveImageText = "Zapisz obraz…";
  static constexpr const char* SaveDataText = "Zapisz dane…";
  // The checkable item of the colour-safe look, which the form adds.
  static constexpr const char* SafeColoursText = "Kolory dla daltonistów";

  // Belongs to `view`; `table` must outlive it.
  PlotMenu(PlotView& view, const StateTable& table);

  QMenu* Menu() const { return menu_; }

  void CopyImage();
  void SaveImage();
  void SaveData();

 private:
  PlotView& view_;
  const StateTable& table_;
  QMenu* menu_;
};
