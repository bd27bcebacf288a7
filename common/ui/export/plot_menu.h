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
  std::shared_ptr<SaveFolders> folders_;
  QMenu* menu_;
};

class PlotMenu;

// The keyboard's way into the plot menus, which no click needs: the menu
// key opens the leftmost plot's menu; typed again in an open menu, it
// moves on to the next plot's, and from the last back to the first.
class PlotMenuKeys final : public QObject {
 public:
  // `menus` left to right; they must outlive this object.
  PlotMenuKeys(std::vector<PlotMenu*> menus, QObject* parent);

  void OpenFirst();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<PlotMenu*> menus_;
};
