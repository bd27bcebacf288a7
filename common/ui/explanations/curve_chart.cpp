#include "common/ui/explanations/curve_chart.h"

#include <QChart>
#include <QEvent>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>
#include <algorithm>

#include "common/core/learning_curves.h"

namespace {
// Okabe-Ito blue and vermillion: two lines that stay apart for every
// colour vision.
const QColor LineColours[] = {QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00)};

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

CurveChart::CurveChart(const LearningCurves& curves, QWidget* parent)
    : QChartView(parent), curves_(curves), axisX_(new QValueAxis), axisY_(new QValueAxis) {
  setObjectName(QStringLiteral("learningCurve"));
  setAccessibleName(QStringLiteral("Krzywa uczenia"));
  auto* chart = new QChart;
  // The window is small: the lines get all the room the texts leave.
  chart->setMargins(QMargins(0, 0, 0, 0));
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setBackgroundRoundness(0);
  // The regional separator, as in the figures below the chart.
  chart->setLocalizeNumbers(true);
  chart->setLocale(QLocale());
  axisX_->setTitleText(Text(curves.AxisX()));
  axisX_->setLabelFormat(QStringLiteral("%.0f"));
  axisY_->setTitleText(Text(curves.AxisY()));
  // Short labels, so that a low chart still shows them whole.
  axisY_->setLabelFormat(QStringLiteral("%.2f"));
  axisY_->setTickCount(3);
  chart->addAxis(axisX_, Qt::AlignBottom);
  chart->addAxis(axisY_, Qt::AlignLeft);
  int index = 0;
  for (const CurveSeries& series : curves.Series()) {
    auto* line = new QLineSeries;
    line->setName(Text(series.name));
    QPen pen(LineColours[index++ % 2]);
    pen.setWidth(2);
    line->setPen(pen);
    chart->addSeries(line);
    line->attachAxis(axisX_);
    line->attachAxis(axisY_);
    lines_.append(line);
  }
  // A single line is named by the y axis already.
  chart->legend()->setVisible(lines_.size() > 1);
  chart->legend()->setAlignment(Qt::AlignTop);
  // The view starts with a chart of its own, which setChart hands back to
  // nobody: it goes here.
  QChart* const first = QChartView::chart();
  setChart(chart);
  delete first;
  setRenderHint(QPainter::Antialiasing);
  // In the window's smallest frame the legend and the figures keep their
  // room and the chart takes what is left: neither the view nor the chart
  // (whose least size the view would take over) asks for more.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  chart->setMinimumSize(1, 1);
  setMinimumSize(1, 1);
  ApplyFont();
  Refresh();
}

void CurveChart::Refresh() {
  double lastX = 1.0;
  double highestY = 0.0;
  const auto series = curves_.Series();
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    QList<QPointF> points;
    const auto curve = series[static_cast<std::size_t>(i)].curve->Points();
    points.reserve(static_cast<qsizetype>(curve.size()));
    for (const CurvePoint& point : curve) {
      const double mean = point.Mean();
      points.append(QPointF(static_cast<double>(point.at), mean));
      lastX = std::max(lastX, static_cast<double>(point.at));
      highestY = std::max(highestY, mean);
    }
    lines_[i]->replace(points);
  }
  axisX_->setRange(0.0, lastX);
  axisY_->setRange(0.0, highestY > 0.0 ? highestY : 1.0);
  axisY_->applyNiceNumbers();
  if (axisX_->max() > 10.0) axisX_->applyNiceNumbers();
}

void CurveChart::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) ApplyFont();
  QChartView::changeEvent(event);
}

void CurveChart::ApplyFont() {
  const QFont& base = font();
  for (QValueAxis* axis : {axisX_, axisY_}) {
    axis->setTitleFont(base);
    axis->setLabelsFont(base);
  }
  chart()->legend()->setFont(base);
}
