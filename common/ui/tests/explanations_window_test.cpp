// Where the window "Objaśnienia" goes beside its main window.

#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include <QChart>
#include <QLayout>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <array>
#include <memory>

#include "common/core/learning_curves.h"
#include "common/core/learning_figures.h"
#include "common/ui/explanations/curve_chart.h"

#include "common/ui/explanations/explanations_window.h"
#include "common/ui/testing/window_test_main.h"

class ExplanationsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void placesBesideTheMainWindowWhereTheDesktopHasRoom() {
    const QRect desktop(0, 0, 1920, 1080);
    const QSize size(440, 560);
    const int gap = ExplanationsWindow::Gap;
    struct Case {
      const char* name;
      QRect main;
      QRect expected;
      bool overMain;
    };
    const Case cases[] = {
        {"right of it, tops aligned", QRect(296, 136, 323, 470),
         QRect(QPoint(619 + gap, 136), size), false},
        {"at the right edge: left of it", QRect(1500, 100, 323, 470),
         QRect(QPoint(1500 - gap - 440, 100), size), false},
        {"low on the desktop: top kept inside", QRect(296, 900, 323, 150),
         QRect(QPoint(619 + gap, 520), size), false},
        {"filling the width: below it", QRect(0, 0, 1920, 300), QRect(QPoint(0, 300 + gap), size),
         false},
        {"filling the width low: above it", QRect(0, 700, 1920, 300),
         QRect(QPoint(0, 700 - gap - 560), size), false},
        // Not at its full size anywhere: narrower or lower beside it.
        {"narrowed right of it", QRect(200, 100, 1400, 900), QRect(1608, 100, 312, 560), false},
        {"narrowed left of it", QRect(320, 100, 1400, 900), QRect(0, 100, 312, 560), false},
        {"narrowed on the roomier left", QRect(350, 100, 1250, 900), QRect(0, 100, 342, 560),
         false},
        {"narrowed to the smallest width", QRect(200, 100, 1432, 900), QRect(1640, 100, 280, 560),
         false},
        {"lowered below it", QRect(0, 0, 1920, 650), QRect(0, 658, 440, 422), false},
        {"lowered above it", QRect(0, 400, 1920, 680), QRect(0, 0, 440, 392), false},
        {"lower below rather than narrower right", QRect(200, 100, 1400, 470),
         QRect(200, 578, 440, 502), false},
        // Nowhere beside it, not even at the smallest size: in the corner
        // of the desktop where it covers the least of the main window
        // (here no plots are named), as large as it can be there.
        {"a pixel short of the smallest width: the gap taken", QRect(200, 100, 1433, 900),
         QRect(1633, 0, 287, 560), true},
        {"no room anywhere: the smallest size", QRect(100, 100, 1720, 900), QRect(0, 0, 280, 300),
         true},
    };
    for (const Case& c : cases) {
      const QRect place = ExplanationsWindow::PlaceBeside(c.main, size, desktop);
      QVERIFY2(place == c.expected, c.name);
      QVERIFY2(desktop.contains(place), c.name);
      QVERIFY2(place.intersects(c.main.adjusted(-gap, -gap, gap, gap)) == c.overMain, c.name);
    }
    // Wendor's frame centred at 1024 x 768 under metacity, its two plots
    // side by side: the lower left corner covers the least of them
    // (51 x 26 pixels; the full size at the left edge would cover 212 x 304).
    const QRect wendor(223, 146, 625, 393);
    const QRect wendorPlots(229, 190, 613, 304);
    const QRect projector(0, 0, 1024, 768);
    const QRect place =
        ExplanationsWindow::PlaceBeside(wendor, QSize(440, 597), projector, 10, wendorPlots);
    QCOMPARE(place, QRect(0, 468, 280, 300));
    QCOMPARE(place.intersected(wendorPlots).size(), QSize(51, 26));
    // A side that stays off the plots lets it grow along that side.
    QCOMPARE(ExplanationsWindow::PlaceBeside(wendor, QSize(440, 597), projector, 10,
                                             QRect(229, 190, 613, 250)),
             QRect(0, 440, 440, 328));
    // A window larger than the desktop shrinks to it; over a main window
    // that fills the desktop, down to the smallest size.
    QCOMPARE(ExplanationsWindow::PlaceBeside(QRect(0, 0, 100, 600), QSize(900, 900),
                                             QRect(0, 0, 800, 600)),
             QRect(108, 0, 692, 600));
    QCOMPARE(ExplanationsWindow::PlaceBeside(QRect(0, 0, 800, 600), QSize(900, 900),
                                             QRect(0, 0, 800, 600)),
             QRect(0, 0, 280, 300));
  }

  // At its full and at its smallest size the legend and the figures show
  // whole: wrapped, not cut off nor pushed past the window's edge.
  void staysReadableFromTheFullToTheSmallestSize_data() {
    QTest::addColumn<bool>("withChart");
    QTest::newRow("legend and figures") << false;
    QTest::newRow("with the learning curve") << true;
  }
  void staysReadableFromTheFullToTheSmallestSize() {
    QFETCH(bool, withChart);
    QWidget main;
    const QString words =
        QStringLiteral("Każdy punkt próbki oznacza jedno wejście sieci, a jego kolor klasę. ");
    QString legend = QStringLiteral("<p>");
    for (int i = 0; i < 60; ++i) legend += words;
    legend += QStringLiteral("</p>");
    const LongFigures figures;
    ExplanationsWindow window(main, legend, figures);
    TwoCurves curves;
    if (withChart) window.ShowCurves(curves);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Refresh();
    const QSize margins = window.frameGeometry().size() - window.size();
    for (const QSize frame :
         {ExplanationsWindow::DefaultSize + margins, ExplanationsWindow::SmallestFrame}) {
      window.resize(frame - margins);
      QTRY_COMPARE(window.frameGeometry().size(), frame);
      QCOMPARE(window.Legend()->horizontalScrollBar()->maximum(), 0);
      QVERIFY(window.Legend()->verticalScrollBar()->maximum() > 0);
      QTableWidget& table = *window.FigureTable();
      QCOMPARE(table.rowCount(), 2);
      QVERIFY(table.columnWidth(0) + table.columnWidth(1) <= table.viewport()->width());
      for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < 2; ++column) {
          const QString text = table.item(row, column)->text();
          const int room = table.columnWidth(column) - 8;  // less the cell's padding
          const QRect needed =
              table.fontMetrics().boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, text);
          QVERIFY2(needed.width() <= room && needed.height() <= table.rowHeight(row),
                   qPrintable(text));
        }
      for (const QLabel* heading : window.findChildren<QLabel*>())
        QVERIFY2(heading->height() >= heading->heightForWidth(heading->width()),
                 qPrintable(heading->text()));
      // At the full size the chart has room to be read.
      if (withChart && frame != ExplanationsWindow::SmallestFrame)
        QVERIFY(window.Chart()->height() >= 120);
    }
  }

  // The chart stands between the legend and the figures and draws each
  // curve's points, at their ends and means, as they stand at each refresh.
  void theChartShowsTheCurvesPointsBetweenLegendAndFigures() {
    QWidget main;
    const LongFigures figures;
    ExplanationsWindow window(main, QStringLiteral("<p>Legenda</p>"), figures);
    TwoCurves curves;
    curves.first->Add(100, 25.0, 100);
    curves.first->Add(200, 10.0, 100);
    curves.second->Add(1, 180.0, 360);
    window.ShowCurves(curves);
    CurveChart* chart = window.Chart();
    QVERIFY(chart);
    auto* layout = window.layout();
    QVERIFY(layout->indexOf(window.Legend()) < layout->indexOf(chart));
    QVERIFY(layout->indexOf(chart) < layout->indexOf(window.FigureTable()));
    QCOMPARE(chart->AxisX()->titleText(), QStringLiteral("Kroki uczenia"));
    QCOMPARE(chart->AxisY()->titleText(), QStringLiteral("Średnia"));
    QCOMPARE(chart->Lines().size(), 2);
    QCOMPARE(chart->Lines()[0]->name(), QStringLiteral("Błąd"));

    window.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(chart->Lines()[0]->points(), (QList<QPointF>{{100.0, 0.25}, {200.0, 0.1}}));
    QCOMPARE(chart->Lines()[1]->points(), (QList<QPointF>{{1.0, 0.5}}));

    curves.first->Add(300, 5.0, 100);
    curves.second->Clear();
    window.Refresh();
    QCOMPARE(chart->Lines()[0]->points().size(), 3);
    QCOMPARE(chart->Lines()[0]->points().back(), QPointF(300.0, 0.05));
    QVERIFY(chart->Lines()[1]->points().isEmpty());
    // Every point lies within the axes.
    QVERIFY(chart->AxisX()->min() <= 0.0 && chart->AxisX()->max() >= 300.0);
    QVERIFY(chart->AxisY()->min() <= 0.0 && chart->AxisY()->max() >= 0.25);
  }

  // A zoomed window sets a larger font; the chart's texts take it too.
  void theChartsTextsFollowTheWindowsFont() {
    QWidget main;
    const LongFigures figures;
    ExplanationsWindow window(main, QStringLiteral("<p>Legenda</p>"), figures);
    TwoCurves curves;
    window.ShowCurves(curves);
    QFont larger = window.font();
    larger.setPixelSize(36);
    window.setFont(larger);
    CurveChart* chart = window.Chart();
    QCOMPARE(chart->AxisX()->titleFont().pixelSize(), 36);
    QCOMPARE(chart->AxisY()->labelsFont().pixelSize(), 36);
    QCOMPARE(chart->chart()->legend()->font().pixelSize(), 36);
  }

 private:
  // Two curves under one chart, as Wendor's.
  struct TwoCurves final : LearningCurves {
    std::unique_ptr<LearningCurve> first = std::make_unique<LearningCurve>();
    std::unique_ptr<LearningCurve> second = std::make_unique<LearningCurve>();
    std::array<CurveSeries, 2> series{CurveSeries{"Błąd", first.get()},
                                      CurveSeries{"Zgodność", second.get()}};
    std::string_view AxisX() const override { return "Kroki uczenia"; }
    std::string_view AxisY() const override { return "Średnia"; }
    std::span<const CurveSeries> Series() const override { return series; }
  };

  // Figures with labels and values longer than the narrowest table's columns.
  struct LongFigures final : LearningFigures {
    void Figures(FigureSink& sink) const override {
      sink.Figure("Położenie prototypu numer jeden po ostatnim treningu",
                  "(−0,123456; 0,654321) i dalej");
      sink.Figure("Średni kwadrat odległości", "0,000123456789");
    }
  };
};

int main(int argc, char** argv) {
  return RunWindowTests<ExplanationsWindowTest>(argc, argv, "Tarsil");
}

#include "explanations_window_test.moc"
