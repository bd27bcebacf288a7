#pragma once

// A form of its own with one plot and its menu, for the tests of the menu
// and of saving.

#include <QTest>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/core/state_table.h"
#include "common/ui/form/demo_form.h"
#include "common/ui/widgets/bevelled_frame.h"
#include "common/ui/widgets/plot_view.h"

// A fixed table of one row, with a comma and a quote to be quoted.
class OneRow final : public StateTable {
 public:
  std::span<const std::string_view> Columns() const override { return columns_; }
  void Rows(StateRowSink& sink) const override {
    const std::array<StateCell, 2> row{StateCell::Real(0.1), StateCell::Text("a,\"b\"")};
    sink.Row(row);
  }

 private:
  std::array<std::string_view, 2> columns_{"r", "t"};
};

class MenuForm final : public DemoForm {
 public:
  explicit MenuForm(const StateTable& table) : DemoForm(QStringLiteral("Menu"), QSize(316, 316)) {
    view = AddPlot("Panel1", "img", QPoint(6, 6), QStringLiteral("Wykres"))->View();
    OfferPlotMenus(table);
    PlotPanel& panel = view->Raster();
    panel.ClearPanel();
    panel.SetPenWidth(2);
    panel.SetPenColor(0x123456);
    panel.Ellipse(100, 100, 140, 160);
    panel.SetPixel(0, 0, 0xFF0001);
  }
  PlotView* view = nullptr;
};

// The table and its form, shown, for a test class to derive from: its
// init() calls ShowForm(), its cleanup() resets `form`.
struct MenuFormFixture {
  void ShowForm() {
    form = std::make_unique<MenuForm>(table);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }
  OneRow table;
  std::unique_ptr<MenuForm> form;
};
