#pragma once

#include <QObject>

class PlotView;
class QAction;
class QMenu;
class StateTable;

// The context menu of one plot view, opened by a right click: copy the
// picture, save the picture as PNG, save what the demo has learned as CSV.
// Its items only read the panel and the demo's state table; they never
// start a run and change neither the state nor any picture. Each item shows
// its window key; typed while the menu is open, an item's key chooses it.
class PlotMenu final : public QObject {
 public:
  static constexpr const char* CopyImageText = "Kopiuj obraz";
  static constexpr const char* SaveImageText = "Zapisz obraz…";
  static constexpr const char* SaveDataText = "Zapisz dane…";

  // Belongs to `view`; `table` must outlive it.
  PlotMenu(PlotView& view, const StateTable& table);

  QMenu* Menu() const { return menu_; }
  PlotView& View() const { return view_; }

  // Opens the menu over the middle of its plot with its first item chosen,
  // as the keyboard opens it.
  void PopUp();

  void CopyImage();
  void SaveImage();
  void SaveData();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PlotView& view_;
  const StateTable& table_;
  QMenu* menu_;
};
