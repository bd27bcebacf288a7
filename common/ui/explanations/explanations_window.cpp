#include "common/ui/explanations/explanations_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>

#include "common/core/beside_place.h"
#include "common/core/learning_figures.h"
#include "common/ui/explanations/curve_chart.h"
#include "common/ui/look/button_texts.h"
#include "common/ui/look/fonts.h"
#include "common/ui/look/frames.h"
#include "common/ui/look/palette.h"
#include "common/ui/widgets/plot_view.h"

namespace {

// A small square of the colour, outlined so that a light one shows on white.
QPixmap SwatchIcon(Colour colour) {
  QPixmap swatch(12, 12);
  swatch.fill(QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                     static_cast<int>((colour >> 16) & 0xFFu)));
  QPainter painter(&swatch);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, 11, 11);
  return swatch;
}

// The figures as rows of label and value, reusing the rows already there so
// that a refresh keeps the table's scroll position.
class TableFigures final : public FigureSink {
 public:
  explicit TableFigures(QTableWidget& table) : table_(table) {}
  ~TableFigures() { table_.setRowCount(row_); }

  void Figure(std::string_view label, std::string_view value) override {
    if (row_ >= table_.rowCount()) {
      table_.insertRow(row_);
      for (int column = 0; column < 2; ++column) {
        auto* item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table_.setItem(row_, column, item);
      }
    }
    table_.item(row_, 0)->setText(
        QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    table_.item(row_, 1)->setText(
        QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
    table_.item(row_, 0)->setData(Qt::DecorationRole, QVariant());
    ++row_;
  }

  void SwatchFigure(std::string_view label, Colour swatch, std::string_view value) override {
    Figure(label, value);
    table_.item(row_ - 1, 0)->setData(Qt::DecorationRole, SwatchIcon(swatch));
  }

 private:
  QTableWidget& table_;
  int row_ = 0;
};

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(SansFont(13, true));
  // A narrowed window wraps it: as a wrapping label's least width would be
  // its whole line, it gets a smaller one.
  label->setWordWrap(true);
  label->setMinimumWidth(1);
  return label;
}

}  // namespace

ExplanationsWindow::ExplanationsWindow(QWidget& mainWindow, const QString& legendHtml,
                                       const LearningFigures& figures)
    : QWidget(&mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow),
      figures_(figures),
      legend_(new QTextBrowser(this)),
      figureTable_(new QTableWidget(0, 2, this)) {
  setObjectName(QStringLiteral("Explanations"));
  setWindowTitle(QString::fromUtf8(Caption));
  setFont(SansFont(12));
  // Opening it leaves the keyboard with the main window, so its keys (a run
  // by F5, say) go on working; a click on this window activates it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // A window of its own, which the main window's palette does not reach.
  UseLightPalette(*this);

  legend_->setObjectName(QStringLiteral("legend"));
  legend_->setHtml(legendHtml);
  legend_->setOpenLinks(false);

  figureTable_->setObjectName(QStringLiteral("figures"));
  figureTable_->horizontalHeader()->hide();
  figureTable_->verticalHeader()->hide();
  figureTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
  figureTable_->horizontalHeader()->setStretchLastSection(true);
  figureTable_->setColumnWidth(0, LabelColumn);
  figureTable_->viewport()->installEventFilter(this);
  figureTable_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  figureTable_->setWordWrap(true);
  figureTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  figureTable_->setAccessibleName(QStringLiteral("Statystyki uczenia"));
  // It scrolls: at the window's least, with the chart and the pacing
  // controls above it, it may be lower than Qt's hint for a scroll area.
  figureTable_->setMinimumHeight(40);
  legend_->setAccessibleName(QStringLiteral("Objaśnienia"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Heading(QStringLiteral("Co widać w oknie"), this));
  layout->addWidget(legend_, 3);
  layout->addWidget(
      Heading(QStringLiteral("Statystyki uczenia (po każdym treningu i inicjalizacji)"), this));
  layout->addWidget(figureTable_, 2);

  // Only this window's Escape: the main window's keys stay its own. Closed
  // by the keyboard, it hands the keyboard back to the main window.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, [this] {
    close();
    mainWindow_.activateWindow();
  });
  // The key that came here goes back.
  auto* back = new QShortcut(
      QKeySequence(QString::fromLatin1(keys::Explanations), QKeySequence::PortableText), this);
  back->setContext(Qt::WindowShortcut);
  connect(back, &QShortcut::activated, this, [this] {
    mainWindow_.raise();
    mainWindow_.activateWindow();
  });

  resize(DefaultSize);
}

void ExplanationsWindow::Open() {
  Fill();
  if (!isVisible()) {
    if (!placed_) PlaceBesideMainWindow();
    // Where the platform activates every window it shows regardless, the
    // activation that comes with showing goes back to the main window.
    handBack_ = mainWindow_.isActiveWindow();
    QTimer::singleShot(HandBackFor, this, [this] { handBack_ = false; });
    show();
    // A window manager stacks a window shown without the focus below the
    // focused one, and a raise asked before it has mapped the window is
    // lost: raised again once it is on the screen.
    raiseWhenExposed_ = true;
    if (QWindow* native = windowHandle()) native->installEventFilter(this);
  }
  raise();
}

void ExplanationsWindow::OpenOrEnter() {
  if (!isVisible()) {
    Open();
    return;
  }
  handBack_ = false;
  raise();
  activateWindow();
  legend_->setFocus();
}

bool ExplanationsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && raiseWhenExposed_ &&
      windowHandle()->isExposed()) {
    raiseWhenExposed_ = false;
    raise();
  }
  // A narrowed window splits the table evenly, so the values keep room.
  if (watched == figureTable_->viewport() && event->type() == QEvent::Resize)
    figureTable_->setColumnWidth(0, std::min(LabelColumn, figureTable_->viewport()->width() / 2));
  return QWidget::eventFilter(watched, event);
}

bool ExplanationsWindow::event(QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) handBack_ = false;
  if (event->type() == QEvent::WindowActivate && handBack_) {
    handBack_ = false;
    mainWindow_.activateWindow();
  }
  return QWidget::event(event);
}

void ExplanationsWindow::Refresh() {
  // A hidden window is filled when it opens.
  if (isVisible()) Fill();
}

void ExplanationsWindow::Fill() {
  TableFigures rows(*figureTable_);
  figures_.Figures(rows);
  if (chart_) chart_->Refresh();
}

void ExplanationsWindow::ShowCurves(const LearningCurves& curves) {
  chart_ = new CurveChart(curves, this);
  // Below the legend, above the figures' heading.
  auto* column = static_cast<QVBoxLayout*>(layout());
  column->insertWidget(column->indexOf(legend_) + 1, chart_, 3);
}

void ExplanationsWindow::AddOnTop(QWidget* part, int stretch) {
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, part, stretch);
}

void ExplanationsWindow::AddTo(QMenu& menu) {
  menu.addSeparator();
  QAction* item = menu.addAction(QString::fromUtf8(MenuText));
  // Shown beside the item; the main window's key does the work.
  item->setShortcut(
      QKeySequence(QString::fromLatin1(keys::Explanations), QKeySequence::PortableText));
  item->setShortcutContext(Qt::WidgetShortcut);
  connect(item, &QAction::triggered, this, &ExplanationsWindow::Open);
}

namespace {

ScreenRect ToScreen(QRect r) { return {r.left(), r.top(), r.width(), r.height()}; }

}  // namespace

QRect ExplanationsWindow::PlaceBeside(QRect mainFrame, QSize size, QRect desktop, int gap,
                                      QRect plots) {
  const ScreenRect place =
      ::PlaceBeside(ToScreen(mainFrame), {size.width(), size.height()}, ToScreen(desktop), gap,
                    plots.isNull() ? ScreenRect{} : ToScreen(plots),
                    {SmallestFrame.width(), SmallestFrame.height()});
  return {place.left, place.top, place.width, place.height};
}

void ExplanationsWindow::PlaceBesideMainWindow() {
  placed_ = true;
  const QScreen* screen = mainWindow_.screen();
  if (!screen) return;
  const QRect mainFrame = mainWindow_.frameGeometry();
  // This window's frame is not known before it shows: take the main
  // window's frame margins for it.
  const QSize margins = mainFrame.size() - mainWindow_.size();
  const QRect desktop = screen->availableGeometry();
  QSize client = size().boundedTo(desktop.size() - margins);
  resize(client);
  // Nor is how far its window manager's frame reaches past what it draws:
  // take the main window's again, and keep each frame's undrawn part off
  // the other window, whichever of the two stands in front.
  const QMargins undrawn = UndrawnFrame(mainWindow_);
  const int gap = std::max({Gap, undrawn.left(), undrawn.top(), undrawn.right(), undrawn.bottom()});
  QRect plots;
  for (const PlotView* view : mainWindow_.findChildren<PlotView*>()) {
    const QWidget* panel = view->parentWidget() ? view->parentWidget() : view;
    plots |= QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size());
  }
  const QRect frame = PlaceBeside(mainFrame, client + margins, desktop, gap, plots);
  // Narrower or lower where that keeps it beside the main window.
  resize(frame.size() - margins);
  move(frame.topLeft());
}
