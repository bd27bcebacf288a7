#pragma once

#include <QObject>
#include <vector>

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
