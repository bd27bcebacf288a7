#pragma once

#include <QObject>
#include <memory>
#include <vector>

class PlotView;
class QAction;
class QMenu;
class SaveFolders;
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
  // The checkable item of the colour-safe look, which the form adds.
  static constexpr const char* SafeColoursText = "Kolory dla daltonistów";

  // Belongs to `view`; `table` must outlive it. The menus of one window
  // share `folders`, so each save dialog starts where the last file went.
  PlotMenu(PlotView& view, const StateTable& table, std::shared_ptr<SaveFolders> folders);

  PlotView& View() const { return view_; }

  // The keyboard's way through the plot menus, which no click needs: the
  // menu key, typed in this open menu, moves on to `next`'s (the next plot's,
  // from the last back to the first); `next` must outlive this menu.
  void FollowedBy(PlotMenu& next) { next_ = &next; }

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
  std::shared_ptr<SaveFolders> folders_;
  QMenu* menu_;
  PlotMenu* next_ = nullptr;
};
