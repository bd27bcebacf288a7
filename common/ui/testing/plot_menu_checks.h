#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "common/core/colour.h"
#include "common/ui/export/save_file_name.h"

class PlotPanel;
class PlotView;
class QMenu;
class QWidget;
class StateTable;

// Right-clicks `view` at `at` as the window system delivers it (the window
// must be shown) and returns the menu that opened, or null.
QMenu* RightClickMenu(PlotView& view, QPoint at = QPoint(150, 150));

// The texts of the menu's items, in order.
QStringList MenuItems(const QMenu& menu);

// Chooses the item `text` of the open menu with the keyboard, as a user
// would, and lets the menu close; false when there is no such item.
bool ChooseItem(QMenu& menu, const QString& text);

// Whether `image` is the raster pixel for pixel: 300 x 300, each pixel the
// panel's 0x00BBGGRR colour. `why` says where it is not.
bool ImageShowsRaster(const QImage& image, const PlotPanel& panel, QString* why);

// What a menu item must leave as it was: every plot view's pixels and pen,
// every field's and memo's text, and the demo's state as its table says.
struct FormSnapshot {
  std::vector<std::vector<Colour>> rasters;
  QStringList texts;
  std::string table;
  bool operator==(const FormSnapshot&) const = default;
};
FormSnapshot Snapshot(QWidget& form, const StateTable& table);

// Answers every save dialog of `form` (a DemoForm) with `answer` (empty:
// cancel), or with the proposed file while `takeProposal` is set, and keeps
// the requests, for as long as it lives.
class ScriptedSaveAnswers {
 public:
  explicit ScriptedSaveAnswers(QWidget& form, QString answer = {});
  ~ScriptedSaveAnswers();
  ScriptedSaveAnswers(const ScriptedSaveAnswers&) = delete;
  ScriptedSaveAnswers& operator=(const ScriptedSaveAnswers&) = delete;

  QString answer;
  bool takeProposal = false;
  std::vector<SaveFileRequest> requests;

 private:
  SaveFolders& dialogs_;
};

// The menu of `view` in `form` as a user meets it: a right click opens the
// three items and starts nothing; "Kopiuj obraz" puts the raster on the
// clipboard; "Zapisz obraz…" proposes `<program>-YYYYMMDD-HHMM.png` in
// `pictureStart` and writes the raster as PNG into `folder`; "Zapisz dane…"
// then proposes the .csv in `folder`, where the picture went, and writes
// the table's CSV. None of them changes the form's snapshot. Failures are
// recorded by Qt Test; `csv` gets the CSV file's bytes.
void CheckPlotMenu(QWidget& form, PlotView& view, const StateTable& table, const QString& program,
                   const QString& pictureStart, const QString& folder, QByteArray* csv);

// Saving the picture and the data to places that cannot be written (a
// folder that is gone, /proc, and, unless running as root, a read-only
// folder) shows the Polish message with the application title as caption,
// writes nothing and changes nothing; `run` then still starts a run that
// draws on the view.
void CheckFailedSaves(QWidget& form, PlotView& view, const StateTable& table, const QString& folder,
                      const std::function<void()>& run);
